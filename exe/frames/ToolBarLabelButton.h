#pragma once
// A text label on a toolbar that never looks disabled; the toolbar state stored in the
// profile makes it again by class name.
#include "CMFCToolBarButton.h"

class CToolBarLabelButton : public CMFCToolBarButton
{
    DECLARE_SERIAL(CToolBarLabelButton)
public:
    static constexpr UINT kDisabledStyle = 0x00040000;

    CToolBarLabelButton();
    void OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL horizontal = TRUE,
                BOOL customizeMode = FALSE, BOOL highlight = FALSE, BOOL drawBorder = TRUE,
                BOOL grayDisabledButtons = TRUE) override;
};
