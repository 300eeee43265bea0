#pragma once
// The wait cursor while a sign-on or connection test runs on the user-interface thread;
// nothing on other threads.
#include "Cursor.h"
#include "MessageCore.h"

struct WaitCursorScope
{
    bool shown = platform::IsMainThread();
    HCURSOR saved = nullptr;
    WaitCursorScope()
    {
        if (shown)
            saved = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    }
    ~WaitCursorScope()
    {
        if (shown)
            SetCursor(saved);
    }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;
};
