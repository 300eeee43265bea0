#pragma once
// The Yes and No buttons of an inline question: a release answers the program window
// the buttons sit on, any other parent gets the button's command.
#include "CButton.h"

class CVantrelButton : public CButton
{
    DECLARE_DYNAMIC(CVantrelButton)
public:
    using CButton::Create;
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void OnLButtonUp(UINT nFlags, CPoint point);

    int m_nID = -1;

protected:
    DECLARE_MESSAGE_MAP()
};
