#include "PexWizCollectionDisk.h"

#include "CDataExchange.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionIds.h"
#include "PexWizCollectionTypeSelection.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionDisk, CPexWizCollectionPage)

UINT CPexWizCollectionDisk::GetTitleID() const
{
    return PexWizCollectionIds::kTitleQuestion;
}

const CRuntimeClass* CPexWizCollectionDisk::GetNextPage()
{
    if (!m_pColData)
        return nullptr;
    return m_pColData->m_iDiskOption >= 0 && m_pColData->m_iDiskOption <= 2
               ? RUNTIME_CLASS(CPexWizCollectionTypeSelection)
               : nullptr;
}

void CPexWizCollectionDisk::DoDataExchange(CDataExchange* pDX)
{
    CPexWizCollectionPage::DoDataExchange(pDX);
    DDX_Text(pDX, PexWizCollectionIds::kText, m_strText);
    if (m_pColData)
        DDX_Radio(pDX, PexWizCollectionIds::kDiskOption, m_pColData->m_iDiskOption);
}
