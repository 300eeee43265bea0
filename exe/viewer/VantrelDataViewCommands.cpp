// The report table's own commands: the record sheets of the selected row, paging, the
// default drill-down of a double click, the job-summary filter mode, synchronisation with
// the frame's compared tables, automatic refresh and the report's shortcut file.
#include "VantrelDataView.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CCmdUI.h"
#include "CFileDialogEx.h"
#include "CMenu.h"
#include "FrameSettings.h"
#include "ListCommandIds.h"
#include "LocalFileHelpers.h"
#include "MainFrm.h"
#include "ODBCDataManager.h"
#include "VantrelClipboard.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "ViewerCommandIds.h"
#include "WindowRouting.h"

namespace
{
// The reports a record-sheet command is for.
enum class SheetFor
{
    AnyReport,
    JobWaitReport,
    SystemCollectionReport,
    JobWaitOrSystemReport,
};

struct RecordSheetRow
{
    UINT id;
    const char* handler;
    SheetFor only;
    // On a summary report (category SUM, not a rankings one) the page and title are these...
    int summaryPage;
    const char* summaryTitle;
    // ...otherwise these.
    int page;
    const char* title;
    BOOL holder;
};

constexpr int kCallStackPage = 1;

const RecordSheetRow kRecordSheets[] = {
    {ID_DATAVIEW_QUICK_VIEW, "OnQuickViewProperties", SheetFor::AnyReport, 0, "", 0, "", FALSE},
    {ID_DATAVIEW_WAITS, "OnWaitsProperties", SheetFor::JobWaitOrSystemReport, 3233, "", 1, "", FALSE},
    {ID_DATAVIEW_WAIT_TOTALS, "OnWaitTotalsProperties", SheetFor::AnyReport, 0, "Wait bucket totals", 0,
     "Wait bucket totals", FALSE},
    {ID_DATAVIEW_OBJECTS_WAITED, "OnObjWaitedProperties", SheetFor::JobWaitReport, 3230, "", 4, "", FALSE},
    {ID_DATAVIEW_HOLDERS, "OnHoldersProperties", SheetFor::AnyReport, 3232, "", 3232, "", FALSE},
    {ID_DATAVIEW_BAD_WAITS, "OnBadWaitsProperties", SheetFor::AnyReport, 0, "Bad current waits", 0,
     "Bad current waits", FALSE},
    {ID_DATAVIEW_SITUATIONS, "OnSituationsProperties", SheetFor::AnyReport, 0, "Situations", 0, "Situations", FALSE},
    {ID_DATAVIEW_DISK_UNITS, "OnDiskUnitsProperties", SheetFor::AnyReport, 4534, "", 4534, "", FALSE},
    {ID_DATAVIEW_PHYSICAL_IO, "OnPDIOProperties", SheetFor::AnyReport, 0, "Physical disk I/Os", 0,
     "Physical disk I/Os", FALSE},
    {ID_DATAVIEW_LOGICAL_DB, "OnLDIOProperties", SheetFor::AnyReport, 0, "Logical DB", 0, "Logical DB", FALSE},
    {ID_DATAVIEW_IFS, "OnIFSProperties", SheetFor::AnyReport, 0, "IFS", 0, "IFS", FALSE},
    {ID_DATAVIEW_CLIENT, "OnClientProperties", SheetFor::JobWaitReport, 0, "SQL statistics", 0, "SQL/Client", FALSE},
    {ID_DATAVIEW_OTHER, "OnOtherProperties", SheetFor::AnyReport, 0, "Other statistics", 0, "Other statistics", FALSE},
    {ID_DATAVIEW_SQL_PROPERTIES, "OnSQLProperties", SheetFor::AnyReport, 844, "", 844, "", FALSE},
    {ID_DATAVIEW_COLUMN_PROPERTIES, "OnColumnProperties", SheetFor::AnyReport, 4657, "", 4657, "", FALSE},
    {ID_DATAVIEW_CALL_STACK, "OnDisplayCallStack", SheetFor::AnyReport, kCallStackPage, "", kCallStackPage, "", FALSE},
    {ID_DATAVIEW_CALL_STACK_ALT, "OnDisplayCallStack", SheetFor::AnyReport, kCallStackPage, "", kCallStackPage, "",
     FALSE},
    {ID_DATAVIEW_HOLDER_CALL_STACK, "OnDisplayHolderCallStack", SheetFor::AnyReport, kCallStackPage, "",
     kCallStackPage, "", TRUE},
};

bool IsJobWaitReport(const CVantrelQueryDefinition& definition)
{
    return definition.IsVorskerComponent();
}

bool IsSystemCollectionReport(const CVantrelQueryDefinition& definition)
{
    return definition.IsZyvanthComponent();
}

// A drill-down or component report id, which the row menu's report entries open.
bool IsReportMenuId(UINT id)
{
    return (id >= ID_DATAVIEW_FIRST_COMPONENT_REPORT && id <= 4999) || (id >= 6000 && id <= 6249) ||
           (id >= ID_DRILL_DOWN_FIRST && id <= ID_DRILL_DOWN_LAST);
}
} // namespace

void CVantrelDataView::OnRecordSheetCommand(UINT id)
{
    const RecordSheetRow* row = nullptr;
    for (const RecordSheetRow& candidate : kRecordSheets)
        if (candidate.id == id)
            row = &candidate;
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!row || !IsValid() || !definition ||
        RefuseWhenBusy((CString("CVantrelDataView::") + row->handler).ToStdString().c_str()))
        return;
    const bool jobWait = IsJobWaitReport(*definition);
    const bool system = IsSystemCollectionReport(*definition);
    switch (row->only)
    {
    case SheetFor::JobWaitReport:
        if (!jobWait)
            return;
        break;
    case SheetFor::SystemCollectionReport:
        if (!system)
            return;
        break;
    case SheetFor::JobWaitOrSystemReport:
        if (!jobWait && !system)
            return;
        break;
    case SheetFor::AnyReport:
        break;
    }
    const bool summary = definition->m_strReportCategory == "SUM" && definition->m_strReportRankings != "1";
    int page = summary ? row->summaryPage : row->page;
    CString title = summary ? row->summaryTitle : row->title;
    // The system collections' waits open at their detail page, their totals by title only
    // on a summary.
    if (system && id == ID_DATAVIEW_WAITS)
        page = 1;
    if (system && id == ID_DATAVIEW_WAIT_TOTALS && !summary)
        page = 2, title.Empty();
    CBusyGuard<CVirtualListView> guard(this, FALSE);
    DisplayProperties(page, row->holder, title);
}

void CVantrelDataView::OnPageCommand(UINT id)
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDataView::OnPageCommand"))
        return;
    CBusyGuard<CVirtualListView> guard(this, FALSE);
    if (id == ID_DATAVIEW_FIRST_PAGE)
        GoFirstPage();
    else if (id == ID_DATAVIEW_PREVIOUS_PAGE)
        GoPreviousPage();
    else if (id == ID_DATAVIEW_NEXT_PAGE)
        GoNextPage();
    else
        GoLastPage();
    if (m_pManager)
        SetRecPosition(static_cast<long>(m_pManager->m_lCurrentRow), false);
}

void CVantrelDataView::OnUpdatePageCommand(CCmdUI* ui)
{
    ui->Enable(TRUE);
}

BOOL CVantrelDataView::PrepareRowMenu(CMenu& menu)
{
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!definition || !m_pManager)
        return FALSE;
    std::vector<int> rows;
    GetSelectedRows(rows);
    std::vector<int> first;
    if (!rows.empty())
    {
        first.push_back(rows.front());
        m_pManager->SetPosition(rows.front());
    }
    return definition->PrepareContextMenu(menu.GetSafeHmenu(), GetListCtrl().GetSafeHwnd(), 0, m_pManager.get(),
                                          &first, false) != 0;
}

UINT CVantrelDataView::DefaultRowMenuCommand(CMenu& menu)
{
    CMenu* level = &menu;
    // A first item that opens a submenu stands for that submenu's first item.
    while (level && level->GetMenuItemCount() > 0)
    {
        const UINT id = level->GetMenuItemID(0);
        if (id != static_cast<UINT>(-1))
            return id;
        level = level->GetSubMenu(0);
    }
    return 0;
}

void CVantrelDataView::OnLButtonDblClk(UINT flags, CPoint point)
{
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!definition || !m_pManager || !(GetListCtrl().GetStyle() & LVS_OWNERDATA) ||
        GetListCtrl().HitTest(point) < 0)
    {
        CVirtualListView::OnLButtonDblClk(flags, point);
        return;
    }
    if (!IsValid() || RefuseWhenBusy("CVantrelDataView::OnLButtonDblClk"))
        return;
    UINT command = 0;
    {
        CBusyGuard<CVirtualListView> guard(this, FALSE);
        CMenu menu;
        CMenu* popup = menu.LoadMenu(CVantrelQueryDefinition::kContextMenuResourceID) ? menu.GetSubMenu(0) : nullptr;
        if (!popup || !PrepareRowMenu(*popup))
        {
            CVirtualListView::OnLButtonDblClk(flags, point);
            return;
        }
        if (FrameSettings().bDblClkStack && definition->IsCallStackAvailable())
        {
            DisplayProperties(kCallStackPage, FALSE, CString());
            return;
        }
        command = DefaultRowMenuCommand(*popup);
    }
    // The report opens outside the busy scope: it asks the table for its rows itself.
    if (IsReportMenuId(command))
        OnReportMenuCommand(command);
    else
        CVirtualListView::OnLButtonDblClk(flags, point);
}

void CVantrelDataView::SetJobFilterMode(int mode)
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDataView::SetJobFilterMode"))
        return;
    CBusyGuard<CVirtualListView> guard(this, FALSE);
    m_iJobFilterMode = mode;
    CVantrelPreferences::SetInt("CreateJobSumFilterMode", mode, TRUE);
    if (CVantrelQueryDefinition* definition = GetDefinition())
        definition->m_iJobSumFilterMode = mode;
}

void CVantrelDataView::OnJobFilterCommand(UINT id)
{
    SetJobFilterMode(id == ID_DATAVIEW_JOB_FILTER_ALL ? 0 : id == ID_DATAVIEW_JOB_FILTER_SELECTED ? 1 : 2);
}

void CVantrelDataView::OnUpdateJobFilterCommand(CCmdUI* ui)
{
    const int mode = ui->m_nID == ID_DATAVIEW_JOB_FILTER_ALL ? 0 : ui->m_nID == ID_DATAVIEW_JOB_FILTER_SELECTED ? 1 : 2;
    ui->Enable(TRUE);
    ui->SetCheck(m_iJobFilterMode == mode ? 1 : 0);
}

std::vector<CVantrelDataView*> CVantrelDataView::OtherComparedTables()
{
    std::vector<CVantrelDataView*> tables;
    auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame());
    if (!frame)
        return tables;
    std::vector<CVantrelMDIChildWndEx*> children;
    frame->GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
    {
        auto* window = dynamic_cast<CVantrelSQLChildWnd*>(child);
        CVantrelDataView* other = window ? window->GetDataView() : nullptr;
        if (other && other != this && other->m_bCompared)
            tables.push_back(other);
    }
    return tables;
}

void CVantrelDataView::OnSyncCommand(UINT id)
{
    if (!IsValid() || IsListBusy())
        return;
    const bool viewer = GetDataViewerFrame() != nullptr;
    m_bSyncing = true;
    if (id == ID_DATAVIEW_SYNC_SCROLL)
    {
        m_bSyncScroll = !m_bSyncScroll;
        // Turned off, only this table stops following.
        if (m_bSyncScroll && viewer)
            for (CVantrelDataView* other : OtherComparedTables())
                other->m_bSyncScroll = true;
    }
    else
    {
        bool& flag = id == ID_DATAVIEW_SYNC_Y1 ? m_bSyncY1 : m_bSyncY2;
        flag = !flag;
        if (viewer)
            for (CVantrelDataView* other : OtherComparedTables())
                other->SetSyncYAxis(flag, id == ID_DATAVIEW_SYNC_Y2);
    }
    m_bSyncing = false;
}

void CVantrelDataView::OnUpdateSyncCommand(CCmdUI* ui)
{
    const bool valid = IsValid() != FALSE;
    if (ui->m_nID == ID_DATAVIEW_SYNC_Y2)
    {
        ui->Enable(valid && m_bCompared);
        ui->SetCheck(valid && m_bSyncY2 ? 1 : 0);
        return;
    }
    ui->Enable(m_bCompared);
    ui->SetCheck((ui->m_nID == ID_DATAVIEW_SYNC_SCROLL ? m_bSyncScroll : m_bSyncY1) ? 1 : 0);
}

void CVantrelDataView::OnViewAutoRefresh()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDataView::OnViewAutoRefresh"))
        return;
    CVantrelDataViewerFrm* frame = GetDataViewerFrame();
    if (!frame)
        return;
    frame->ToggleRefreshRealTimeData();
    if (frame->IsRefreshRealTimeData())
        SetTimer(kAutoRefreshTimer, static_cast<UINT>(frame->GetRefreshInterval()), nullptr);
    else
        KillTimer(kAutoRefreshTimer);
}

void CVantrelDataView::OnCreateShortcut()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDataView::OnCreateShortcut"))
        return;
    CString caption;
    if (CWnd* child = GetParentFrame())
        child->GetWindowText(caption);
    CFileDialogEx dialog(FALSE, ".zkm", CVantrelDataViewerFrm::ShortcutFileName(caption).GetString(),
                         OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Vantrel shortcuts (.zkm)|*.zkm|", this);
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelDataView::OnCreateShortcut");
    if (dialog.DoModal() != IDOK)
        return;
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!definition)
        return;
    const CString path = dialog.GetPathName();
    CString text = definition->DumpViewInfo();
    // Written in text mode: each line ends in CR LF once.
    text.Replace("\r\n", "\n");
    if (!WriteTextFile(path, text))
        ReportFileError("An error occurred while accessing " + path + ".");
}

void CVantrelDataView::OnSaveViewerShortcut()
{
    if (CVantrelDataViewerFrm* frame = GetDataViewerFrame())
        frame->SaveShortcutFile();
}

void CVantrelDataView::OnNotImplemented()
{
    MsgBox(this, "This function not yet implemented.", MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
}

void CVantrelDataView::OnToggleDataPane()
{
    if (CVantrelDataViewerFrm* frame = GetDataViewerFrame())
        frame->OnViewDATA();
}

void CVantrelDataView::OnUpdateToggleDataPane(CCmdUI* ui)
{
    CVantrelDataViewerFrm* frame = GetDataViewerFrame();
    if (frame)
        frame->OnUpdateViewDATA(ui);
    else
        ui->Enable(FALSE);
}

LRESULT CVantrelDataView::OnCancelRunningSQL(WPARAM, LPARAM)
{
    if (!m_pManager)
        return 1;
    if (!m_pManager->IsCanceling())
        m_pManager->CancelSQL(TRUE);
    return 0;
}
