#pragma once
// A button of a feature-pack toolbar: its command, image, text and state. The toolbar
// draws each of its buttons through OnDraw; copies are made by run-time class and
// CopyFrom, so a derived button stays what it is on the toolbar.
#include "CObject.h"
#include "CRect.h"
#include "CString.h"
#include "CMFCVisualManager.h"

class CDC;
class CWnd;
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
    // button, pressed or checked), then the label goes on top.
    virtual void OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL horizontal = TRUE,
                        BOOL customizeMode = FALSE, BOOL highlight = FALSE, BOOL drawBorder = TRUE,
                        BOOL grayDisabledButtons = TRUE);
    BOOL IsLocked() const { return m_bLocked; }

    UINT m_nID = 0;
    int m_iImage = -1;
    CString m_strText;
    UINT m_nStyle = 0;
    BOOL m_bUserButton = FALSE;
    BOOL m_bLocked = FALSE;
    // Set: the visual manager does not fill the button.
    BOOL m_bDisableFill = FALSE;

protected:
    // The label as the desktop style draws a tool button's.
    void DrawLabel(CDC* dc, const CRect& rect);
};
