#include "PexDfnWizMIOptions.h"

#include "CDataExchange.h"
#include "PexDfnData.h"
#include "PexDfnWizEventSelection.h"
#include "TracePageMakers.h"

IMPLEMENT_DYNAMIC(CPexDfnWizMIOptions, CPexDfnWizPage)

BEGIN_MESSAGE_MAP(CPexDfnWizMIOptions, CPexDfnWizPage)
ON_BN_CLICKED(CPexDfnWizMIOptions::kAll, OnChoice)
ON_BN_CLICKED(CPexDfnWizMIOptions::kNone, OnChoice)
ON_BN_CLICKED(CPexDfnWizMIOptions::kList, OnChoice)
END_MESSAGE_MAP()

namespace
{
constexpr unsigned int kMITitle = 5322;
constexpr int kListChoice = 2;
} // namespace

UINT CPexDfnWizMIOptions::GetTitleID() const
{
    return kMITitle;
}

void CPexDfnWizMIOptions::DoDataExchange(CDataExchange* pDX)
{
    CPexDfnWizPage::DoDataExchange(pDX);
    if (!m_pDfnData)
        return;
    DDX_Radio(pDX, kAll, m_pDfnData->m_iMchInst);
    if (CWnd* hint = GetDlgItem(kHint))
        hint->ShowWindow(m_pDfnData->m_iMchInst == kListChoice ? SW_SHOW : SW_HIDE);
}

void CPexDfnWizMIOptions::OnChoice()
{
    UpdateControls(TRUE);
}

const CRuntimeClass* CPexDfnWizMIOptions::GetNextPage()
{
    if (m_pDfnData && m_pDfnData->m_iMchInst == kListChoice)
        return PageNamed(TracePages::kDfnMISelection);
    return PageNamed(TracePages::kDfnEventSelection);
}
