#include "CPaneFrameWnd.h"

#include "CDockablePane.h"
#include "CFrameWnd.h"
#include "CMDIFrameWndEx.h"
#include "MessageMap.h"

#include <QtWidgets/QWidget>

IMPLEMENT_DYNAMIC(CPaneFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CPaneFrameWnd, CWnd)
ON_WM_CLOSE()
ON_WM_SIZE()
ON_MESSAGE(CPaneFrameWnd::kCheckEmptyMessage, OnCheckEmpty)
END_MESSAGE_MAP()

CPaneFrameWnd* CPaneFrameWnd::CreateFor(CDockablePane* pane, CFrameWnd* dockFrame, const CRect& rect, bool show)
{
    if (!pane || !pane->GetSafeHwnd() || !dockFrame || !dockFrame->GetSafeHwnd())
        return nullptr;
    CString caption;
    pane->GetWindowText(caption);
    auto* frame = new CPaneFrameWnd;
    if (!frame->CreateEx(WS_EX_TOOLWINDOW, nullptr, caption.GetString(),
                         WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, rect, dockFrame, 0))
    {
        delete frame;
        return nullptr;
    }
    frame->SetDeleteWithWindow(true);
    frame->m_hWndDockFrame = dockFrame->GetSafeHwnd();
    frame->m_hWndPane = pane->GetSafeHwnd();
    pane->SetParent(frame);
    CRect client;
    frame->GetClientRect(&client);
    pane->MoveWindow(client);
    pane->ShowWindow(SW_SHOWNOACTIVATE);
    frame->SetPaneRect(rect);
    frame->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
    return frame;
}

CFrameWnd* CPaneFrameWnd::GetDockSiteFrameWnd() const
{
    return dynamic_cast<CFrameWnd*>(FromHandle(m_hWndDockFrame));
}

CDockablePane* CPaneFrameWnd::GetPane() const
{
    return dynamic_cast<CDockablePane*>(FromHandle(m_hWndPane));
}

void CPaneFrameWnd::SetPaneRect(const CRect& rect)
{
    // The pane fills the client area, so the client area takes the rectangle.
    if (GetWidget() && GetPane())
        GetWidget()->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

void CPaneFrameWnd::RemovePane(CDockablePane* pane)
{
    if (!pane || pane->GetSafeHwnd() != m_hWndPane)
        return;
    m_hWndPane = nullptr;
    PostMessage(kCheckEmptyMessage);
}

LRESULT CPaneFrameWnd::OnCheckEmpty(WPARAM, LPARAM)
{
    if (!GetPane())
        DestroyWindow();
    return 0;
}

void CPaneFrameWnd::OnClose()
{
    auto* frame = dynamic_cast<CMDIFrameWndEx*>(GetDockSiteFrameWnd());
    if (frame && !frame->OnCloseMiniFrame(this))
        return;
    if (CDockablePane* pane = GetPane())
        pane->ShowWindow(SW_HIDE);
    ShowWindow(SW_HIDE);
}

void CPaneFrameWnd::OnSize(UINT, int cx, int cy)
{
    if (CDockablePane* pane = GetPane())
        pane->MoveWindow(0, 0, cx, cy);
}
