#pragma once
// What the installer's data manager runs: the statement, the libraries it names and the
// number of rows asked of it.
#include "CString.h"
#include "VirtualDataDefinition.h"

#include <vector>

// A file the statement reads: kind 1 names no host file (a common table expression).
struct CTableRef
{
    CString m_strTableLibrary;
    CString m_strTable;
    CString m_strCorrelation;
    int m_iNameKind = 0;
};

class CVantrelQueryDefinition : public CVirtualDataDefinition
{
public:
    explicit CVantrelQueryDefinition(const CString& sql = CString()) : m_strSQL(sql) {}

    const CString& GetSQL() const { return m_strSQL; }
    void SetNewSQL(const CString& sql) { m_strSQL = sql; }
    int GetNumberOfRows() const { return m_iNumberOfRows; }
    void SetNumberOfRows(int rows) { m_iNumberOfRows = rows; }
    const CString& GetCollectionLibrary() const { return m_strCollectionLibrary; }
    void SetCollectionLibrary(const CString& library) { m_strCollectionLibrary = library; }
    const CString& GetLibraryName() const { return m_strLibraryName; }
    void SetLibraryName(const CString& library) { m_strLibraryName = library; }
    // "/" for system naming, "." for SQL naming.
    const CString& GetNamingSeparator() const { return m_strSeparator; }
    void SetNamingSeparator(const CString& separator) { m_strSeparator = separator; }

    // A column already in the order has its criterion replaced, any other is appended.
    void SetSortCriteria(const CSortCriteria& criteria, BOOL replace);
    // The statement with its last top-level ORDER BY part (up to a FETCH FIRST or OPTIMIZE
    // FOR after it) written from the sort criteria; unchanged without criteria.
    CString GetSortedSQL() const;

    void AddTableRef(const CTableRef& reference) { m_vecTableRefs.push_back(reference); }
    int GetTableRefCount() const { return static_cast<int>(m_vecTableRefs.size()); }
    const CTableRef& GetTableRef(int index) const { return m_vecTableRefs.at(static_cast<size_t>(index)); }

    // The statement's column list, empty or "*" for every column; a set list loses a leading and a
    // trailing ", ".
    const CString& GetColumnList() const { return m_strColumnList; }
    void SetColumnList(const CString& columns);

    // Every field of the files with its correlation prefix, and those the column list leaves out.
    CString m_strDefaultFieldList;
    CString m_strHiddenFieldList;
    // Where the files of QTEMP are described; without it they are skipped.
    CString m_strTempLibrary;
    BOOL m_bSkipFieldLists = FALSE;

private:
    std::vector<CTableRef> m_vecTableRefs;
    CString m_strColumnList;
    CString m_strSQL;
    CString m_strCollectionLibrary;
    CString m_strLibraryName;
    CString m_strSeparator = "/";
    int m_iNumberOfRows = 0;
};
