#include "WindowHelpers.h"

#include "CWnd.h"
#include "KernelObjects.h"
#include "MessageCore.h"
#include "WinApp.h"
#include "WindowStyles.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace
{
constexpr DWORD kPollMs = 10;
} // namespace

BOOL IsWindowUsable(const CWnd* window, BOOL bForeground)
{
    if (!window || !window->GetSafeHwnd() || !IsWindow(window->GetSafeHwnd()) || !window->IsWindowVisible() ||
        !window->IsWindowEnabled())
        return FALSE;
    if (!bForeground)
        return TRUE;
    QWidget* active = QApplication::activeWindow();
    const CWnd* foreground = active ? CWnd::FromWidget(active) : nullptr;
    return foreground && (foreground == window || foreground->IsChild(window)) ? TRUE : FALSE;
}

void HideWindowQuietly(CWnd* window)
{
    if (window && IsWindow(window->GetSafeHwnd()))
        window->SetWindowPos(nullptr, 0, 0, 0, 0,
                             SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
}

void ShowWindowQuietly(CWnd* window)
{
    if (window && IsWindow(window->GetSafeHwnd()))
        window->SetWindowPos(nullptr, 0, 0, 0, 0,
                             SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
}

void PumpUntilSignaled(HANDLE handle)
{
    if (!handle || !platform::ThreadHasMessageQueue())
        return;
    // Polls at most every 10 ms between event batches instead of spinning.
    while (WaitForSingleObject(handle, 0) == WAIT_TIMEOUT)
        platform::PumpEvents(handle, kPollMs);
}

void PeekAndPump()
{
    if (!platform::ThreadHasMessageQueue())
        return;
    platform::ProcessPendingEvents();
    if (CWinApp* app = AfxGetApp())
        for (LONG count = 0; count < 2; ++count)
            if (!app->OnIdle(count))
                break;
}
