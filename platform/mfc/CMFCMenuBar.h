#pragma once
// The frame's menu bar: the top items of a menu (a resource menu) as a bar row, each
// opening its popup with the items' update handlers run. The bar keeps the default menu
// (the frame's own, taken by the frame implementation) and shows another one while a
// child of a template with a shared menu is active; RestoreOriginalState goes back to
// the default menu. A menu is rebuilt only when its hash (ids, texts and structure)
// changed, unless forced. Each top item is a menu button (of the class SetMenuButtonRTC
// names) that draws the item and makes the pop-up its menu opens in; the bar's
// background is the visual manager's.
#include "CControlBar.h"
#include "CRect.h"
#include "Gdi.h"

#include <QtCore/QPointer>

#include <memory>
#include <vector>

class CMenu;
class CMFCToolBarMenuButton;
class QMenu;
struct CRuntimeClass;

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
    // The menu button of the top item, null out of range.
    CMFCToolBarMenuButton* GetMenuItem(int index) const;
    // The class of the buttons bars build from now on (a CMFCToolBarMenuButton);
    // FALSE for another class.
    static BOOL SetMenuButtonRTC(const CRuntimeClass* buttonClass);
    // The font of every menu bar and of the menus they open, for horizontal and for
    // vertical bars; FALSE without a font.
    static BOOL SetMenuFont(const LOGFONT* font, BOOL horizontal = TRUE);
    static const LOGFONT* GetMenuFont(BOOL horizontal = TRUE);
    // The hash of a menu's ids, texts and structure; 0 for no menu.
    static UINT MenuHash(HMENU menu);

    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;

    CMFCMenuBar();
    ~CMFCMenuBar() override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void OnWidgetCreated() override;
    HMENU m_hDefaultMenu = nullptr;
    HMENU m_hMenu = nullptr;
    UINT m_nMenuHash = 0;

private:
    friend class MenuBarPainter;
    void Paint();
    void ApplyMenuFont();
    std::vector<std::unique_ptr<CMFCToolBarMenuButton>> m_buttons;
    std::vector<QPointer<QMenu>> m_menus;
};
