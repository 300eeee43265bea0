#pragma once
// A scoped try-lock with a time budget: it tries the critical section, sleeps a step
// between tries and gives up after the total (a tenth of it on the user-interface
// thread, where a wait of more than 250 ms shows the wait cursor until release).
// Callers read m_bLocked and skip their work when it is false.
#include "CString.h"
#include "SyncObjects.h"

class CTimedTryLock
{
public:
    CTimedTryLock(CCriticalSection* lock, DWORD totalMs, DWORD stepMs, const char* caller);
    ~CTimedTryLock();
    CTimedTryLock(const CTimedTryLock&) = delete;
    CTimedTryLock& operator=(const CTimedTryLock&) = delete;

    CCriticalSection* m_pLock;
    CString m_strCaller;
    HCURSOR m_hSavedCursor = nullptr;
    DWORD m_dwWaited = 0;
    bool m_bLocked = false;
    bool m_bUIThread = false;
};
