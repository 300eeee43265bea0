#pragma once
// One column of a statement's sort order, as its ORDER BY part is written.
#include "QueryCriteria.h"

class CSortCriteria : public CQueryCriteria
{
public:
    CSortCriteria() = default;
    CSortCriteria(const CString& fieldName, BOOL ascending, BOOL quoted = FALSE)
    {
        m_strFieldName = fieldName;
        m_bQuoteName = quoted ? 1 : 0;
        SetAscending(ascending);
    }

    const CString& GetFieldName() const { return m_strFieldName; }
    void SetAscending(BOOL ascending) { m_strDirection = ascending ? "Ascending" : "Descending"; }
    BOOL IsAscending() const { return m_strDirection.Left(3) == "Asc"; }
    // The name, in double quotes with the quoting flag (two or more characters not quoted
    // yet), then " ASC" or " DESC".
    CString GetSortKey(CWnd* window = nullptr) const
    {
        CString name = SQLFieldName(m_strFieldName, window);
        if (m_bQuoteName && name.GetLength() >= 2 && name.Left(1) != "\"")
            name = "\"" + name + "\"";
        return name + (IsAscending() ? " ASC" : " DESC");
    }
    CString GetSQL(CWnd* window = nullptr) override { return GetSortKey(window); }
    BOOL Validate(CWnd* = nullptr) override { return 0; }

    CString m_strDirection;
};
