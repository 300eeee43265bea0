#include "PexDfnWizProfileOptions.h"

#include "CDataExchange.h"
#include "NumberText.h"
#include "PexDfnData.h"
#include "PexDfnWizIds.h"
#include "TextHelpers.h"
#include "TracePageMakers.h"

IMPLEMENT_DYNAMIC(CPexDfnWizProfileOptions, CPexDfnWizPage)

namespace
{
constexpr int kThreadOptionsRelease = 530;
} // namespace

UINT CPexDfnWizProfileOptions::GetTitleID() const
{
    return PexDfnWizIds::kTitleProfileOptions;
}

BOOL CPexDfnWizProfileOptions::OnInitDialog()
{
    using namespace PexDfnWizIds;
    FillCombo(kThreadOption, {"*ALL", "*NEW", "*CURRENT"});
    SetLimit(kName, 10);
    SetLimit(kText, 72);
    SetLimit(kProfileInterval, 5);
    SetDlgItemText(kProfileRange, HostRelease() > 719 ? "0.1 - 1000.0 ms" : "0.1 - 200.0 ms");
    return CPexDfnWizPage::OnInitDialog();
}

void CPexDfnWizProfileOptions::DoDataExchange(CDataExchange* pDX)
{
    using namespace PexDfnWizIds;
    CPexDfnWizPage::DoDataExchange(pDX);
    if (!m_pDfnData)
        return;
    DDX_Text(pDX, kName, m_pDfnData->m_strName);
    DDX_Text(pDX, kText, m_pDfnData->m_strText);
    DDX_Text(pDX, kProfileInterval, m_pDfnData->m_strInterval);
    if (HostRelease() < kThreadOptionsRelease)
        return;
    DDX_CBIndex(pDX, kThreadOption, m_pDfnData->m_iAddThdOpt);
    DDX_Check(pDX, kProfileVary, m_pDfnData->m_bIntervalVary);
    DDX_Check(pDX, kListAllJobs, m_pDfnData->m_bLstAllJob);
}

LRESULT CPexDfnWizProfileOptions::OnWizardNext()
{
    using namespace PexDfnWizIds;
    if (!m_pDfnData)
        return -1;
    if (!TakeName(kInvalidName))
        return -1;
    const int limit = HostRelease() < kLongIntervalRelease ? 200 : 1000;
    const double interval = TextToDouble(m_pDfnData->m_strInterval);
    if (interval < 0.1 || interval > limit)
    {
        ShowError("Provide a valid CPU interval sample.  This must be at .1 - " + IntToString(limit) + " milliseconds.",
                  kProfileInterval);
        return -1;
    }
    if (interval > kQuestionedInterval && !Ask(kIntervalQuestion, kProfileInterval))
    {
        if (CWnd* field = GetDlgItem(kProfileInterval))
            field->SetFocus();
        return -1;
    }
    return CPexDfnWizPage::OnWizardNext();
}

const CRuntimeClass* CPexDfnWizProfileOptions::GetNextPage()
{
    return m_pDfnData ? PageNamed(TracePages::kDfnPgmSelection) : nullptr;
}

void CPexDfnWizProfileOptions::SaveToWizData()
{
    if (!m_pDfnData)
        return;
    m_pDfnData->m_arrEvents[CPexDfnData::kSlotTrcType].clear();
    m_pDfnData->m_arrLicBrktEvents.clear();
}
