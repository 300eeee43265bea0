#include "CDataExchange.h"

#include "CComboBox.h"
#include "CListBox.h"
#include "CWnd.h"
#include "PlatformLog.h"

CWnd* CDataExchange::PrepareCtrl(int id)
{
    m_idLastControl = id;
    return m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
}

void CDataExchange::Fail()
{
    m_bFailed = TRUE;
    if (CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(m_idLastControl) : nullptr)
        control->SetFocus();
}

namespace
{
template <typename T> void ExchangeNumber(CDataExchange* dx, int id, T& value, const char* format)
{
    CWnd* control = dx->PrepareCtrl(id);
    if (!control)
        return;
    if (!dx->m_bSaveAndValidate)
    {
        control->SetWindowText(CString::Formatted(format, value));
        return;
    }
    CString text;
    control->GetWindowText(text);
    bool ok = false;
    const QString trimmed = text.Q().trimmed();
    if constexpr (std::is_floating_point_v<T>)
        value = static_cast<T>(trimmed.toDouble(&ok));
    else if constexpr (std::is_signed_v<T>)
    {
        const qlonglong n = trimmed.toLongLong(&ok);
        ok = ok && n >= std::numeric_limits<T>::min() && n <= std::numeric_limits<T>::max();
        if (ok)
            value = static_cast<T>(n);
    }
    else
    {
        const qulonglong n = trimmed.toULongLong(&ok);
        ok = ok && n <= std::numeric_limits<T>::max();
        if (ok)
            value = static_cast<T>(n);
    }
    if (!ok)
        dx->Fail();
}
} // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    CWnd* control = dx->PrepareCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
        control->GetWindowText(value);
    else
        control->SetWindowText(value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) { ExchangeNumber(dx, id, value, "%d"); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { ExchangeNumber(dx, id, value, "%u"); }
void DDX_Text(CDataExchange* dx, int id, long& value) { ExchangeNumber(dx, id, value, "%ld"); }
void DDX_Text(CDataExchange* dx, int id, double& value) { ExchangeNumber(dx, id, value, "%g"); }

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    CWnd* control = dx->PrepareCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(control->SendMessage(BM_GETCHECK));
    else
        control->SendMessage(BM_SETCHECK, static_cast<WPARAM>(value));
}

void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    CWnd* first = dx->PrepareCtrl(id);
    if (!first)
        return;
    if (dx->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (CWnd* button = first; button; button = button->GetWindow(GW_HWNDNEXT), ++index)
    {
        if (button != first && (button->GetStyle() & WS_GROUP))
            break;
        if (button->GetWindowClassName() != "Button")
            break;
        if (dx->m_bSaveAndValidate)
        {
            if (button->SendMessage(BM_GETCHECK) == BST_CHECKED)
                value = index;
        }
        else
            button->SendMessage(BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& value)
{
    auto* combo = dynamic_cast<CComboBox*>(dx->PrepareCtrl(id));
    if (!combo)
        return;
    if (dx->m_bSaveAndValidate)
        value = combo->GetCurSel();
    else
        combo->SetCurSel(value);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value)
{
    auto* combo = dynamic_cast<CComboBox*>(dx->PrepareCtrl(id));
    if (!combo)
        return;
    if (dx->m_bSaveAndValidate)
        combo->GetWindowText(value);
    else if (combo->SelectString(-1, value.GetString()) == CB_ERR)
        combo->SetWindowText(value);
}

void DDX_CBStringExact(CDataExchange* dx, int id, CString& value)
{
    auto* combo = dynamic_cast<CComboBox*>(dx->PrepareCtrl(id));
    if (!combo)
        return;
    if (dx->m_bSaveAndValidate)
        combo->GetWindowText(value);
    else if (const int index = combo->FindStringExact(-1, value.GetString()); index != CB_ERR)
        combo->SetCurSel(index);
    else if ((combo->GetStyle() & CBS_DROPDOWNLIST) != CBS_DROPDOWNLIST)
        combo->SetWindowText(value);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& value)
{
    auto* list = dynamic_cast<CListBox*>(dx->PrepareCtrl(id));
    if (!list)
        return;
    if (dx->m_bSaveAndValidate)
        value = list->GetCurSel();
    else
        list->SetCurSel(value);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    if (control.m_hWnd)
        return;
    dx->PrepareCtrl(id);
    if (!control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd))
        platform::Log(platform::LogLevel::Error, CString::Formatted("no control %d to attach", id).GetString(), __FILE__,
                      __LINE__, "DDX_Control");
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum)
{
    if (dx->m_bSaveAndValidate && (value < minimum || value > maximum))
        dx->Fail();
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars)
{
    if (dx->m_bSaveAndValidate && value.GetLength() > maxChars)
        dx->Fail();
}
