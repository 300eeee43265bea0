#pragma once
// A button of a feature-pack toolbar: its command, image, text and state. The toolbar
// draws each of its buttons through OnDraw; copies are made by run-time class and
// CopyFrom, so a derived button stays what it is on the toolbar. The toolbar tells a
// button where it lies (SetRect, then OnMove), whether it shows (OnShow) and which
// window holds it (OnChangeParentWnd), so a button with a window of its own (an edit
// box) can keep that window over its rectangle.
#include "CMFCVisualManager.h"
#include "CObject.h"
#include "CRect.h"
#include "CSize.h"
#include "CString.h"

class CDC;
class CWnd;
class CToolTipCtrl;
class CMFCToolBarImages;

constexpr UINT TBBS_CHECKED = 0x0400;
constexpr UINT TBBS_PRESSED = 0x0100;
constexpr UINT TBBS_DISABLED = 0x4000;
constexpr UINT TBBS_SEPARATOR = 0x0001;

class CMFCToolBarButton : public CObject
{
    DECLARE_DYNCREATE(CMFCToolBarButton)
public:
    CMFCToolBarButton() = default;
    CMFCToolBarButton(UINT id, int image, const char* text = nullptr, BOOL userImage = FALSE, BOOL locked = FALSE);

    virtual void CopyFrom(const CMFCToolBarButton& source);
    // The visual manager fills the interior (highlighted while the mouse is over the
    // button, pressed or checked), then the label goes on top and the manager draws the
    // border.
    virtual void OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL horizontal = TRUE,
                        BOOL customizeMode = FALSE, BOOL highlight = FALSE, BOOL drawBorder = TRUE,
                        BOOL grayDisabledButtons = TRUE);
    // The button's size on its bar; the toolbar's default size unless the button needs
    // another (an edit box its width).
    virtual SIZE OnCalculateSize(CDC* dc, const CSize& sizeDefault, BOOL horizontal);
    // A click on the button; TRUE when the button handled it (no command goes out).
    virtual BOOL OnClick(CWnd* wnd, BOOL delay = TRUE);
    // The tip for the button; TRUE when the button set it (an empty text shows none).
    virtual BOOL OnUpdateToolTip(CWnd* parent, int buttonIndex, CToolTipCtrl& toolTip, CString& text);
    virtual void OnChangeParentWnd(CWnd* parent);
    virtual void OnMove() {}
    virtual void OnSize(int) {}
    virtual void OnShow(BOOL) {}
    // A window of the button (an edit box's) has the focus or the mouse inside it.
    virtual BOOL HasFocus() const { return FALSE; }

    void SetRect(const CRect& rect);
    const CRect& Rect() const { return m_rect; }
    CWnd* GetParentWnd() const { return m_pWndParent; }
    BOOL IsLocked() const { return m_bLocked; }

    UINT m_nID = 0;
    int m_iImage = -1;
    CString m_strText;
    UINT m_nStyle = 0;
    BOOL m_bUserButton = FALSE;
    BOOL m_bLocked = FALSE;
    // Set: the visual manager does not fill the button.
    BOOL m_bDisableFill = FALSE;
    // Set: the label is drawn beside the image.
    BOOL m_bText = FALSE;
    BOOL m_bImage = TRUE;

protected:
    // The label as the desktop style draws a tool button's; on any other surface the
    // button's text, its "&" mnemonic underlined.
    void DrawLabel(CDC* dc, const CRect& rect);

    CRect m_rect;
    CWnd* m_pWndParent = nullptr;
};
