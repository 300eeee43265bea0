#include "CMFCToolBarEditCtrl.h"

#include "CMFCToolBarEditBoxButton.h"

IMPLEMENT_DYNAMIC(CMFCToolBarEditCtrl, CEdit)

CMFCToolBarEditCtrl::CMFCToolBarEditCtrl(CMFCToolBarEditBoxButton& edit) : m_buttonEdit(edit) {}

BOOL CMFCToolBarEditCtrl::PreTranslateMessage(MSG* message)
{
    if (!message || message->message != WM_KEYDOWN || message->hwnd != GetSafeHwnd())
        return CEdit::PreTranslateMessage(message);
    CWnd* toolbar = GetParent();
    CWnd* owner = toolbar ? toolbar->GetOwner() : nullptr;
    switch (message->wParam)
    {
    case VK_RETURN:
    {
        CString text;
        GetWindowText(text);
        m_buttonEdit.m_strContents = text;
        if (owner)
            owner->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_buttonEdit.m_nID), 0),
                               reinterpret_cast<LPARAM>(GetSafeHwnd()));
        return TRUE;
    }
    case VK_ESCAPE:
        if (CWnd* frame = GetParentFrame())
            frame->SetFocus();
        return TRUE;
    default:
        return CEdit::PreTranslateMessage(message);
    }
}
