#include "VantrelDataView.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CCmdUI.h"
#include "CCreateContext.h"
#include "CMenu.h"
#include "ColumnStatisticsMenu.h"
#include "ComponentTypes.h"
#include "AppPropertySheet.h"
#include "SheetFactories.h"
#include "SqlMessages.h"
#include "HostApi.h"
#include "MainFrm.h"
#include "NumberReleaseText.h"
#include "ODBCDataManager.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelRPCMgr.h"
#include "VantrelSQLView.h"
#include "ViewerCommandIds.h"
#include "FramesIds.h"
#include "VirtualListCtrl.h"
#include "ReportPropertySheets.h"
#include "ReportDefinitionLink.h"
#include "ReportWindowClasses.h"
#include "ComponentDataManagers.h"
#include "HostNames.h"
#include "VantrelChangeParametersDlg.h"
#include "WindowRouting.h"

#include <map>

IMPLEMENT_DYNCREATE(CVantrelDataView, CVirtualListView)

BEGIN_MESSAGE_MAP(CVantrelDataView, CVirtualListView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_WM_TIMER()
ON_COMMAND(ID_DATAVIEW_DUPLICATE_TABLE, OnDuplicateTable)
ON_COMMAND(ID_DATAVIEW_CREATE_GRAPH, OnCreateGraph)
ON_WM_CONTEXTMENU()
ON_COMMAND(ID_DATAVIEW_VIEW_SQL, OnViewSQL)
ON_UPDATE_COMMAND_UI(ID_DATAVIEW_VIEW_SQL, OnUpdateViewSQL)
ON_COMMAND_RANGE(ID_DATAVIEW_QUICK_VIEW, ID_DATAVIEW_QUICK_VIEW, OnRecordSheetCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_WAITS, ID_DATAVIEW_HOLDERS, OnRecordSheetCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_BAD_WAITS, ID_DATAVIEW_BAD_WAITS, OnRecordSheetCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_SITUATIONS, ID_DATAVIEW_SITUATIONS, OnRecordSheetCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_DISK_UNITS, ID_DATAVIEW_DISK_UNITS, OnRecordSheetCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_COLUMN_PROPERTIES, ID_DATAVIEW_LOGICAL_DB, OnRecordSheetCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_SQL_PROPERTIES, ID_DATAVIEW_SQL_PROPERTIES, OnRecordSheetCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_IFS, ID_DATAVIEW_IFS, OnRecordSheetCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_CLIENT, ID_DATAVIEW_CLIENT, OnRecordSheetCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_OTHER, ID_DATAVIEW_OTHER, OnRecordSheetCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_CALL_STACK, ID_DATAVIEW_CALL_STACK, OnRecordSheetCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_HOLDER_CALL_STACK, ID_DATAVIEW_CALL_STACK_ALT, OnRecordSheetCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_FIRST_PAGE, ID_DATAVIEW_NEXT_PAGE, OnPageCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_LAST_PAGE, ID_DATAVIEW_LAST_PAGE, OnPageCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_DATAVIEW_FIRST_PAGE, ID_DATAVIEW_NEXT_PAGE, OnUpdatePageCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_DATAVIEW_LAST_PAGE, ID_DATAVIEW_LAST_PAGE, OnUpdatePageCommand)
ON_WM_LBUTTONDBLCLK()
ON_COMMAND_RANGE(ID_DATAVIEW_JOB_FILTER_ALL, ID_DATAVIEW_JOB_FILTER_SELECTED, OnJobFilterCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_JOB_FILTER_PROMPT, ID_DATAVIEW_JOB_FILTER_PROMPT, OnJobFilterCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_DATAVIEW_JOB_FILTER_ALL, ID_DATAVIEW_JOB_FILTER_SELECTED, OnUpdateJobFilterCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_DATAVIEW_JOB_FILTER_PROMPT, ID_DATAVIEW_JOB_FILTER_PROMPT, OnUpdateJobFilterCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_SYNC_SCROLL, ID_DATAVIEW_SYNC_Y1, OnSyncCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_SYNC_Y2, ID_DATAVIEW_SYNC_Y2, OnSyncCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_DATAVIEW_SYNC_SCROLL, ID_DATAVIEW_SYNC_Y1, OnUpdateSyncCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_DATAVIEW_SYNC_Y2, ID_DATAVIEW_SYNC_Y2, OnUpdateSyncCommand)
ON_COMMAND(ID_DATAVIEW_AUTO_REFRESH, OnViewAutoRefresh)
ON_COMMAND(ID_DATAVIEW_CREATE_SHORTCUT, OnCreateShortcut)
ON_COMMAND(ID_DATAVIEW_SAVE_VIEWER_SHORTCUT, OnSaveViewerShortcut)
ON_COMMAND(ID_DATAVIEW_NOT_IMPLEMENTED, OnNotImplemented)
ON_COMMAND(ID_DATAVIEW_DATA_PANE, OnToggleDataPane)
ON_UPDATE_COMMAND_UI(ID_DATAVIEW_DATA_PANE, OnUpdateToggleDataPane)
ON_MESSAGE(WM_VANTREL_CANCEL_SQL, OnCancelRunningSQL)
ON_MESSAGE(WM_VANTREL_SQL_ERROR_POSITION, OnEditorErrorPosition)
ON_COMMAND_RANGE(ID_DATAVIEW_FIRST_SUBQUERY, ID_DATAVIEW_LAST_SUBQUERY, OnReportMenuCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_FIRST_DRILLDOWN, ID_DATAVIEW_LAST_DRILLDOWN, OnReportMenuCommand)
ON_COMMAND_RANGE(ID_DATAVIEW_FIRST_COMPONENT_REPORT, ID_DATAVIEW_LAST_COMPONENT_REPORT, OnReportMenuCommand)
ON_COMMAND(ID_DATAVIEW_SPLIT_COLLECTION, OnSplitCollection)
ON_COMMAND(ID_DATAVIEW_COLLECTION_PROPERTIES, OnCollectionProperties)
ON_COMMAND(ID_COLUMN_STATISTICS, OnColumnStatistics)
ON_UPDATE_COMMAND_UI(ID_COLUMN_STATISTICS, OnUpdateValid)
ON_COMMAND_RANGE(ID_COLUMN_STATISTIC_FIRST, ID_COLUMN_STATISTIC_LAST, OnColumnStatisticsChoice)
END_MESSAGE_MAP()

CVantrelDataView::CVantrelDataView()
    : m_bSyncScroll(CVantrelPreferences::GetInt("CVantrelWindowsManagerDlg_m_iScroll", 1) == 1),
      m_bSyncY1(CVantrelPreferences::GetInt("CVantrelWindowsManagerDlg_m_iY1", 1) == 1),
      m_bSyncY2(CVantrelPreferences::GetInt("CVantrelWindowsManagerDlg_m_iY2", 0) == 1),
      m_iJobFilterMode(CVantrelPreferences::GetInt("CreateJobSumFilterMode", 1))
{
}

CVantrelDataView::~CVantrelDataView() = default;

CVantrelQueryDefinition* CVantrelDataView::GetDefinition() const
{
    auto* definition = dynamic_cast<CVantrelQueryDefinition*>(GetDocument());
    return definition && definition->IsValid() ? definition : nullptr;
}

BOOL CVantrelDataView::IsValid() const
{
    return GetDefinition() && m_pManager && const_cast<CVantrelDataView*>(this)->GetMainFrame() &&
           !m_bListDestroying && GetSafeHwnd() && CVirtualListView::IsValid();
}

CVantrelDataViewerFrm* CVantrelDataView::GetDataViewerFrame()
{
    return dynamic_cast<CVantrelDataViewerFrm*>(GetMainFrame());
}

int CVantrelDataView::OnCreate(LPCREATESTRUCT create)
{
    if (CVirtualListView::OnCreate(create) == -1)
        return -1;
    // The document joins the view after creation; the creation context already names it.
    if (auto* context = create ? static_cast<CCreateContext*>(create->lpCreateParams) : nullptr;
        context && !m_pDocument)
        m_pDocument = context->m_pCurrentDoc;
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!definition)
        return -1;
    CBusyGuard<CVirtualListView> guard(this, FALSE);
    m_pManager.reset(CreateViewDataManager(definition, this));
    if (!m_pManager)
        return -1;
    SetDataManager(m_pManager.get());
    m_strSystemName = definition->m_strSystemName;
    return 0;
}

void CVantrelDataView::OnActivateView(BOOL activate, CView* activated, CView* deactivated)
{
    CVirtualListView::OnActivateView(activate, activated, deactivated);
    CVirtualDataManager* manager = GetOwnerManager();
    auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame());
    if (!activate || !frame || (manager && manager->IsBusy()))
        return;
    frame->TellActiveViewPanes(nullptr, this);
}

LRESULT CVantrelDataView::OnEditorErrorPosition(WPARAM, LPARAM lParam)
{
    auto* window = dynamic_cast<CVantrelSQLChildWnd*>(GetParentFrame());
    CVantrelSQLView* editor = window && window->IsSQLPaneShown() ? window->GetSQLView() : nullptr;
    if (lParam && editor && editor->GetSafeHwnd())
        return editor->SendMessage(WM_VANTREL_SQL_ERROR_POSITION, 0, lParam);
    delete reinterpret_cast<CSQLErrorRecord*>(lParam);
    return 0;
}

void CVantrelDataView::OnInitialUpdate()
{
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!m_pManager || !definition)
        return;
    AskChangedParameters(*definition);
    definition = GetDefinition();
    if (!definition || !GetSafeHwnd())
        return;
    // A window opened for editing, or without a statement yet, waits for its first refresh.
    const bool run = !definition->m_bIsEditMode && !definition->m_strSQL.IsEmpty();
    if (run)
    {
        CVirtualListView::OnInitialUpdate();
        m_bRan = true;
    }
    else
    {
        SetDataManager(nullptr);
        CVirtualListView::OnInitialUpdate();
        SetDataManager(m_pManager.get());
        m_pManager->SetOwner(this);
        m_pManager->SetListWnd(this);
        GetListCtrl().ModifyStyle(0, LVS_OWNERDATA);
    }
    if (!GetSafeHwnd() || m_pManager->m_bCancelRequested.load())
        return;
    m_strTitle = definition->m_strParameterizedTitle;
    RestartAutoRefresh();
    if (CMainFrame* frame = dynamic_cast<CMainFrame*>(GetMainFrame()))
        frame->SetRecPositionText("0");
}

void CVantrelDataView::AskChangedParameters(CVantrelQueryDefinition& definition)
{
    const CString sql = StripSQLComments(definition.m_strSQL);
    if (sql.Find("<<") < 0 || sql.Find(">>") < 0 || g_bGeneratingReports.load())
        return;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelDataView::OnInitialUpdate");
    const HWND view = GetSafeHwnd();
    CVantrelChangeParametersDlg dialog(&definition, definition.m_iComponentType, this, false);
    const INT_PTR answer = dialog.DoModal();
    // The window may have gone with its document while the dialog was up.
    if (!IsWindow(view) || GetDefinition() != &definition)
        return;
    if (answer == IDOK)
    {
        CWaitCursorOnUIThread wait(this);
        definition.PrepareDefinition();
    }
    if (definition.IsValid())
        definition.UpdateAllViews(this, 0, &definition);
}

void CVantrelDataView::OnDestroy()
{
    KillTimer(kAutoRefreshTimer);
    CVirtualListView::OnDestroy();
    // A statement still running keeps its manager until its worker and any call waiting on it
    // have ended.
    CODBCDataManager::ReleaseFromClosedView(std::move(m_pManager));
}

void CVantrelDataView::OnClose()
{
    KillTimer(kAutoRefreshTimer);
    Default();
}

void CVantrelDataView::OnTimer(UINT_PTR id)
{
    if (id != kAutoRefreshTimer)
    {
        CVirtualListView::OnTimer(id);
        return;
    }
    KillTimer(kAutoRefreshTimer);
    // A tick while the table is busy waits for the next one.
    if (IsValid() && !IsListBusy())
    {
        CBusyGuard<CVirtualListView> guard(this, FALSE);
        ViewRefresh();
    }
    RestartAutoRefresh();
}

void CVantrelDataView::RestartAutoRefresh()
{
    CVantrelQueryDefinition* definition = GetDefinition();
    CVantrelDataViewerFrm* frame = GetDataViewerFrame();
    if (!definition || !frame || !GetSafeHwnd())
        return;
    if (frame->IsRefreshRealTimeData() && definition->IsRunning())
        SetTimer(kAutoRefreshTimer, static_cast<UINT>(frame->GetRefreshInterval()), nullptr);
}

BOOL CVantrelDataView::TakeEditorSQL()
{
    auto* window = dynamic_cast<CVantrelSQLChildWnd*>(GetParentFrame());
    CVantrelSQLView* editor = window ? window->GetSQLView() : nullptr;
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!editor || !definition || !editor->IsSQLChanged())
        return FALSE;
    CString sql = editor->GetSQLText();
    sql.Trim();
    if (sql.IsEmpty())
        return FALSE;
    // The report's sort is of its own statement's columns: the typed statement runs as typed.
    definition->ClearSorts();
    definition->SetSQL(sql);
    definition->m_bIsEditMode = false;
    editor->SetSQLText(editor->GetSQLText());
    return TRUE;
}

void CVantrelDataView::ViewRefresh()
{
    TakeEditorSQL();
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!m_pManager || !definition)
        return;
    if (definition->m_strSQL.IsEmpty())
    {
        SetError("No SQL statement to run.", 0, 0, 0, FALSE, TRUE);
        return;
    }
    if (m_bRan)
    {
        CVirtualListView::ViewRefresh();
        return;
    }
    m_bRan = true;
    BeginFill();
    ResetCacheHint();
    m_pManager->Initialize(TRUE, TRUE);
}

void CVantrelDataView::OnDuplicateTable()
{
    if (!IsValid())
        return;
    if (RefuseWhenBusy("CVantrelDataView::OnDuplicateTable"))
        return;
    auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame());
    if (!frame)
        return;
    CBusyGuard<CVirtualListView> guard(this, FALSE);
    CVantrelQueryDefinition* definition = GetDefinition();
    const auto show = [frame](const CString& text) { frame->SetError(text, 0, 0, 0, FALSE, TRUE); };
    if (!m_pManager || !definition)
    {
        show("Data manager not set");
        return;
    }
    CString error;
    if (!CVantrelRPCMgr::GetConnection(definition->m_strSystemName, this, error, 0))
    {
        show("No connection");
        return;
    }
    const CString sql = definition->m_strSQL;
    const CString order = definition->GetOrderByClause();
    if (sql.Find(';') >= 0)
    {
        show("The Duplicate option is NOT allowed for tables built from multiple SQL statements.");
        return;
    }
    const CString library = definition->GetLibraryName();
    const CString table = "QAZKM" + GetComponentCode(definition->m_iComponentType) + "DUP_" +
                          MakeTimeBasedObjectName("D", FALSE) + "_" + definition->GetCollectionName();
    show("Creating duplicate table to " + library + "/" + table + ".  Please wait...");
    if (!m_pManager->ExecuteSQLStatement("CREATE TABLE " + library + "/" + table + " AS (\n" + sql + ") WITH DATA",
                                         FALSE))
    {
        show(m_pManager->GetLastErrorText());
        return;
    }
    show("Duplicate table " + library + "/" + table + " created");
    CString copySql = "SELECT * FROM " + library + "/" + table + " ";
    if (!order.IsEmpty())
        copySql += order;
    // The window shows a copy; this table keeps its own statement.
    definition->SetSQL(copySql);
    CVantrelQueryDefinition* copy = CopyReportDefinition(definition);
    definition->SetSQL(sql);
    if (copy)
    {
        copy->m_bInteractiveSQL = false;
        frame->CreateReportWindow(copy);
    }
}

void CVantrelDataView::OnCreateGraph()
{
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!IsValid() || !definition || RefuseWhenBusy("CVantrelDataView::OnCreateGraph"))
        return;
    if (definition->GetLibraryName() == "QTEMP")
    {
        MsgBox(this, "Unable to create a graph over files in QTEMP", MB_OK | MB_ICONINFORMATION,
               "KVD Vantrel for Halvos");
        return;
    }
    const std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink();
    if (!link)
        return;
    const HWND self = GetSafeHwnd();
    CVantrelGraphDefinition* graph = link->DefineNewGraph(this, *definition, m_pManager.get());
    if (!graph)
        return;
    // The view may have closed under the sheet.
    auto* frame = IsWindow(self) ? dynamic_cast<CMainFrame*>(GetMainFrame()) : nullptr;
    CVantrelQueryDefinition* copy = frame && m_pManager ? m_pManager->CloneDefinition() : nullptr;
    if (!copy)
    {
        link->Delete(graph);
        return;
    }
    copy->m_bIsUserDefined = 1;
    copy->m_bGraphMode = true;
    copy->SetGraphDefinition(graph);
    frame->CreateReportWindow(copy);
}

void CVantrelDataView::OnContextMenu(CWnd* window, CPoint point)
{
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!definition || !m_pManager || IsOnHeader(point) || !(GetListCtrl().GetStyle() & LVS_OWNERDATA))
    {
        CVirtualListView::OnContextMenu(window, point);
        return;
    }
    if (!IsValid() || IsListBusy())
    {
        ReportConnectionInUse("OnContextMenu");
        return;
    }
    HideTips();
    CMenu menu;
    CMenu* popup = menu.LoadMenu(definition->GetContextMenuResourceID()) ? menu.GetSubMenu(0) : nullptr;
    if (!popup)
    {
        VANTREL_LOG("CVantrelDataView::OnContextMenu hMenu invalid", LOG_ERROR, "CVantrelDataView::OnContextMenu");
        return;
    }
    ShowRowMenu(*popup, point, [this](CMenu& shown) { PrepareRowMenu(shown); });
}

void CVantrelDataView::OnViewSQL()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDataView::OnViewSQL"))
        return;
    if (auto* window = dynamic_cast<CVantrelSQLChildWnd*>(GetParentFrame()))
        window->ShowSQLPane(!window->IsSQLPaneShown());
}

void CVantrelDataView::OnUpdateViewSQL(CCmdUI* ui)
{
    auto* window = dynamic_cast<CVantrelSQLChildWnd*>(GetParentFrame());
    ui->Enable(window != nullptr);
    ui->SetCheck(window && window->IsSQLPaneShown() ? 1 : 0);
}

void CVantrelDataView::OnReportMenuCommand(UINT id)
{
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!IsValid() || !definition || RefuseWhenBusy("CVantrelDataView::OnReportMenuCommand"))
        return;
    std::vector<int> rows;
    GetSelectedRows(rows);
    definition->InstantiateReport(static_cast<int>(id), rows, m_pManager.get());
}

void CVantrelDataView::OnSplitCollection()
{
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!IsValid() || !definition || RefuseWhenBusy("CVantrelDataView::OnSplitCollection"))
        return;
    definition->SplitCollection();
}

void CVantrelDataView::OnCollectionProperties()
{
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!IsValid() || !definition || RefuseWhenBusy("CVantrelDataView::OnCollectionProperties"))
        return;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CVantrelDataView::OnCollectionProperties");
    if (OpenCollectionProperties(*definition, this, this, m_pManager.get(), m_strSystemName, GetMainFrame(),
                                 m_mapSheets))
        return;
    MsgBox(this, "This function not yet implemented.", MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
}

BOOL CVantrelDataView::GetSelectedJob(CString& system, CString& name, CString& user, CString& number, BOOL& flag,
                                      int row)
{
    flag = FALSE;
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!definition || !m_pManager)
        return FALSE;
    if (row < 0)
    {
        row = GetFirstSelected(FALSE) - 1;
        if (row < 0)
            return FALSE;
    }
    system = definition->m_strSystemName;
    CString active;
    CString job;
    m_pManager->GetFieldValue("ACTIVEJOB", active, row);
    m_pManager->GetFieldValue("JOB_NAME", job, row);
    if (job.GetLength() > 6 && job[6] == '/')
    {
        number = job.Left(6);
        const int second = job.Find('/', 7);
        if (second > 0)
        {
            user = job.Mid(7, second - 7);
            name = job.Mid(second + 1);
        }
    }
    active.Trim();
    return !active.IsEmpty();
}

void CVantrelDataView::SetRecPosition(long record, bool doNotPropagate)
{
    if (record < 0 || !GetSafeHwnd())
        return;
    m_iCurrentRecord = record;
    CListCtrl& list = GetListCtrl();
    if (record < list.GetItemCount())
    {
        list.SetItemState(-1, 0, LVIS_SELECTED);
        list.SetItemState(static_cast<int>(record), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        EnsureRowVisible(static_cast<int>(record));
    }
    if (doNotPropagate || m_bSyncing || !m_bCompared || !m_bSyncScroll)
        return;
    m_bSyncing = true;
    for (CVantrelDataView* other : OtherComparedTables())
        other->SetRecPosition(record, true);
    m_bSyncing = false;
}

void CVantrelDataView::SetSyncYAxis(BOOL sync, BOOL secondary)
{
    (secondary ? m_bSyncY2 : m_bSyncY1) = sync != FALSE;
}

CVirtualDataManager* CVantrelDataView::GetCloseDataManager(CWnd*& cancelTarget)
{
    cancelTarget = this;
    return m_pManager.get();
}

BOOL CVantrelDataView::AppendReportPart(BOOL bFullContent, BOOL bPdf, CString& strMessage,
                                        const CString& strBaseName, CString& strHtml)
{
    // The statement above the table, while its editor shows.
    if (auto* window = dynamic_cast<CVantrelSQLChildWnd*>(GetParentFrame()))
        if (CVantrelSQLView* editor = window->GetSQLView(); editor && editor->IsSQLPaneShown())
        {
            CString error;
            if (!editor->GenerateReportHelper(bPdf, error, 0, strHtml) && !error.IsEmpty())
                strMessage = error;
            SetFocus();
        }
    const int captured = static_cast<int>(strHtml.Q().count("<div class = \"capture\""));
    CString viewName;
    if (!GenerateReportHelper(bFullContent, bPdf, viewName, CString::Formatted("%s_%d_", strBaseName.GetString(), captured),
                              strHtml))
    {
        if (!viewName.IsEmpty())
            strMessage = viewName;
        return FALSE;
    }
    strMessage.Empty();
    return TRUE;
}
