#pragma once
// A toolbar button that holds an edit box: the button takes its width on the bar and
// keeps an edit control (made by CreateEdit, owned by the button) over its rectangle,
// inset by 3 pixels across and 1 down. The contents live in the button while the edit
// does not exist (a copy, a toolbar not yet shown) and follow the edit's text.
#include "CMFCToolBarButton.h"
#include "ControlMessages.h"

class CEdit;

class CMFCToolBarEditBoxButton : public CMFCToolBarButton
{
    DECLARE_DYNCREATE(CMFCToolBarEditBoxButton)
public:
    CMFCToolBarEditBoxButton();
    CMFCToolBarEditBoxButton(UINT id, int image, DWORD style = ES_AUTOHSCROLL, int width = 0);
    ~CMFCToolBarEditBoxButton() override;

    void CopyFrom(const CMFCToolBarButton& source) override;
    // The edit-box frame (the edit paints itself); a label only when the button shows text.
    void OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL horizontal = TRUE,
                BOOL customizeMode = FALSE, BOOL highlight = FALSE, BOOL drawBorder = TRUE,
                BOOL grayDisabledButtons = TRUE) override;
    SIZE OnCalculateSize(CDC* dc, const CSize& sizeDefault, BOOL horizontal) override;
    // Moves the edit to a new parent: one under another parent is destroyed (its text
    // kept), a new one made through CreateEdit in the edit rectangle.
    void OnChangeParentWnd(CWnd* parent) override;
    void OnMove() override;
    void OnSize(int width) override;
    void OnShow(BOOL show) override;
    // The tip goes to the edit window as its own tool.
    BOOL OnUpdateToolTip(CWnd* parent, int buttonIndex, CToolTipCtrl& toolTip, CString& text) override;
    BOOL HasFocus() const override;

    // A new CMFCToolBarEditCtrl for this button in the rectangle of the parent, child id
    // the command; null when it cannot be made.
    virtual CEdit* CreateEdit(CWnd* parent, const CRect& rect);
    virtual void SetContents(const CString& text);
    // The edit's text, the kept contents without an edit.
    CString GetContents() const;
    // An edit notification (EN_CHANGE keeps the contents); TRUE when handled.
    virtual BOOL NotifyCommand(int notifyCode);

    CEdit* GetEditBox() const { return m_pWndEdit; }
    DWORD GetStyle() const { return m_dwStyle; }
    void SetStyle(DWORD style) { m_dwStyle = style; }
    int GetWidth() const { return m_iWidth; }
    // The edit rectangle: the button rectangle inset, reaching down far enough for the
    // regular font's line.
    CRect GetEditRect() const;
    // How far the edit reaches below a rectangle of the height so its text fits.
    static int GetEditHeightAdjustment(int height);

    // The first edit box of the command on any toolbar, null when none.
    static CMFCToolBarEditBoxButton* GetByCmd(UINT id);
    static BOOL SetContentsAll(UINT id, const CString& text);
    static CString GetContentsAll(UINT id);

    CString m_strContents;

protected:
    DWORD m_dwStyle = ES_AUTOHSCROLL;
    int m_iWidth = 150;
    CEdit* m_pWndEdit = nullptr;
    BOOL m_bChangingText = FALSE;

private:
    void DeleteEdit();
};
