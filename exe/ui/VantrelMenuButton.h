#pragma once
// The menu button of the program's menu bars: drawn as the class library draws it, with
// its text kept as it was before the drawing; its pop-up a plain one.
#include "CMFCToolBarMenuButton.h"

class CVantrelMenuButton : public CMFCToolBarMenuButton
{
    DECLARE_DYNCREATE(CVantrelMenuButton)
public:
    CVantrelMenuButton() = default;
    void OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL horizontal = TRUE,
                BOOL customizeMode = FALSE, BOOL highlight = FALSE, BOOL drawBorder = TRUE,
                BOOL grayDisabledButtons = TRUE) override;
    CMFCPopupMenu* CreatePopupMenu() override;
};
