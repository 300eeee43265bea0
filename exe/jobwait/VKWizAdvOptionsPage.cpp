#include "VKWizAdvOptionsPage.h"

#include "AppPropertySheet.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "TextHelpers.h"
#include "VKWizAdvOptionsIds.h"
#include "VKWizV6Data.h"

IMPLEMENT_DYNAMIC(CVKWizAdvOptionsPage, CAppPropertyPage)

CVKWizAdvOptionsPage::CVKWizAdvOptionsPage(CVKWizV6Data* data, UINT nTemplate)
    : CAppPropertyPage(nullptr, nTemplate, data ? data->m_strSystem : CString(), "CVKWizAdvOptionsPage", "Halvos"),
      m_pData(data)
{
}

BOOL CVKWizAdvOptionsPage::IsValidN(const CString& text)
{
    const int n = TextToInt(text);
    return !text.IsEmpty() && n >= 2 && n <= 1000;
}

BOOL CVKWizAdvOptionsPage::OnInitDialog()
{
    const BOOL result = CAppPropertyPage::OnInitDialog();
    m_strNote = kNoteText;
    m_strNHelp = kNHelpText;
    using namespace VKWizAdvIds;
    for (int id : {kNLabel, kN, kNUnit})
        AddToolTip(id, m_strNHelp, 0);
    AddTips();
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kN)))
        edit->LimitText(4);
    UpdateData(FALSE);
    SyncRadioGroups();
    return result;
}

void CVKWizAdvOptionsPage::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    if (GetDlgItem(VKWizAdvIds::kN))
        DDX_Text(pDX, VKWizAdvIds::kN, m_strEveryN);
}

BOOL CVKWizAdvOptionsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
    {
        const int id = LOWORD(wParam);
        for (int group = 0; group < 3; ++group)
            for (size_t i = 0; i < m_vecRadioIDs[group].size(); ++i)
                if (m_vecRadioIDs[group][i] == id)
                {
                    UpdateData(TRUE);
                    m_nRadioSel[group] = static_cast<int>(i);
                    SyncRadioGroups();
                    return TRUE;
                }
    }
    return CAppPropertyPage::OnCommand(wParam, lParam);
}

bool CVKWizAdvOptionsPage::KeepsN() const
{
    return IsValidN(m_strEveryN) != FALSE;
}

void CVKWizAdvOptionsPage::SyncRadioGroups()
{
    CAppPropertyPage::SyncRadioGroups();
    if (!GetSafeHwnd())
        return;
    UpdateData(TRUE);
    using namespace VKWizAdvIds;
    ShowControls({kFrequencyFrame, kEveryInterval, kEveryNth}, ShowsFrequency());
    const bool showN = ShowsN();
    ShowControls({kNLabel, kN, kNUnit}, showN);
    if (showN && !KeepsN())
        m_strEveryN = "5";
    UpdateData(FALSE);
}

void CVKWizAdvOptionsPage::ShowControls(std::initializer_list<int> ids, bool show)
{
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CVKWizAdvOptionsPage::TipWithNote(int id, const CString& text)
{
    AddToolTip(id, text + m_strNote, 0);
}

BOOL CVKWizAdvOptionsPage::SaveChanges()
{
    if (!GetSafeHwnd())
        return TRUE;
    UpdateData(TRUE);
    m_strRefusal.Empty();
    CString text;
    int control = 0;
    if (!Validate(text, control))
    {
        m_strRefusal = text;
        if (CPropertySheet* sheet = GetPropertySheet())
            sheet->SetActivePage(this);
        ShowMessageBox(GetSafeHwnd(), text, MB_OK, kRefusalCaption, 2, control, FALSE);
        if (CWnd* field = GetDlgItem(control))
            field->SetFocus();
        return FALSE;
    }
    if (m_pData)
        StoreValues();
    return TRUE;
}
