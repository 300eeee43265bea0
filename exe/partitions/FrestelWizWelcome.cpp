#include "FrestelWizWelcome.h"

#include "CDataExchange.h"
#include "FrestelWizConnection.h"
#include "FrestelWizData.h"
#include "FrestelWizIds.h"

IMPLEMENT_DYNAMIC(CFrestelWizWelcome, CFrestelWizPage)

CString CFrestelWizWelcome::WelcomeText()
{
    return CString("Welcome to the Frestel Collection Wizard.\r\n\r\n") +
           "This wizard starts performance data collections on one or more Pellor partitions: an nmon "
           "collection, a collection of the Pellor advisor, or both.\r\n\r\n" +
           "The collections run on the partitions for the chosen duration and write their files in the data "
           "directory given on the next pages; the workbench can then import them.";
}

BOOL CFrestelWizWelcome::OnInitDialog()
{
    const BOOL result = CFrestelWizPage::OnInitDialog();
    if (CWnd* text = GetDlgItem(FrestelWizIds::kIntroduction))
        text->SetWindowText(WelcomeText());
    UpdateControls(FALSE);
    return result;
}

void CFrestelWizWelcome::DoDataExchange(CDataExchange* pDX)
{
    CFrestelWizPage::DoDataExchange(pDX);
    CFrestelWizData* data = GetData();
    if (!data || !GetDlgItem(FrestelWizIds::kCollectNMON))
        return;
    DDX_Check(pDX, FrestelWizIds::kCollectAdvisor, data->m_bCollectAdvisor);
    DDX_Check(pDX, FrestelWizIds::kCollectNMON, data->m_bCollectNMON);
}

LRESULT CFrestelWizWelcome::OnWizardNext()
{
    UpdateControls(TRUE);
    CFrestelWizData* data = GetData();
    if (!data)
        return -1;
    if (const CFrestelWizData::Refusal refusal = data->CheckCollectChoice(); refusal.Refused())
    {
        ShowError(refusal.text, refusal.control);
        return -1;
    }
    return CFrestelWizPage::OnWizardNext();
}

const CRuntimeClass* CFrestelWizWelcome::GetNextPage()
{
    return RUNTIME_CLASS(CFrestelWizConnection);
}
