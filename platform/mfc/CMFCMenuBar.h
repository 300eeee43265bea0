#pragma once
// The frame's menu bar: the top items of a menu (a resource menu) as a bar row, each
// opening its popup with the items' update handlers run. The bar keeps the default menu
// (the frame's own, taken by the frame implementation) and shows another one while a
// child of a template with a shared menu is active; RestoreOriginalState goes back to
// the default menu. A menu is rebuilt only when its hash (ids, texts and structure)
// changed, unless forced. Each top item is a menu button (of the class SetMenuButtonRTC
// names) that draws the item and makes the pop-up its menu opens in; the bar's
// background is the visual manager's.
//
// The bar is a row of those buttons: a press opens the item's pop-up (a command item
// sends its command on release), and while one is open the mouse moving onto another
// item opens that one instead. Alt alone or F10 puts the bar in menu mode (the first
// item highlighted, the bar takes the keys): Left and Right move, Down, Up or Enter open,
// a mnemonic letter opens its item, Escape leaves; Alt with a mnemonic opens the item
// at once. In an open pop-up Left (on the top pop-up) and Right (on an item without a
// submenu) go to the neighbouring item's pop-up. The frame hands the bar its keys from
// its PreTranslateMessage (ProcessFrameKey).
#include "CControlBar.h"
#include "CRect.h"
#include "Gdi.h"

#include <QtCore/QPointer>

#include <memory>
#include <vector>

class CMenu;
class CFrameWnd;
class CMFCPopupMenu;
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

    // The item at the client point, -1 for none.
    int HitTest(CPoint point) const;
    // The item under the mouse or the keys, -1 for none.
    int GetHighlightedButton() const { return m_iHighlighted; }
    // The item whose pop-up is open, -1 for none.
    int GetDroppedDownItem() const;
    // Between Alt (or F10) and the end of the menu it started.
    BOOL IsInMenuMode() const { return m_bMenuMode ? TRUE : FALSE; }
    // Opens the item's pop-up (a command item sends its command); FALSE out of range or
    // for a disabled item.
    virtual BOOL DropDownItem(int index, BOOL fromKeyboard = FALSE);
    // A key of the frame's windows (or of an open pop-up) the bar acts on before the
    // focused window sees it; TRUE when it did. Frames call it for their menu bars.
    virtual BOOL TranslateFrameKey(MSG* message);
    static BOOL ProcessFrameKey(CFrameWnd* frame, MSG* message);

    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;

    CMFCMenuBar();
    ~CMFCMenuBar() override;

protected:
    void OnWidgetCreated() override;
    void OnPaint();
    void OnSize(UINT type, int cx, int cy);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKillFocus(CWnd* newWindow);
    DECLARE_MESSAGE_MAP()
    HMENU m_hDefaultMenu = nullptr;
    HMENU m_hMenu = nullptr;
    UINT m_nMenuHash = 0;

private:
    friend class CMFCPopupMenu;
    void ApplyMenuFont();
    void LayoutButtons();
    void SetHighlighted(int index);
    // The item with the mnemonic letter, -1 for none.
    int FindMnemonic(UINT key) const;
    void EnterMenuMode(int index);
    void LeaveMenuMode();
    // Alt or F10: closes an open pop-up and enters menu mode, or leaves it.
    void ToggleMenuMode();
    // Closes the open pop-up and opens the item's (the neighbour's, cyclic).
    void SwitchTo(int index, bool fromKeyboard);
    void PopupClosed(HWND popup);
    // The pop-up's mouse while one of the bar's is open, at a screen point.
    void TrackPopupMouse(CPoint screen);
    BOOL IsDroppedButtonAt(CPoint screen) const;
    CWnd* CommandTarget() const;

    std::vector<std::unique_ptr<CMFCToolBarMenuButton>> m_buttons;
    int m_iHighlighted = -1;
    int m_iPressed = -1;
    bool m_bMenuMode = false;
    bool m_bAltAlone = false;
    bool m_bSwitching = false;
    HWND m_hWndFocusBefore = nullptr;
};
