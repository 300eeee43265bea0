#include "PexWizCollectionType.h"

#include "CDataExchange.h"
#include "PexWizCollectionCPU.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionDisk.h"
#include "PexWizCollectionIds.h"
#include "PexWizCollectionTypeSelection.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionType, CPexWizCollectionPage)

UINT CPexWizCollectionType::GetTitleID() const
{
    return PexWizCollectionIds::kTitleQuestion;
}

const CRuntimeClass* CPexWizCollectionType::GetNextPage()
{
    if (!m_pColData)
        return nullptr;
    switch (m_pColData->m_iProblemArea)
    {
    case 0:
        return RUNTIME_CLASS(CPexWizCollectionCPU);
    case 1:
        return RUNTIME_CLASS(CPexWizCollectionDisk);
    default:
        return RUNTIME_CLASS(CPexWizCollectionTypeSelection);
    }
}

void CPexWizCollectionType::DoDataExchange(CDataExchange* pDX)
{
    CPexWizCollectionPage::DoDataExchange(pDX);
    if (m_pColData)
        DDX_Radio(pDX, PexWizCollectionIds::kProblemArea, m_pColData->m_iProblemArea);
}
