#pragma once
// One table of a statement's FROM clause as the statement parser found it.
#include "CString.h"

struct CTableRef
{
    CString m_strTableLibrary;
    CString m_strTable;
    CString m_strTableText;
    CString m_strCorrelation;
    CString m_strText5;
    CString m_strText6;
    CString m_strText7;
    CString m_strText8;
    CString m_strAltTableName;
    // 2 when m_strTable already holds the long name; 1 for a reference the field
    // definitions do not read.
    int m_iNameKind = 0;
};
