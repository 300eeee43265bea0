#pragma once
// A view that shows a tree control filling it: the tree is the view's child with the
// view's tree styles (TVS_*), its notifications reach the view as WM_NOTIFY with the id
// kTreeId, TVM_SETINDENT and TVM_GETINDENT sent to the view reach the tree, and the focus
// the view gets goes on to the tree. As on Windows, where the view's window is the tree,
// the tree's mouse and key messages reach the view's handlers first.
#include "CTreeCtrl.h"
#include "CView.h"

class CTreeViewTreeCtrl : public CTreeCtrl
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PaintInstead(CDC& dc, const CRect& client) override;
    // While set, input goes straight to the control's own handling.
    bool m_bDirect = false;
};

class CTreeView : public CView
{
    DECLARE_DYNCREATE(CTreeView)
public:
    static constexpr UINT kTreeId = 1;
    CTreeCtrl& GetTreeCtrl() const { return m_wndTree; }

    int OnCreate(LPCREATESTRUCT create);
    void OnSize(UINT type, int cx, int cy);
    void OnSetFocus(CWnd* previous);
    LRESULT OnSetIndent(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetIndent(WPARAM wParam, LPARAM lParam);

    // The control handles the mouse button message the view's handler runs for now,
    // before the handler goes on (its selection change and notifications included).
    void HandleInControlNow();
    // The view paints the tree's client area instead of the control; FALSE lets the
    // control paint.
    virtual BOOL PaintTreeInstead(CDC& dc, const CRect& client)
    {
        (void)dc, (void)client;
        return FALSE;
    }
    // Input the tree did not take comes up to the view's own widget: the view already had
    // it from the tree, so it goes no further (on Windows view and tree are one window).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool m_bFromTree = false;

protected:
    DECLARE_MESSAGE_MAP()
    mutable CTreeViewTreeCtrl m_wndTree;
};
