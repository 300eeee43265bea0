#pragma once
// The base of the installer's query criteria: a field's SQL part and the check of its value.
#include "CString.h"
#include "Win32Types.h"

class CWnd;

class CQueryCriteria
{
public:
    CQueryCriteria() = default;
    virtual ~CQueryCriteria() = default;
    CQueryCriteria(const CQueryCriteria&) = default;
    CQueryCriteria& operator=(const CQueryCriteria&) = default;

    // The criterion's SQL text, built on behalf of the window (may be null).
    virtual CString GetSQL(CWnd* window = nullptr) = 0;
    // Nonzero when the value is NOT acceptable; messages go over the parent.
    virtual BOOL Validate(CWnd* parent = nullptr) = 0;

    // The form in which a field name enters SQL text. The installer keeps no list of
    // reserved words, so the name stays as it is.
    static CString SQLFieldName(const CString& name, CWnd* window = nullptr);

    int m_bNumeric = 0;
    int m_bTimestamp = 0;
    int m_bHex = 0;
    int m_bQuoteName = 0;
    CString m_strFieldName;
    CString m_strDescription;
    CString m_strExtra;
};
