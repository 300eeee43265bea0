#pragma once
// Texts and figures the tree's helpers build, apart from any window: the statement that
// ends a monitor, the zoom of the window capture in a report, the tip text and the age
// text of an old collection library, and one line of the tree's text.
#include "CString.h"

namespace TreeHelperTexts
{
// What ends one monitor on one system: an SQL call of the collector's end routine, or
// for the system collector (CS) the job-wait library's CL command naming the monitor.
struct MonitorEndRequest
{
    bool clCommand = false;
    CString text;
    CString expectedResult;
};
MonitorEndRequest MonitorEnd(const CString& componentCode, const CString& monitor, bool immediate);

// 65000 over the smaller of the capture width and 1920, no decimals.
int CaptureZoom(int captureWidth);

// The tip length a TipMaxChars setting allows: 0 means 1000, above 5000 means 5000.
int TipMaxLength(int configured);
// The text cut to the allowed length less ten, followed by "<truncated", when longer.
CString TipText(const CString& text, int configured);
// "Data is at least 1 year old" below 13 months, else years and any months left.
CString LibraryAgeText(int months);

// One visible item: a blank (plain) or "&nbsp;" (HTML) per ten pixels of its left edge.
CString TreeTextIndent(int left, bool html);
} // namespace TreeHelperTexts
