#include "VorskPageCreation.h"

#include "JobWaitResourceIds.h"
#include "VKWizV6Data.h"
#include "VorskDataDefinition.h"

IMPLEMENT_DYNAMIC(CVorskPageCreation, CVorskCommandTextPage)

CVorskPageCreation::CVorskPageCreation(CVorskDataDefinition* pDefinition)
    : CVorskCommandTextPage(pDefinition, IDD_VK_PAGE_CREATION, IDC_VK_CREATION_TEXT)
{
}

BOOL CVorskPageCreation::DoInit()
{
    ApplyOverrideFont();
    m_strText = kNotRetrieved;
    if (m_pCollection)
    {
        CVKWizV6Data data(this);
        data.m_strSystem = m_pCollection->m_strSystemName;
        CString command, jobInfo, taskInfo;
        // The summary tells what the wizard data understood of the command; the command follows as stored.
        if (m_pCollection->GetCollectionCommand(command, jobInfo, taskInfo, this))
        {
            data.LoadDefinition(command, TRUE);
            m_strText = ComposeText(data.GetSummary(), command);
        }
    }
    UpdateData(FALSE);
    return TRUE;
}
