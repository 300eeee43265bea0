#pragma once
// The translucent grey panel that covers a window while a modal window runs in front of
// it: a child of the owner over the owner's client area (a frame keeps its MDI client's
// top and its bottom bar), swallowing clicks, which blink the modal window instead.
#include "CWnd.h"

class CDimmingPanel : public CWnd
{
    DECLARE_DYNAMIC(CDimmingPanel)
public:
    static constexpr UINT kBlinkTimer = 1;
    static constexpr int kBlinkStepMs = 100;

    CDimmingPanel() = default;
    ~CDimmingPanel() override;

    // The panel over the owner; null when either window is missing, the panel is shown
    // already, dimming is off or the owner is not visible.
    CWnd* Show(CWnd* pOwner, CWnd* pModal);
    void Hide();
    BOOL IsShown() const { return m_bShown && GetSafeHwnd(); }
    int GetAlpha() const { return m_nAlpha; }
    // The modal window's repaints so far from clicks on the panel.
    int GetBlinkCount() const { return m_nBlinks; }

    // The preference DimPct as an alpha: "50" gives 127; no number or below 0 gives 0,
    // above 100 gives 255.
    static int DimAlpha(const CString& percent);
    // The screen area the panel covers over the window (see Show).
    static CRect DimArea(CWnd* pOwner);

    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void RepaintModal();

    BOOL m_bShown = FALSE;
    // The modal window object; the owner hides the panel before that object goes.
    CWnd* m_pModalWnd = nullptr;
    int m_nAlpha = 0;
    int m_nBlinks = 0;
};
