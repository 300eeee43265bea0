// Sheets and host actions from a graph: the record sheets of the "Properties" commands, the
// graph definition sheet in a sheet view, the live job and the job log of the clicked row,
// and ending the jobs of the selected bars.
#include "VantrelSRGraphView.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "BusyGuard.h"
#include "CoreMessages.h"
#include "GraphCommandIds.h"
#include "GraphDefSheet.h"
#include "JobActionText.h"
#include "JobEnding.h"
#include "JobHelpers.h"
#include "MainFrameLink.h"
#include "RemoteCommand.h"
#include "SheetFactories.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

#include <set>

namespace
{
// The frame window a sheet view opens in.
CWnd* FrameWindowOf(CMainFrameLink* frame)
{
    return frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr;
}
// The report kinds some property commands are only for.
enum class RecordSheetFor
{
    AnyReport,
    JobWaitReport,
    SystemCollectionReport,
    SystemOrJobWaitReport,
};

struct RecordSheetCommand
{
    UINT id;
    const char* handler;
    int page;
    const char* title;
    RecordSheetFor only;
    // On a summary report (category SUM, not a rankings one) the page and title differ.
    int detailPage;
    const char* detailTitle;
};

const RecordSheetCommand kRecordSheetCommands[] = {
    {32856, "OnWaitsProperties", 0, "Waits", RecordSheetFor::AnyReport, 0, "Waits"},
    {32857, "OnWaitTotalsProperties", 0, "Wait bucket totals", RecordSheetFor::SystemOrJobWaitReport, 2, ""},
    {32858, "OnObjWaitedProperties", 0, "Objects waited on", RecordSheetFor::AnyReport, 0, "Objects waited on"},
    {32859, "OnHoldersProperties", 0, "Holders", RecordSheetFor::AnyReport, 0, "Holders"},
    {32826, "OnBadWaitsProperties", 0, "Bad current waits", RecordSheetFor::AnyReport, 0, "Bad current waits"},
    {32820, "OnSituationsProperties", 0, "Situations", RecordSheetFor::AnyReport, 0, "Situations"},
    {32810, "OnDiskUnitsProperties", 4534, "", RecordSheetFor::SystemCollectionReport, 4534, ""},
    {32846, "OnPDIOProperties", 0, "Physical disk I/Os", RecordSheetFor::AnyReport, 0, "Physical disk I/Os"},
    {32847, "OnLDIOProperties", 0, "Logical DB", RecordSheetFor::AnyReport, 0, "Logical DB"},
    {32836, "OnIFSProperties", 0, "IFS", RecordSheetFor::AnyReport, 0, "IFS"},
    {32838, "OnClientProperties", 0, "SQL statistics", RecordSheetFor::JobWaitReport, 3214, ""},
    {32833, "OnOtherProperties", 0, "Other statistics", RecordSheetFor::AnyReport, 0, "Other statistics"},
    {32851, "OnSQLProperties", 844, "", RecordSheetFor::AnyReport, 844, ""},
    {32845, "OnColumnProperties", 4657, "", RecordSheetFor::AnyReport, 4657, ""},
    {32848, "OnGraphCoordinateProperties", 0, "", RecordSheetFor::AnyReport, 0, ""},
};

constexpr int kJobWaitComponent = 1;
constexpr int kSystemCollectionComponent = 5;
} // namespace

void CVantrelSRGraphView::OnRecordPropertiesCommand(UINT id)
{
    const RecordSheetCommand* command = nullptr;
    for (const RecordSheetCommand& row : kRecordSheetCommands)
        if (row.id == id)
            command = &row;
    if (!command || RefuseWhenBusy((CString("CVantrelSRGraphView::") + command->handler).ToStdString().c_str()))
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    CVantrelGraphNewDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = manager ? manager->m_pDefinition : nullptr;
    const int component = definition ? definition->m_iComponentType : -1;
    const bool jobWait = component == kJobWaitComponent;
    const bool system = component == kSystemCollectionComponent;
    switch (command->only)
    {
    case RecordSheetFor::JobWaitReport:
        if (!jobWait)
            return;
        break;
    case RecordSheetFor::SystemCollectionReport:
        if (!system)
            return;
        break;
    case RecordSheetFor::SystemOrJobWaitReport:
        if (!jobWait && !system)
            return;
        break;
    case RecordSheetFor::AnyReport:
        break;
    }
    // The job-wait wait totals keep their page whatever the report; the others differ on a
    // report that is not a collection summary.
    const bool summary = definition && definition->m_strReportCategory == "SUM" && definition->m_strReportRankings != "1";
    const bool first = summary || (id == 32857 && jobWait);
    OpenRecordProperties(m_strSelInterval, first ? command->page : command->detailPage,
                         first ? command->title : command->detailTitle);
}

void CVantrelSRGraphView::DisplayGraphDefinition(int page)
{
    CVantrelQueryDefinition* definition = GetReportDefinition();
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    CMainFrameLink* frame = GetMainFrame();
    if (!definition || !graph || !frame || IsSQLRunning() || IsConnectionBusy())
        return;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CVantrelSRGraphView::DisplayGraphDefinition");
    auto* sheet = new CGraphDefSheet(this, definition, graph, GetDataManager(), nullptr);
    sheet->SetActivePageIndex(page >= CGraphDefSheet::kGeneralPage && page <= CGraphDefSheet::kFlyoverPage
                                  ? page
                                  : CGraphDefSheet::kGeneralPage);
    if (!sheet->OpenPropertySheet(FrameWindowOf(frame), &m_mapSheets) && !sheet->GetSafeHwnd())
        delete sheet;
}

BOOL CVantrelSRGraphView::GetSelectedJob(long row, CString& system, CString& name, CString& user, CString& number,
                                         CString& active)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    name.Empty(), user.Empty(), number.Empty(), active.Empty();
    if (!manager || !manager->m_pDefinition)
        return FALSE;
    system = manager->m_pDefinition->m_strSystemName;
    CString job;
    manager->GetFieldValue("ACTIVEJOB", active, row);
    manager->GetFieldValue("JOB_NAME", job, row);
    active.Trim();
    job.Trim();
    // Only "nnnnnn/user/name" names a job.
    if (job.Find('/') != 6)
        return FALSE;
    const int second = job.Find('/', 7);
    if (second < 0)
        return FALSE;
    number = job.Left(6);
    user = job.Mid(7, second - 7);
    name = job.Mid(second + 1);
    return !name.IsEmpty() && !user.IsEmpty() && !number.IsEmpty();
}

void CVantrelSRGraphView::OnGraphJobCommand(UINT id)
{
    if (id == ID_GRAPH_END_JOBS)
        EndSelectedJobs(FALSE);
    else if (id == ID_GRAPH_END_JOBS_IMMEDIATE)
        EndSelectedJobs(TRUE);
    else if (id == ID_GRAPH_ACTIVE_JOB)
        OnActiveJobProperties();
    else if (id == ID_GRAPH_JOB_LOG)
        OnDisplayJobLog();
}

void CVantrelSRGraphView::OnActiveJobProperties()
{
    if (RefuseWhenBusy("CVantrelSRGraphView::OnActiveJobProperties"))
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    CMainFrameLink* frame = GetMainFrame();
    if (IsConnectionBusy() || !frame)
        return;
    SheetRequest request;
    CString active;
    if (!GetSelectedJob(GetSelectedRowOffset(), request.m_strSystem, request.m_strJobName, request.m_strJobUser,
                        request.m_strJobNumber, active) ||
        active.IsEmpty())
        return;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CVantrelSRGraphView::OnActiveJobProperties");
    request.m_pDataManager = GetDataManager();
    // Opened from a graph.
    request.m_bRowFlag = TRUE;
    const TypedSheetFactory factory = GetTypedSheetFactory("CActiveJobSheet");
    CAppPropertySheet* sheet = factory ? factory(this, request) : nullptr;
    if (sheet && !sheet->OpenPropertySheet(FrameWindowOf(frame), &m_mapSheets) && !sheet->GetSafeHwnd())
        delete sheet;
}

void CVantrelSRGraphView::OnDisplayJobLog()
{
    if (RefuseWhenBusy("CVantrelSRGraphView::OnDisplayJobLog"))
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    CString system, name, user, number, active;
    if (!GetSelectedJob(GetSelectedRowOffset(), system, name, user, number, active))
    {
        SetError("Unable to determine active job information", 0);
        return;
    }
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, this, error, 0);
    if (!session)
    {
        SetError(error, 0);
        return;
    }
    DisplayJobLogOfJob(session, this, name, user, number, "QPJOBLOG");
}

int CVantrelSRGraphView::EndSelectedJobs(BOOL immediate)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (IsConnectionBusy() || !GetMainFrame() || !manager)
        return 0;
    std::vector<int> rows;
    manager->GetSelectedRows(rows);
    std::vector<JobToEnd> jobs;
    for (int row : rows)
    {
        JobToEnd job;
        CString active;
        if (GetSelectedJob(row, job.system, job.name, job.user, job.number, active))
            jobs.push_back(job);
    }
    return EndJobs(this, jobs, immediate != FALSE);
}
