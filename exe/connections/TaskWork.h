#pragma once
// The argument of one background check worker: which check, for which system, under
// which group and task id, started from which connection list. The worker frees it.
#include "CString.h"
#include "Win32Types.h"

struct CTaskWork
{
    BYTE m_bFlag = 0;
    int m_iKind = 0;
    CString m_strDescription;
    LONGLONG m_llGroupId = -1;
    LONGLONG m_llTaskId = -1;
    HWND m_hList = nullptr;
    CString m_strSystem;
    BYTE m_bOption = 0;
};
