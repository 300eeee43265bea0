#pragma once
// A range of report menu commands: the first command id of the range and what every
// report opened from one of its ids takes over. The drill-down submenus of a report's
// context menu record one range each.
#include "CString.h"

#include <vector>

struct CReportMenuRange
{
    int m_iFirstID = 0;
    CString m_strComponentCode;
    // "0" for reports, "1" for graphs.
    CString m_strGraphFlag;
    CString m_strCategory;
    CString m_strSubCategory;
    CString m_strRankings;
    // How the chosen report uses the selected rows.
    CString m_strOpenType;
    // "0" when the range is the collection overview, else "1".
    CString m_strNotOverview;
    CString m_strParentCategory;
    CString m_strParentSubCategory;
    // How many ids the range holds, as text.
    CString m_strCount;
    // The job grouping type the range forces, as text.
    CString m_strGroupType;
    CString m_strGroupName;
    CString m_strGroupValue;
    // The columns the clicked rows must have ("IN_" kept).
    std::vector<CString> m_vecRequiredColumns;

    bool operator==(const CReportMenuRange&) const = default;
};

// A drill-down submenu's entry is one range.
using CDrillDownMenuEntry = CReportMenuRange;
