#pragma once
// The base of the small value records a definition keeps for its result columns,
// row filters and sort keys.
#include "CString.h"
#include "Win32Types.h"

class IVantrelWindow;

class CQueryCriteria
{
public:
    CQueryCriteria() = default;
    virtual ~CQueryCriteria() = default;
    CQueryCriteria(const CQueryCriteria&) = default;
    CQueryCriteria& operator=(const CQueryCriteria&) = default;

    // The criterion's SQL text, built on behalf of the window (may be null).
    virtual CString GetSQL(IVantrelWindow* window) = 0;
    // Nonzero when the value is NOT acceptable.
    virtual BOOL Validate(IVantrelWindow* parent) = 0;

    int m_bNumeric = 0;
    int m_bTimestamp = 0;
    int m_bHex = 0;
    int m_bQuoteName = 0;
    CString m_strFieldName;
    CString m_strDescription;
    CString m_strExtra;
};

// The name in double quotes when it is an SQL reserved word (the window, else the main
// window, loads the list); unchanged without a window.
CString QuoteIfReservedWord(const CString& name, IVantrelWindow* window);
// True when the text holds a statement separator or a comment outside its literals:
// such a text is more than one condition.
bool HoldsStatementBreak(const CString& text);
