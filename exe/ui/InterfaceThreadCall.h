#pragma once
// Dialogs for any thread: the work runs on the user-interface thread, at once when the
// caller is that thread, else while the calling worker waits for it.
#include <functional>

void RunOnInterfaceThread(const std::function<void()>& work);
