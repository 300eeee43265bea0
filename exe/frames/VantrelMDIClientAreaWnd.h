#pragma once
// The MDI client area of every main frame: the class library's area whose strip and tab
// groups are the program's tab controls. New windows may take the left end of their
// group (TabbedMDIOnLeft), the strip's tab update works on a snapshot of the children
// and asks the frame for its relayout by message 32898, the active group can be split
// at a fraction, the frame's font reaches the area, and the area keeps still while its
// frame is dragged.
#include "VantrelMFCTabCtrl.h"

#include "CMDIClientAreaWnd.h"

class CVantrelFont;

class CVantrelMDIClientAreaWnd : public CMDIClientAreaWnd
{
    DECLARE_DYNAMIC(CVantrelMDIClientAreaWnd)
public:
    CVantrelMDIClientAreaWnd();

    void UpdateTabs(BOOL makeActiveTabVisible = FALSE) override;
    // A new horizontal group below the active one takes the fraction of its height, and
    // the active window moves into it.
    void SizeTabGroups(double fraction);
    void SetClientFont(CVantrelFont* pFont);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CVantrelMFCTabCtrl m_wndTabStrip;

protected:
    std::unique_ptr<CMFCTabCtrl> MakeTabGroupCtrl() override;
    bool CanReuseTabGroup(CMFCTabCtrl* tabWnd) const override;
    int NewTabIndex(CMFCTabCtrl* group) const override;
    // Whether the frame is in its interactive size or move (or is no main frame).
    bool IsFrameSizing() const;
    LRESULT OnMDIDestroy(HWND child);
};
