#pragma once
// A push button whose release on the inline Yes (2496) or No (2497) of a dialog answers
// that dialog at once; any other button, or one on another parent, sends its command.
#include "CButton.h"

class CVantrelButton : public CButton
{
    DECLARE_DYNAMIC(CVantrelButton)
public:
    void OnLButtonUp(UINT flags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()
};
