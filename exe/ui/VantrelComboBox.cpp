#include "VantrelComboBox.h"

#include "CDC.h"
#include "CEdit.h"
#include "DrawingObjects.h"
#include "Globals.h"

#include <QtGui/QGuiApplication>

IMPLEMENT_DYNAMIC(CVantrelComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CVantrelComboBox, CComboBox)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CVantrelComboBox::CVantrelComboBox() : m_crBk(g_crWindow), m_brBk(m_crBk) {}

void CVantrelComboBox::SetBkColor(COLORREF color)
{
    m_crBk = color;
    m_brBk.DeleteObject();
    m_brBk.CreateSolidBrush(m_crBk);
    for (CWnd* child : {m_pEdit, m_pListBox})
        if (child && child->GetSafeHwnd())
            child->Invalidate(TRUE);
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

HBRUSH CVantrelComboBox::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    switch (nCtlColor)
    {
    case CTLCOLOR_EDIT:
    case CTLCOLOR_MSGBOX:
        if (!m_pEdit)
            m_pEdit = pWnd;
        break;
    case CTLCOLOR_LISTBOX:
        if (!m_pListBox)
            m_pListBox = pWnd;
        break;
    default:
        return reinterpret_cast<HBRUSH>(Default());
    }
    pDC->SetBkColor(m_crBk);
    pDC->SetBkMode(TRANSPARENT);
    return m_brBk;
}

BOOL CVantrelComboBox::PreTranslateMessage(MSG* pMsg)
{
    if (!pMsg || g_bAppShuttingDown.load() || g_bMainWndClosing.load() || !GetSafeHwnd() ||
        !(GetStyle() & CBS_SIMPLE) || pMsg->message != WM_KEYDOWN)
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
