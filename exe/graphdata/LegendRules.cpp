#include "LegendRules.h"

#include "FilterCriteria.h"
#include "GraphPalettes.h"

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

namespace
{
struct Offset
{
    int x;
    double d;
};

struct ShapeRow
{
    const char* name;
    WidgetShape::Kind kind;
    std::vector<Offset> points;
};

const std::vector<ShapeRow>& ShapeTable()
{
    static const std::vector<ShapeRow> table = {
        {"TRI", WidgetShape::Polygon, {{16, -9}, {7, 9}, {25, 9}, {16, -9}}},
        {"ARROWA",
         WidgetShape::Polygon,
         {{16, -0.01125},
          {7, 8.98875},
          {8, 0.84375},
          {7, 0.01125},
          {8, -0.82125},
          {7, -9.05625},
          {16, -0.01125}}},
        {"TAILA",
         WidgetShape::Polygon,
         {{24, 0.0225},
          {22, 8.9775},
          {20, 8.9775},
          {22, 0.0225},
          {20, 0.0225},
          {18, 8.9775},
          {16, 8.9775},
          {18, -0.0225},
          {15, -8.9775},
          {18, -8.9775},
          {20, 0.0225},
          {22, 0.0225},
          {20, -8.9775},
          {22, -8.9775},
          {24, 0.0225}}},
        {"CROSS",
         WidgetShape::Polygon,
         {{11, -7.2},
          {16, -2.7},
          {20, -7.2},
          {23, -4.5},
          {18, 0},
          {23, 4.5},
          {20, 7.2},
          {16, 2.7},
          {11, 7.2},
          {8, 4.5},
          {13, 0},
          {8, -4.5},
          {11, -7.2}}},
        {"DIAMOND", WidgetShape::Polygon, {{16, 9}, {7, 0}, {16, -9}, {25, 0}, {16, 9}}},
        {"HEX", WidgetShape::Polygon, {{16, -7.2}, {23, -1.8}, {18, 7.2}, {13, 7.2}, {8, -1.8}, {16, -7.2}}},
        {"PLUS",
         WidgetShape::Polygon,
         {{14, -7.2},
          {17, -7.2},
          {17, -1.8},
          {23, -1.8},
          {23, 1.8},
          {17, 1.8},
          {17, 7.2},
          {14, 7.2},
          {14, 1.8},
          {8, 1.8},
          {8, -1.8},
          {14, -1.8},
          {14, -7.2}}},
        {"SQUARE", WidgetShape::Rectangle, {{7, -9}, {25, 9}}},
        {"CIRCLE2", WidgetShape::Ellipse, {{7, -9}, {25, 9}}},
        {"STAR",
         WidgetShape::Polygon,
         {{16, -7.2},
          {18, -2.7},
          {23, -1.8},
          {19, 0.9},
          {18, 7.2},
          {16, 3.6},
          {13, 7.2},
          {12, 0.9},
          {8, -1.8},
          {13, -2.7},
          {16, -7.2}}},
    };
    return table;
}
} // namespace

WidgetShape GetWidgetShape(const CString& widget, int top, int textHeight)
{
    WidgetShape shape;
    const int centre = top + textHeight / 2;
    for (const ShapeRow& row : ShapeTable())
    {
        if (widget != row.name)
            continue;
        shape.kind = row.kind;
        for (const Offset& offset : row.points)
            shape.points.push_back(POINT{offset.x, static_cast<int>(centre + offset.d)});
        if (shape.kind != WidgetShape::Polygon)
        {
            shape.rect = RECT{shape.points[0].x, shape.points[0].y, shape.points[1].x, shape.points[1].y};
            shape.points.clear();
        }
        break;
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
