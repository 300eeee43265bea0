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
