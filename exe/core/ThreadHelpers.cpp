#include "ThreadHelpers.h"

#include "Clock.h"
#include "Globals.h"
#include "MessageCore.h"
#include "WinApp.h"

namespace
{
constexpr DWORD kSliceMs = 100;

// One slice of waiting: pumps events on the user-interface thread, blocks elsewhere.
DWORD WaitOneSlice(HANDLE handle, bool pump)
{
    if (!pump)
        return WaitForSingleObject(handle, kSliceMs);
    platform::PumpEvents(handle, kSliceMs);
    return WaitForSingleObject(handle, 0);
}
} // namespace

CThreadHandle StartAutoDeleteThread(AFX_THREADPROC procedure, LPVOID parameter, int priority)
{
    CWinThread* thread = AfxBeginThread(procedure, parameter, priority, 0, CREATE_SUSPENDED, nullptr);
    if (!thread)
        return CThreadHandle();
    HANDLE duplicate = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), thread->m_hThread, GetCurrentProcess(), &duplicate, 0, FALSE,
                         DUPLICATE_SAME_ACCESS))
    {
        // The thread was never resumed, so it never runs.
        TerminateThread(thread->m_hThread, 0);
        delete thread;
        return CThreadHandle();
    }
    thread->m_bAutoDelete = TRUE;
    thread->ResumeThread();
    return CThreadHandle(duplicate);
}

int WaitWhileThreadRuns(HANDLE handle, int seconds)
{
    if (!handle)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return static_cast<int>(ERROR_INVALID_HANDLE);
    }
    const ULONGLONG start = GetTickCount64();
    const bool unlimited = seconds < 0;
    const ULONGLONG limit = unlimited ? 0 : static_cast<ULONGLONG>(seconds) * 1000;
    const bool pump = platform::ThreadHasMessageQueue();

    DWORD result = WaitOneSlice(handle, pump);
    for (;;)
    {
        if (result == WAIT_OBJECT_0)
            return 1;
        if (result == WAIT_FAILED)
            return static_cast<int>(GetLastError());
        if (result != WAIT_TIMEOUT)
            return -2;
        if (!unlimited && GetTickCount64() - start >= limit)
            return 0;
        if (g_bMainWndClosing)
            return -1;
        result = WaitOneSlice(handle, pump);
    }
}

bool PumpWhileWaiting(HANDLE handle)
{
    if (!platform::ThreadHasMessageQueue())
        return true;
    if (!handle)
        return false;
    platform::ProcessPendingEvents();
    return !platform::IsSignaled(handle);
}

bool IsClosingOrInvalidWindow(HWND hWnd)
{
    return g_bAppShuttingDown || g_bMainWndClosing || !hWnd || !IsWindow(hWnd);
}
