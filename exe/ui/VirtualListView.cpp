#include "VirtualListView.h"

#include "CCmdUI.h"
#include "UiIds.h"

IMPLEMENT_DYNCREATE(CVirtualListView, CListView)

BEGIN_MESSAGE_MAP(CVirtualListView, CListView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_UPDATE_COMMAND_UI(ID_INDICATOR_PROMPT, OnUpdatePane)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_CHAR_POS, OnUpdatePane)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_LINE_POS, OnUpdatePane)
END_MESSAGE_MAP()

CVirtualListView::~CVirtualListView()
{
    DetachListWindow();
}

int CVirtualListView::OnCreate(LPCREATESTRUCT create)
{
    if (CListView::OnCreate(create) == -1)
        return -1;
    SetOwnWnd(this);
    AttachListWindow(&GetListCtrl());
    return 0;
}

void CVirtualListView::OnDestroy()
{
    DetachListWindow();
    Default();
}

BOOL CVirtualListView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* info = reinterpret_cast<const NMLISTVIEW*>(lParam);
    if (info && info->hdr.code == LVN_COLUMNCLICK && info->hdr.hwndFrom == GetListCtrl().GetSafeHwnd())
    {
        ListColumnClick(info->iSubItem);
        if (result)
            *result = 0;
        return TRUE;
    }
    return CListView::OnNotify(wParam, lParam, result);
}

void CVirtualListView::OnUpdatePane(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetText(GetPaneText(pCmdUI->m_nID).GetString());
}
