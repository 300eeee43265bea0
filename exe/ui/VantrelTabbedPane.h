#pragma once
// The program's tabbed docking panes: the layer's tabbed pane with the resizer, painting
// and sizing that wait for the end of creation, and a close button that closes only the
// active tab (the whole pane when it is the last visible one). Its tab control is made
// from the layer's tab-window class, which the frames set to the program's MDI-style
// tab control; it activates a tab on a right click, hides its row while one tab shows
// and lets its tabs share a narrow row.
#include "CTabbedPane.h"
#include "MessageMap.h"
#include "VantrelResizer.h"

class CCmdUI;
struct CCreateContext;

class CVantrelTabbedPane : public CTabbedPane, public CVantrelResizer
{
    DECLARE_DYNCREATE(CVantrelTabbedPane)
public:
    CVantrelTabbedPane();

    virtual BOOL CreateEx(DWORD exStyle, const char* caption, CWnd* parent, const RECT& rect, BOOL hasGripper, UINT id,
                          DWORD style, DWORD tabbedStyle = 0,
                          DWORD controlBarStyle = AFX_CBRS_CLOSE | AFX_CBRS_AUTOHIDE,
                          CCreateContext* context = nullptr);
    BOOL Create(const char* caption, CWnd* parent, const RECT& rect, BOOL hasGripper, UINT id, DWORD style,
                DWORD tabbedStyle = 0, DWORD controlBarStyle = AFX_CBRS_CLOSE | AFX_CBRS_AUTOHIDE) override;

    // A pane of one tab keeps it; a pane without tabs has none to detach.
    BOOL FloatTab(CWnd* bar, int tab, AFX_DOCK_METHOD method, const CRect& rect) override;
    BOOL DetachPane(CDockablePane* pane) override;
    void OnPressCloseButton() override;
    // The tab control's whole client rectangle, in screen coordinates, on the side of its tabs.
    void GetTabArea(CRect& top, CRect& bottom) const override;
    // Nowhere until creation has finished, outside the pane and without its frame.
    int HitTest(CPoint point, BOOL detectCaption = FALSE) override;
    void ApplyFont(CVantrelFont* pFont) override;
    virtual void SetSpareValue(int value) { m_nSpare = value; }
    virtual int GetSpareValue() const { return m_nSpare; }

    BOOL m_bCreated = FALSE;
    CMFCTabCtrl* m_pTabCtrl = nullptr; // the layer's m_pTabWnd, owned by the layer's pane

protected:
    int OnCreate(LPCREATESTRUCT create);
    void OnPaint();
    void OnSize(UINT type, int cx, int cy);
    void OnContextMenu(CWnd*, CPoint) {}
    void OnClose();
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnFullScreen();
    void OnUpdateFullScreen(CCmdUI* cmdUI);
    DECLARE_MESSAGE_MAP()

private:
    int m_nSpare = 0;
};
