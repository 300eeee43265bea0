#pragma once
// A toolbar button with a drop-down arrow: a click on the button sends its command, a
// click on the arrow tells the toolbar's owner (WM_NOTIFY TBN_DROPDOWN with the button's
// command), which shows the button's menu. The menu given draws the arrow.
#include "CMFCToolBarMenuButton.h"

class CVantrelDropDownButton : public CMFCToolBarMenuButton
{
    DECLARE_DYNCREATE(CVantrelDropDownButton)
public:
    CVantrelDropDownButton() = default;
    CVantrelDropDownButton(UINT id, int image, HMENU menu);
    // Room for the arrow beside the image.
    SIZE OnCalculateSize(CDC* dc, const CSize& sizeDefault, BOOL horizontal) override;
    BOOL OnClick(CWnd* wnd, BOOL delay = TRUE) override;

    static constexpr int kArrowWidth = 10;
};
