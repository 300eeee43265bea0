#pragma once
// The program's list view for frame windows: a list view carrying the shared list
// logic. Its status panes show the texts the list keeps for them.
#include "CListView.h"
#include "VantrelWindow.h"
#include "VirtualList.h"

class CCmdUI;

class CVirtualListView : public CListView, public CVirtualList, public IVantrelWindow
{
    DECLARE_DYNCREATE(CVirtualListView)
public:
    CVirtualListView() = default;
    ~CVirtualListView() override;
    // The view's own list control, not the mixin's list pair.
    using CListView::GetListCtrl;

    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::VirtualListView; }
    CMainFrameLink* GetOwnerFrame() override { return GetMainFrame(); }

    int OnCreate(LPCREATESTRUCT create);
    void OnDestroy();
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnUpdatePane(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()
};
