// The window's texts, icons and the values of its dialog items: edit texts, numbers,
// check boxes and radio buttons.
#include "CWnd.h"

#include "ApplicationActivation.h"
#include "CDC.h"
#include "FontConversion.h"
#include "FramelessWindow.h"
#include "GdiImages.h"
#include "GdiObjects.h"
#include "QtColors.h"
#include "Screen.h"
#include "WidgetEventBridge.h"
#include "WinApp.h"

#include <QtCore/QHash>
#include <QtCore/QTimer>
#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>
#include <cstring>

CString CWnd::GetWidgetText() const
{
    return m_pWidget ? CString(m_pWidget->windowTitle()) : CString();
}

void CWnd::SetWidgetText(const CString& text)
{
    if (m_pWidget)
        m_pWidget->setWindowTitle(text.Q());
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

HICON CWnd::GetIcon(BOOL bigIcon) const
{
    return reinterpret_cast<HICON>(
        const_cast<CWnd*>(this)->SendMessage(WM_GETICON, bigIcon ? ICON_BIG : ICON_SMALL, 0));
}

void CWnd::SetWindowText(const char* text)
{
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

void CWnd::GetWindowText(CString& text) const
{
    text = m_hWnd ? GetWidgetText() : CString();
}

int CWnd::GetWindowText(LPSTR buffer, int maxCount) const
{
    if (!buffer || maxCount <= 0)
        return 0;
    return static_cast<int>(
        ::SendMessage(m_hWnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int CWnd::GetWindowTextLength() const
{
    return m_hWnd ? GetWidgetText().GetLength() : 0;
}

void CWnd::SetDlgItemText(int id, const char* text)
{
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    text.Empty();
    if (CWnd* item = GetDlgItem(id))
        item->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    SetDlgItemText(id, isSigned ? CString::Formatted("%d", static_cast<int>(value)) : CString::Formatted("%u", value));
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    CString text;
    GetDlgItemText(id, text);
    bool ok = false;
    const QString trimmed = text.Q().trimmed();
    const UINT value = isSigned ? static_cast<UINT>(trimmed.toInt(&ok)) : trimmed.toUInt(&ok);
    if (translated)
        *translated = ok ? TRUE : FALSE;
    return ok ? value : 0;
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    if (CWnd* item = GetDlgItem(id))
        item->SendMessage(BM_SETCHECK, check, 0);
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    CWnd* item = GetDlgItem(id);
    return item ? static_cast<UINT>(item->SendMessage(BM_GETCHECK, 0, 0)) : 0;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    for (int id = firstId; id <= lastId; ++id)
        CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const
{
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id))
            return id;
    return 0;
}
