#pragma once
// One field definition of a result: its names, type and display flags.
#include "CString.h"
#include "Win32Types.h"

class CFieldDefCriteria
{
public:
    CString m_strCaption = "<none>";
    CString m_strFieldName;
    CString m_strDescription;
    CString m_strSecondName;
    CString m_strDataType;
    CString m_strLength;
    CString m_strPrefix;
    BOOL m_bNumeric = FALSE;
    BOOL m_bTimestamp = FALSE;
    BOOL m_bHex = FALSE;
    int m_iValue = 0;
    int m_iCCSID = 0;
    int m_iIndex = -1;
    // FALSE for a field the statement filters on but does not return.
    BOOL m_bResultColumn = TRUE;
};
