#include "VantrelButton.h"

#include "CoreMessages.h"
#include "VantrelResizer.h"

IMPLEMENT_DYNAMIC(CVantrelButton, CButton)

BEGIN_MESSAGE_MAP(CVantrelButton, CButton)
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CVantrelButton::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    m_nID = static_cast<int>(id);
    return CButton::Create("Button", text, style, rect, parent, id);
}

void CVantrelButton::OnLButtonUp(UINT, CPoint)
{
    // The release is the answer; it is not passed on, so no click follows it.
    CWnd* parent = GetParent();
    if (!parent)
        return;
    if (auto* owner = dynamic_cast<CVantrelResizer*>(parent);
        owner && (m_nID == ID_MESSAGE_BAR_YES || m_nID == ID_MESSAGE_BAR_NO))
    {
        if (m_nID == ID_MESSAGE_BAR_YES)
            owner->OnYes();
        else
            owner->OnNo();
        return;
    }
    parent->SendMessage(WM_COMMAND, static_cast<WPARAM>(m_nID), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}
