#include "PexDfnWizStatsOptions.h"

#include "CDataExchange.h"
#include "PexDfnData.h"
#include "PexDfnWizIds.h"
#include "PexDfnWizJobTaskOptions.h"
#include "TracePageMakers.h"

IMPLEMENT_DYNAMIC(CPexDfnWizStatsOptions, CPexDfnWizPage)

UINT CPexDfnWizStatsOptions::GetTitleID() const
{
    return PexDfnWizIds::kTitleStatsOptions;
}

BOOL CPexDfnWizStatsOptions::OnInitDialog()
{
    using namespace PexDfnWizIds;
    FillCombo(kPgmBktEvt, {"*DFT", "*MISTREND", "*MIENTRYEXIT"});
    FillCombo(kThreadOption, {"*ALL", "*NEW", "*CURRENT"});
    SetLimit(kName, 10);
    SetLimit(kText, 72);
    return CPexDfnWizPage::OnInitDialog();
}

void CPexDfnWizStatsOptions::DoDataExchange(CDataExchange* pDX)
{
    using namespace PexDfnWizIds;
    CPexDfnWizPage::DoDataExchange(pDX);
    if (!m_pDfnData)
        return;
    DDX_Text(pDX, kName, m_pDfnData->m_strName);
    DDX_Text(pDX, kText, m_pDfnData->m_strText);
    DDX_Radio(pDX, kDtaOrgFlat, m_pDfnData->m_iDtaOrg);
    DDX_CBIndex(pDX, kPgmBktEvt, m_pDfnData->m_iPgmBktEvt);
    DDX_CBIndex(pDX, kThreadOption, m_pDfnData->m_iAddThdOpt);
    DDX_Check(pDX, kListAllJobs, m_pDfnData->m_bLstAllJob);
    DDX_Check(pDX, kStatsSpecificEvents, m_pDfnData->m_bSltEvt);
}

LRESULT CPexDfnWizStatsOptions::OnWizardNext()
{
    if (!m_pDfnData)
        return -1;
    if (!TakeName(kInvalidName))
        return -1;
    return CPexDfnWizPage::OnWizardNext();
}

const CRuntimeClass* CPexDfnWizStatsOptions::GetNextPage()
{
    if (!m_pDfnData)
        return nullptr;
    return m_pDfnData->m_bSltEvt == 1 ? PageNamed(TracePages::kDfnEventSelection)
                                      : RUNTIME_CLASS(CPexDfnWizJobTaskOptions);
}

void CPexDfnWizStatsOptions::SaveToWizData()
{
    if (!m_pDfnData)
        return;
    m_pDfnData->m_strDtaOrg = m_pDfnData->m_iDtaOrg == 0 ? "FLAT" : "HIER";
    if (m_pDfnData->m_iJobOption == -1)
        m_pDfnData->m_iJobOption = 1;
    m_pDfnData->m_arrEvents[CPexDfnData::kSlotTrcType].clear();
}
