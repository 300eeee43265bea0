#pragma once
// The input rules of the graph definition sheet's pages: each answers the text and the
// control of its refusal, or an empty text when the input passes.
#include "CString.h"

#include <vector>

struct CGraphDefRefusal
{
    CString strText;
    CString strCaption;
    int nControl = 0;
    bool IsRefused() const { return !strText.IsEmpty(); }
};

// More than three lines (each "\r\n" ends one) are refused.
CGraphDefRefusal CheckGraphTitleLines(const CString& title);
// The release range of a user-defined definition: minimum 710 to 999, maximum 0 to 999 and
// either "0" (no maximum) or at least the minimum.
CGraphDefRefusal CheckUserReleaseRange(const CString& minimum, const CString& maximum);
// The bars-per-page override: empty gives -1, else 1 to 5000, thousands commas dropped.
CGraphDefRefusal ParseBarsPerPage(const CString& text, int& value);
// The keyword of a graph type index; unknown indexes are "STRATAVBAR".
CString GraphTypeKeyword(int index);

// A Y-axis range: a scale text must read as a number ("0" does, "0.0" and "abc" do not);
// negatives are refused on the primary axis of types 0 and 2; a minimum needs a maximum.
// bFlip asks whether to swap a minimum above the maximum.
inline constexpr const char* kScaleFlipQuestion = "The maximum value is < the minimum value.  Flip them around?";
struct CScaleRangeCheck
{
    CGraphDefRefusal refusal;
    bool bFlip = false;
};
CScaleRangeCheck CheckScaleRange(const CString& minimum, const CString& maximum, bool primary, int graphType);

// The column name of a field choice entry: between its last "(" and its last ")", the
// whole text when either is missing; a caption with parentheses does not change it.
CString FieldNameOfEntry(const CString& entry);
// The caption of a field choice entry: the text before the blank before its last "(".
CString CaptionOfEntry(const CString& entry);

// A line field's defaults: black line, width "2" for empty or 1, no widget, blue widget.
void ApplyLineDefaults(CString& color, CString& width, CString& widget, CString& widgetColor);

// What OK asks of the graph view: a report run when the flattening changed, else a redraw
// from the rows it holds.
enum class GraphDefinitionApply
{
    Redraw,
    Rerun
};
GraphDefinitionApply ApplyAfterSheet(bool flattenedBefore, bool flattenedNow, const CString& stackedFieldBefore,
                                     const CString& stackedFieldNow, const CString& stackedFilterBefore,
                                     const CString& stackedFilterNow);

// Rows beyond the page's limit are not stored; the page says so once.
inline constexpr int kMaxY2Fields = 30;
inline constexpr int kMaxFlyoverFields = 20;
inline constexpr int kMaxFlyoverAdds = 10;
