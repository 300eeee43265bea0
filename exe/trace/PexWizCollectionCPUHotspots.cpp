#include "PexWizCollectionCPUHotspots.h"

#include "CDataExchange.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionIds.h"
#include "PexWizCollectionTypeSelection.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionCPUHotspots, CPexWizCollectionPage)

UINT CPexWizCollectionCPUHotspots::GetTitleID() const
{
    return PexWizCollectionIds::kTitleQuestion;
}

const CRuntimeClass* CPexWizCollectionCPUHotspots::GetNextPage()
{
    if (!m_pColData)
        return nullptr;
    return m_pColData->m_iHotspotOption == 0 || m_pColData->m_iHotspotOption == 1
               ? RUNTIME_CLASS(CPexWizCollectionTypeSelection)
               : nullptr;
}

void CPexWizCollectionCPUHotspots::DoDataExchange(CDataExchange* pDX)
{
    CPexWizCollectionPage::DoDataExchange(pDX);
    DDX_Text(pDX, PexWizCollectionIds::kText, m_strText);
    if (m_pColData)
        DDX_Radio(pDX, PexWizCollectionIds::kHotspotOption, m_pColData->m_iHotspotOption);
}
