#include "PexDfnWizFinish.h"

#include "CDataExchange.h"
#include "CEdit.h"
#include "PexDfnData.h"
#include "PexDfnWizIds.h"

IMPLEMENT_DYNAMIC(CPexDfnWizFinish, CPexDfnWizPage)

UINT CPexDfnWizFinish::GetTitleID() const
{
    return PexDfnWizIds::kTitleFinish;
}

const CRuntimeClass* CPexDfnWizFinish::GetNextPage()
{
    return nullptr;
}

BOOL CPexDfnWizFinish::OnInitDialog()
{
    SetDlgItemText(PexDfnWizIds::kSummaryCaption, "Here is a summary of your selections.");
    if (m_pDfnData)
        m_strSummary = m_pDfnData->GetSummary();
    const BOOL result = CPexDfnWizPage::OnInitDialog();
    if (auto* summary = dynamic_cast<CEdit*>(GetDlgItem(PexDfnWizIds::kSummary)))
        summary->SetSel(0, 0);
    return result;
}

BOOL CPexDfnWizFinish::OnSetActive()
{
    const BOOL result = CPexDfnWizPage::OnSetActive();
    if (m_pDfnData && GetSafeHwnd())
    {
        m_strSummary = m_pDfnData->GetSummary();
        UpdateControls(FALSE);
    }
    return result;
}

void CPexDfnWizFinish::DoDataExchange(CDataExchange* pDX)
{
    CPexDfnWizPage::DoDataExchange(pDX);
    DDX_Text(pDX, PexDfnWizIds::kSummary, m_strSummary);
}
