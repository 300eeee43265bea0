#pragma once
// The status bar of the main frames: painted double-buffered, its two-part pane texts
// shown as a bold label and a value, progress panes as their bar only.
#include "CMFCStatusBar.h"

class CVantrelStatusBar : public CMFCStatusBar
{
    DECLARE_DYNAMIC(CVantrelStatusBar)
public:
    CVantrelStatusBar() = default;

    int OnCreate(LPCREATESTRUCT create);
    void OnLButtonDown(UINT flags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()
    void DoPaint(CDC* dc) override;
    void OnDrawPane(CDC* dc, CMFCStatusBarPaneInfo* pane) override;
};
