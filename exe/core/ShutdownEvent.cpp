#include "ShutdownEvent.h"

#include "Clock.h"
#include "Globals.h"
#include "KernelObjects.h"

#include <algorithm>

namespace
{
// The wait sleeps on the process clock in slices, checking the event between them: a
// test's clock passes the wait at once, the real one notices the event within a slice.
constexpr DWORD kWaitSliceMs = 100;
} // namespace

HANDLE GetShutdownEvent()
{
    static const HANDLE event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    return event;
}

void SignalShutdown()
{
    g_bAppShuttingDown = true;
    SetEvent(GetShutdownEvent());
}

bool WaitForShutdown(DWORD ms)
{
    const HANDLE event = GetShutdownEvent();
    const ULONGLONG start = GetTickCount64();
    for (;;)
    {
        if (WaitForSingleObject(event, 0) == WAIT_OBJECT_0)
            return true;
        const ULONGLONG passed = GetTickCount64() - start;
        if (passed >= ms)
            return false;
        Sleep(static_cast<DWORD>(std::min<ULONGLONG>(kWaitSliceMs, ms - passed)));
    }
}

void ResetShutdown()
{
    ResetEvent(GetShutdownEvent());
    g_bAppShuttingDown = false;
}
