#include "WindowUsable.h"

#include "CCmdUI.h"
#include "CWnd.h"
#include "Hook.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace
{
platform::Hook<IStatusTextPane*()> g_paneUnderCursor;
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

void SetPaneUnderCursorSource(std::function<IStatusTextPane*()> source)
{
    g_paneUnderCursor.Set(std::move(source));
}

BOOL UpdateStatusFromPaneUnderCursor(UINT nPaneId, CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return FALSE;
    pCmdUI->Enable(TRUE);
    const auto source = g_paneUnderCursor.Get();
    IStatusTextPane* pane = source ? source() : nullptr;
    if (!pane)
        return FALSE;
    pane->UpdateStatusPane(nPaneId, pCmdUI);
    return TRUE;
}
