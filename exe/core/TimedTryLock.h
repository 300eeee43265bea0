#pragma once
// A scoped try-lock with a time budget: it tries the critical section, sleeps a step
// between tries and gives up after the total (a tenth of it on the user-interface
// thread, where a wait of more than 250 ms shows the wait cursor until release).
// Callers read m_bLocked and skip their work when it is false.
#include "CString.h"
#include "SyncObjects.h"

#include <functional>

class CTimedTryLock
{
public:
    CTimedTryLock(CCriticalSection* lock, DWORD totalMs, DWORD stepMs, const char* caller);
    ~CTimedTryLock();
    CTimedTryLock(const CTimedTryLock&) = delete;
    CTimedTryLock& operator=(const CTimedTryLock&) = delete;

    // Called with the caller's name when a first try finds the section held; tests set it
    // before their threads start to learn that a caller waits.
    static std::function<void(const CString& caller)> s_onBusy;

    CCriticalSection* m_pLock;
    CString m_strCaller;
    HCURSOR m_hSavedCursor = nullptr;
    DWORD m_dwWaited = 0;
    bool m_bLocked = false;
    bool m_bUIThread = false;
};
