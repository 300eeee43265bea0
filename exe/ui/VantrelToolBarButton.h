#pragma once
// The button the main frame puts on its toolbar: the class library's button on a flat
// fill of the program's highlight colour while it is hot, pressed or checked.
#include "CMFCToolBarButton.h"

class CVantrelToolBarButton : public CMFCToolBarButton
{
    DECLARE_DYNCREATE(CVantrelToolBarButton)
public:
    CVantrelToolBarButton() = default;
    CVantrelToolBarButton(UINT id, int image, const char* text = nullptr) : CMFCToolBarButton(id, image, text) {}

    void OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL horizontal = TRUE,
                BOOL customizeMode = FALSE, BOOL highlight = FALSE, BOOL drawBorder = TRUE,
                BOOL grayDisabledButtons = TRUE) override;
};
