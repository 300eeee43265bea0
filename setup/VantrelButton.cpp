#include "VantrelButton.h"

#include "VantrelDlg.h"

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
    // The release is the click: it is not passed on, so no second command follows.
    CWnd* parent = GetParent();
    if (!parent)
        return;
    auto* dialog = dynamic_cast<CVantrelDlg*>(parent);
    if (dialog && (m_nID == static_cast<int>(CVantrelDlg::kYesId) || m_nID == static_cast<int>(CVantrelDlg::kNoId)))
    {
        if (m_nID == static_cast<int>(CVantrelDlg::kYesId))
            dialog->OnYes();
        else
            dialog->OnNo();
        return;
    }
    parent->SendMessage(WM_COMMAND, static_cast<WPARAM>(m_nID), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}
