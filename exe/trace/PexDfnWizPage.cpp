#include "PexDfnWizPage.h"

#include "CComboBox.h"
#include "CEdit.h"
#include "CoreMessages.h"
#include "HostNames.h"
#include "PexDfnData.h"
#include "PexDfnWizIds.h"
#include "TextHelpers.h"
#include "TracePageMakers.h"
#include "VantrelRPC.h"
#include "VantrelWizSheet.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CPexDfnWizPage, CMonitorWizPage)

namespace
{
constexpr const char* kCreateFailed = "An error occurred while attempting to create the PEX definition.";
} // namespace

BOOL CPexDfnWizPage::OnInitDialog()
{
    // Without its record the page has nothing to fill its controls from.
    if (!m_pDfnData)
    {
        CVantrelWizPage::OnInitDialog();
        return FALSE;
    }
    return CMonitorWizPage::OnInitDialog();
}

const CRuntimeClass* CPexDfnWizPage::PageNamed(const char* className)
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (CVantrelWizPage* page = sheet ? sheet->FindPage(className) : nullptr)
        return page->GetRuntimeClass();
    ShowError(TracePages::kNotAvailable);
    return nullptr;
}

void CPexDfnWizPage::ShowError(const CString& text, int control)
{
    SetError(text, 2, control, 0, FALSE, FALSE);
    if (CWnd* target = control ? GetDlgItem(control) : nullptr)
        target->SetFocus();
}

BOOL CPexDfnWizPage::Ask(const CString& question, int control)
{
    // A line still holding the same question would not ask it again.
    SetError("", 0, 0, 0, FALSE, FALSE);
    return ShowMessageBox(GetSafeHwnd(), question, MB_YESNO, CVantrelWizData::kCaption, 0, control, TRUE) ==
           ID_MESSAGE_BAR_YES;
}

void CPexDfnWizPage::SetLimit(int id, int characters)
{
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
        edit->LimitText(characters);
}

void CPexDfnWizPage::FillCombo(int id, std::initializer_list<const char*> entries)
{
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id)); combo && combo->GetCount() == 0)
        for (const char* entry : entries)
            combo->AddString(entry);
}

BOOL CPexDfnWizPage::TakeName(const char* invalidText)
{
    UpdateControls(TRUE);
    TrimUpper(m_pDfnData->m_strName);
    UpdateControls(FALSE);
    if (IsValidObjectName(m_pDfnData->m_strName, false))
        return TRUE;
    ShowError(invalidText, PexDfnWizIds::kName);
    return FALSE;
}

int CPexDfnWizPage::HostRelease() const
{
    return m_pDfnData ? m_pDfnData->HostRelease() : 0;
}

BOOL CPexDfnWizPage::OnWizardFinish()
{
    if (!GetSafeHwnd() || !m_pDfnData)
        return FALSE;
    CWaitCursorOnUIThread cursor(this);
    CVantrelRPC* session = GetRPCConnection(m_pDfnData->m_strSystem);
    if (!session)
        return FALSE;
    // The stored definition of the name is replaced; a refused add puts it back.
    CString error;
    if (!m_pDfnData->ReplaceDefinition(m_pDfnData->m_strName, error))
    {
        if (error.Find(CPexDfnData::kRemoveFailed) == 0)
            session->DisplayHostError(error, FALSE);
        else
            ShowError(CString(kCreateFailed) + "  " + error);
        return FALSE;
    }
    return CVantrelWizPage::OnWizardFinish();
}
