#include "TimedTryLock.h"

#include "Clock.h"
#include "Cursor.h"
#include "MessageCore.h"

namespace
{
constexpr DWORD kWaitCursorAfterMs = 250;
}

std::function<void(const CString&)> CTimedTryLock::s_onBusy;

CTimedTryLock::CTimedTryLock(CCriticalSection* lock, DWORD totalMs, DWORD stepMs, const char* caller)
    : m_pLock(lock), m_strCaller(caller), m_bUIThread(platform::IsMainThread())
{
    const DWORD budget = m_bUIThread ? totalMs / 10 : totalMs;
    while (m_pLock && m_dwWaited < budget)
    {
        if (m_pLock->TryLock())
        {
            m_bLocked = true;
            if (m_bUIThread && m_dwWaited > kWaitCursorAfterMs)
                m_hSavedCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
            break;
        }
        if (m_dwWaited == 0 && s_onBusy)
            s_onBusy(m_strCaller);
        platform::Clock().Sleep(stepMs);
        m_dwWaited += stepMs;
    }
}

CTimedTryLock::~CTimedTryLock()
{
    if (m_bLocked)
        m_pLock->Unlock();
    if (m_bUIThread && m_dwWaited > kWaitCursorAfterMs && m_hSavedCursor)
        SetCursor(m_hSavedCursor);
}
