#pragma once
// The caption bar of the program's own windows (main frame, MDI child frames, dialogs,
// wizard sheets): icon, title, close, maximise and minimise buttons acting on button-down,
// dragging and double-clicking like a system caption, the owner's caption menu, and
// except on dialogs a status dot with a flyover of the workstation's or the host's figures.
// The installer's dialogs use it without the status area and its timers.
#include "CMFCCaptionBar.h"
#include "CaptionElement.h"
#include "VantrelResizer.h"
#include "VantrelWindow.h"

#include <QtGui/QImage>

class CVantrelToolTipCtrl;

class CVantrelMFCCaptionBar : public CMFCCaptionBar, public CVantrelResizer, public IVantrelWindow
{
    DECLARE_DYNAMIC(CVantrelMFCCaptionBar)
public:
    enum OwnerKind
    {
        kOwnerMainFrame = 0,
        kOwnerDialog = 1,
        kOwnerMDIChild = 2,
        kOwnerWizardSheet = 4
    };
    static constexpr UINT kBarId = 59397;
    static constexpr UINT kStatusTimer = 1035;
    static constexpr UINT kFlyoverShowTimer = 3860;
    static constexpr UINT kFlyoverHideTimer = 3862;
    static constexpr UINT kMaximizeCommand = 37741;
    static constexpr UINT kMinimizeCommand = 37742;
    static constexpr int kDefaultHeight = 32;
    static constexpr int kFlyoverChars = 5000;
    static constexpr int kDotSize = 12;
    static constexpr int kDotInset = 10;

    CVantrelMFCCaptionBar(int nOwnerKind, CWnd* pOwner, BOOL bInstaller = FALSE);
    ~CVantrelMFCCaptionBar() override;

    // Element 0 close, 1 maximise, 2 minimise; only the right alignment is laid out.
    void SetCaptionButton(int nElement, const CString& strLabel, UINT nCommand, BarElementAlignment alignment);
    UINT GetCaptionButtonCommand(int nElement) const;
    CCaptionElement GetCaptionElement(int nElement) const;
    // The default height, or the largest the layout has computed when it is negative.
    int GetBarHeight() const;
    void RecalcLayout() override;
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    CSize GetTextSize(CDC* pDC, const CString& strText);
    void FreezeForSizeMove();
    void ThawAfterSizeMove();
    BOOL IsFrozen() const { return m_bFrozen; }
    CRect GetStatusArea() const { return m_rectStatus; }
    CRect GetTextRect() const { return m_rectText; }
    int GetOwnerKind() const { return m_nOwnerKind; }
    // The flyover's text for the bar's system (the workstation when empty); empty when
    // the watcher's lock could not be had. At most kFlyoverChars characters.
    CString BuildFlyoverText();
    CString GetFlyoverText() const { return m_strFlyover; }
    CVantrelToolTipCtrl* GetFlyover() const { return m_pFlyover; }
    int GetFlyoverDelay() const { return m_nFlyoverDelay; }
    int GetTipReshowDelay() const { return m_nTipReshowDelay; }
    // The dot's colour and size as the watcher gives them now.
    void GetDotColor(COLORREF& color, int& size);
    // Takes the new program font; the bar grows when it needs to.
    void ApplyFont(CVantrelFont* pFont) override;

    virtual void SetOwnerIcon(CWnd* pObject);
    virtual void DrawCaptionButton(CDC* pDC, CRect rect, const CString& strLabel, BOOL bEnabled, int nElement);
    void OnDrawBorder(CDC* dc, CRect rect) override;
    void OnDrawText(CDC* dc, CRect rect, const CString& text) override;
    void OnDrawButton(CDC* dc, CRect rect, const CString& label, BOOL enabled) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::CaptionBar; }

    int OnCreate(LPCREATESTRUCT create);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnSize(UINT type, int cx, int cy);
    void OnTimer(UINT_PTR nIDEvent);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnBookmark(UINT nID);

    int m_nCurrentElement = 0;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The owner while its handle is still a window.
    CWnd* GetOwner() const;
    CCaptionElement* Extra(int nElement);
    void ShowFlyover();
    void HideFlyover();
    void RequestLeave();
    BOOL IsDialogOwner() const { return m_nOwnerKind == kOwnerDialog || m_nOwnerKind == kOwnerWizardSheet; }

    int m_nOwnerKind;
    CWnd* m_pOwner;
    HWND m_hOwner = nullptr;
    CWnd* m_pIconObject = nullptr;
    BOOL m_bInstaller;
    BOOL m_bIconPressed = FALSE;
    CRect m_rectStatus;
    BOOL m_bStatusTracking = FALSE;
    BOOL m_bLeaveTracked = FALSE;
    CString m_strSystemName;
    CCaptionElement m_maximize;
    CCaptionElement m_minimize;
    int m_nLargestHeight = -1;
    CVantrelToolTipCtrl* m_pFlyover = nullptr;
    CString m_strFlyover;
    CPoint m_ptLastMouse{-1, -1};
    int m_nTipInitialDelay;
    int m_nTipVisibleDelay;
    int m_nTipReshowDelay;
    int m_nFlyoverDelay;
    BOOL m_bFrozen = FALSE;
    QImage m_snapshot;
};
