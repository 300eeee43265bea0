#pragma once
// The feature pack's caption bar: a bar at the top of its parent with an icon, a text, an
// optional button and, in message-bar mode, an info area. It paints in steps a derived
// bar can replace: background (the visual manager's bar fill), border, image, text and
// button (the visual manager fills the button and draws its border). A click on the
// button sends its command to the parent.
#include "CControlBar.h"

class CMFCCaptionBar : public CControlBar
{
    DECLARE_DYNAMIC(CMFCCaptionBar)
public:
    enum BarElementAlignment
    {
        ALIGN_INVALID = 0,
        ALIGN_LEFT = 1,
        ALIGN_RIGHT = 2,
        ALIGN_CENTER = 3
    };

    CString GetWindowClassName() const override { return "Afx:CaptionBar"; }
    virtual BOOL Create(DWORD style, CWnd* parent, UINT id, int height = -1, BOOL messageBarMode = FALSE);
    void SetButton(const char* label, UINT id, BarElementAlignment alignment = ALIGN_LEFT,
                   BOOL hasDropDownArrow = TRUE);
    void EnableButton(BOOL enable = TRUE);
    void SetIcon(HICON icon, BarElementAlignment alignment = ALIGN_LEFT);
    void SetText(const CString& text, BarElementAlignment alignment = ALIGN_LEFT);
    CString GetText() const { return m_strText; }
    BOOL IsMessageBarMode() const { return m_bIsMessageBarMode; }
    int GetBarHeight() const { return m_nDefaultHeight > 0 ? m_nDefaultHeight : m_nCurrentHeight; }

    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    virtual void RecalcLayout();
    virtual BOOL CanBeClosed() const { return FALSE; }

    // The paint steps.
    virtual void OnDrawBackground(CDC* dc, CRect rect);
    virtual void OnDrawBorder(CDC* dc, CRect rect);
    virtual void OnDrawImage(CDC* dc, CRect rect);
    virtual void OnDrawText(CDC* dc, CRect rect, const CString& text);
    virtual void OnDrawButton(CDC* dc, CRect rect, const CString& label, BOOL enabled);

    void OnPaint();
    void OnSize(UINT type, int cx, int cy);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);

    COLORREF m_clrBarText = static_cast<COLORREF>(-1);
    COLORREF m_clrBarBackground = static_cast<COLORREF>(-1);
    COLORREF m_clrBarBorder = static_cast<COLORREF>(-1);
    BOOL m_bFlatBorder = FALSE;
    int m_nBorderSize = 4;
    int m_nMargin = 4;
    int m_nHorzElementOffset = 4;
    int m_nDefaultHeight = -1;
    int m_nCurrentHeight = 0;

    CString m_strBtnText;
    UINT m_uiBtnID = 0;
    BarElementAlignment m_btnAlignment = ALIGN_LEFT;
    BOOL m_bBtnHasDropDownArrow = FALSE;
    BOOL m_bBtnEnabled = TRUE;
    BOOL m_bIsBtnPressed = FALSE;
    BOOL m_bIsBtnHighlighted = FALSE;
    CRect m_rectButton;

    HICON m_hIcon = nullptr;
    BarElementAlignment m_iconAlignment = ALIGN_LEFT;
    CRect m_rectImage;
    CString m_strText;
    BarElementAlignment m_textAlignment = ALIGN_LEFT;
    CRect m_rectText;
    CRect m_rectInfo;

protected:
    DECLARE_MESSAGE_MAP()
    BOOL m_bIsMessageBarMode = FALSE;
};
