// One job of a job-wait collection: its tasks found through the catalogue's lookup
// statements, the report properties of its first task and its objects graph.
#include "FolderVorsk.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "CMenu.h"
#include "FolderVorskJobLookup.h"
#include "JobWaitIds.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "ReportCatalog.h"
#include "TextHelpers.h"
#include "VorskDataDefinition.h"
#include "WindowRouting.h"

namespace
{
constexpr int kTaskRowLimit = 10000;
const char* const kLookupCategory = "COL";
const char* const kJobLookup = "91";
const char* const kCollectionLookup = "90";

CString CellAt(CODBCDataManager& manager, const char* name, int row)
{
    CString value;
    const int column = manager.FindColumn(name);
    if (column >= 0)
        manager.GetCellText(column, value, row);
    value.Trim();
    return value;
}
// The job as the lookup's statement matches it, name/user/number: a job in the host's form
// (name, user and number in 10, 10 and 6 characters, as a monitor names its collector) is
// qualified; any other text stands as it is.
CString LookupJobText(const CString& job)
{
    if (job.Find('/') >= 0)
        return job;
    CString qualified = QualifiedJobText(job);
    if (qualified.IsEmpty())
        return job;
    qualified.Replace(" / ", "/");
    return qualified;
}
} // namespace

CFolderVorsk::~CFolderVorsk()
{
    CloseOpenWindows();
}

bool CFolderVorsk::LoadJobTaskCounts(const CString& jobText)
{
    // An empty job text looks up every job of the collection (the collection's lookup).
    CString job = jobText;
    CString thread;
    if (const int colon = job.Find(':'); colon >= 0)
    {
        thread = job.Mid(colon + 1);
        job = job.Left(colon);
    }
    job.Trim();
    thread.Trim();
    job = LookupJobText(job);
    auto lookup = std::make_unique<JobLookup>();
    lookup->definition = std::make_unique<CVorskDataDefinition>(m_strSystem, m_strCollectionLib, CString(),
                                                                m_strCollectionName);
    CVorskDataDefinition& definition = *lookup->definition;
    CReportCatalogFilter filter = definition.GetReportCatalogFilter();
    filter.m_strCategory = kLookupCategory;
    filter.m_strSubType.Empty();
    filter.m_strGraphID.Empty();
    filter.m_strReportID = job.IsEmpty() ? kCollectionLookup : kJobLookup;
    const CReportCatalogListPtr entries = CReportCatalog::GetReportCatalog(filter);
    const CReportCatalogEntry* entry = CReportCatalog::FindReportCatalogEntryByID(filter.m_strReportID, entries.get());
    m_vecTaskCounts.clear();
    m_vecObjectNames.clear();
    if (!entry)
        return false;
    CString sql = entry->m_strSQL;
    sql.Replace("<<LIBNAME>>", m_strCollectionLib);
    CString quotedJob = job;
    quotedJob.Replace("'", "''");
    sql.Replace("<<JOBINFO>>", quotedJob);
    definition.SetOwnerWnd(GetOwnerWindow());
    definition.SetNewSQL(sql);
    definition.SetCollectionAndLibrary(m_strCollectionName, m_strCollectionLib);
    definition.m_strFileName = entry->m_strFile;
    lookup->manager = std::make_unique<CODBCDataManager>(&definition, GetOwnerWindow(), TRUE, 0, CString(), FALSE,
                                                         FALSE, nullptr, nullptr, TRUE);
    CODBCDataManager& manager = *lookup->manager;
    if (manager.RetrieveAllRecordsIntoCache(FALSE, kTaskRowLimit, FALSE, FALSE, FALSE, -1))
    {
        const int rows = manager.GetRecordCount();
        for (int row = 0; row < rows; ++row)
        {
            m_strMatchedInterval = CellAt(manager, "INTERVAL", row);
            const CString taskCount = CellAt(manager, "TASKCOUNT", row);
            const CString objectName = CellAt(manager, "OBJNAME", row);
            if (!thread.IsEmpty() && objectName.Find(": " + thread) < 0)
                continue;
            m_vecTaskCounts.push_back(taskCount);
            m_vecObjectNames.push_back(objectName);
        }
    }
    if (!job.IsEmpty() && m_vecTaskCounts.empty())
        MsgBox(GetOwnerWindow(),
               "No data found for job " + jobText + " in Vorsker collection " + m_strCollectionLib + "/" +
                   m_strCollectionName +
                   ".  \r\n\r\nThis likely means the job selected did not use any CPU during the collection or it "
                   "has already ended.  If it is idle, you will need to use Collection Services instead to view it.",
               MB_OK | MB_ICONINFORMATION, "Job not found");
    m_pLastLookup = std::move(lookup);
    return !m_vecTaskCounts.empty();
}

void CFolderVorsk::OpenJobProperties(const CString& job)
{
    std::unique_ptr<CVorskDataDefinition> definition(dynamic_cast<CVorskDataDefinition*>(CreateDefinition()));
    if (!definition || !LoadJobTaskCounts(job))
        return;
    definition->m_strSelectedInterval = m_strMatchedInterval;
    definition->m_strTaskCount = m_vecTaskCounts.front();
    definition->m_strJobInfo = m_vecObjectNames.front();
    // The sheet shows the lookup's first row; the lookup keeps the definition with it.
    m_vecJobLookups.push_back(std::move(m_pLastLookup));
    JobLookup& lookup = *m_vecJobLookups.back();
    std::vector<int> rows{0};
    lookup.definition->SetSelectedRows(&rows);
    IVantrelWindow* owner = GetOwnerWindow();
    CMainFrameLink* frame = GetMainFrame();
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderVorsk::OpenJobProperties");
    std::unique_ptr<CPropertySheet> made(definition->CreateReportPropSheet(
        owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr, lookup.manager.get(), 0,
        m_strMatchedInterval, &rows, CString(), frame ? frame->GetWindowHandle() : nullptr));
    lookup.job = std::move(definition);
    auto* sheet = dynamic_cast<CAppPropertySheet*>(made.get());
    if (!sheet)
        return;
    sheet->m_pOwnerFolder = this;
    sheet->m_bOwnerManaged = TRUE;
    if (sheet->OpenPropertySheet(frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr, GetOpenSheets()))
        made.release();
}

void CFolderVorsk::HandFoundTasksToGraph(bool found)
{
    // The graph's dialog filters by the first task count found and names its job.
    EditExtras().m_vecJobPairList1 = found ? m_vecTaskCounts : std::vector<CString>();
    EditExtras().m_vecJobPairList2 = found ? m_vecObjectNames : std::vector<CString>();
}

void CFolderVorsk::GraphJobObjects(const CString& job)
{
    if (!LoadJobTaskCounts(job))
        return;
    HandFoundTasksToGraph(true);
    GraphJobs(nullptr, GetOwnerWindow(), "ODG", IsSummarized() ? "1" : "6");
}

void CFolderVorsk::GraphJobIntervals(const CString& job)
{
    // The lookup fills the job's lists; the graph opens whatever it found.
    HandFoundTasksToGraph(!job.IsEmpty() && LoadJobTaskCounts(job));
    GraphJobs(nullptr, GetOwnerWindow(), "SUM", IsSummarized() ? "1885" : "1870");
}

void CFolderVorsk::GraphCollectionJobs()
{
    HandFoundTasksToGraph(false);
    GraphJobs(nullptr, GetOwnerWindow(), "SUM", IsSummarized() ? "500" : "1");
}

int CFolderVorsk::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    const int result = CFolderCollection::EnableMenuItems(menu, fromTree);
    // The collection's menu builder hands its popup (the resource's first submenu) here.
    CMenu* first = menu;
    if (!first || !result)
        return result;
    const CString dataType = GetValueByName("DATATYPE");
    if (dataType == "Call stack")
        first->InsertMenu(1, MF_BYPOSITION | MF_STRING, ID_VK_DISPLAY_CALL_STACK, "Display call stack");
    else if (dataType == "Job signature")
        first->InsertMenu(1, MF_BYPOSITION | MF_STRING, ID_VK_JOB_SIGNATURE, "Open Thread run/wait time signature");
    else if (TextToInt(m_strVRM) > 0)
    {
        if (m_bSQLTable || m_bSQLIndex)
            SetMenuFilterType(first);
        else
            BuildAnalysesMenu(first, 1);
    }
    return result;
}
