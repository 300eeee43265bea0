#include "PexWizCollectionWelcome.h"

#include "CDataExchange.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionIds.h"
#include "PexWizCollectionOptions.h"
#include "PexWizCollectionType.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionWelcome, CPexWizCollectionPage)

UINT CPexWizCollectionWelcome::GetTitleID() const
{
    return PexWizCollectionIds::kTitleWelcome;
}

BOOL CPexWizCollectionWelcome::OnInitDialog()
{
    CVantrelWizPage::OnInitDialog();
    if (!m_pColData)
        return FALSE;
    m_pColData->m_iWizardMode = static_cast<int>(CVantrelPreferences::GetDWORD(kModePreference, 0));
    if (m_pColData->m_bPresetDefinition)
    {
        if (CWnd* guided = GetDlgItem(PexWizCollectionIds::kModeGuided))
            guided->EnableWindow(FALSE);
        m_pColData->m_iWizardMode = 1;
    }
    UpdateControls(FALSE);
    return TRUE;
}

void CPexWizCollectionWelcome::SaveToWizData()
{
    if (m_pColData)
        CVantrelPreferences::SetDWORD(kModePreference, static_cast<DWORD>(m_pColData->m_iWizardMode), TRUE);
}

const CRuntimeClass* CPexWizCollectionWelcome::GetNextPage()
{
    if (!m_pColData)
        return nullptr;
    return m_pColData->m_iWizardMode == 0 ? RUNTIME_CLASS(CPexWizCollectionType)
                                          : RUNTIME_CLASS(CPexWizCollectionOptions);
}

void CPexWizCollectionWelcome::DoDataExchange(CDataExchange* pDX)
{
    CPexWizCollectionPage::DoDataExchange(pDX);
    DDX_Text(pDX, PexWizCollectionIds::kText, m_strText);
    if (m_pColData)
        DDX_Radio(pDX, PexWizCollectionIds::kModeGuided, m_pColData->m_iWizardMode);
}
