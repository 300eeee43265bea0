#pragma once
// HTML markup of copied tables and small text helpers of the copy commands and listings.
#include "CString.h"

#include <vector>

// "<FONT FACE="face" SIZE="n">" of the program font, "" without one.
CString GetHTMLFontTag();
// The HTML size of a point size: below 10 "1" … 32 and more "7".
CString HtmlFontSize(int pointSize);
// The start markup of a table (from the "TableBorder", "TablePadding" and "TableSpacing"
// preferences, with the suffix "2" unless baseNames) or, without the start flag, the end markup.
CString GetHTMLTableTag(BOOL start, BOOL baseNames, BOOL border, BOOL alignTop);
// Leading blanks dropped, every run of blanks kept as one; with the commas flag the blanks become ",".
CString CollapseBlanks(const CString& text, BOOL commas);
void SortStrings(std::vector<CString>& texts, BOOL caseSensitive);
// "*" matches any run, "?" exactly one character, anything else itself (case-sensitive).
BOOL WildcardMatch(const CString& pattern, const CString& text);
// "jan" … "nov" (any case) give "01" … "11"; every other text "12".
CString MonthAbbreviationToNumber(const CString& name);
