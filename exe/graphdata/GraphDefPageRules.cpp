#include "GraphDefPageRules.h"

#include "TextHelpers.h"

namespace
{
constexpr int kTitleEdit = 4073;
constexpr int kMinimumReleaseEdit = 1779;
constexpr int kMaximumReleaseEdit = 1780;
constexpr int kBarsPerPageEdit = 3995;
constexpr int kScaleMinimumEdit = 7313;
constexpr int kScaleMaximumEdit = 7315;
constexpr int kMaxTitleLineBreaks = 3;

const char* const kGraphTypeKeywords[] = {"STRATAVBAR", "VBAR", "STRATAHBAR", "HBAR", "PIE",  "STEP",
                                          "AREA",       "STACKVBAR", "STACKHBAR",  "LINE", "GANTT"};

CGraphDefRefusal Refused(const CString& text, int control, const CString& caption = CString())
{
    return {text, caption, control};
}

// A scale text that does not read as a number, or a negative one where none is allowed.
bool BadScaleText(const CString& text, bool negativesRefused)
{
    if (text.IsEmpty())
        return false;
    const double value = TextToDouble(text);
    return (value == 0 && text != "0") || (negativesRefused && value < 0);
}
} // namespace

CGraphDefRefusal CheckGraphTitleLines(const CString& title)
{
    int breaks = 0;
    for (int at = title.Find("\r\n"); at >= 0; at = title.Find("\r\n", at + 2))
        ++breaks;
    if (breaks >= kMaxTitleLineBreaks)
        return Refused("The graph description can only contain a maximum of 3 lines.", kTitleEdit);
    return {};
}

CGraphDefRefusal CheckUserReleaseRange(const CString& minimum, const CString& maximum)
{
    const int low = TextToInt(minimum);
    if (low < 710 || low > 999)
        return Refused("The minimum VRM value must be between 710 and 999.", kMinimumReleaseEdit,
                       "Minimum VRM value incorrect");
    const int high = TextToInt(maximum);
    if (maximum.IsEmpty() || high < 0 || high > 999)
        return Refused("The maximum VRM value must be between 0 and 999", kMaximumReleaseEdit,
                       "Maximum VRM value incorrect");
    if (maximum != "0" && high < low)
        return Refused("The maximum VRM value must be either 0 (= no max) or >= the minimum VRM value",
                       kMaximumReleaseEdit, "Maximum VRM value incorrect");
    return {};
}

CGraphDefRefusal ParseBarsPerPage(const CString& text, int& value)
{
    if (text.IsEmpty())
    {
        value = -1;
        return {};
    }
    const int bars = TextToInt(text);
    if (bars < 1 || bars > 5000)
        return Refused("The bars per page override must be between 1 and 5000.", kBarsPerPageEdit);
    value = bars;
    return {};
}

CString GraphTypeKeyword(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kGraphTypeKeywords)))
        return kGraphTypeKeywords[0];
    return kGraphTypeKeywords[index];
}

CScaleRangeCheck CheckScaleRange(const CString& minimum, const CString& maximum, bool primary, int graphType)
{
    const CString axis = primary ? "primary" : "secondary";
    const bool negativesRefused = primary && (graphType == 0 || graphType == 2);
    CScaleRangeCheck check;
    if (BadScaleText(maximum, negativesRefused))
        check.refusal = Refused("The maximum value for the " + axis + " Y-axis is invalid.", kScaleMaximumEdit);
    else if (BadScaleText(minimum, negativesRefused))
        check.refusal = Refused("The minimum value for the " + axis + " Y-axis is invalid.", kScaleMinimumEdit);
    else if (!minimum.IsEmpty() && maximum.IsEmpty())
        check.refusal = Refused("Both a maximum and minimum value must be specified for the " + axis + " Y-axis.",
                                kScaleMaximumEdit);
    else if (!minimum.IsEmpty() && TextToDouble(minimum) > TextToDouble(maximum))
        check.bFlip = true;
    return check;
}

CString FieldNameOfEntry(const CString& entry)
{
    const int open = entry.ReverseFind('(');
    const int close = entry.ReverseFind(')');
    if (open < 0 || close < 0 || close < open)
        return entry;
    return entry.Mid(open + 1, close - open - 1);
}

CString CaptionOfEntry(const CString& entry)
{
    const int open = entry.ReverseFind('(');
    return open > 0 ? entry.Left(open - 1) : CString();
}

void ApplyLineDefaults(CString& color, CString& width, CString& widget, CString& widgetColor)
{
    if (color.IsEmpty())
        color = "0,0,0";
    // A line one pixel wide is never kept.
    if (width.IsEmpty() || TextToInt(width) == 1)
        width = "2";
    if (widget.IsEmpty())
        widget = "NONE";
    if (widgetColor.IsEmpty())
        widgetColor = "0,0,255";
}

GraphDefinitionApply ApplyAfterSheet(bool flattenedBefore, bool flattenedNow, const CString& stackedFieldBefore,
                                     const CString& stackedFieldNow, const CString& stackedFilterBefore,
                                     const CString& stackedFilterNow)
{
    if (flattenedBefore != flattenedNow || stackedFieldBefore != stackedFieldNow ||
        stackedFilterBefore != stackedFilterNow)
        return GraphDefinitionApply::Rerun;
    return GraphDefinitionApply::Redraw;
}
