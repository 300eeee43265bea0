#include "PexWizCollectionFinish.h"

#include "CDataExchange.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionIds.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionFinish, CPexWizCollectionPage)

UINT CPexWizCollectionFinish::GetTitleID() const
{
    return PexWizCollectionIds::kTitleFinish;
}

CString CPexWizCollectionFinish::BuildText()
{
    if (!m_pColData)
        return CString();
    CString text = "Here is a summary of your selections.\r\n\r\n";
    if (const CString summary = m_pColData->BuildSummary(); !summary.IsEmpty())
        text += summary + "\r\n\r\n";
    if (const CString add = m_pColData->BuildAddDefinitionCommand(); !add.IsEmpty())
    {
        text += "ADDPEXDFN Command String:\r\n\r\n" + add + "\r\n";
        if (m_pColData->m_bScheduled)
            text += "Note: The actual definition name used will be random because this collection will be scheduled "
                    "to run at a later time.\r\n";
    }
    return text + "\r\nRemote Command String:  \r\n\r\n" + m_pColData->BuildStartCommand();
}

BOOL CPexWizCollectionFinish::OnSetActive()
{
    m_strText = BuildText();
    UpdateControls(FALSE);
    return CPexWizCollectionPage::OnSetActive();
}

void CPexWizCollectionFinish::DoDataExchange(CDataExchange* pDX)
{
    CPexWizCollectionPage::DoDataExchange(pDX);
    DDX_Text(pDX, PexWizCollectionIds::kFinishText, m_strText);
}
