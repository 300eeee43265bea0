#pragma once
// The legend's arithmetic and texts apart from its window: row texts by heading type,
// the filter mark, the tip cut, row selection, section hit tests, widget shapes and
// the time-field brackets. Stateless; table-tested.
#include "CString.h"
#include "Win32Types.h"

#include <vector>

class CFilterCriteria;

namespace legend_rules
{
// Longest tip text with its correction: 0 is 1000, above 5000 is 5000.
int CorrectTipMaxChars(int maxChars);
// A text over maxChars (corrected) keeps its first maxChars - 10 characters and "<truncated".
CString CutTipText(const CString& text, int maxChars);

// The row text of a field: 0 the name; 2 "d (n)"; 3 "n - d"; 1 and any other the
// description. An empty description shows the name; equal texts show once.
CString FieldRowText(const CString& description, const CString& name, int headingType);
// "  * " + operator + " " + value of the first filter on the column, else "".
CString FilterMark(const std::vector<CFilterCriteria>& filters, const CString& column);
bool HasFilter(const std::vector<CFilterCriteria>& filters, const CString& column);
// "[value] text" of a flattened series when its value holds no ";", else "".
CString FlatPrefix(const CString& flatValue, const CString& flatText);
// The word of the primary heading for the graph type keyword.
CString PrimaryHeadingWord(const CString& graphType);
// A primary or secondary field is drawn when it has data and is not hidden.
inline bool IsDrawnAxisField(bool hasData, int hidden)
{
    return hasData && hidden != 1;
}
// The time fields that get "  * " before their primary row text.
bool IsTimeField(const CString& name);

// Adds the row to a section's selection; Shift with one selected row extends the
// range from that anchor. FALSE when nothing changed at all (Shift on the anchor), so
// the other sections keep theirs.
bool SelectRow(std::vector<int>& selection, int row, bool shift);

// The row of a section under document y, or -1: the band from top to
// top + rows * rowHeight + 2, inclusive.
int SectionRow(int y, int top, int rows, int rowHeight);
bool InSection(int y, int top, int rows, int rowHeight);

// A widget symbol around the centre line of a row at top with the text height.
struct WidgetShape
{
    enum Kind
    {
        None,
        Polygon,
        Rectangle,
        Ellipse
    };
    Kind kind = None;
    std::vector<POINT> points;
    RECT rect{};
};
WidgetShape GetWidgetShape(const CString& widget, int top, int textHeight);

// The border colour text of a bar swatch: by code, else the fill colour text.
CString BorderColorText(int code, const CString& fillColor);
// The hatch pattern of a bar swatch: its own, else its series position + 1 (0 for none).
int SwatchPattern(int pattern, int series);
// A line style outside 0 to 5 is 0; a width that reads as 1, or is empty, is "2".
int CorrectLineStyle(int style);
CString CorrectLineWidth(const CString& width);

// The drawn primary rows of the two time pairs that get a bracket; -1 when a pair is
// not complete or its rows are not adjacent.
struct TimeBrackets
{
    int firstA = -1, secondA = -1;
    int firstB = -1, secondB = -1;
};
// names and hasData describe the primary fields; drawn says whether each was drawn.
TimeBrackets FindTimeBrackets(const std::vector<CString>& names, const std::vector<bool>& hasData,
                              const std::vector<bool>& drawn);

// The graph commands the legend hands on to its graph view, and those whose menu state
// the graph view's update handlers set.
bool IsPassedOnGraphCommand(UINT id);
bool IsPassedOnGraphUpdate(UINT id);
} // namespace legend_rules
