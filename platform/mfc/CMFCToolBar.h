#pragma once
// The feature pack's toolbar: each button an object (CMFCToolBarButton or a class
// derived from it) that draws itself, the button under the mouse highlighted, and a
// tooltip of its own whose tools are the buttons. A button's tip is the part of its
// command string after the line break, the part before it the tip's description.
#include "CMFCToolBarButton.h"
#include "CToolBar.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <map>
#include <memory>
#include <vector>

class CToolTipCtrl;

constexpr DWORD TBSTYLE_FLAT = 0x0800;
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;

class CMFCToolBar : public CToolBar
{
    DECLARE_DYNAMIC(CMFCToolBar)
    friend class ToolBarButtonPainter;

public:
    CMFCToolBar() = default;
    ~CMFCToolBar() override;

    virtual BOOL CreateEx(CWnd* parent, DWORD controlStyle = TBSTYLE_FLAT,
                          DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect borders = CRect(1, 1, 1, 1),
                          UINT id = AFX_IDW_TOOLBAR);

    CMFCToolBarButton* GetButton(int index) const;
    // A copy of the button (of its own class) before the index, or at the end; its
    // index, -1 when it could not be made.
    int InsertButton(const CMFCToolBarButton& button, int index = -1);
    BOOL RemoveButton(int index);
    // Puts a copy of the button in place of the command's first button (every one with
    // `all`); how many were replaced.
    int ReplaceButton(UINT id, const CMFCToolBarButton& button, BOOL all = FALSE);
    // The button at the client point, -1 for none (separators included).
    int HitTest(CPoint point) const;
    void GetItemRect(int index, LPRECT rect) const;
    int GetHighlightedButton() const { return m_iHighlighted; }
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }
    // The tip text a frame gives for the button; FALSE: the command string's.
    virtual BOOL OnUserToolTip(CMFCToolBarButton* button, CString& tip) const;
    virtual BOOL CanBeClosed() const { return !m_bPermament; }

    BOOL m_bPermament = FALSE;

    // Commands no toolbar may offer: a button for one is left out, whether it comes from
    // a toolbar resource or InsertButton.
    static void SetNonPermittedCommands(const std::vector<UINT>& commands);
    static BOOL IsCommandPermitted(UINT id);

    // The toolbars that exist, in creation order.
    static const std::vector<CMFCToolBar*>& GetAllToolbars();
    // The widest tip of the toolbars' tooltips, -1 for no limit.
    static int GetMaxToolTipWidth() { return s_nMaxToolTipWidth; }
    static void SetMaxToolTipWidth(int width) { s_nMaxToolTipWidth = width; }
    // The image collection the feature pack's menus show beside their items: the cells
    // of the id's bitmap, each for its command of the id's toolbar (a bitmap without a
    // toolbar adds images for no command), each resource once. FALSE without a usable
    // bitmap.
    static BOOL AddToolBarForImageCollection(UINT id);
    // The command's image in the collection; a null image for none.
    static QImage GetCommandImage(UINT command);
    static int GetImageCollectionCount();
    static void ResetImageCollection();

protected:
    int OnCreate(LPCREATESTRUCT create);
    void OnDestroy();
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    // Edit-box notifications go to their buttons; the rest as any window's.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // TTN_NEEDTEXT of the tooltip: the tip and description of the tool's button.
    virtual BOOL OnNeedTipText(UINT id, NMHDR* header, LRESULT* result);
    QAction* AddButton(UINT id, int index) override;
    // Hands a mouse message to the tooltip, its tools at the buttons' rectangles.
    void RelayToToolTip(UINT message, UINT flags, CPoint point);
    void JoinToolbarList();
    // Mouse tracking and the drawing of the buttons through their objects.
    void PrepareButtons();
    // Destroys and deletes the tooltip the toolbar owns.
    void DeleteToolTip();
    DECLARE_MESSAGE_MAP()

    CToolTipCtrl* m_pToolTip = nullptr;

private:
    void PaintButton(QWidget* widget, QAction* action);
    void PaintBackground();
    // The button learns where its widget lies and whether it shows.
    void PlaceButton(QWidget* widget, QAction* action);
    void ShowButton(QAction* action, bool show);
    // A press on a button that opens something of its own (a menu); true when it did.
    bool ClickButton(QAction* action);
    void SetHighlighted(int index);
    int IndexOf(QAction* action) const;

    std::map<QAction*, std::unique_ptr<CMFCToolBarButton>> m_buttons;
    // The copy InsertButton hands to AddButton.
    std::unique_ptr<CMFCToolBarButton> m_pPendingButton;
    // A child of the bar's widget, which can outlive this object.
    QPointer<QObject> m_pButtonPainter;
    // Context of the connections that call this object: they end with it.
    QObject m_lifetime;
    int m_iHighlighted = -1;
    CString m_strTipText;
    QByteArray m_strTipBytes;
    static int s_nMaxToolTipWidth;
};
