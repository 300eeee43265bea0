#pragma once
// The feature pack's status bar: the panes of CStatusBar, each with an optional
// background and text colour, a progress bar and an image. It paints in DoPaint: the
// visual manager fills the bar, then OnDrawPane draws each pane's background, progress
// and image under the pane's text.
#include "CStatusBar.h"

#include <vector>

struct CMFCStatusBarPaneInfo
{
    UINT nID = 0;
    CString strText;
    COLORREF clrText = static_cast<COLORREF>(-1);
    COLORREF clrBackground = static_cast<COLORREF>(-1);
    HICON hImage = nullptr;
    long nProgressCurr = -1; // -1: no progress bar
    long nProgressTotal = 100;
    BOOL bProgressText = FALSE;
    COLORREF clrProgressBar = static_cast<COLORREF>(-1);
    COLORREF clrProgressBarDest = static_cast<COLORREF>(-1);
    COLORREF clrProgressText = static_cast<COLORREF>(-1);
    CRect rect;
};

class CMFCStatusBar : public CStatusBar
{
    DECLARE_DYNAMIC(CMFCStatusBar)
public:
    // Indexes outside the panes change nothing and answer FALSE or -1.
    BOOL SetPaneBackgroundColor(int index, COLORREF color = static_cast<COLORREF>(-1), BOOL update = TRUE);
    COLORREF GetPaneBackgroundColor(int index) const;
    BOOL SetPaneTextColor(int index, COLORREF color = static_cast<COLORREF>(-1), BOOL update = TRUE);
    BOOL EnablePaneProgressBar(int index, long total = 100, BOOL displayText = FALSE,
                               COLORREF barColor = static_cast<COLORREF>(-1),
                               COLORREF barDestColor = static_cast<COLORREF>(-1),
                               COLORREF progressTextColor = static_cast<COLORREF>(-1));
    BOOL SetPaneProgress(int index, long current, BOOL update = TRUE);
    long GetPaneProgress(int index) const;
    BOOL SetPaneIcon(int index, HICON icon, BOOL update = TRUE);
    void GetItemRect(int index, LPRECT rect) const;
    const CMFCStatusBarPaneInfo* GetPaneInfo(int index) const;

    void OnPaint();

protected:
    DECLARE_MESSAGE_MAP()
    virtual void DoPaint(CDC* dc);
    virtual void OnDrawPane(CDC* dc, CMFCStatusBarPaneInfo* pane);
    CMFCStatusBarPaneInfo* Info(int index);

private:
    std::vector<CMFCStatusBarPaneInfo> m_panes;
};
