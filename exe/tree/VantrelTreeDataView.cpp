#include "VantrelTreeDataView.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "BusyGuard.h"
#include "CCmdUI.h"
#include "CCreateContext.h"
#include "CMenu.h"
#include "ComponentDataManagers.h"
#include "ComponentTypes.h"
#include "CoreMessages.h"
#include "MainFrameLink.h"
#include "NumberReleaseText.h"
#include "ODBCDataManager.h"
#include "PreferenceDefaults.h"
#include "SQLWindowLink.h"
#include "TextHelpers.h"
#include "TreeTableFill.h"
#include "UiIds.h"
#include "VantrelColumnFilterDlg.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <chrono>

IMPLEMENT_DYNCREATE(CVantrelTreeDataView, CVantrelTreeListView)

BEGIN_MESSAGE_MAP(CVantrelTreeDataView, CVantrelTreeListView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CONTEXTMENU()
ON_COMMAND(ID_TREEDATA_REFRESH, OnViewRefresh)
ON_COMMAND(ID_TREEDATA_REFRESH2, OnViewRefresh)
ON_COMMAND(ID_TREEDATA_RECONNECT, OnViewReconnect)
ON_COMMAND(ID_TREEDATA_AUTOSIZE, OnAutoSizeColumns)
ON_MESSAGE(WM_VANTREL_RUN_SQL_FINISHED, OnRunSQLThreadFinished)
ON_UPDATE_COMMAND_UI(ID_TREEDATA_RECORD_PANE, OnUpdateRecordCount)
ON_COMMAND(ID_TREEDATA_ADD_FILTER, OnAddFilter)
ON_COMMAND(ID_TREEDATA_REMOVE_FILTER, OnRemoveFilter)
ON_COMMAND(ID_TREEDATA_SET_CUMULATIVE, OnSetCumulativeColumn)
ON_COMMAND(ID_TREEDATA_CLEAR_CUMULATIVE, OnClearCumulativeColumn)
ON_COMMAND(ID_TREEDATA_VIEW_SQL, OnToggleSQLPane)
ON_COMMAND_RANGE(ID_TREEDATA_FIRST_DETAIL_REPORT, ID_TREEDATA_LAST_DETAIL_REPORT, OnOpenDetailReport)
ON_WM_LBUTTONDBLCLK()
ON_COMMAND_RANGE(ID_TREEDATA_PROPERTIES, ID_TREEDATA_PROPERTIES, OnPropertiesCommand)
ON_COMMAND_RANGE(ID_TREEDATA_PROPERTIES2, ID_TREEDATA_PROPERTIES2, OnPropertiesCommand)
ON_COMMAND_RANGE(ID_TREEDATA_REPORT_PROPERTIES, ID_TREEDATA_REPORT_PROPERTIES, OnPropertiesCommand)
ON_COMMAND_RANGE(ID_TREEDATA_REPORT_SQL, ID_TREEDATA_REPORT_SQL, OnPropertiesCommand)
ON_COMMAND(ID_TREEDATA_COLLECTION_PROPERTIES, OnCollectionProperties)
ON_COMMAND(ID_TREEDATA_ROWS, OnNotSupported)
ON_COMMAND(ID_TREEDATA_ROWS2, OnNotSupported)
ON_UPDATE_COMMAND_UI(ID_TREEDATA_ROWS, OnUpdateRows)
ON_COMMAND(ID_TREEDATA_AS_TABLE, OpenReportAsTable)
ON_COMMAND(ID_TREEDATA_FONT, OnChooseFont)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace
{
constexpr const char* kBusyText = "Interface already in use.";
constexpr const char* kNoConnection = "No connection";
constexpr const char* kLimitHint =
    "Visit Preferences -> Data Viewer tab to change the limit used for this check if desired.";
constexpr int kRowsPerFetch = 200;
constexpr int kTraceProfileRows = 3000;
constexpr int kSQLPaneHeight = 100;
constexpr int kInfo = 1;
constexpr int kError = 0;

using Clock = std::chrono::steady_clock;
unsigned long long MillisecondsSince(Clock::time_point start)
{
    return static_cast<unsigned long long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// The data manager's cached result as the tree fill reads it.
class ManagerSource : public ITreeTableSource
{
public:
    explicit ManagerSource(CODBCDataManager& manager) : m_manager(manager) {}
    int ColumnCount() const override { return static_cast<int>(m_manager.m_vecColumnNames.size()); }
    CString ColumnName(int column) const override { return m_manager.m_vecColumnNames[static_cast<size_t>(column)]; }
    CString ColumnCaption(int column) const override { return m_manager.GetColumnCaption(column, FALSE); }
    bool IsNumericColumn(int column) const override { return m_manager.IsColumnNumeric(column) != FALSE; }
    long RowCount() const override { return m_manager.GetRecordCount(); }
    CString Cell(long row, int column) const override
    {
        CString text;
        m_manager.GetCachedText(column, text, row);
        return text;
    }
    bool IsCanceled() const override { return m_manager.IsCanceled() || m_manager.IsCanceling(); }

private:
    CODBCDataManager& m_manager;
};
} // namespace

CVantrelTreeDataView::CVantrelTreeDataView() = default;
CVantrelTreeDataView::~CVantrelTreeDataView() = default;

CVantrelQueryDefinition* CVantrelTreeDataView::GetDefinition() const
{
    auto* definition = dynamic_cast<CVantrelQueryDefinition*>(GetDocument());
    return definition && definition->IsValid() ? definition : nullptr;
}

BOOL CVantrelTreeDataView::IsBusy() const
{
    const CODBCDataManager* manager = GetDataManager();
    return CVantrelView::IsBusy() || (manager && (manager->IsBusy() || manager->IsRunning() || manager->IsCanceling()));
}

int CVantrelTreeDataView::OnCreate(LPCREATESTRUCT create)
{
    if (CVantrelTreeListView::OnCreate(create) == -1)
        return -1;
    if (auto* context = create ? static_cast<CCreateContext*>(create->lpCreateParams) : nullptr;
        context && !m_pDocument)
        m_pDocument = context->m_pCurrentDoc;
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!definition)
        return -1;
    m_pDataManager.reset(CreateViewDataManager(definition, this));
    if (!m_pDataManager)
        return -1;
    return 0;
}

void CVantrelTreeDataView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    SetViewPointers();
    if (!IsValid())
        return;
    if (!m_bHeaderSubclassed)
        if (CHeaderCtrl* native = GetListCtrl().GetHeaderCtrl())
        {
            m_header.SetRightClick([this](int column, CPoint screen) { OnHeaderRightClick(column, screen); });
            m_bHeaderSubclassed = m_header.SubclassWindow(native->GetSafeHwnd()) != FALSE;
        }
    GetListCtrl().ModifyStyle(LVS_OWNERDATA, 0);
    if (IsBusy())
    {
        ShowMessage(kBusyText, kError);
        VANTREL_LOG(kBusyText, LOG_ERROR, "CVantrelTreeDataView::OnInitialUpdate");
        return;
    }
    CBusyGuard<CVantrelTreeDataView> guard(this, FALSE);
    RebuildTree(true);
}

void CVantrelTreeDataView::OnDestroy()
{
    StopRun();
    if (m_pDataManager && m_pDataManager->IsRunning())
        return CView::OnDestroy();
    CAppPropertySheet::CleanupMap(&m_mapSheets);
    m_pDataManager.reset();
    CView::OnDestroy();
}

bool CVantrelTreeDataView::RunBusy(const char* handler, const std::function<void()>& body)
{
    if (!IsValid())
        return false;
    if (IsBusy())
    {
        ShowMessage(kBusyText, kError);
        VANTREL_LOG(CString(kBusyText) + " (" + handler + ")", LOG_ERROR, "CVantrelTreeDataView::RunBusy");
        return false;
    }
    CBusyGuard<CVantrelTreeDataView> guard(this, FALSE);
    body();
    return true;
}

BOOL CVantrelTreeDataView::StopRun()
{
    CODBCDataManager* manager = GetDataManager();
    if (!IsValid() || !manager || !manager->IsRunning() || manager->IsCanceling())
        return FALSE;
    manager->CancelSQL(TRUE);
    return TRUE;
}

bool CVantrelTreeDataView::CheckLimits(long rows)
{
    if (m_bLargeTreeConfirmed)
        return true;
    const long maxRows = CVantrelPreferences::GetInt("TreeMax", 30000);
    const long warnRows = CVantrelPreferences::GetInt("TreeMax2", 3000);
    CVantrelQueryDefinition* definition = GetDefinition();
    if (rows > maxRows)
    {
        ShowMessage(CString::Formatted("The report contains %ld rows and cannot be processed.  %s", rows, kLimitHint),
                    kError);
        SetStop(StopRun() != FALSE);
        return false;
    }
    const bool traceProfile = definition && definition->m_strSQL.Find("PEXTPROF") >= 0 && rows > kTraceProfileRows;
    if (!traceProfile && rows <= warnRows)
        return true;
    CMainFrameLink* frame = GetMainFrame();
    const int answer =
        frame ? frame->ShowMessageBox(GetSafeHwnd(),
                                      CString::Formatted("The report contains %ld rows and may take several minutes.  "
                                                         "Continue anyway?   %s",
                                                         rows, kLimitHint),
                                      MB_YESNO, "Tree table report is large", kInfo, 0, FALSE)
              : ID_MESSAGE_BAR_NO;
    if (answer != ID_MESSAGE_BAR_YES)
    {
        SetStop(StopRun() != FALSE);
        return false;
    }
    m_bLargeTreeConfirmed = true;
    return true;
}

bool CVantrelTreeDataView::RunStatement()
{
    CODBCDataManager& manager = *GetDataManager();
    CVantrelQueryDefinition* definition = GetDefinition();
    auto* window = dynamic_cast<SQLWindowLink*>(GetParentFrame());
    auto failed = [&](const CString& text)
    {
        if (window && definition && definition->m_iSQLErrorPosition >= 0)
            window->HighlightErrorPosition(definition->m_iSQLErrorPosition, 0);
        ShowMessage(text, kError);
        if (window)
            window->ShowSQLPane(TRUE);
        return false;
    };
    // Every row comes into the cache; the user-interface thread pumps while the worker runs.
    const BOOL fetched = manager.RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, TRUE, kRowsPerFetch);
    if (!IsValid())
        return false;
    if (!manager.HasConnection())
    {
        ShowMessage(CString::Formatted("RebuildTree: %s", kNoConnection), kError);
        return false;
    }
    if (!fetched || manager.IsCanceled())
        return failed(manager.GetCachedRowCount() == 0 && !manager.GetLastErrorText().IsEmpty()
                          ? CString("RebuildTree OpenSQLStatement failed: SQL failed")
                          : CString("RebuildTree: RetrieveAllRecordsIntoCache failed"));
    if (!CheckLimits(manager.GetRecordCount()))
    {
        // A refused tree keeps no rows.
        manager.FreeCacheRows(0, manager.GetRecordCount());
        return false;
    }
    return true;
}

void CVantrelTreeDataView::RebuildTree(bool runSQL)
{
    CODBCDataManager* manager = GetDataManager();
    if (!GetMainFrame() || !IsValid() || !manager)
        return;
    const auto started = Clock::now();
    SetStop(false);
    CListCtrl& list = GetListCtrl();
    list.DeleteAllItems();
    while (list.GetColumnCount() > 0)
        list.DeleteColumn(0);
    m_vecRightAligned.clear();
    m_vecNodes.clear();
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!definition)
    {
        ShowMessage("RebuildTree failed: query definition is NULL", kError);
        return;
    }
    if (auto* window = dynamic_cast<SQLWindowLink*>(GetParentFrame()); window && window->IsSQLPaneShown())
    {
        const CString text = window->GetEditorText();
        if (!text.IsEmpty())
        {
            definition->ResetSQL();
            definition->SetSQL(text);
        }
    }
    manager->SetCanceled(FALSE);
    manager->CancelSQL(FALSE);
    ShowMessage("RebuildTree: Running SQL and fetching data.  Step 1/6", kInfo);
    const int chosen = m_state.chosenCumulativeColumn;
    m_state = TreeTableState();
    m_state.chosenCumulativeColumn = chosen;
    const auto readStart = Clock::now();
    if (runSQL && !RunStatement())
        return;
    if (!IsValid())
        return;
    if (!manager->HasConnection())
    {
        ShowMessage(CString::Formatted("RebuildTree: %s", kNoConnection), kError);
        return;
    }
    if (manager->GetCachedRowCount() != manager->GetRecordCount())
    {
        SetStop(true);
        ShowMessage("Not all data could be retrieved and the tree cannot be displayed.", kError);
        return;
    }
    ShowMessage(CString::Formatted("RebuildTree: Read tree data took %llu ms", MillisecondsSince(readStart)), kInfo);
    ManagerSource source(*manager);
    const bool nameLevel = source.ColumnCount() > 0 && source.ColumnName(0) == "FULLNAME_0";
    ShowMessage(nameLevel ? "RebuildTree: Loading columns for the tree.  Step 2/6"
                          : "Loading columns for the tree.  Step 2/6",
                kInfo);
    const auto filter = [this](int column) -> const CFilterCriteria*
    {
        const auto found = m_mapFilters.find(column);
        return found == m_mapFilters.end() ? nullptr : &found->second;
    };
    const auto fillStart = Clock::now();
    bool filled = false;
    if (nameLevel)
    {
        ShowMessage("RebuildTree: Filling the tree Step 3/6", kInfo);
        filled = FillNameLevelTree(source, *this, m_state, filter);
        if (filled)
        {
            ShowMessage(CString::Formatted("RebuildTree: Fill tree columns took %llu ms", MillisecondsSince(fillStart)),
                        kInfo);
            if (m_state.cumulativeListColumn >= 0 && list.GetItemCount() > 0)
                SetRowCell(0, m_state.cumulativeListColumn,
                           "100% - " + FormatNumberText(CString::Formatted("%lld", m_state.cumulativeTotal), FALSE) +
                               "   ");
        }
    }
    else
        filled = FillLevelNumberTree(source, *this, m_state, filter,
                                     CVantrelPreferences::GetInt("Thousands", PreferenceDefaults::kThousands) != 0);
    if (!filled)
        return;
    FirstExpand();
    OnAutoSizeColumns();
    ShowMessage(CString::Formatted("RebuildTree took %llu ms", MillisecondsSince(started)), kInfo);
}

void CVantrelTreeDataView::FirstExpand()
{
    const auto started = Clock::now();
    if (m_vecNodes.empty())
        return;
    int row = 0;
    Expand(0, false, row);
    SetRowState(0, StateImageOf(m_vecNodes[0]));
    if (g_bGeneratingReports.load() && m_vecNodes.size() > 1)
    {
        // The report set shows the second node's branch too, wherever its row now is.
        const int second = GetListCtrl().GetItemCount() > 1 ? 1 : -1;
        const int node = NodeOfRow(second);
        if (node >= 0 && m_vecNodes[static_cast<size_t>(node)].collapsed)
        {
            int at = second;
            Expand(node, false, at);
            SetRowState(second, StateImageOf(m_vecNodes[static_cast<size_t>(node)]));
        }
    }
    ShowMessage(CString::Formatted("RebuildTree: First expand took %llu ms", MillisecondsSince(started)), kInfo);
}

void CVantrelTreeDataView::OnAutoSizeColumns()
{
    CODBCDataManager* manager = GetDataManager();
    if (!IsValid() || (manager && manager->m_bSizingHeld))
        return;
    CListCtrl& list = GetListCtrl();
    for (int column = 0; column < list.GetColumnCount(); ++column)
        list.SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
}

void CVantrelTreeDataView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject)
{
    auto* definition = dynamic_cast<CVantrelQueryDefinition*>(hintObject);
    if (definition && IsValid() && definition->IsValid())
    {
        RunBusy("OnUpdate",
                [&]
                {
                    CODBCDataManager* manager = GetDataManager();
                    if (!manager)
                        return;
                    manager->m_pDefinition = definition;
                    manager->m_pQueryDefinition = definition;
                    manager->InitializeFieldDefinitions();
                    m_pDocument = definition;
                    RebuildTree(true);
                });
    }
    CView::OnUpdate(sender, hint, hintObject);
}

void CVantrelTreeDataView::OnViewRefresh()
{
    RunBusy("OnViewRefresh", [this] { RebuildTree(true); });
}

void CVantrelTreeDataView::OnViewReconnect()
{
    RunBusy("OnViewReconnect",
            [this]
            {
                CODBCDataManager* manager = GetDataManager();
                if (!manager || !manager->IsValidDataManager() || !GetDefinition() ||
                    (manager->HasConnection() && !manager->m_bInvalidCursor.load()))
                    return;
                manager->Reset();
                manager->ReconnectIfLost();
                RebuildTree(true);
            });
}

LRESULT CVantrelTreeDataView::OnRunSQLThreadFinished(WPARAM, LPARAM)
{
    CODBCDataManager* manager = GetDataManager();
    if (!GetSafeHwnd() || !manager)
        return -1;
    const CString text =
        CString::Formatted("%s - %s SQL finished", manager->GetSystemName().GetString(), "CVantrelTreeDataView");
    ShowMessage(text, kInfo);
    VANTREL_LOG(text, LOG_DEBUG, "CVantrelTreeDataView::OnRunSQLThreadFinished");
    return 0;
}

void CVantrelTreeDataView::SetColumnFilter(int column, const CFilterCriteria& filter)
{
    m_mapFilters[column] = filter;
    RunBusy("OnAddFilter", [this] { RebuildTree(false); });
}

void CVantrelTreeDataView::RemoveColumnFilter(int column)
{
    m_mapFilters.erase(column);
    RunBusy("OnRemoveFilter", [this] { RebuildTree(false); });
}

void CVantrelTreeDataView::GoToRecordPosition(const CString& recordText)
{
    SetRecPosition(TextToLong(recordText) - 1, true);
}

void CVantrelTreeDataView::SetRecPosition(long record, bool)
{
    CListCtrl& list = GetListCtrl();
    if (!IsValid() || record < 0 || record >= list.GetItemCount())
        return;
    const int row = static_cast<int>(record);
    list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.EnsureVisible(row, FALSE);
    m_lRecord = record;
}

void CVantrelTreeDataView::GetViewInfo(CString& bookmark, CString& title) const
{
    bookmark = "type=CVantrelTreeDataView";
    title = "Tree Data View";
}

CVirtualDataManager* CVantrelTreeDataView::GetCloseDataManager(CWnd*& cancelTarget)
{
    cancelTarget = this;
    return GetDataManager();
}

void CVantrelTreeDataView::SetCurrentColumn(int column)
{
    m_nCurrentColumn = column >= 0 && column < GetColumnCount() ? column : -1;
}

void CVantrelTreeDataView::OnAddFilter()
{
    if (m_nCurrentColumn < 0 || (m_state.nameLevel && m_nCurrentColumn == 0))
        return;
    CString field = GetListCtrl().GetColumnHeading(m_nCurrentColumn);
    field.Replace("\n", " ");
    const bool numeric = m_nCurrentColumn < static_cast<int>(m_vecRightAligned.size()) &&
                         m_vecRightAligned[static_cast<size_t>(m_nCurrentColumn)];
    CVantrelColumnFilterDlg dialog(field, numeric ? TRUE : FALSE, this);
    if (const auto found = m_mapFilters.find(m_nCurrentColumn); found != m_mapFilters.end())
    {
        dialog.m_iOperator = found->second.m_iOperator;
        dialog.m_strValue = found->second.m_strValue;
    }
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelTreeDataView::OnAddFilter");
    if (dialog.DoModal() != IDOK)
        return;
    CFilterCriteria filter;
    filter.m_iOperator = dialog.m_iOperator;
    filter.m_strValue = dialog.m_strValue;
    filter.m_strFieldName = field;
    SetColumnFilter(m_nCurrentColumn, filter);
}

void CVantrelTreeDataView::OnRemoveFilter()
{
    if (m_nCurrentColumn >= 0)
        RemoveColumnFilter(m_nCurrentColumn);
}

void CVantrelTreeDataView::OnSetCumulativeColumn()
{
    CODBCDataManager* manager = GetDataManager();
    if (!manager || m_nCurrentColumn < 0 || m_nCurrentColumn >= GetColumnCount() - 1)
        return;
    // The heading is "caption \n(NAME)" in the name-level form, the caption in the other.
    CString heading = GetListCtrl().GetColumnHeading(m_nCurrentColumn);
    const int open = heading.Find("\n(");
    const CString name = open >= 0 ? heading.Mid(open + 2, heading.GetLength() - open - 3) : heading;
    int column = manager->FindColumn(name);
    for (int c = 0; column < 0 && c < static_cast<int>(manager->m_vecColumnNames.size()); ++c)
        if (manager->GetColumnCaption(c, FALSE) == name)
            column = c;
    if (column < 0)
        return;
    m_state.chosenCumulativeColumn = column;
    RunBusy("OnSetCumulativeColumn", [this] { RebuildTree(false); });
}

void CVantrelTreeDataView::OnClearCumulativeColumn()
{
    m_state.chosenCumulativeColumn = TreeTableState::kNoCumulative;
    RunBusy("OnClearCumulativeColumn", [this] { RebuildTree(false); });
}

void CVantrelTreeDataView::OnToggleSQLPane()
{
    if (auto* window = dynamic_cast<SQLWindowLink*>(GetParentFrame()))
        window->ShowSQLPane(!window->IsSQLPaneShown());
}

std::vector<int> CVantrelTreeDataView::GetSelectedRecords() const
{
    std::vector<int> records;
    if (!IsValid())
        return records;
    CListCtrl& list = GetListCtrl();
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED))
        records.push_back(GetRowRecord(row));
    return records;
}

void CVantrelTreeDataView::OnOpenDetailReport(UINT id)
{
    CVantrelQueryDefinition* definition = GetDefinition();
    const std::vector<int> records = GetSelectedRecords();
    if (!definition || records.empty())
        return;
    VANTREL_LOG(CString::Formatted("CVantrelTreeDataView::OnOpenDetailReport - %u", id), LOG_DEBUG,
                "CVantrelTreeDataView::OnOpenDetailReport");
    definition->InstantiateReport(static_cast<int>(id), records, GetDataManager());
}

void CVantrelTreeDataView::OnHeaderRightClick(int column, CPoint screen)
{
    if (!GetDataManager() || !IsValid())
        return;
    SetCurrentColumn(column);
    CMenu menu;
    CMenu* popup = menu.LoadMenu(m_state.nameLevel ? IDR_TREEDATA_NAME_HEADER_MENU : IDR_TREEDATA_HEADER_MENU)
                       ? menu.GetSubMenu(0)
                       : nullptr;
    if (!popup)
        return;
    const bool header = m_nCurrentColumn >= 0;
    const bool filterable = header && (!m_state.nameLevel || m_nCurrentColumn > 0);
    popup->EnableMenuItem(ID_TREEDATA_ADD_FILTER, filterable ? MF_ENABLED : MF_GRAYED);
    popup->EnableMenuItem(ID_TREEDATA_REMOVE_FILTER,
                          header && m_mapFilters.count(m_nCurrentColumn) ? MF_ENABLED : MF_GRAYED);
    popup->EnableMenuItem(ID_TREEDATA_SET_CUMULATIVE, header ? MF_ENABLED : MF_GRAYED);
    popup->EnableMenuItem(ID_TREEDATA_CLEAR_CUMULATIVE, m_state.cumulativeListColumn >= 0 ? MF_ENABLED : MF_GRAYED);
    const UINT command = static_cast<UINT>(
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this));
    if (command != 0 && IsWindow(GetSafeHwnd()))
        SendMessage(WM_COMMAND, command);
}

void CVantrelTreeDataView::OnContextMenu(CWnd*, CPoint point)
{
    // A right click on the headings has the header's menu, not this one.
    if (m_bHeaderSubclassed && point.x != -1)
    {
        CRect headings;
        m_header.GetWindowRect(&headings);
        if (headings.PtInRect(point))
            return;
    }
    if (!GetDataManager() || !IsValid())
        return;
    // Beside the rows the view's window menu shows.
    if (point.x != -1 || point.y != -1)
    {
        CPoint client = point;
        GetListCtrl().ScreenToClient(&client);
        if (GetListCtrl().HitTest(client) < 0)
        {
            ShowWindowMenu(point);
            return;
        }
    }
    if (GetSelectedRow() < 0)
        return;
    CMenu menu;
    CMenu* popup = menu.LoadMenu(IDR_TREEDATA_ROW_MENU) ? menu.GetSubMenu(0) : nullptr;
    if (!popup)
        return;
    auto* window = dynamic_cast<SQLWindowLink*>(GetParentFrame());
    popup->CheckMenuItem(ID_TREEDATA_VIEW_SQL, window && window->IsSQLPaneShown() ? MF_CHECKED : MF_UNCHECKED);
    popup->EnableMenuItem(ID_TREEDATA_VIEW_SQL, window ? MF_ENABLED : MF_GRAYED);
    PrepareRowMenu(*popup);
    if (point.x == -1 && point.y == -1)
        GetCursorPos(&point);
    RunRowMenuCommand(static_cast<UINT>(
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, this)));
}

void CVantrelTreeDataView::OnRowsHovered()
{
    CVantrelQueryDefinition* definition = GetDefinition();
    CMainFrameLink* frame = GetMainFrame();
    if (!definition || !frame || !GetDataManager())
        return;
    const CReportCatalogEntry& entry = definition->m_ReportRecord;
    frame->SetStatusBarText("Kelv" + GetComponentCode(definition->m_iComponentType) + ".mdb QAZKMSQL table " +
                                entry.m_strReportCategory + " " + entry.m_strReportSubType + " " + entry.m_strReportID,
                            0, FALSE);
}

void CVantrelTreeDataView::OnUpdateRecordCount(CCmdUI* ui)
{
    if (!ui || !GetDefinition() || !GetDataManager() || !GetMainFrame())
        return;
    ui->Enable(TRUE);
    ui->SetText(GetRecordCountText().GetString());
}
