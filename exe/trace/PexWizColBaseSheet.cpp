#include "PexWizColBaseSheet.h"

#include "PexWizCollectionData.h"
#include "PexWizCollectionIds.h"
#include "PexWizCollectionPage.h"

IMPLEMENT_DYNAMIC(CPexWizColBaseSheet, CVantrelWizSheet)

CPexWizColBaseSheet::CPexWizColBaseSheet(CWnd* pParent, const CString& strSystem, const CString& strLibrary,
                                         const CString& strDefinition)
    : CVantrelWizSheet(PexWizCollectionIds::kCaption, pParent, strSystem, kTitle, nullptr)
{
    m_pColData = new CPexWizCollectionData(this, strSystem, strLibrary);
    m_pWizData = m_pColData;
    if (!strDefinition.IsEmpty())
    {
        m_pColData->m_bPresetDefinition = TRUE;
        m_pColData->m_strName = strDefinition;
        m_pColData->m_bUseExistingDefinition = TRUE;
        m_pColData->m_iWizardMode = 1;
    }
    SetWizardMode();
}

CPexWizColBaseSheet::~CPexWizColBaseSheet()
{
    m_pWizData = nullptr;
    delete m_pColData;
    m_pColData = nullptr;
}

void CPexWizColBaseSheet::AddCollectionPage(CPexWizCollectionPage* pPage, UINT nTemplateID)
{
    AddWizardPage(pPage, nTemplateID);
    pPage->SetCollectionData(m_pColData);
}
