#include "VantrelButton.h"

#include "VantrelDlg.h"

IMPLEMENT_DYNAMIC(CVantrelButton, CButton)

BEGIN_MESSAGE_MAP(CVantrelButton, CButton)
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void CVantrelButton::OnLButtonUp(UINT, CPoint)
{
    // The release is the click: the class library's own click would send a second command.
    CWnd* parent = GetParent();
    const int id = GetDlgCtrlID();
    CVantrelDlg* dialog = parent ? dynamic_cast<CVantrelDlg*>(parent) : nullptr;
    if (dialog && id == static_cast<int>(CVantrelDlg::kYesId))
        dialog->OnYes();
    else if (dialog && id == static_cast<int>(CVantrelDlg::kNoId))
        dialog->OnNo();
    else if (parent)
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                            reinterpret_cast<LPARAM>(GetSafeHwnd()));
}
