// The graph view's life: creation, the first update with the situations overlay, the run
// of the report, the result check and the page build, refreshes, re-sorts and timers.
#include "VantrelSRGraphView.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "BusyGuard.h"
#include "CCreateContext.h"
#include "CMDIChildWnd.h"
#include "CMenu.h"
#include "Clock.h"
#include "ComponentTypes.h"
#include "GraphSituationCache.h"
#include "GraphViewRules.h"
#include "GraphWindowViews.h"
#include "HostNames.h"
#include "MainFrm.h"
#include "NumberReleaseText.h"
#include "ODBCDataManager.h"
#include "ReportWindowClasses.h"
#include "SituationCatalog.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VirtualListView.h"
#include "WindowRouting.h"

#include <QtCore/QTime>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

int CVantrelSRGraphView::OnCreate(LPCREATESTRUCT create)
{
    if (SRGraphView::OnCreate(create) == -1)
        return -1;
    // The document joins the view after creation; the creation context already names it.
    if (auto* context = create ? static_cast<CCreateContext*>(create->lpCreateParams) : nullptr;
        context && !m_pDocument)
        m_pDocument = context->m_pCurrentDoc;
    if (!OnCreateHelper(nullptr, this))
        return -1;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    SetDragable(FALSE);
    CMainFrameLink* frame = GetMainFrame();
    if (!frame)
        return -1;
    CVantrelQueryDefinition* definition = GetReportDefinition();
    if (!definition || !definition->m_pGraphDefinition)
    {
        SetError("Cannot create graph", 0);
        return -1;
    }
    m_strComponentCode = ::GetComponentCode(definition->m_iComponentType);
    if (!UseDataViewerConnections())
        m_strClientNote =
            "Upgrade to latest FRK Win App Pkg 110-29 or higher to run multiple SQL statements simultaneously";
    CString description = definition->m_pGraphDefinition->m_strGraphDesc;
    description.Replace("\r\n", " ");
    description.Replace("\n", " ");
    CString establishing;
    establishing.Format("%s (?) -  %s Establishing connection.  %s", definition->m_strSystemName.GetString(),
                        description.GetString(), m_strClientNote.GetString());
    SetError(establishing, 0);
    CODBCConnection* connection =
        UseDataViewerConnections() ? CVantrelDBConnectionMap::GetDataViewerConnection(definition->m_strSystemName, this)
                                   : nullptr;
    // A compare window's later graph works on the pane definition made for it, the last one.
    m_iGraphIndex = 1;
    if (IGraphWindowViews* window = GraphWindowOf(this); window && window->GetPaneDefinitionCount() >= 2)
    {
        m_iGraphIndex = window->GetPaneDefinitionCount();
        definition = GetReportDefinition();
        if (!definition || !definition->m_pGraphDefinition)
            return -1;
    }
    m_pDataManager = std::make_unique<CVantrelGraphNewDataManager>(
        definition, this, definition->m_iDataSourceKind, CString(), TRUE, FALSE, nullptr, connection, FALSE, 0);
    m_pDataManager->m_pOwnerFrame = frame;
    m_pDataManager->m_hOwnerFrame = frame->GetWindowHandle();
    // The manager's own form of the prefix: its log lines add the " - " themselves.
    CString prefix;
    prefix.Format("%s (%d)", definition->m_strSystemName.GetString(), m_pDataManager->m_iConnectionIndex);
    m_pDataManager->m_strLogPrefix = prefix;
    return 0;
}

void CVantrelSRGraphView::OnInitialUpdate()
{
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!GetMainFrame() || !GetGraphDefinition() || !manager)
        return;
    SetViewPointers();
    StartTiming();
    manager->m_bAsynchronous = TRUE;
    manager->m_bWaitForWorker = FALSE;
    CVantrelQueryDefinition* definition = GetReportDefinition();
    if (!definition)
    {
        LogMsg("Cannot open graph - GetDocument() returned NULL", 0);
        return;
    }
    const char* flyoverKey = definition->m_iComponentType == 1   ? "VKFlyovers"
                             : definition->m_iComponentType == 5 ? "CSFlyovers"
                             : definition->m_iComponentType == 0 ? "GVFlyovers"
                                                                 : "OtherFlyovers";
    m_strFlyoverFields = CVantrelPreferences::GetString(flyoverKey, "INTERVALS, MINDTETIM, MAXDTETIM, ");
    LoadSituations();
    Invalidate(TRUE);
    Settings().Read();
    ReadViewPreferences();
    if (definition->m_bIsEditMode)
    {
        LogMsg("Created graph - edit mode", 1);
        RedrawGraph(0, TRUE);
        return;
    }
    LogMsg("Creating graph - LoadFirstPage1()", 2);
    if (!LoadFirstPage1())
    {
        LogMsg("Creating graph - LoadFirstPage1() failed", 0);
        RedrawGraph(0, TRUE);
        return;
    }
    RedrawGraph(0, TRUE);
}

void CVantrelSRGraphView::LoadSituations()
{
    CVantrelQueryDefinition* definition = GetReportDefinition();
    if (!definition || (definition->m_iComponentType != 1 && definition->m_iComponentType != 5) ||
        definition->m_strSQL.Find("SITID") < 0)
        return;
    m_strSituationKey =
        m_strComponentCode + "_" + definition->m_strSystemName + "_" + definition->m_strMemberName + " ";
    auto& counts = CGraphSituationCache::Counts();
    if (counts.count(m_strSituationKey + "0"))
        return;
    counts[m_strSituationKey + "0"] = 0;
    CString member;
    if (definition->m_strSQL.Find("DUP_D") >= 0 && m_pDataManager && m_pDataManager->m_iColumnCount > 0)
    {
        const CString caption = m_pDataManager->GetColumnCaption(0, FALSE);
        member = caption.Mid(caption.ReverseFind('_') + 1);
    }
    const CString sql = graphview::SituationsStatement(definition->m_iComponentType, member);
    if (sql.IsEmpty())
    {
        LogMsg("Situations skipped - member name " + member + " is not a host name", 0);
        return;
    }
    LogMsg("Running SQL to get situations", 0);
    std::unique_ptr<CVantrelQueryDefinition> copy(CopyReportDefinition(definition));
    if (!copy)
        return;
    copy->m_pGraphDefinition = nullptr;
    copy->SetSQLErrorPosition(-1, CString());
    copy->SetParameterizedSQL(sql);
    copy->SetSQL(sql);
    copy->ParameterizeSQL();
    CODBCConnection* connection =
        UseDataViewerConnections() ? CVantrelDBConnectionMap::GetDataViewerConnection(definition->m_strSystemName, this)
                                   : nullptr;
    CODBCDataManager situations(copy.get(), this, FALSE, 0, CString(), FALSE, TRUE, nullptr, connection, TRUE);
    situations.m_bPostFinished = FALSE;
    if (situations.RetrieveAllRecordsIntoCache(TRUE, 10000, FALSE, FALSE, FALSE, -1))
    {
        const int id = situations.FindColumn("ID");
        const int total = situations.FindColumn("TOTAL");
        for (long row = 0; id >= 0 && total >= 0 && row < situations.GetRecordCount(); ++row)
            counts[m_strSituationKey + situations.GetCachedValue(row, id).Trim()] =
                atoi(situations.GetCachedValue(row, total).Trim().ToStdString().c_str());
    }
    else
    {
        // No counts are shown as if they were data; the next graph of the collection asks again.
        LogMsg("Situation counts failed - " + situations.GetLastErrorText(), 0);
        counts.erase(m_strSituationKey + "0");
    }
    situations.CloseCursor();
    if (!counts.empty())
        CGraphSituationCache::AddDefinitions(m_strComponentCode, ::LoadSituations());
}

BOOL CVantrelSRGraphView::LoadFirstPage1()
{
    CMainFrameLink* frame = GetMainFrame();
    CVantrelQueryDefinition* definition = GetReportDefinition();
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!frame || !definition || !manager)
        return FALSE;
    CVantrelGraphDefinition* graph = definition->m_pGraphDefinition;
    if (!graph)
    {
        SetError("Graph definition is NULL", 0);
        return FALSE;
    }
    if (SRGraph* chart = GetGraph())
        chart->ClearHitRegions();
    m_bResultReady = FALSE;
    m_bSQLGroupCheck = FALSE;
    m_bHasSituations = definition->m_strSQL.Find("SITID") >= 0;
    m_bWaitsToggle = manager->m_pDefinition && manager->m_pDefinition->m_iWaitsGraphValue != 0;
    definition->m_bIsEditMode = false;
    if (!m_toolTip.GetSafeHwnd() && m_toolTip.Create(this, 0x80001102))
    {
        m_toolTip.Activate(TRUE);
        m_toolTip.AddTool(this, " ");
    }
    manager->m_pOwnerFrame = frame;
    manager->m_hOwnerFrame = frame->GetWindowHandle();
    manager->SetRowRange(0, -1, -1);
    Invalidate(TRUE);
    manager->Initialize();
    return TRUE;
}

LRESULT CVantrelSRGraphView::OnRunSQLThreadFinished(WPARAM, LPARAM lParam)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager || !GetMainFrame())
        return -1;
    if (lParam == 1)
    {
        if (manager->m_bRunning.load())
            return -1;
        if (!manager->m_pDefinition)
        {
            SetError("Cannot open graph - CVantrelQueryDefinition is NULL", 0);
            return -1;
        }
        m_iLoadedPage = -1;
        // A new result starts unzoomed: the zooms of the last one name bars it may not have.
        m_iSelStart = m_iSelEnd = -1;
        while (GetZoomCount() > 0)
            PopZoom();
        manager->CalculateFlattenedPositions();
        if (CheckGraphResult())
        {
            RedrawGraph(0, TRUE);
            return -1;
        }
        ShowSQLPaneAfterRun(manager->m_bCancelRequested.load() || manager->m_bFailedOrCanceled.load());
        if (const int start = manager->FindColumn("FETCHSTART"); start >= 0)
        {
            CString value;
            manager->GetFieldValue("FETCHSTART", value);
            ShowPosition(std::max(atoi(value.ToStdString().c_str()), 1), TRUE, FALSE, TRUE, FALSE);
        }
        // The context menu and its drill-downs work on the definition as this run had it.
        TakeLastRunDefinition(manager->m_pDefinition);
        BuildGraph(0);
        RedrawGraph(0, TRUE);
        if (CMainFrameLink* frame = GetMainFrame())
            frame->NotifyActiveViewKind(m_nViewKind);
        OnGraphShown();
        // The panes that follow the active window learn of the graph once it has its result:
        // its activation came while the statement still ran.
        if (auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame()))
            if (auto* own = dynamic_cast<CFrameWnd*>(GetParentFrame());
                own && frame->MDIGetActive() == own && own->GetActiveView() == this)
                frame->TellActiveViewPanes(this, GetGraphDataView());
    }
    // The graph-data view sizes its list to the rows now in the cache, then follows the page.
    if (m_bShowDataTable || m_bDataTableOnly || lParam == 1)
        if (CVantrelQueryDefinition* definition = GetReportDefinition())
        {
            definition->UpdateAllViews(this, 99);
            definition->UpdateAllViews(this, 1);
        }
    SetStatusText(CString());
    if (lParam == 1)
    {
        SetStatusTexts();
        const ULONGLONG elapsed = m_nTimingStart ? GetTickCount64() - m_nTimingStart : 0;
        if (CMainFrameLink* frame = GetMainFrame())
            if (CWnd* owner = GetParentFrame())
                owner->PostMessage(kMsgGraphShown, 0, 0), (void)frame;
        CString line;
        line.Format("%s - %s SQL finished in %d ms", manager->GetSystemName().GetString(),
                    GetGraphTitle(100).GetString(), static_cast<int>(elapsed));
        SetError(line, 1);
        VANTREL_LOG(line, LOG_DEBUG, "CVantrelSRGraphView::OnRunSQLThreadFinished");
    }
    m_nTimingStart = 0;
    return 0;
}

BOOL CVantrelSRGraphView::CheckGraphResult()
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    CVantrelQueryDefinition* definition = GetReportDefinition();
    if (!GetMainFrame() || !manager || !graph || !definition)
        return FALSE;
    if (manager->m_bCancelRequested.load())
        return TRUE;
    manager->ResolveFieldColumns();
    CheckFlyoverFields();
    const long count = manager->GetGraphRecordCount();
    if (m_iPage > count || m_iPage < 1)
        m_iPage = 1;
    if (!BuildPageSeries(m_iPage))
    {
        m_bSQLGroupCheck = TRUE;
        BuildGraph(0);
        m_bInitializing = FALSE;
        m_bResultReady = TRUE;
        return FALSE;
    }
    m_iRowCount = static_cast<int>(manager->GetRecordCount());
    m_bSQLGroupCheck = m_iRowCount == 0;
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(GetMainFrame());
    const bool realTime = viewer && viewer->IsRefreshRealTimeData() && definition->IsRunning();
    if (realTime && viewer->IsShowNewRealTimeData() && !manager->IsHorizontal())
        m_iPage = std::max<int>(count - manager->GetBarsPerPage() + 1, 1);
    m_bResultReady = TRUE;
    if (realTime)
    {
        ShowPosition(m_iRowCount == m_iPrevRowCount ? m_iPage : 1, TRUE, FALSE, TRUE, FALSE);
        m_iPrevRowCount = m_iRowCount;
    }
    else
        ShowPosition(1, TRUE, FALSE, TRUE, FALSE);
    if (!GetSafeHwnd())
        return TRUE;
    graph->m_strTitle = definition->FormatTitle(definition->m_strParameterizedTitle, manager);
    if (realTime)
        SetTimer(kGraphRealTimeTimer, static_cast<UINT>(viewer->GetRefreshInterval()), nullptr);
    SetTimer(kGraphStatusTimer, 30000, nullptr);
    return FALSE;
}

void CVantrelSRGraphView::BuildGraph(int pageFlag, int)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    SRGraph* chart = GetGraph();
    if (!GetMainFrame() || !manager || !chart)
        return;
    CheckFlyoverFields();
    if (!m_bSituationsShown)
        manager->m_mapSituations.clear();
    manager->BuildGraph(this, m_bSQLGroupCheck, pageFlag);
    chart->SetRedrawNeeded(TRUE);
    Invalidate(TRUE);
}

void CVantrelSRGraphView::RefreshGraph()
{
    if (!IsValid() || IsConnectionBusy())
    {
        ReportConnectionInUse("refresh");
        return;
    }
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    ReloadGraph();
}

void CVantrelSRGraphView::ReloadGraph()
{
    if (!GetDataManager())
        return;
    StartTiming();
    ResetFind(TRUE);
    TakeEditedSQL();
    // A failed or canceled run leaves the manager's mark, which would refuse every run after it.
    if (CVantrelGraphNewDataManager* manager = GetDataManager(); !manager->m_bRunning.load())
        manager->SetCanceled(FALSE);
    m_iLoadedPage = -1;
    const BOOL loaded = LoadFirstPage1();
    RedrawGraph(0, TRUE);
    if (loaded)
        SetStatusText(CString());
    else
        MsgBox(this, "Refresh failed: LoadFirstPage1() failure", MB_OK, "KVD Vantrel for Halvos");
}

void CVantrelSRGraphView::Reconnect()
{
    if (!IsValid() || IsConnectionBusy())
    {
        ReportConnectionInUse("reconnect");
        return;
    }
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager)
    {
        SetError("No connection", 0);
        return;
    }
    if (!manager->HasConnection() || manager->m_bInvalidCursor.load())
    {
        manager->Reset();
        manager->ReconnectIfLost(0);
        ReloadGraph();
        return;
    }
    SetError("Reconnect NOT available unless either connection is lost or invalid cursor state", 0);
}

void CVantrelSRGraphView::ApplyGraphOptions(BOOL focus)
{
    m_iLoadedPage = -1;
    CVantrelQueryDefinition* definition = GetReportDefinition();
    if (definition && definition->m_bIsEditMode)
    {
        ReloadGraph();
        return;
    }
    StartTiming();
    ShowPosition(m_iPage, TRUE, FALSE, TRUE, FALSE);
    if (GetSafeHwnd())
        RedrawGraph(0, focus);
}

void CVantrelSRGraphView::ResortGraph(const CString& columns, BOOL ascending)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = GetReportDefinition();
    if (!manager || !definition)
    {
        SetError("Resort graph failed - data manager is NULL", 0);
        return;
    }
    if (columns.Find(',') < 0)
    {
        // One column sorts the graph-data list, which re-runs the report and tells the graph.
        CWnd* pane = GetGraphCacheView() ? GetGraphCacheView() : GetGraphDataView();
        auto* table = dynamic_cast<CVirtualListView*>(pane);
        CString name = columns;
        const int column = manager->FindColumn(name.Trim());
        if (table && table->GetSafeHwnd() && column >= 0)
            table->SortByColumn(column, ascending);
        return;
    }
    CString sql;
    CString error;
    if (!graphview::BuildResortSQL(definition->m_strSQL, columns, ascending, definition->BuildWhereText(), sql, error))
    {
        SetError(error, 0);
        return;
    }
    definition->SetSQL(sql);
    ReloadGraph();
}

LRESULT CVantrelSRGraphView::OnChildClosing(WPARAM, LPARAM)
{
    StartTiming();
    if (CVantrelGraphNewDataManager* manager = GetDataManager(); manager && !manager->m_bCancelWorkerActive.load())
    {
        m_strCancelStarted = QTime::currentTime().toString("HH:mm:ss");
        manager->CancelSQL(TRUE);
    }
    return 0;
}

void CVantrelSRGraphView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject)
{
    auto* definition = dynamic_cast<CVantrelQueryDefinition*>(hintObject);
    if (definition && definition->IsValid())
    {
        if (!IsValid() || IsConnectionBusy())
        {
            ReportConnectionInUse("OnUpdate");
            return;
        }
        CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
        if ((hint == 0 ? 1 : hint) != m_iGraphIndex)
            return;
        if (m_iGraphIndex == 1)
            m_pDocument = definition;
        definition->m_bIsEditMode = false;
        if (!LoadFirstPage1())
            RedrawGraph(0, TRUE);
        return;
    }
    CWnd* senderWindow = sender;
    if ((hint == 1 || hint == 2) && !hintObject && GetDataManager() && GetSafeHwnd() && !m_bUpdatingViews &&
        (!sender || IsWindow(senderWindow->GetSafeHwnd())))
    {
        FollowPairedView(sender, hint);
        SRGraphView::OnUpdate(sender, hint, hintObject);
        RedrawGraph(0, TRUE);
        return;
    }
    SRGraphView::OnUpdate(sender, hint, hintObject);
}

void CVantrelSRGraphView::FollowPairedView(CView* sender, LPARAM hint)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    auto* table = dynamic_cast<IGraphTableRow*>(sender);
    if (HasStackedField())
        return;
    if (hint == 2)
    {
        if (!table)
            return;
        manager->ClearSelection(false);
        std::vector<int> rows;
        table->GetSelectedTableRows(rows);
        for (int row : rows)
            manager->Select(row, -1);
        Invalidate(FALSE);
        return;
    }
    // Two graphs of a window that differ in their record counts do not follow each other.
    if (auto* other = dynamic_cast<CVantrelSRGraphView*>(sender); other && other != this)
        if (IGraphWindowViews* window = GraphWindowOf(this))
        {
            std::vector<CWnd*> views;
            window->GetGraphViews(views);
            const CVantrelGraphNewDataManager* theirs = other->GetDataManager();
            if (views.size() == 2 && theirs && theirs->GetGraphRecordCount() != manager->GetGraphRecordCount())
                return;
        }
    const BOOL sync = std::exchange(m_bSyncScroll, TRUE);
    if (table)
    {
        SetRecPosition(table->GetFirstShownRow() + 1, FALSE, TRUE, FALSE);
        OnListRowsHinted(table->GetFirstShownRow(), table->GetLastShownRow(), false);
    }
    else
        OnGoToRecord();
    m_bSyncScroll = sync;
}

void CVantrelSRGraphView::ReloadPreferences()
{
    if (IsConnectionBusy() || !GetMainFrame())
        return;
    m_iLoadedPage = -1;
    Settings().Read();
    ReadViewPreferences();
    ApplyGraphOptions(TRUE);
}

void CVantrelSRGraphView::OnTimer(UINT_PTR id)
{
    if (!GetMainFrame())
        return;
    if (id == kGraphStatusTimer)
    {
        KillTimer(id);
        CVantrelGraphNewDataManager* manager = GetDataManager();
        SetStatusText(IsConnectionBusy() ? CString("Busy")
                                         : (manager ? manager->GetConnectionStatusText() : CString()));
        SetTimer(kGraphStatusTimer, 30000, nullptr);
        return;
    }
    if (id == kGraphTipCloseTimer)
    {
        CloseTooltip();
        return;
    }
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(GetMainFrame());
    if (id == kGraphRealTimeTimer && !IsConnectionBusy() && viewer && viewer->IsRefreshRealTimeData())
    {
        KillTimer(id);
        ReloadGraph();
        SetTimer(kGraphRealTimeTimer, static_cast<UINT>(viewer->GetRefreshInterval()), nullptr);
        return;
    }
    if (id == SRG_TIP_TIMER)
        m_nTipDelay = static_cast<UINT>(Settings().iTipDelayNow);
    SRGraphView::OnTimer(id);
}

void CVantrelSRGraphView::OnSize(UINT, int, int)
{
    if (IsConnectionBusy() || !GetDataManager() || !GetMainFrame())
        return;
    if (SRGraph* chart = GetGraph())
        chart->SetRedrawNeeded(TRUE);
    // A graph behind another tab or off every monitor lays out when it shows again.
    auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame());
    if (!frame || !frame->IsViewOnScreen(this) || CMenu::IsPopupMenuActive())
        return;
    Default();
}

void CVantrelSRGraphView::OnDestroy()
{
    KillTimer(kGraphRealTimeTimer);
    KillTimer(kGraphStatusTimer);
    CloseTooltip();
    if (m_toolTip.GetSafeHwnd())
        m_toolTip.DestroyWindow();
    if (CVantrelGraphNewDataManager* manager = GetDataManager(); manager && manager->IsBusy())
        manager->CancelSQL(TRUE);
    CAppPropertySheet::CleanupMap(&m_mapSheets);
    Default();
}

int CVantrelSRGraphView::CheckFlyoverFields()
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!manager || !graph || manager->m_vecColumnNames.empty())
        return 0;
    auto& fields = graph->m_vecFlyoverFields;
    for (int i = static_cast<int>(fields.size()) - 1; i >= 0; --i)
    {
        const CString name = fields[static_cast<size_t>(i)].m_strName;
        if (std::find(manager->m_vecColumnNames.begin(), manager->m_vecColumnNames.end(), name) !=
            manager->m_vecColumnNames.end())
            continue;
        manager->LogMsg("Column " + name + " does not exist in graph " + graph->m_strGraphDesc +
                            "'s SQL statement and has been removed as a flyover field",
                        LOG_INFO);
        fields.erase(fields.begin() + i);
    }
    return 0;
}
