#pragma once
// What a window benchmark stands on: the dialog its controls sit on (a list or view is
// made only under a dialog, a main frame or an MDI child), and the time of one run.
#include "CWnd.h"
#include "VantrelWindow.h"

#include <chrono>

class BenchDialogHost : public CWnd, public IVantrelWindow
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::Dialog; }
};

template <typename Run> double BenchSeconds(Run run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
