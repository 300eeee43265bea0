#include "FrestelWizAdvanced.h"

#include "CDataExchange.h"
#include "FrestelWizData.h"
#include "FrestelWizFinish.h"
#include "FrestelWizIds.h"

IMPLEMENT_DYNAMIC(CFrestelWizAdvanced, CFrestelWizPage)

BOOL CFrestelWizAdvanced::OnInitDialog()
{
    const BOOL result = CFrestelWizPage::OnInitDialog();
    UpdateControls(FALSE);
    UpdateControls(TRUE);
    return result;
}

void CFrestelWizAdvanced::DoDataExchange(CDataExchange* pDX)
{
    CFrestelWizPage::DoDataExchange(pDX);
    CFrestelWizData* data = GetData();
    if (!data || !GetDlgItem(FrestelWizIds::kUTCTime))
        return;
    const struct
    {
        int id;
        int CFrestelWizData::* member;
    } kChecks[] = {
        {FrestelWizIds::kUTCTime, &CFrestelWizData::m_iUseUTCTime},
        {FrestelWizIds::kRaw, &CFrestelWizData::m_iIncludeRaw},
        {FrestelWizIds::kPaging, &CFrestelWizData::m_iIncludePaging},
        {FrestelWizIds::kMemPages, &CFrestelWizData::m_iIncludeMemPages},
        {FrestelWizIds::kNFS, &CFrestelWizData::m_iIncludeNFS},
        {FrestelWizIds::kNFSv4, &CFrestelWizData::m_iIncludeNFSv4},
        {FrestelWizIds::kWLM1, &CFrestelWizData::m_iIncludeWLM1},
        {FrestelWizIds::kWLM2, &CFrestelWizData::m_iIncludeWLM2},
        {FrestelWizIds::kFC, &CFrestelWizData::m_iIncludeFC},
        {FrestelWizIds::kSEA, &CFrestelWizData::m_iIncludeSEA},
        {FrestelWizIds::kLARGE, &CFrestelWizData::m_iIncludeLARGE},
        {FrestelWizIds::kAsyncIO, &CFrestelWizData::m_iIncludeAsyncIO},
    };
    for (const auto& check : kChecks)
        DDX_Check(pDX, check.id, data->*check.member);
}

const CRuntimeClass* CFrestelWizAdvanced::GetNextPage()
{
    return RUNTIME_CLASS(CFrestelWizFinish);
}
