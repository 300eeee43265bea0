#pragma once
// Small shared text functions: locale number texts, host release texts, text-colour
// names, file-listing dates as host timestamps, the n-th occurrence of a character,
// the data-viewer connection choice and the folder write check.
#include "CString.h"

#include <atomic>
#include <ctime>

// Set while an HTML report set is being generated.
extern std::atomic<bool> g_bGeneratingReports;

// A number text (SQL form, "." before the fraction) with the locale's thousands
// separator and decimal separator; texts from -999 to 999 are returned unchanged.
CString FormatNumberText(CString text, BOOL dropDecimals);
// The separators above are the locale's at their first use; this reads them again at the next.
void ResetNumberTextLocale();
// "740" and "V7R4M0" give "7.4"; any other text is returned unchanged.
CString FormatReleaseText(const CString& text);
// A "Version Release Level" of the client-access configuration as a release: 0x070500
// is "V7R5"; "" unless the value has six hexadecimal digits (five get a leading "0").
CString ReleaseLevelText(DWORD level);
CString GetTextColorName(int choice);
// "MMM DD YYYY", "MMM DD HH:MM", "MMM DD  YYYY" and "DD-MMM-YYYY HH:MM:SS" as host
// timestamps, "" for other texts. A date without a year is given the latest year in
// which it is not in the future (now: the workstation's current time).
CString FileListDateToTimestamp(CString text);
CString FileListDateToTimestamp(CString text, std::time_t now);
// The position (from 0) of the n-th occurrence, or -1.
int FindNthOccurrence(const CString& text, QChar ch, int n);
int FindNthOccurrence(const CString& text, char ch, int n);
// TRUE when each data-viewer window gets database connections of its own.
BOOL UseDataViewerConnections();
// TRUE when a file can be created in the folder (created when missing, one level);
// otherwise the reason goes to the error text.
BOOL CheckFolderWriteAccess(const CString& folder, CString& errorText);
