#pragma once
// A push button whose release on the inline Yes (2496) or No (2497) of a dialog answers
// that dialog at once; any other button, or one on another parent, sends its command.
#include "CButton.h"

class CVantrelButton : public CButton
{
    DECLARE_DYNAMIC(CVantrelButton)
public:
    using CButton::Create;
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void OnLButtonUp(UINT flags, CPoint point);

    int m_nID = -1;

protected:
    DECLARE_MESSAGE_MAP()
};
