#pragma once
// The program's look on the class library's Windows 7 manager: flat bar fills, caption-bar
// buttons with drawn glyphs (red under a hovered close button, the highlight colour under
// the others), the message bar's own info colour, the program's toolbar borders and
// separators, tabs with the program's colours, accent strip and text colours (light red for
// hidden windows), themed tooltips and non-client caption buttons and text.
#include "CMFCVisualManager.h"
#include "GdiObjects.h"

class CVantrelMFCVisualManager : public CMFCVisualManagerWindows7
{
    DECLARE_DYNCREATE(CVantrelMFCVisualManager)
public:
    static constexpr COLORREF kHiddenTabColor = RGB(245, 200, 200);
    // Theme parts of the tab close button.
    static constexpr int kCloseButtonPart = 18;
    static constexpr int kSmallCloseButtonPart = 19;

    CVantrelMFCVisualManager();
    ~CVantrelMFCVisualManager() override = default;

    // The side of a caption button's glyph: 0.34 of the width, 0.3 or 0.2 when the
    // larger does not fit the height.
    static double CaptionGlyphSize(int nWidth, int nHeight);
    // The close part by the preference Icons (1 large, 0 large from 168 DPI, else small).
    static int TabCloseButtonPart(int nIcons, int nDpi);

    void OnFillBarBackground(CDC* dc, CBasePane* bar, CRect client, CRect clip, BOOL ncArea = FALSE) override;
    void OnDrawButtonBorder(CDC* dc, CMFCToolBarButton* button, CRect rect, AFX_BUTTON_STATE state) override;
    void OnDrawSeparator(CDC* dc, CBasePane* bar, CRect rect, BOOL horizontal) override;
    void OnDrawCaptionBarInfoArea(CDC* dc, CMFCCaptionBar* bar, CRect rect) override;
    COLORREF OnFillCaptionBarButton(CDC* dc, CMFCCaptionBar* bar, CRect rect, BOOL pressed, BOOL highlighted,
                                    BOOL disabled, BOOL hasDropDownArrow, BOOL isSystemButton) override;
    void OnDrawCaptionBarButtonBorder(CDC* dc, CMFCCaptionBar* bar, CRect rect, BOOL pressed, BOOL highlighted,
                                      BOOL disabled, BOOL hasDropDownArrow, BOOL isSystemButton) override;
    void OnDrawTab(CDC* dc, CRect tabRect, int tab, BOOL active, const CMFCBaseTabCtrl* tabWnd) override;
    void OnFillTab(CDC* dc, CRect fillRect, CBrush* fill, int tab, BOOL active, const CMFCBaseTabCtrl* tabWnd) override;
    void OnDrawTabContent(CDC* dc, CRect tabRect, int tab, BOOL active, const CMFCBaseTabCtrl* tabWnd,
                          COLORREF textColor) override;
    void OnDrawTabCloseButton(CDC* dc, CRect rect, const CMFCBaseTabCtrl* tabWnd, BOOL highlighted, BOOL pressed,
                              BOOL disabled) override;
    void OnFillToolTip(CDC* dc, CMFCToolTipCtrl* toolTip, CRect rect, COLORREF& textColor,
                       COLORREF& lineColor) override;
    void OnDrawPopupBorder(CDC* dc, CRect rect) override;
    void DrawNcBtn(CDC* dc, const CRect& rect, UINT systemCommand, AFX_BUTTON_STATE state, BOOL small, BOOL active,
                   BOOL mdi = FALSE) override;
    void DrawNcText(CDC* dc, CRect& rect, const CString& title, BOOL active, BOOL rightToLeft, BOOL centred,
                    BOOL glass = FALSE, int glowSize = 0, COLORREF glassTextColor = (COLORREF)-1) override;

    // The active tab's accent strip: 2 pixels along the tab's edge towards its window.
    static CRect AccentStrip(const CRect& tab, BOOL tabsOnTop, BOOL oneNote, BOOL vs2005);
    // The theme part of a non-client caption button, 0 for none.
    static int NcButtonPart(UINT systemCommand, BOOL small, BOOL mdi);
    static int NcButtonState(AFX_BUTTON_STATE state, BOOL active);

    // The glyph part drawn last, for the tests of the close button's part.
    int GetLastCloseButtonPart() const { return m_nLastClosePart; }

private:
    CPen m_penThinBlack;
    CPen m_penThickBlack;
    CPen m_penNull;
    CPen m_penThickWhite;
    int m_nLastClosePart = 0;
};
