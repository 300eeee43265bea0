#pragma once
// One column of a statement's sort order, as its ORDER BY part is written.
#include "CString.h"

class CSortCriteria
{
public:
    CSortCriteria(const CString& fieldName, BOOL ascending, BOOL quoted = FALSE)
        : m_strFieldName(fieldName), m_strOrder(ascending ? "Ascending" : "Descending"), m_bQuoted(quoted)
    {
    }

    const CString& GetFieldName() const { return m_strFieldName; }
    BOOL IsAscending() const { return m_strOrder.Left(3) == "Asc"; }
    // The name as it enters SQL text: this build keeps no reserved words, so unchanged.
    static CString SQLFieldName(const CString& name) { return name; }
    // The name, in double quotes with the quoting flag (two or more characters not quoted
    // yet), then " ASC" or " DESC".
    CString GetSQL() const
    {
        CString name = SQLFieldName(m_strFieldName);
        if (m_bQuoted && name.GetLength() >= 2 && name.Left(1) != "\"")
            name = "\"" + name + "\"";
        return name + (IsAscending() ? " ASC" : " DESC");
    }

private:
    CString m_strFieldName;
    CString m_strOrder;
    BOOL m_bQuoted = FALSE;
};
