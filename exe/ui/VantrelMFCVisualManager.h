#pragma once
// The program's look on the class library's Windows 7 manager: flat bar fills, caption-bar
// buttons with drawn glyphs (red under a hovered close button, the highlight colour under
// the others), the message bar's own info colour, the program's toolbar borders and
// separators, and tab fills with a light red for hidden windows.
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
    void OnFillTab(CDC* dc, CRect fillRect, CBrush* fill, int tab, BOOL active, const CMFCBaseTabCtrl* tabWnd) override;
    void OnDrawTabCloseButton(CDC* dc, CRect rect, const CMFCBaseTabCtrl* tabWnd, BOOL highlighted, BOOL pressed,
                              BOOL disabled) override;
    void OnDrawPopupBorder(CDC* dc, CRect rect) override;

    // The glyph part drawn last, for the tests of the close button's part.
    int GetLastCloseButtonPart() const { return m_nLastClosePart; }

private:
    CPen m_penThinBlack;
    CPen m_penThickBlack;
    CPen m_penNull;
    CPen m_penThickWhite;
    int m_nLastClosePart = 0;
};
