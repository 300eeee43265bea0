#pragma once
// One sub-query block of a report's SQL, offered in the report's context menu.
#include "CString.h"

struct CSubQueryBlock
{
    int m_iNumber = 0;
    CString m_strMarker; // "--nn--"
    CString m_strCaption;
    // The statement, led by the SQL's comments as one comment line.
    CString m_strSQL;
    CString m_strSpare;
};
