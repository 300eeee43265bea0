#include "PexDfnWizJobTaskOptions.h"

#include "CDataExchange.h"
#include "PexDfnData.h"
#include "PexDfnWizFinish.h"
#include "PexDfnWizIds.h"
#include "TracePageMakers.h"

IMPLEMENT_DYNAMIC(CPexDfnWizJobTaskOptions, CPexDfnWizPage)

namespace
{
constexpr int kAll = 0;
constexpr int kList = 1;
constexpr int kThird = 2;

// The entries the page writes for "all jobs" and "the job *", which the job list does not keep.
bool IsPlaceholder(const CJobData& job)
{
    if (job.m_strJobName == "*" && job.m_strJobUser.IsEmpty() && job.m_strJobNumber.IsEmpty())
        return true;
    return job.m_strJobName == "*ALL" && job.m_strJobUser == "*ALL" && job.m_strJobNumber == "*ALL" &&
           (job.m_strThreadIDs == "*ALL" || job.m_strThreadIDs.IsEmpty()) &&
           (job.m_strSubsystem == "*ALLSBS" || job.m_strSubsystem.IsEmpty());
}
} // namespace

UINT CPexDfnWizJobTaskOptions::GetTitleID() const
{
    return PexDfnWizIds::kTitleJobTaskOptions;
}

BOOL CPexDfnWizJobTaskOptions::OnInitDialog()
{
    using namespace PexDfnWizIds;
    FillCombo(kJobOption, {"All jobs", "List of jobs", "The job *"});
    FillCombo(kTaskOption, {"All tasks", "List of tasks", "No tasks"});
    if (m_pDfnData)
    {
        if (m_pDfnData->m_iJobOption == -1)
            m_pDfnData->m_iJobOption = kAll;
        if (m_pDfnData->m_iTaskOption == -1)
            m_pDfnData->m_iTaskOption = kAll;
    }
    return CPexDfnWizPage::OnInitDialog();
}

BOOL CPexDfnWizJobTaskOptions::OnSetActive()
{
    const BOOL result = CPexDfnWizPage::OnSetActive();
    if (m_pDfnData && GetSafeHwnd())
        UpdateControls(FALSE);
    return result;
}

void CPexDfnWizJobTaskOptions::DoDataExchange(CDataExchange* pDX)
{
    CPexDfnWizPage::DoDataExchange(pDX);
    if (!m_pDfnData)
        return;
    DDX_CBIndex(pDX, PexDfnWizIds::kJobOption, m_pDfnData->m_iJobOption);
    DDX_CBIndex(pDX, PexDfnWizIds::kTaskOption, m_pDfnData->m_iTaskOption);
}

LRESULT CPexDfnWizJobTaskOptions::OnWizardNext()
{
    if (!m_pDfnData)
        return -1;
    UpdateControls(TRUE);
    CPexDfnData& data = *m_pDfnData;
    if (data.m_iJobOption == kAll && data.m_iType == CPexDfnData::kTypeStats && data.m_iDtaOrg == 1 &&
        !Ask(kAllJobsQuestion))
        return -1;
    if (data.m_iJobOption != kList)
    {
        CJobData job;
        job.m_strJobName = data.m_iJobOption == kAll ? "*ALL" : "*";
        if (data.m_iJobOption == kAll)
            job.m_strJobUser = job.m_strJobNumber = "*ALL";
        data.m_arrJobs.assign(1, job);
    }
    else if (data.m_arrJobs.size() == 1 && IsPlaceholder(data.m_arrJobs.front()))
        data.m_arrJobs.clear();
    if (data.m_iTaskOption != kList)
    {
        CTaskData task;
        task.m_strTaskName = data.m_iTaskOption == kAll ? "*ALL" : "*NONE";
        data.m_arrTasks.assign(1, task);
    }
    return CPexDfnWizPage::OnWizardNext();
}

const CRuntimeClass* CPexDfnWizJobTaskOptions::GetNextPage()
{
    if (!m_pDfnData)
        return nullptr;
    if (m_pDfnData->m_iJobOption == kList)
        return PageNamed(TracePages::kDfnJobSelection);
    if (m_pDfnData->m_iTaskOption == kList)
        return PageNamed(TracePages::kDfnTaskSelection);
    return RUNTIME_CLASS(CPexDfnWizFinish);
}
