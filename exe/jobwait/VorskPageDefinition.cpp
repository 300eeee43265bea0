#include "VorskPageDefinition.h"

#include "JobWaitResourceIds.h"
#include "VKWizV6Data.h"
#include "VorskDataDefinition.h"

IMPLEMENT_DYNAMIC(CVorskPageDefinition, CVorskCommandTextPage)

CVorskPageDefinition::CVorskPageDefinition(CVorskDataDefinition* pDefinition)
    : CVorskCommandTextPage(pDefinition, IDD_VK_PAGE_DEFINITION, IDC_VK_DEFINITION_TEXT)
{
}

BOOL CVorskPageDefinition::DoInit()
{
    ApplyOverrideFont();
    m_strText = kNotRetrieved;
    if (m_pCollection)
    {
        CVKWizV6Data data(this);
        // In add-definition mode the summary and the command describe the definition.
        data.m_bAddDefinition = TRUE;
        data.m_strSystem = m_pCollection->m_strSystemName;
        if (data.LoadDefinitionFromCollection(m_pCollection->GetLibraryName(), m_pCollection->GetMemberName()))
            m_strText = ComposeText(data.GetSummary(), data.BuildCommand());
    }
    UpdateData(FALSE);
    return TRUE;
}
