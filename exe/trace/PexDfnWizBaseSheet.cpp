#include "PexDfnWizBaseSheet.h"

#include "PexDfnData.h"
#include "PexDfnWizIds.h"
#include "PexDfnWizPage.h"

IMPLEMENT_DYNAMIC(CPexDfnWizBaseSheet, CVantrelWizSheet)

CPexDfnWizBaseSheet::CPexDfnWizBaseSheet(CWnd* pParent, const CString& strSystem, const CString& strName, BOOL bModal)
    : CVantrelWizSheet(PexDfnWizIds::kCaption, pParent, strSystem, kTitle,
                       bModal ? static_cast<const void*>(this) : nullptr)
{
    m_pDfnData = new CPexDfnData(this, strSystem);
    m_pDfnData->m_strSystem = strSystem;
    m_pDfnData->m_strName = strName;
    m_pWizData = m_pDfnData;
    if (!strName.IsEmpty())
    {
        m_pDfnData->ReadDefinition(strSystem, strName);
        m_pDfnData->m_iLoadedType = m_pDfnData->m_iType;
    }
    else
        m_pDfnData->BuildEventTable();
    SetWizardMode();
}

CPexDfnWizBaseSheet::~CPexDfnWizBaseSheet()
{
    m_pWizData = nullptr;
    delete m_pDfnData;
    m_pDfnData = nullptr;
}

void CPexDfnWizBaseSheet::AddDefinitionPage(CPexDfnWizPage* pPage, UINT nTemplateID)
{
    AddWizardPage(pPage, nTemplateID);
    pPage->SetDefinitionData(m_pDfnData);
}
