#include "VantrelComboBox.h"

#include "CEdit.h"
#include "Globals.h"

#include <QtGui/QGuiApplication>

IMPLEMENT_DYNAMIC(CVantrelComboBox, CComboBox)

BOOL CVantrelComboBox::PreTranslateMessage(MSG* pMsg)
{
    if (!pMsg || g_bAppShuttingDown.load() || g_bMainWndClosing.load() || !GetSafeHwnd() || !(GetStyle() & CBS_SIMPLE) || pMsg->message != WM_KEYDOWN)
        return CComboBox::PreTranslateMessage(pMsg);
    const bool control = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
    if (pMsg->wParam == VK_DELETE && !control)
    {
        const int selected = GetCurSel();
        if (selected >= 0)
            DeleteString(static_cast<UINT>(selected));
        return TRUE;
    }
    if (control && (pMsg->wParam == 'V' || pMsg->wParam == VK_F1 + 6))
    {
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(kComboEditId))))
        {
            edit->SetSel(0, -1);
            edit->Paste();
        }
        return TRUE;
    }
    return CComboBox::PreTranslateMessage(pMsg);
}
