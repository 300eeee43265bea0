#pragma once
// One ORDER BY key of a definition.
#include "QueryCriteria.h"

class CSortCriteria : public CQueryCriteria
{
public:
    CSortCriteria() = default;

    // The key with " ASC" or " DESC"; a reserved word or a quoted name in double quotes.
    CString GetSQL(IVantrelWindow* window) override;
    BOOL Validate(IVantrelWindow*) override { return 0; }

    void SetAscending(BOOL ascending) { m_strDirection = ascending ? "Ascending" : "Descending"; }
    CString GetDirection() const { return m_strDirection; }
    bool IsAscending() const { return m_strDirection.Left(3) == "Asc"; }

    CString m_strDirection;
};
