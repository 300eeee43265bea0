#pragma once
// The program's shut-down event: set once when the main window's close starts, so that
// workers waiting between their rounds wake at once instead of sleeping their period out.
#include "Win32Types.h"

// The manual-reset event, made at first use; never closed while the program runs.
HANDLE GetShutdownEvent();
// Sets the event and the program's shutting-down flag.
void SignalShutdown();
// Waits up to ms for the event on the process clock, so that a test's clock passes the
// wait at once; true when the event is set.
bool WaitForShutdown(DWORD ms);
// Clears the event and the flag again (tests that run several closes in one process).
void ResetShutdown();
