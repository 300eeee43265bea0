#include "VirtualListView.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "ComponentTypes.h"
#include "CoreMessages.h"
#include "JobActionText.h"
#include "JobEnding.h"
#include "JobHelpers.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "RemoteCommand.h"
#include "SheetFactories.h"
#include "SystemCache.h"
#include "VantrelQueryDefinition.h"
#include "VirtualDataManager.h"
#include "WindowRouting.h"

#include <algorithm>
#include <memory>
#include <set>

BOOL CVirtualListView::GetSelectedJob(CString&, CString&, CString&, CString&, BOOL& flag, int)
{
    flag = FALSE;
    return FALSE;
}

namespace
{
// The job-log report of each kind; kinds 5 and 6 open the active-jobs pane instead.
CString JobLogReportId(int kind)
{
    switch (kind)
    {
    case 1:
        return "10";
    case 3:
        return "8";
    case 4:
        return "7";
    default:
        return "1";
    }
}
} // namespace

CVantrelQueryDefinition* CVirtualListView::CreateQueryDefinition(const CString& system, const CString& component,
                                                                 const CString& category, const CString& reportId,
                                                                 const CString& condition)
{
    if (!IsValid())
        return nullptr;
    return CreateCatalogReportDefinition(system, CSystemCache::GetOSVRMForSystem(system, this), component, category,
                                         reportId, condition);
}

void CVirtualListView::ActionHelper(int nKind)
{
    if (!IsValid() || IsListBusy())
    {
        ReportConnectionInUse("ActionHelper");
        return;
    }
    CBusyGuard<CVirtualListView> guard(this, FALSE);
    CString system;
    CString name;
    CString user;
    CString number;
    BOOL flag = FALSE;
    if (!GetSelectedJob(system, name, user, number, flag, -1) || system.IsEmpty())
        return;
    // The release look-up opens the program-call connection to the system.
    CSystemCache::GetOSVRMForSystem(system, this);
    if (name.IsEmpty())
    {
        SetError("Job log not available", 0);
        return;
    }
    if (nKind == 5 || nKind == 6)
    {
        if (CVantrelAppWndLink* app = GetAppWnd())
            app->WorkWithJobs(name, user, number, nKind == 5 ? "*ACTIVE" : "*ALL", system, TRUE);
        return;
    }
    CMainFrameLink* frame = GetMainFrame();
    if (!frame)
        frame = GetAppWnd();
    std::unique_ptr<CVantrelQueryDefinition> definition(
        CreateQueryDefinition(system, "SQ", "JLG", JobLogReportId(nKind), " AND (SQRYVER = 999)"));
    if (!definition)
        return;
    definition->m_iComponentType = GetComponentType("SQ");
    SetJobLogParameters(*definition, name, user, number);
    if (PostOpenReportWindow(frame ? frame->GetWindowHandle() : nullptr, GetSafeHwnd(), definition.get()))
        definition.release(); // the frame owns it now
}

void CVirtualListView::ActiveJobPropertiesHelper(int nPage)
{
    if (RefuseWhenBusy("CVirtualListView::ActiveJobPropertiesHelper"))
        return;
    CBusyGuard<CVirtualListView> guard(this, FALSE);
    SheetRequest request;
    const BOOL isJob = GetSelectedJob(request.m_strSystem, request.m_strJobName, request.m_strJobUser,
                                      request.m_strJobNumber, request.m_bRowFlag, -1);
    if (!isJob && !request.m_strJobName.IsEmpty())
    {
        SetError("Job " + ActiveJobText(request.m_strJobName, request.m_strJobUser, request.m_strJobNumber) +
                     " is not active",
                 0);
        return;
    }
    request.m_pDataManager = dynamic_cast<CVirtualDataManager*>(GetDataManager());
    if (!request.m_pDataManager)
    {
        SetError("Data manager is NULL", 0);
        return;
    }
    request.m_nStartPage = nPage;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CVirtualListView::ActiveJobPropertiesHelper");
    const TypedSheetFactory factory = GetTypedSheetFactory("CActiveJobSheet");
    CAppPropertySheet* sheet = factory ? factory(this, request) : nullptr;
    if (!sheet)
    {
        SetError("Job properties not available", 0);
        return;
    }
    CMainFrameLink* frame = GetMainFrame();
    if (!sheet->OpenPropertySheet(frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr, &m_mapSheets))
        SetError("Job properties not available", 0);
}

void CVirtualListView::OnEndJob()
{
    EndSelectedJobs(FALSE);
}

void CVirtualListView::OnEndJobImmediate()
{
    EndSelectedJobs(TRUE);
}

int CVirtualListView::EndSelectedJobs(BOOL bImmediate)
{
    std::vector<int> rows;
    GetSelectedRows(rows);
    std::sort(rows.begin(), rows.end());
    std::vector<JobToEnd> jobs;
    for (int row : rows)
    {
        JobToEnd job;
        BOOL flag = FALSE;
        GetSelectedJob(job.system, job.name, job.user, job.number, flag, row);
        if (!job.name.IsEmpty() && !job.user.IsEmpty() && !job.number.IsEmpty())
            jobs.push_back(job);
    }
    return EndJobs(this, jobs, bImmediate != FALSE,
                   [this](const JobToEnd& job)
                   {
                       const CString text =
                           "Job " + ActiveJobText(job.name, job.user, job.number) + " is not a valid job; it is not ended";
                       SetError(text, 0);
                       VANTREL_LOG(text, LOG_ERROR, "CVirtualListView::EndSelectedJobs");
                   });
}
