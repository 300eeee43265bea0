#pragma once
// What the installer's data manager runs: the statement, the libraries it names and the
// number of rows asked of it.
#include "CString.h"
#include "SortCriteria.h"

#include <vector>

class CVantrelQueryDefinition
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

    const std::vector<CSortCriteria>& GetSortCriteria() const { return m_vecSort; }
    void ClearSortCriteria() { m_vecSort.clear(); }
    // A column already in the order has its criterion replaced, any other is appended.
    void SetSortCriteria(const CSortCriteria& criteria, BOOL replace);
    // The statement with its last top-level ORDER BY part (up to a FETCH FIRST or OPTIMIZE
    // FOR after it) written from the sort criteria; unchanged without criteria.
    CString GetSortedSQL() const;

private:
    std::vector<CSortCriteria> m_vecSort;
    CString m_strSQL;
    CString m_strCollectionLibrary;
    CString m_strLibraryName;
    CString m_strSeparator = "/";
    int m_iNumberOfRows = 0;
};
