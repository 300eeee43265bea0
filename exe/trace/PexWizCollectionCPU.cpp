#include "PexWizCollectionCPU.h"

#include "CDataExchange.h"
#include "PexWizCollectionCPUHotspots.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionIds.h"
#include "PexWizCollectionTypeSelection.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionCPU, CPexWizCollectionPage)

UINT CPexWizCollectionCPU::GetTitleID() const
{
    return PexWizCollectionIds::kTitleQuestion;
}

const CRuntimeClass* CPexWizCollectionCPU::GetNextPage()
{
    if (!m_pColData)
        return nullptr;
    switch (m_pColData->m_iCPUOption)
    {
    case 0:
    case 1:
        return RUNTIME_CLASS(CPexWizCollectionTypeSelection);
    case 2:
        return RUNTIME_CLASS(CPexWizCollectionCPUHotspots);
    default:
        return nullptr;
    }
}

void CPexWizCollectionCPU::DoDataExchange(CDataExchange* pDX)
{
    CPexWizCollectionPage::DoDataExchange(pDX);
    DDX_Text(pDX, PexWizCollectionIds::kText, m_strText);
    if (m_pColData)
        DDX_Radio(pDX, PexWizCollectionIds::kCPUOption, m_pColData->m_iCPUOption);
}
