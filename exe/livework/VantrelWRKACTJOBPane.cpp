#include "VantrelWRKACTJOBPane.h"

#include "AppWndLink.h"
#include "BusyGuard.h"
#include "CButton.h"
#include "CComboBox.h"
#include "DockingPaneClasses.h"
#include "MainFrm.h"
#include "MessageRouting.h"
#include "ReportCatalog.h"
#include "ReportText.h"
#include "SQLServicesDataDefinition.h"
#include "SystemCache.h"
#include "VantrelPreferences.h"
#include "VantrelTreeView.h"

#include <iterator>
#include <memory>

IMPLEMENT_DYNAMIC(CVantrelWRKACTJOBPane, CVantrelSystemSearchPane)

namespace
{
constexpr int kActJobNeededRelease = 720;
constexpr int kActJobFolderType = 26;
constexpr int kMainWindowFrameKind = 1;
// The pane's title, which the status bar shows while the mouse is over the pane.
constexpr UINT kActJobStatusText = 37088;
constexpr const char* kReportComponent = "SQ";
constexpr const char* kReportCategory = "COL";
constexpr const char* kReportRelease = "730";
constexpr const char* kReportVersion = " AND (SQRYVER = 999)";
constexpr const char* kCaption = "KVD Vantrel for Halvos";
constexpr const char* kNoEntry = "Unable to locate this report in the Vantrel report database KelvSQ.mdb";
constexpr const char* kNoGraph = "Unable to retrieve graph definition";
constexpr const char* kNoViewer = "Unable to create report because a Data Viewer window could not be created";

const PaneControlPlace kActJobLayout[] = {
    {IDC_SYSPANE_SYSTEM_LABEL, 4, 60, 1, true},
    {IDC_SYSPANE_SYSTEM, 62, 172, 1},
    {IDC_SYSPANE_RESET, 178, 218, 1},
    {IDC_SYSPANE_SEARCH, 222, 262, 1},
    {IDC_ACTJOBPANE_JOB_LABEL, 4, 60, 2, true},
    {IDC_ACTJOBPANE_JOB_NAME, 62, 112, 2},
    {IDC_ACTJOBPANE_JOB_USER, 116, 166, 2},
    {IDC_ACTJOBPANE_JOB_NUMBER, 170, 206, 2},
    {IDC_ACTJOBPANE_TYPE_LABEL, 212, 240, 2, true},
    {IDC_ACTJOBPANE_JOB_TYPE, 242, 302, 2},
    {IDC_ACTJOBPANE_JOB_STATUS, 306, 352, 2},
    {IDC_SYSPANE_NEW_VIEW, 358, 440, 2},
    {IDC_ACTJOBPANE_CURRENT_USER_LABEL, 4, 60, 3, true},
    {IDC_ACTJOBPANE_CURRENT_USER, 62, 112, 3},
    {IDC_ACTJOBPANE_SUBSYSTEM_LABEL, 116, 160, 3, true},
    {IDC_ACTJOBPANE_SUBSYSTEM, 162, 212, 3},
    {IDC_ACTJOBPANE_THRESHOLD_LABEL, 216, 276, 3, true},
    {IDC_ACTJOBPANE_MIN_CPU, 278, 306, 3},
    {IDC_ACTJOBPANE_MIN_IO, 310, 352, 3},
    {IDC_ACTJOBPANE_RESULTS_DV, 358, 460, 3},
    {IDC_ACTJOBPANE_PERSPECTIVE_LABEL, 4, 60, 4, true},
    {IDC_ACTJOBPANE_PERSPECTIVE, 62, 152, 4},
    {IDC_ACTJOBPANE_SQL_LABEL, 158, 180, 4, true},
    {IDC_ACTJOBPANE_SQL, 182, 352, 4},
    {IDC_ACTJOBPANE_COUNT, 358, 440, 4},
    {IDC_ACTJOBPANE_GRAPH_LABEL, 4, 60, 5, true},
    {IDC_ACTJOBPANE_GRAPH, 62, 352, 5},
};

const char* const kJobTypes[] = {"*ALL", "*ACTIVE", "*OUTQ", "*JOBQ"};
// The initial thread's statuses the host's work-with-active-jobs list shows; blank: any.
const char* const kJobStatuses[] = {"",     "RUN", "EVTW", "LCKW", "MSGW", "DEQW", "TIMW", "SELW", "CNDW",
                                    "DLYW", "HLD", "ICFW", "JVAW", "SIGW", "THDW", "TIMA", "DSC",  "END"};
const char* const kPerspectiveCaptions[] = {
    "Basic", "Detailed", "CPU",        "I/O",         "Interactive",     "Temporary storage",
    "Locks", "SQL",      "SQL client", "SQL cursors", "SQL server mode", "Advanced",
    "JVM"};
static_assert(std::size(kPerspectiveCaptions) == kActiveJobsPerspectiveCount);

// The graph number the list keeps as an entry's item data: its two numeric ids added.
int GraphNumber(const CReportCatalogEntry& entry)
{
    return reporttext::LeadingDigitsValue(entry.m_strGraphID) + reporttext::LeadingDigitsValue(entry.m_strAltID);
}

CReportCatalogFilter CollectionFilter()
{
    CReportCatalogFilter filter;
    filter.m_strComponentCode = kReportComponent;
    filter.m_strCategory = kReportCategory;
    filter.m_strRelease = kReportRelease;
    filter.m_strVersionCondition = kReportVersion;
    return filter;
}

void ExchangeCheck(CWnd* control, BOOL save, BOOL& value)
{
    if (auto* check = dynamic_cast<CButton*>(control))
    {
        if (save)
            value = check->GetCheck() == BST_CHECKED ? TRUE : FALSE;
        else
            check->SetCheck(value ? BST_CHECKED : BST_UNCHECKED);
    }
}

void ExchangeChoiceText(CComboBox* box, BOOL save, CString& value)
{
    if (!box)
        return;
    if (save)
    {
        const int selected = box->GetCurSel();
        if (selected >= 0)
            box->GetLBText(selected, value);
        return;
    }
    box->SetCurSel(box->FindStringExact(-1, value.GetString()));
}

void ExchangeChoiceIndex(CComboBox* box, BOOL save, int& value)
{
    // A list not filled yet keeps the value.
    if (!box || box->GetCount() == 0)
        return;
    if (save)
        value = std::max(box->GetCurSel(), 0);
    else
        box->SetCurSel(value >= 0 && value < box->GetCount() ? value : 0);
}
} // namespace

CVantrelWRKACTJOBPane::CVantrelWRKACTJOBPane(const CString& system)
    : CVantrelSystemSearchPane(system, {4607, kActJobLayout, std::size(kActJobLayout)})
{
    if (m_strSystemName.IsEmpty())
        m_strSystemName =
            CVantrelPreferences::GetString(ActiveJobsKeys::kSystem, CSystemCache::GetDefaultSystem(FALSE));
    m_criteria = ReadActiveJobsCriteria();
    CString status;
    status.LoadString(kActJobStatusText);
    SetStatusText(status);
}

BOOL CVantrelWRKACTJOBPane::InitPane()
{
    CVantrelSysPane::InitPane();
    AddToolTips({
        {{IDC_SYSPANE_SYSTEM_LABEL, IDC_SYSPANE_SYSTEM}, "Select the system that you wish to view jobs for."},
        {{IDC_ACTJOBPANE_TYPE_LABEL, IDC_ACTJOBPANE_JOB_TYPE},
         "This value determines which type(s) of jobs are shown.\r\n*ALL - All jobs regardless of status\r\n"
         "*ACTIVE - Active jobs\r\n*OUTQ - Completed jobs that contain information about their run in an output "
         "queue\r\n*JOBQ - Jobs waiting to run in a job queue\r\nNote: If showing results in a Data Viewer, then "
         "*ACTIVE must be used."},
        {{IDC_ACTJOBPANE_JOB_STATUS},
         "This value is the job status for the initial thread of the job.  See the WRKACTJOB command - status column "
         "help text for values and descriptions."},
        {{IDC_SYSPANE_RESET}, "This restores all parameters back to the defaults and performs a search."},
        {{IDC_SYSPANE_SEARCH},
         "This performs a search to show the jobs matching the criteria specified.  Tip: You can avoid clicking this "
         "button by pressing the enter key with focus on any control on this screen."},
        {{IDC_ACTJOBPANE_JOB_LABEL, IDC_ACTJOBPANE_JOB_NAME, IDC_ACTJOBPANE_JOB_USER, IDC_ACTJOBPANE_JOB_NUMBER},
         "These fields all you to filter on the job name, job user and/or job number values.  The job name and job "
         "user values can be a single name or generic name.  Job number must be either blank or a 6 digit number."},
        {{IDC_ACTJOBPANE_CURRENT_USER_LABEL, IDC_ACTJOBPANE_CURRENT_USER},
         "This field allows you to only view jobs having the current user profile name provided."},
        {{IDC_ACTJOBPANE_SUBSYSTEM_LABEL, IDC_ACTJOBPANE_SUBSYSTEM},
         "This field allows you to only view jobs running in the specified subsystem."},
        {{IDC_SYSPANE_NEW_VIEW},
         "If checked, this will create a new results view rather than reusing the existing one (if applicable.)"},
        {{IDC_ACTJOBPANE_PERSPECTIVE_LABEL, IDC_ACTJOBPANE_PERSPECTIVE},
         "The perspective option allows you to modify the columns shown in the results based on the type of "
         "information you are looking for."},
        {{IDC_ACTJOBPANE_SQL_LABEL, IDC_ACTJOBPANE_SQL},
         "This allows you to only view active jobs running an SQL statement that contains the specified substring "
         "(case sensitive).  Note: This field is ignored if the perspecive is not an SQL perspective."},
        {{IDC_ACTJOBPANE_COUNT},
         "This option indicates if Vantrel should run an extra SQL statement to count the number of jobs returned.  "
         "This makes the scrollbar more accurate and predetermines the total jobs returned rather than setting it to "
         "a number like 10000."},
        {{IDC_ACTJOBPANE_RESULTS_DV},
         "This indicates if the results should be opened into an Vantrel Data Viewer instead of within the Active "
         "jobs folder in the Main Window.  This provides the advantage of being able to modify the SQL statement "
         "behind the report."},
        {{IDC_ACTJOBPANE_THRESHOLD_LABEL, IDC_ACTJOBPANE_MIN_CPU},
         "This option allows you to filter active jobs and only show those using the specified percentage of CPU."},
        {{IDC_ACTJOBPANE_MIN_IO},
         "This option allows you to filter active jobs and only show those that used the specified number of elapsed "
         "IO operations.  Elapsed IO means since you started using this interface."},
        {{IDC_ACTJOBPANE_GRAPH_LABEL, IDC_ACTJOBPANE_GRAPH},
         "This option lets you view a graph to show the active jobs."},
    });
    auto* frame = dynamic_cast<CMainFrame*>(GetOwningMainFrame());
    m_bInDataViewer = frame && frame->m_iFrameKind != kMainWindowFrameKind ? TRUE : FALSE;
    if (m_bInDataViewer)
        m_criteria.jobType = "*ACTIVE";
    FillLists();
    FinishInit();
    m_bInitialised = true;
    UpdateControls();
    return TRUE;
}

void CVantrelWRKACTJOBPane::FillLists()
{
    if (CComboBox* types = GetComboBox(IDC_ACTJOBPANE_JOB_TYPE))
    {
        types->ResetContent();
        if (m_bInDataViewer)
            types->AddString("*ACTIVE");
        else
            for (const char* type : kJobTypes)
                types->AddString(type);
    }
    if (CComboBox* statuses = GetComboBox(IDC_ACTJOBPANE_JOB_STATUS))
    {
        statuses->ResetContent();
        for (const char* status : kJobStatuses)
            statuses->AddString(status);
    }
    if (CComboBox* perspectives = GetComboBox(IDC_ACTJOBPANE_PERSPECTIVE))
    {
        perspectives->ResetContent();
        for (const char* caption : kPerspectiveCaptions)
            perspectives->AddString(caption);
    }
}

BOOL CVantrelWRKACTJOBPane::UpdateData(BOOL save)
{
    CVantrelSysPane::UpdateData(save);
    ActiveJobsCriteria& c = m_criteria;
    ExchangeTexts(save, {{IDC_ACTJOBPANE_JOB_NAME, &c.jobName},
                         {IDC_ACTJOBPANE_JOB_USER, &c.jobUser},
                         {IDC_ACTJOBPANE_JOB_NUMBER, &c.jobNumber},
                         {IDC_ACTJOBPANE_CURRENT_USER, &c.currentUser},
                         {IDC_ACTJOBPANE_SUBSYSTEM, &c.subsystem},
                         {IDC_ACTJOBPANE_MIN_CPU, &c.minimumCpu},
                         {IDC_ACTJOBPANE_MIN_IO, &c.minimumIo},
                         {IDC_ACTJOBPANE_SQL, &c.sqlText}});
    ExchangeChoiceText(GetComboBox(IDC_ACTJOBPANE_JOB_TYPE), save, c.jobType);
    ExchangeChoiceText(GetComboBox(IDC_ACTJOBPANE_JOB_STATUS), save, c.jobStatus);
    ExchangeChoiceIndex(GetComboBox(IDC_ACTJOBPANE_PERSPECTIVE), save, c.perspective);
    ExchangeChoiceIndex(GetComboBox(IDC_ACTJOBPANE_GRAPH), save, c.graph);
    ExchangeCheck(GetControl(IDC_ACTJOBPANE_RESULTS_DV), save, c.resultsInViewer);
    ExchangeCheck(GetControl(IDC_ACTJOBPANE_COUNT), save, c.countJobs);
    return TRUE;
}

void CVantrelWRKACTJOBPane::UpdateControls()
{
    if (!m_bInitialised || !GetSafeHwnd())
        return;
    UpdateData(TRUE);
    const ActiveJobsControlState state = ActiveJobsControlsFor(m_criteria.jobType, m_criteria.perspective);
    const auto show = [this](std::initializer_list<int> ids, bool shown)
    {
        for (int id : ids)
            if (CWnd* control = GetControl(id))
                control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    };
    show({IDC_ACTJOBPANE_CURRENT_USER_LABEL, IDC_ACTJOBPANE_CURRENT_USER, IDC_ACTJOBPANE_SUBSYSTEM_LABEL,
          IDC_ACTJOBPANE_SUBSYSTEM, IDC_ACTJOBPANE_THRESHOLD_LABEL, IDC_ACTJOBPANE_MIN_CPU, IDC_ACTJOBPANE_MIN_IO},
         state.activeFilters);
    show({IDC_ACTJOBPANE_JOB_STATUS}, state.jobStatus);
    show({IDC_ACTJOBPANE_PERSPECTIVE_LABEL, IDC_ACTJOBPANE_PERSPECTIVE, IDC_ACTJOBPANE_SQL_LABEL, IDC_ACTJOBPANE_SQL,
          IDC_ACTJOBPANE_GRAPH_LABEL, IDC_ACTJOBPANE_GRAPH, IDC_ACTJOBPANE_RESULTS_DV},
         state.activeOnly);
    for (int id : {IDC_ACTJOBPANE_SQL_LABEL, IDC_ACTJOBPANE_SQL})
        if (CWnd* control = GetControl(id))
            control->EnableWindow(state.sqlText ? TRUE : FALSE);

    if (CComboBox* graphs = GetComboBox(IDC_ACTJOBPANE_GRAPH))
    {
        const int remembered = m_criteria.graph;
        graphs->ResetContent();
        graphs->SetItemData(graphs->AddString("No graph"), 0);
        const CString name = ActiveJobsPerspectiveName(m_criteria.perspective);
        if (!name.IsEmpty())
        {
            CReportCatalogFilter filter = CollectionFilter();
            filter.m_strSubType = name;
            const CReportCatalogListPtr list = CReportCatalog::GetGraphCatalog(filter);
            for (size_t i = 0; list && i < list->size(); ++i)
                if (const CReportCatalogEntry* entry = (*list)[i].get())
                    graphs->SetItemData(graphs->AddString(entry->m_strTitle.GetString()),
                                        static_cast<DWORD_PTR>(GraphNumber(*entry)));
        }
        m_criteria.graph = remembered > 0 && remembered < graphs->GetCount() ? remembered : 0;
        graphs->SetCurSel(m_criteria.graph);
    }
    if (m_bInDataViewer)
        show({IDC_SYSPANE_NEW_VIEW, IDC_ACTJOBPANE_RESULTS_DV, IDC_ACTJOBPANE_COUNT}, false);
    else
    {
        const CComboBox* graphs = GetComboBox(IDC_ACTJOBPANE_GRAPH);
        const bool noGraphs = !graphs || graphs->GetCount() <= 1;
        const BOOL free = m_criteria.graph == 0 || noGraphs ? TRUE : FALSE;
        for (int id : {IDC_SYSPANE_NEW_VIEW, IDC_ACTJOBPANE_RESULTS_DV})
            if (CWnd* control = GetControl(id))
                control->EnableWindow(free);
        if (m_criteria.graph > 0)
            m_criteria.resultsInViewer = TRUE;
    }
    UpdateData(FALSE);
    WrapControlRows();
}

BOOL CVantrelWRKACTJOBPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == CBN_SELCHANGE &&
        (id == IDC_ACTJOBPANE_JOB_TYPE || id == IDC_ACTJOBPANE_PERSPECTIVE || id == IDC_ACTJOBPANE_GRAPH))
    {
        UpdateControls();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED &&
        (id == IDC_SYSPANE_NEW_VIEW || id == IDC_ACTJOBPANE_RESULTS_DV || id == IDC_ACTJOBPANE_COUNT))
    {
        UpdateData(TRUE);
        // A report in a data viewer never reuses an explorer window.
        if (CWnd* check = GetControl(IDC_SYSPANE_NEW_VIEW); check && !m_bInDataViewer)
            check->ShowWindow(m_criteria.resultsInViewer ? SW_HIDE : SW_SHOW);
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && id == IDC_SYSPANE_RESET)
    {
        OnReset();
        return TRUE;
    }
    return CVantrelSystemSearchPane::OnCommand(wParam, lParam);
}

bool CVantrelWRKACTJOBPane::PrepareSearch()
{
    if (!CheckSystem(kActJobNeededRelease, kSysPaneResultComponent))
        return false;
    NormalizeActiveJobsCriteria(m_criteria);
    SaveChanges();
    return true;
}

void CVantrelWRKACTJOBPane::OnSearch()
{
    if (!GetSafeHwnd() || RefuseWhenBusy("CVantrelWRKACTJOBPane::OnSearch"))
        return;
    CBusyGuard<CVantrelPane> guard(this, FALSE);
    UpdateData(TRUE);
    if (!GetAppWnd() || !PrepareSearch())
        return;
    if (auto* tree = dynamic_cast<CVantrelTreeView*>(GetResultsView()); tree && tree->IsBusy())
        return;
    if (m_criteria.resultsInViewer || m_bInDataViewer)
    {
        OpenResultsInDataViewer();
        UpdateData(FALSE);
        return;
    }
    ShowSearchResults();
    UpdateControls();
}

void CVantrelWRKACTJOBPane::OnReset()
{
    if (RefuseWhenBusy("CVantrelWRKACTJOBPane::OnReset"))
        return;
    {
        CBusyGuard<CVantrelPane> guard(this, FALSE);
        UpdateData(TRUE);
        ResetCriteria();
        UpdateData(FALSE);
        UpdateControls();
    }
    OnSearch();
}

void CVantrelWRKACTJOBPane::ResetCriteria()
{
    ActiveJobsCriteria defaults;
    defaults.resultsInViewer = m_bInDataViewer;
    m_criteria = defaults;
    m_bNewWindow = m_bInDataViewer;
}

CString CVantrelWRKACTJOBPane::TableViewStatement(CString& description)
{
    // The pane has no table view: its data-viewer route opens the report.
    description.Empty();
    return CString();
}

const CReportCatalogEntry* CVantrelWRKACTJOBPane::FindCatalogEntry(CReportCatalogListPtr& holder)
{
    CReportCatalogFilter filter = CollectionFilter();
    if (m_criteria.graph > 0)
    {
        const CString name = ActiveJobsPerspectiveName(m_criteria.perspective);
        const CComboBox* graphs = GetComboBox(IDC_ACTJOBPANE_GRAPH);
        if (name.IsEmpty() || !graphs || m_criteria.graph >= graphs->GetCount())
            return nullptr;
        filter.m_strSubType = name;
        holder = CReportCatalog::GetGraphCatalog(filter);
        const CString number = CString::Formatted("%d", static_cast<int>(graphs->GetItemData(m_criteria.graph)));
        return CReportCatalog::FindReportCatalogEntryByGraph(number, holder.get(), CString());
    }
    holder = CReportCatalog::GetReportCatalog(filter);
    return CReportCatalog::FindReportCatalogEntryByID(CString::Formatted("%d", m_criteria.perspective + 1),
                                                      holder.get());
}

BOOL CVantrelWRKACTJOBPane::OpenResultsInDataViewer()
{
    CReportCatalogListPtr holder;
    const CReportCatalogEntry* entry = FindCatalogEntry(holder);
    if (!entry)
    {
        ShowMessageBox(GetSafeHwnd(), kNoEntry, MB_OK, kCaption, 0, 0, FALSE);
        return FALSE;
    }
    const bool graph = m_criteria.graph > 0;
    auto definition = std::make_unique<CSQLServicesDataDefinition>(m_strSystemName, CString(), CString(), CString());
    definition->SetReportOSVRM(kReportRelease);
    definition->SetReportCreatedOnVRM(kReportRelease);
    definition->m_strCategoryVersionSQL = kReportVersion;
    // The graph's loader reads on behalf of the frame the pane docks in.
    IVantrelWindow* owner = GetOwningMainFrame();
    if (!owner)
        owner = GetAppWnd();
    if (graph && !definition->LoadGraphDefinition(owner, entry))
    {
        ShowMessageBox(GetSafeHwnd(), kNoGraph, MB_OK | MB_ICONINFORMATION, kCaption, 0, 0, FALSE);
        return FALSE;
    }
    // A graph's report opens drawn.
    definition->m_bGraphMode = graph;
    definition->SetParameterizedSQL(entry->m_strSQL);
    definition->SetSQL(ActiveJobsReportSql(entry->m_strSQL, m_criteria, graph));
    definition->SetReportDesc(
        ActiveJobsReportTitle(entry->m_strTitle, ActiveJobsParameterList(m_criteria), m_criteria.jobName));
    definition->SetReportRecord(entry);

    CMainFrameLink* frame = m_bInDataViewer ? GetOwningMainFrame() : nullptr;
    if (!frame)
    {
        CVantrelAppWndLink* app = GetAppWnd();
        frame = app ? app->GetDataViewerForReport(m_strSystemName, -1, CString(), m_strSystemName, CString(),
                                                  CSQLServicesDataDefinition::kComponentType)
                    : nullptr;
        if (!frame)
        {
            SetError(kNoViewer, 0, 0, 0, FALSE, FALSE);
            return FALSE;
        }
        if (auto* viewer = dynamic_cast<CMainFrame*>(frame))
            viewer->ShowWRKACTJOBPane();
    }
    if (!PostOpenReportWindow(frame->GetWindowHandle(), GetSafeHwnd(), definition.get()))
        return FALSE;
    definition.release();
    return TRUE;
}

BOOL CVantrelWRKACTJOBPane::SaveChanges()
{
    CVantrelSysPane::SaveChanges();
    SaveActiveJobsCriteria(m_strSystemName, m_criteria);
    return TRUE;
}

CString CVantrelWRKACTJOBPane::GetBookmark(CString& description)
{
    UpdateData(TRUE);
    return ActiveJobsBookmark(m_strSystemName, m_criteria, description);
}

void CVantrelWRKACTJOBPane::SetField(SystemPaneField field, const CString& text)
{
    switch (field)
    {
    case SystemPaneField::JobName:
        m_criteria.jobName = text;
        break;
    case SystemPaneField::JobUser:
        m_criteria.jobUser = text;
        break;
    case SystemPaneField::JobNumber:
        m_criteria.jobNumber = text;
        break;
    case SystemPaneField::JobStatus:
        m_criteria.jobType = text.IsEmpty() ? CString("*ACTIVE") : text;
        break;
    case SystemPaneField::User:
        m_criteria.currentUser = text;
        break;
    default:
        break;
    }
}

void CVantrelWRKACTJOBPane::SetChoice(SystemPaneChoice choice, int value)
{
    switch (choice)
    {
    case SystemPaneChoice::ListKind:
        m_criteria.perspective = value;
        break;
    case SystemPaneChoice::SecondCombo:
        m_criteria.graph = value;
        break;
    case SystemPaneChoice::JobsCheckBox:
        m_criteria.resultsInViewer = value != 0;
        break;
    default:
        break;
    }
}

void CVantrelWRKACTJOBPane::SelectResultFolder(CVantrelTreeView& tree)
{
    tree.SelectWorkMgmtFolderOfType(kActJobFolderType);
}

void RegisterActiveJobsPaneClass()
{
    RegisterDockingPaneOf<CVantrelWRKACTJOBPane>("CVantrelWRKACTJOBPane");
}
