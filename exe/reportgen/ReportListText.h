#pragma once
// The saved report lists of the report generator as the table QAZKMRGEN holds them: a
// 10-character key (release and component code) and the ids, each followed by ", ".
#include "CString.h"

#include <vector>

struct ReportListText
{
    static constexpr int kKeyLength = 10;
    static constexpr int kFirstReportId = 40000;
    static constexpr int kLastReportId = 56900;
    static constexpr int kFirstTableId = 49000;

    // The release key and the code, padded with blanks or cut to 10 characters.
    static CString Key(const CString& releaseKey, const CString& componentCode);
    // The IDLIST text: the key, then every id followed by ", ".
    static CString Compose(const CString& key, const std::vector<int>& ids);
    // The ids of an IDLIST text: its first 10 characters dropped, the rest split at ","
    // without empty pieces, each read as a decimal number (leading blanks ignored).
    static std::vector<int> Parse(const CString& idList);
    // Menu command ids from 40000 to 56900 are the dialog's reports and graphs.
    static bool IsListedId(int id) { return id >= kFirstReportId && id <= kLastReportId; }
    // "Graph" below 49000, "Table" to 56899, empty for 56900.
    static CString TypeText(int id);
};
