#pragma once
// A snapshot request posted to a window with a heap copy of its text: at most one on its
// way at a time, marked by the pending flag; the sender frees the copy when posting fails.
#include "CWnd.h"
#include "MessageCore.h"

#include <memory>

inline void DeleteSnapshotText(LPARAM lParam) { delete reinterpret_cast<CString*>(lParam); }

inline void PostPendingSnapshot(CWnd& window, UINT message, const CString& text, BOOL& pending)
{
    // A window that closes before the request arrives drops it; the queue frees the copy then.
    platform::RegisterPayloadDeleter(message, &DeleteSnapshotText);
    pending = TRUE;
    auto* copy = new CString(text);
    if (!window.PostMessage(message, 0, reinterpret_cast<LPARAM>(copy)))
    {
        delete copy;
        pending = FALSE;
    }
}

// The receiver takes the copy, so that it is freed on every path.
inline std::unique_ptr<CString> TakeSnapshotText(LPARAM lParam)
{
    return std::unique_ptr<CString>(reinterpret_cast<CString*>(lParam));
}
