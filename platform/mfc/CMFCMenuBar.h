#pragma once
// The frame's menu bar: the top items of a menu (a resource menu) as a bar row, each
// opening its popup with the items' update handlers run. The bar keeps the default menu
// (the frame's own, taken by the frame implementation) and shows another one while a
// child of a template with a shared menu is active; RestoreOriginalState goes back to
// the default menu. A menu is rebuilt only when its hash (ids, texts and structure)
// changed, unless forced.
#include "CControlBar.h"
#include "CRect.h"

class CMenu;

constexpr UINT AFX_IDW_MENUBAR = 0xE81A;

class CMFCMenuBar : public CControlBar
{
    DECLARE_DYNAMIC(CMFCMenuBar)
public:
    CString GetWindowClassName() const override { return "Afx:MenuBar"; }
    virtual BOOL CreateEx(CWnd* parent, DWORD controlStyle = 0, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                          CRect borders = CRect(1, 1, 1, 1), UINT id = AFX_IDW_MENUBAR);
    virtual void CreateFromMenu(HMENU menu, BOOL isDefault = FALSE, BOOL force = FALSE);
    HMENU GetDefaultMenu() const { return m_hDefaultMenu; }
    HMENU GetHMenu() const { return m_hMenu; }
    virtual BOOL RestoreOriginalState();
    // The top items the bar shows.
    int GetCount() const;
    CString GetItemText(int index) const;
    // The hash of a menu's ids, texts and structure; 0 for no menu.
    static UINT MenuHash(HMENU menu);

    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    HMENU m_hDefaultMenu = nullptr;
    HMENU m_hMenu = nullptr;
    UINT m_nMenuHash = 0;
};
