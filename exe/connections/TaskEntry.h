#pragma once
// One row of the background tasks view: posted with 32904 when its task starts and with
// 32905 on each status change; the receiver owns every posted entry, and with it the
// worker's thread handle.
#include "CString.h"
#include "KernelObjects.h"
#include "Win32Types.h"

struct CTaskEntry
{
    CTaskEntry() = default;
    ~CTaskEntry()
    {
        if (m_hThread)
            CloseHandle(m_hThread);
    }
    CTaskEntry(const CTaskEntry&) = delete;
    CTaskEntry& operator=(const CTaskEntry&) = delete;

    CString m_strSystem;
    BYTE m_bFlag = 0;
    LONGLONG m_llGroupId = -1;
    LONGLONG m_llTaskId = -1;
    int m_iKind = 0;
    CString m_strDescription;
    CString m_strStatus;
    CString m_strMessage;
    int m_iResult = -2;
    int m_iReserved = 0;
    HANDLE m_hThread = nullptr;
};
