#pragma once
// The tables search: what the tables pane checks and saves, and the statement over the host's
// catalogue that the pane's table view and the explorer's "Tables" list both run.
#include "CString.h"

struct TableSearchCriteria
{
    CString library;
    CString file;
    bool tables = true;
    bool physicalFiles = true;
    bool logicalFiles = true;
    bool aliases = false;
    bool views = false;
};

namespace TableSearchKeys
{
inline constexpr const char* kSystem = "CVantrelTABLESPane_m_strSystemName";
inline constexpr const char* kLibrary = "CVantrelTABLESPane_m_strLibraryName";
inline constexpr const char* kFile = "CVantrelTABLESPane_m_strFileName";
// The kinds are the open-file dialog's own.
inline constexpr const char* kTables = "CVantrelOpenFileDlg_m_iTables";
inline constexpr const char* kPhysicalFiles = "CVantrelOpenFileDlg_m_iPF";
inline constexpr const char* kLogicalFiles = "CVantrelOpenFileDlg_m_iLF";
inline constexpr const char* kAliases = "CVantrelOpenFileDlg_m_iAliases";
inline constexpr const char* kViews = "CVantrelOpenFileDlg_m_iViews";
} // namespace TableSearchKeys

inline constexpr int IDC_TABLESPANE_LIBRARY = 4182;
inline constexpr int IDC_TABLESPANE_FILE = 4102;

// The search as the preferences hold it, read anew at every build.
TableSearchCriteria ReadTableSearch();
void SaveTableSearch(const TableSearchCriteria& criteria);

// Trims and upper-cases both names, blank ones "*ALL"; empty when they can be searched, else
// the reason (every file of every library is refused).
CString CheckTableSearch(TableSearchCriteria& criteria);

// "*LIBL" and "*ALL" put no condition on the library, "*ALL" none on the file; the whole text
// upper-cased.
CString TableSearchStatement(const TableSearchCriteria& criteria, const CString& orderBy);

// "Tables report LIBRARY FILE", a name the statement does not filter by left empty.
CString TableSearchReportDescription(const TableSearchCriteria& criteria);

// The pane's bookmark text, with its description.
CString TableSearchBookmark(const CString& system, const TableSearchCriteria& criteria, CString& description);
