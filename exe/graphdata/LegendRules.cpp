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

namespace
{
struct CommandRange
{
    UINT first, last;
};
constexpr CommandRange kPassedOnCommands[] = {
    {32845, 32845}, {32848, 32848}, {32851, 32852}, {32860, 32860}, {32896, 32896}, {32898, 32898}, {32904, 32904},
    {32940, 32940}, {32977, 32978}, {32982, 32982}, {33073, 33074}, {33108, 33112}, {33115, 33115}, {33117, 33117},
    {33122, 33130}, {33133, 33133}, {33149, 33149}, {33163, 33170}, {33172, 33173}, {33187, 33187}, {33191, 33191},
    {33198, 33199}, {33219, 33219}, {33239, 33239}, {33349, 33349}, {33379, 33381}, {33664, 33673}, {33744, 33744},
    {37001, 37001}, {37010, 37012}, {37014, 37014}, {37152, 37152}, {37191, 37192}, {37229, 37236}, {37293, 37296},
    {37571, 37572}, {37710, 37712}, {37776, 37780}, {37863, 37863}, {37892, 37892}, {37920, 37920}, {37923, 37923},
    {37926, 37926}, {37929, 37930}, {37933, 37933}, {37935, 37941}, {37951, 37954}, {37959, 37968}, {37975, 37976},
    {37978, 37978}, {37982, 37982}, {37984, 37984}, {37989, 37991}, {37994, 38002}, {38004, 38012}, {38016, 38023},
    {38038, 38041}, {38043, 38044}, {38046, 38048}};
// Commands of the graph view that only lend it their menu state.
constexpr UINT kUpdateOnly[] = {100, 235, 33089, 33828, 33829};
constexpr UINT kWithoutUpdate[] = {33129, 37235};

template <size_t N> bool Contains(const UINT (&ids)[N], UINT id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}
} // namespace

bool IsPassedOnGraphCommand(UINT id)
{
    return std::any_of(std::begin(kPassedOnCommands), std::end(kPassedOnCommands),
                       [id](const CommandRange& range) { return id >= range.first && id <= range.last; });
}

bool IsPassedOnGraphUpdate(UINT id)
{
    return Contains(kUpdateOnly, id) || (IsPassedOnGraphCommand(id) && !Contains(kWithoutUpdate, id));
}
} // namespace legend_rules
