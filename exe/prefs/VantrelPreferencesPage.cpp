#include "VantrelPreferencesPage.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "VantrelPreferences.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CVantrelPreferencesPage, CAppPropertyPage)

namespace
{
bool HoldsNumber(PreferenceField::Kind kind)
{
    return kind == PreferenceField::Check || kind == PreferenceField::ComboIndex ||
           kind == PreferenceField::NumberText || kind == PreferenceField::Radio;
}
} // namespace

CVantrelPreferencesPage::CVantrelPreferencesPage(UINT templateId, const CString& className,
                                                 std::span<const PreferenceField> fields)
    : CAppPropertyPage(nullptr, templateId, "Halvos", className, "Halvos"), m_fields(fields), m_ints(fields.size(), 0),
      m_texts(fields.size())
{
    m_dPageRows = kGridRows;
    for (size_t i = 0; i < m_fields.size(); ++i)
    {
        const PreferenceField& field = m_fields[i];
        if (HoldsNumber(field.kind))
            m_ints[i] = CVantrelPreferences::GetInt(field.key, field.intDefault);
        else
            m_texts[i] = CVantrelPreferences::GetString(
                field.key,
                field.textDefaultOf ? field.textDefaultOf() : CString(field.textDefault ? field.textDefault : ""));
        if (field.kind == PreferenceField::NumberText)
            m_texts[i] = CString::Formatted("%d", m_ints[i]);
    }
}

int CVantrelPreferencesPage::FieldIndex(const char* key) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (CString(m_fields[i].key).CompareNoCase(key) == 0)
            return static_cast<int>(i);
    return -1;
}

int& CVantrelPreferencesPage::IntValue(const char* key)
{
    static int unknown = 0;
    const int i = FieldIndex(key);
    return i < 0 ? (unknown = 0) : m_ints[i];
}

CString& CVantrelPreferencesPage::TextValue(const char* key)
{
    static CString unknown;
    const int i = FieldIndex(key);
    return i < 0 ? (unknown = CString()) : m_texts[i];
}

void CVantrelPreferencesPage::FillCombo(int id, std::initializer_list<const char*> items)
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id));
    if (!combo)
        return;
    combo->ResetContent();
    for (const char* item : items)
        combo->AddString(item);
}

BOOL CVantrelPreferencesPage::RefuseSave(int control, const CString& text, bool errorLine, const CString& caption)
{
    if (CAppPropertySheet* sheet = GetPropertySheet())
        sheet->SetActivePage(this);
    if (control)
        if (CWnd* field = GetDlgItem(control))
            field->SetFocus();
    if (errorLine)
        SetError(text, 0, 0, 0, FALSE, FALSE);
    else
        ShowMessageBox(GetSafeHwnd(), text, MB_OK, caption, 0, 0, TRUE);
    return FALSE;
}

void CVantrelPreferencesPage::ShowControl(int id, bool shown)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CVantrelPreferencesPage::EnableControl(int id, bool enabled)
{
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enabled);
}

void CVantrelPreferencesPage::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    for (size_t i = 0; i < m_fields.size(); ++i)
    {
        const PreferenceField& field = m_fields[i];
        if (!GetDlgItem(field.control))
        {
            // The value stays as read.
            if (std::find(m_missing.begin(), m_missing.end(), field.control) == m_missing.end())
            {
                m_missing.push_back(field.control);
                VANTREL_LOG(
                    CString::Formatted("The page's template has no control %d for %s", field.control, field.key),
                    LOG_ERROR, "CVantrelPreferencesPage::DoDataExchange");
            }
            continue;
        }
        switch (field.kind)
        {
        case PreferenceField::Check:
            DDX_Check(pDX, field.control, m_ints[i]);
            break;
        case PreferenceField::Text:
            DDX_Text(pDX, field.control, m_texts[i]);
            break;
        case PreferenceField::ComboExact:
            DDX_CBStringExact(pDX, field.control, m_texts[i]);
            break;
        case PreferenceField::ComboPrefix:
            DDX_CBString(pDX, field.control, m_texts[i]);
            break;
        case PreferenceField::ComboIndex:
            DDX_CBIndex(pDX, field.control, m_ints[i]);
            break;
        case PreferenceField::Radio:
            DDX_Radio(pDX, field.control, m_ints[i]);
            break;
        case PreferenceField::NumberText:
            // In a combo box the text picks its item.
            if (dynamic_cast<CComboBox*>(GetDlgItem(field.control)))
                DDX_CBStringExact(pDX, field.control, m_texts[i]);
            else
                DDX_Text(pDX, field.control, m_texts[i]);
            if (pDX->m_bSaveAndValidate)
                m_ints[i] = std::atoi(m_texts[i].GetString());
            break;
        }
    }
}

void CVantrelPreferencesPage::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const PreferencesPageLayout layout = GetPageLayout();
    if (layout.rows.empty() || !GetSafeHwnd())
        return;
    const double first = m_dCurrentRow;
    const double left = m_grid.m_dRows - first;
    const double step = static_cast<double>(layout.rows.size()) > left ? left / layout.rows.size() : 1;
    CRect client;
    GetClientRect(&client);
    const auto place = [&](int id, double top, double bottom)
    {
        CWnd* control = GetDlgItem(id);
        if (!control)
            return;
        auto column = m_columns.find(id);
        if (column == m_columns.end())
        {
            CRect rect;
            control->GetWindowRect(&rect);
            ScreenToClient(&rect);
            const double width = client.Width() > 0 ? client.Width() : 1;
            const auto part = [&](int x) { return std::clamp(x / width, 0.0, 1.0); };
            column = m_columns.emplace(id, std::make_pair(part(rect.left), part(rect.right))).first;
        }
        PlaceInRows(id, column->second.first, column->second.second, top, bottom, bFirstPass);
    };
    for (size_t row = 0; row < layout.rows.size(); ++row)
    {
        const double top = first + static_cast<double>(row) * step;
        for (const int id : layout.rows[row])
            place(id, top, top + step);
    }
    for (const PreferencesPageLayout::Span& span : layout.spans)
        place(span.id, first + span.firstRow * step, first + (span.firstRow + span.rowCount) * step);
    m_dCurrentRow = first + static_cast<double>(layout.rows.size()) * step;
}

BOOL CVantrelPreferencesPage::OnInitDialog()
{
    CAppPropertyPage::OnInitDialog();
    m_bInitialized = TRUE;
    if (m_fields.empty())
        return TRUE;
    for (const PreferenceField& field : m_fields)
        if (field.tip)
        {
            AddToolTip(field.control, field.tip, 0);
            if (field.label)
                AddToolTip(field.label, field.tip, 0);
        }
    FillControls();
    UpdateData(FALSE);
    RefreshControlStates();
    return TRUE;
}

BOOL CVantrelPreferencesPage::SaveChanges()
{
    if (!m_bInitialized || !GetSafeHwnd())
        return TRUE;
    UpdateData(TRUE);
    if (!CheckValues())
        return FALSE;
    BeforeWrite();
    for (size_t i = 0; i < m_fields.size(); ++i)
    {
        if (HoldsNumber(m_fields[i].kind))
            CVantrelPreferences::SetInt(m_fields[i].key, m_ints[i], TRUE);
        else
            CVantrelPreferences::SetString(m_fields[i].key, m_texts[i], TRUE);
    }
    AfterSave();
    return TRUE;
}
