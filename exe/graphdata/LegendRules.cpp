#include "LegendRules.h"

#include "FilterCriteria.h"
#include "GraphPalettes.h"
#include "SRGraphComponent.h"

#include <algorithm>
#include <cstdlib>

namespace legend_rules
{
int CorrectTipMaxChars(int maxChars)
{
    if (maxChars == 0)
        return 1000;
    return std::min(maxChars, 5000);
}

CString CutTipText(const CString& text, int maxChars)
{
    const int limit = CorrectTipMaxChars(maxChars);
    if (text.GetLength() <= limit)
        return text;
    return text.Left(std::max(0, limit - 10)) + "<truncated";
}

CString FieldRowText(const CString& description, const CString& name, int headingType)
{
    if (description.IsEmpty() || headingType == 0)
        return name;
    if (description == name)
        return description;
    if (headingType == 2)
        return description + " (" + name + ")";
    if (headingType == 3)
        return name + " - " + description;
    return description;
}

namespace
{
const CFilterCriteria* FirstFilter(const std::vector<CFilterCriteria>& filters, const CString& column)
{
    for (const CFilterCriteria& filter : filters)
        if (filter.m_strFieldName == column)
            return &filter;
    return nullptr;
}
} // namespace

CString FilterMark(const std::vector<CFilterCriteria>& filters, const CString& column)
{
    const CFilterCriteria* filter = FirstFilter(filters, column);
    return filter ? "  * " + filter->m_strOperator + " " + filter->m_strValue : CString();
}

bool HasFilter(const std::vector<CFilterCriteria>& filters, const CString& column)
{
    return FirstFilter(filters, column) != nullptr;
}

CString FlatPrefix(const CString& flatValue, const CString& flatText)
{
    if (flatValue.IsEmpty() || flatValue.Find(";") >= 0)
        return CString();
    return "[" + flatValue + "] " + flatText;
}

CString PrimaryHeadingWord(const CString& graphType)
{
    if (graphType == "LINE" || graphType == "STEP")
        return "Lines";
    if (graphType == "PIE")
        return "Pie";
    if (graphType == "STACKVBAR" || graphType == "STACKHBAR")
        return "OVERLAPPING Bars";
    return "Bars";
}

bool IsTimeField(const CString& name)
{
    for (const char* time : {"JBVPDLY_SEC", "TVPDLY_SEC", "TIME01E", "TIME02A", "TIME02D"})
        if (name == time)
            return true;
    return false;
}

bool SelectRow(std::vector<int>& selection, int row, bool shift)
{
    if (shift && selection.size() == 1)
    {
        const int anchor = selection.front();
        if (row == anchor)
            return false;
        const int from = row > anchor ? anchor + 1 : row;
        const int to = row > anchor ? row : anchor - 1;
        for (int r = from; r <= to; ++r)
            selection.push_back(r);
        return true;
    }
    const auto at = std::lower_bound(selection.begin(), selection.end(), row);
    if (at == selection.end() || *at != row)
        selection.insert(at, row);
    return true;
}

bool InSection(int y, int top, int rows, int rowHeight)
{
    return y >= top && y <= top + rows * rowHeight + 2;
}

int SectionRow(int y, int top, int rows, int rowHeight)
{
    if (rowHeight <= 0 || !InSection(y, top, rows, rowHeight))
        return -1;
    return (y - top) / rowHeight;
}

WidgetShape GetWidgetShape(const CString& widget, int top, int textHeight)
{
    WidgetShape shape;
    const int centre = top + textHeight / 2;
    const auto at = [centre](double x, double d) { return POINT{static_cast<int>(x), static_cast<int>(centre + d)}; };
    if (widget == "SQUARE" || widget == "CIRCLE2")
    {
        shape.kind = widget == "SQUARE" ? WidgetShape::Rectangle : WidgetShape::Ellipse;
        const POINT a = at(7, -9);
        const POINT b = at(25, 9);
        shape.rect = RECT{a.x, a.y, b.x, b.y};
    }
    else if (const SRGWidgetShape* outline = SRGFindWidgetOutline(widget.GetString()))
    {
        shape.kind = WidgetShape::Polygon;
        for (const auto& [x, d] : outline->points)
            shape.points.push_back(at(x, d));
    }
    return shape;
}

CString BorderColorText(int code, const CString& fillColor)
{
    const CString text = GetBorderColorText(code);
    return text.IsEmpty() ? fillColor : text;
}

int SwatchPattern(int pattern, int series)
{
    if (pattern != 0)
        return pattern;
    return series < 0 ? 0 : series + 1;
}

int CorrectLineStyle(int style)
{
    return style < 0 || style > 5 ? 0 : style;
}

CString CorrectLineWidth(const CString& width)
{
    CString trimmed = width;
    trimmed.Trim();
    return trimmed.IsEmpty() || std::atoi(trimmed.ToStdString().c_str()) == 1 ? CString("2") : width;
}

TimeBrackets FindTimeBrackets(const std::vector<CString>& names, const std::vector<bool>& hasData,
                              const std::vector<bool>& drawn)
{
    TimeBrackets brackets;
    int drawnBefore = 0;
    for (size_t i = 0; i < names.size(); ++i)
    {
        const int row = drawnBefore;
        if (i < drawn.size() && drawn[i])
            ++drawnBefore;
        if (i >= hasData.size() || !hasData[i])
            continue;
        const CString& name = names[i];
        int* first = nullptr;
        int* second = nullptr;
        if (name == "TIME01E" || name == "TVPDLY_SEC" || name == "JBVPDLY_SEC")
            first = &brackets.firstA, second = &brackets.secondA;
        else if (name == "TIME02A" || name == "TIME02D")
            first = &brackets.firstB, second = &brackets.secondB;
        else
            continue;
        if (*first < 0)
            *first = row;
        else
            *second = row;
    }
    if (brackets.secondA != brackets.firstA + 1)
        brackets.firstA = brackets.secondA = -1;
    if (brackets.secondB != brackets.firstB + 1)
        brackets.firstB = brackets.secondB = -1;
    return brackets;
}
} // namespace legend_rules
