#include "CListView.h"

#include "ViewInputMessages.h"

IMPLEMENT_DYNCREATE(CListView, CView)

LRESULT CListViewListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsViewInputMessage(message))
    {
        auto* view = dynamic_cast<CListView*>(GetParent());
        const HWND self = m_hWnd;
        LRESULT result = 0;
        if (view && view->DispatchWidgetMessage(message, wParam, lParam, &result))
            return result;
        // The view's handler may have destroyed the window.
        if (!IsWindow(self))
            return result;
    }
    return CListCtrl::WindowProc(message, wParam, lParam);
}

BEGIN_MESSAGE_MAP(CListView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

int CListView::OnCreate(LPCREATESTRUCT create)
{
    // The view's low style word holds the list's own styles.
    const DWORD listStyle = create ? static_cast<DWORD>(create->style) & 0xFFFF : 0;
    CRect client;
    GetClientRect(client);
    return m_wndList.Create(nullptr, "", WS_CHILD | WS_VISIBLE | listStyle, client, this, kListId) ? 0 : -1;
}

void CListView::OnSize(UINT, int cx, int cy)
{
    if (m_wndList.GetSafeHwnd())
        m_wndList.MoveWindow(0, 0, cx, cy);
}

void CListView::OnSetFocus(CWnd*)
{
    if (m_wndList.GetSafeHwnd())
        m_wndList.SetFocus();
}
