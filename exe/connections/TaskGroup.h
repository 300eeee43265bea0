#pragma once
// The tasks of one background check command: posted to the tasks view (32908), which
// owns it and keeps it under its group id.
#include "CString.h"
#include "Win32Types.h"

#include <vector>

struct CTaskGroup
{
    DWORD m_dwState = 0;
    LONGLONG m_llGroupId = -1;
    int m_iKind = 0;
    CString m_strDescription;
    CString m_strText1;
    CString m_strText2;
    int m_iResult = -2;
    // The systems of the group, in selection order.
    std::vector<CString> m_vecSystems;
};
