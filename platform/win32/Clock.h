#pragma once
// The process clock: tick counts and sleeping. Tests install a clock of their own
// so that time-based rules are checked without waiting for real.
#include "Win32Types.h"

namespace platform
{
class IClock
{
public:
    virtual ~IClock() = default;
    virtual ULONGLONG TickCount64() = 0;
    virtual void Sleep(DWORD ms) = 0;
};

// nullptr restores the real clock. The clock must outlive its installation.
void SetClock(IClock* clock);
IClock& Clock();
} // namespace platform

ULONGLONG GetTickCount64();
DWORD GetTickCount();
void Sleep(DWORD ms);
