#pragma once
// A view that shows a list control filling it: the list is the view's child with the
// view's list styles (LVS_*), its notifications reach the view as WM_NOTIFY with the id
// kListId, and the focus the view gets goes on to the list.
#include "CListCtrl.h"
#include "CView.h"

// The list of a list view. On Windows the view's window is the list itself, so the
// list's mouse, wheel, key, cursor and scroll messages reach the view's handlers first;
// what the view leaves to default handling goes on to the list.
class CListViewListCtrl : public CListCtrl
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CListView : public CView
{
    DECLARE_DYNCREATE(CListView)
public:
    static constexpr UINT kListId = 1;
    CListCtrl& GetListCtrl() const { return m_wndList; }

    int OnCreate(LPCREATESTRUCT create);
    void OnSize(UINT type, int cx, int cy);
    void OnSetFocus(CWnd* previous);

protected:
    DECLARE_MESSAGE_MAP()
    mutable CListViewListCtrl m_wndList;
};
