#include "VKWizJobOptions.h"

#include "CDataExchange.h"
#include "VKWizFinish.h"
#include "VKWizIds.h"
#include "VKWizJobSelection.h"
#include "VKWizV6Data.h"

IMPLEMENT_DYNAMIC(CVKWizJobOptions, CVKWizV6Page)

UINT CVKWizJobOptions::GetTitleID() const
{
    return IsAddDefinition() ? VKWizIds::kTitleJobOptionsAdd : VKWizIds::kTitleJobOptionsStart;
}

const CRuntimeClass* CVKWizJobOptions::GetNextPage()
{
    const CVKWizV6Data* data = GetVKData();
    return data && data->m_iJobOption == 3 ? RUNTIME_CLASS(CVKWizJobSelection) : RUNTIME_CLASS(CVKWizFinish);
}

BOOL CVKWizJobOptions::OnInitDialog()
{
    const BOOL result = CVKWizV6Page::OnInitDialog();
    AddTips({{{VKWizIds::kAllJobsAndTasks}, "All jobs and system tasks will be included in the collection."},
             {{VKWizIds::kJobsOnly}, "Only jobs will be included in the collection."},
             {{VKWizIds::kTasksOnly}, "Only system tasks will be included in the collection."},
             {{VKWizIds::kSpecificSelection},
              "Select this option to be given another screen to make specific job and task selections."},
             {{VKWizIds::kIdleJobs},
              "This option allows job/task names that are idle throughout the entire collection to be visible in the "
              "graphs.  Note: This can delay the startup of Vorsker and can be resource intensive in some "
              "environments."}});
    UpdateControls(FALSE);
    return result;
}

BOOL CVKWizJobOptions::OnSetActive()
{
    return GetVKData() ? CVKWizV6Page::OnSetActive() : FALSE;
}

void CVKWizJobOptions::DoDataExchange(CDataExchange* pDX)
{
    CVKWizV6Page::DoDataExchange(pDX);
    if (CVKWizV6Data* data = GetVKData())
    {
        DDX_Radio(pDX, VKWizIds::kAllJobsAndTasks, data->m_iJobOption);
        DDX_Check(pDX, VKWizIds::kIdleJobs, data->m_bIdleJobs);
    }
}
