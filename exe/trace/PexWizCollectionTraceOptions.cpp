#include "PexWizCollectionTraceOptions.h"

#include "CDataExchange.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionFinish.h"
#include "PexWizCollectionIds.h"
#include "TracePageMakers.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionTraceOptions, CPexWizCollectionPage)

namespace
{
// The supplied types that need at least one job.
bool NeedsJobs(const CString& name)
{
    return name == "*PROFILE" || name == "*STATSHIER" || name == "*STATSFLAT" || name == "*STATSOPEN";
}
} // namespace

UINT CPexWizCollectionTraceOptions::GetTitleID() const
{
    return PexWizCollectionIds::kTitleOptions;
}

BOOL CPexWizCollectionTraceOptions::OnInitDialog()
{
    using namespace PexWizCollectionIds;
    AddToolTip(kAllJobs,
               "This option indicates all jobs on the system will be used when looking for PEX events to capture.  "
               "Collecting too many events could overwhelm your system and cause system problems includings hangs "
               "or crashes so use caution with this setting.",
               0);
    AddToolTip(kListOfJobs,
               "This option indicates that on the next screen you will be prompted to indicate which jobs to "
               "collect PEX data for.",
               0);
    AddToolTip(kNoJobs, "No data will be captured for any jobs on the system (only tasks) if this option is used.", 0);
    AddToolTip(kAllTasks,
               "This option indicates all tasks on the system will be used when looking for PEX events to capture.  "
               "Collecting too many events could overwhelm your system and cause system problems includings hangs "
               "or crashes so use caution with this setting.",
               0);
    AddToolTip(kListOfTasks,
               "This option indicates that on a later screen you will be prompted to indicate which system tasks "
               "to collect PEX data for.",
               0);
    AddToolTip(kNoTasks,
               "No data will be captured for any system tasks on the system (only jobs) if this option is used.", 0);
    return CPexWizCollectionPage::OnInitDialog();
}

BOOL CPexWizCollectionTraceOptions::OnSetActive()
{
    const BOOL result = CPexWizCollectionPage::OnSetActive();
    if (m_pColData && GetSafeHwnd())
    {
        for (const int id : {PexWizCollectionIds::kAllJobs, PexWizCollectionIds::kListOfTasks})
            if (CWnd* button = GetDlgItem(id))
                button->EnableWindow(TRUE);
        UpdateControls(FALSE);
    }
    return result;
}

void CPexWizCollectionTraceOptions::DoDataExchange(CDataExchange* pDX)
{
    CPexWizCollectionPage::DoDataExchange(pDX);
    if (!m_pColData)
        return;
    DDX_Radio(pDX, PexWizCollectionIds::kAllJobs, m_pColData->m_iJobSelection);
    DDX_Radio(pDX, PexWizCollectionIds::kAllTasks, m_pColData->m_iTaskSelection);
}

LRESULT CPexWizCollectionTraceOptions::OnWizardNext()
{
    if (!m_pColData)
        return -1;
    UpdateControls(TRUE);
    CPexWizCollectionData& data = *m_pColData;
    if (data.m_iJobSelection == kAll && data.m_strName == "*STATSHIER" && !Ask(kAllJobsQuestion))
        return -1;
    if (data.m_iJobSelection == kNone && NeedsJobs(data.m_strName))
    {
        SetError(kJobsRequired, 1, 0, 0, FALSE, FALSE);
        return -1;
    }
    // The choice itself carries *ALL or *NONE.
    if (data.m_iJobSelection != kList)
        data.m_vecJobs.clear();
    if (data.m_iTaskSelection != kList)
        data.m_vecTasks.clear();
    return CPexWizCollectionPage::OnWizardNext();
}

const CRuntimeClass* CPexWizCollectionTraceOptions::GetNextPage()
{
    if (!m_pColData)
        return nullptr;
    if (m_pColData->m_iJobSelection == kList)
        return PageNamed(TracePages::kColJobSelection);
    if (m_pColData->m_iTaskSelection == kList)
        return PageNamed(TracePages::kColTaskSelection);
    return RUNTIME_CLASS(CPexWizCollectionFinish);
}
