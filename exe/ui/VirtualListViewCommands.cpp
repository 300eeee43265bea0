// The list view's command table: the header menu's column commands, selection, copy
// (the window with its caption), export, find, refresh, reconnect and cancel, column
// widths, the context menu and the job commands of the rows.
#include "VirtualListView.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CCmdUI.h"
#include "CMenu.h"
#include "ClipboardFormats.h"
#include "ColumnStatisticsMenu.h"
#include "ListCommandIds.h"
#include "ODBCDataManager.h"
#include <QtWidgets/QApplication>
#include "CMDIChildWnd.h"
#include "VantrelDlg.h"
#include "VantrelPane.h"
#include "Util.h"
#include "KBDocumentLink.h"
#include "KnowledgeBaseLink.h"
#include "MainFrameLink.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "ThousandsOff.h"
#include "SheetIds.h"
#include "UiResourceIds.h"
#include "VantrelClipboard.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <array>
#include <utility>

namespace
{
// The job-action commands by kind, and the live-job sheet's by start page.
constexpr std::array<std::pair<UINT, int>, 8> kJobActions{{{ID_LIST_JOB_ACTION_0, 0},
                                                           {ID_LIST_JOB_ACTION_1, 1},
                                                           {ID_LIST_JOB_ACTION_1_ALT, 1},
                                                           {ID_LIST_JOB_ACTION_2, 2},
                                                           {ID_LIST_JOB_ACTION_3, 3},
                                                           {ID_LIST_JOB_ACTION_4, 4},
                                                           {ID_LIST_JOB_ACTION_5, 5},
                                                           {ID_LIST_JOB_ACTION_6, 6}}};
constexpr std::array<std::pair<UINT, int>, 6> kJobPages{{{ID_LIST_JOB_CALL_STACK, 0},
                                                         {ID_LIST_JOB_CALL_STACK_ALT, 0},
                                                         {ID_LIST_JOB_DETAILS, 1},
                                                         {ID_LIST_JOB_LOCKS, 3},
                                                         {ID_LIST_JOB_OPEN_FILES, 5},
                                                         {ID_LIST_JOB_SQL, 8}}};
} // namespace

CString WithCaptionHeading(const CString& html, const CString& documentStart, CString caption)
{
    const int at = !documentStart.IsEmpty() && html.Left(documentStart.GetLength()) == documentStart
                       ? documentStart.GetLength()
                       : 0;
    ConvertHtmlEntities(caption, true);
    return html.Left(at) + "<h2>" + caption + "</h2>" + html.Mid(at);
}

void CVirtualListView::OnJobCommand(UINT nId)
{
    for (const auto& [command, kind] : kJobActions)
        if (command == nId)
            return ActionHelper(kind);
    for (const auto& [command, page] : kJobPages)
        if (command == nId)
            return ActiveJobPropertiesHelper(page);
    if (RefuseWhenBusy(nId == ID_LIST_END_JOB ? "CVirtualListView::OnEndJob" : "CVirtualListView::OnEndJobImmediate"))
        return;
    CBusyGuard<CVirtualListView> guard(this, FALSE);
    EndSelectedJobs(nId == ID_LIST_END_JOB_IMMEDIATE);
}

void CVirtualListView::OnSortAscending()
{
    if (RefuseWhenBusy("CVirtualListView::OnSortColumnAsc"))
        return;
    CBusyGuard<CVirtualListView> guard(this, FALSE);
    SortByColumn(m_nHeaderItemAtRightClick, TRUE);
}

void CVirtualListView::OnSortDescending()
{
    if (RefuseWhenBusy("CVirtualListView::OnSortColumnDesc"))
        return;
    CBusyGuard<CVirtualListView> guard(this, FALSE);
    SortByColumn(m_nHeaderItemAtRightClick, FALSE);
}

void CVirtualListView::OnHideColumn()
{
    if (!RefuseWhenBusy("CVirtualListView::OnHideColumn"))
        HideColumn(-1);
}

void CVirtualListView::OnUnhideColumns()
{
    if (!RefuseWhenBusy("CVirtualListView::OnUnhideAllColumns"))
        UnhideAllColumns(TRUE);
}

void CVirtualListView::OnAutoResizeColumns()
{
    if (RefuseWhenBusy("CVirtualListView::OnAutoResizeColumns"))
        return;
    if (CVirtualHeaderCtrl* header = GetHeaderCtrl())
        header->ResetHeadings();
    BeginFill();
    EndFill(TRUE);
}

BOOL CVirtualListView::PaneTakesCommand(UINT nPaneCommand)
{
    CVantrelPane* pane = GetFocusedFirstPane(GetMainFrame());
    if (!pane)
        return FALSE;
    pane->SendMessage(WM_COMMAND, nPaneCommand, 0);
    return TRUE;
}

void CVirtualListView::OnSelectAllRows()
{
    if (IsValid() && !IsListBusy() && !PaneTakesCommand(ID_EDIT_SELECT_ALL))
        SelectAll();
}

void CVirtualListView::OnSelectVisible()
{
    if (IsValid() && !IsListBusy() && !PaneTakesCommand(ID_EDIT_SELECT_ALL))
        SelectVisibleRows();
}

void CVirtualListView::OnCopySelection()
{
    if (!RefuseWhenBusy("CVirtualListView::OnEditCopy") && !PaneTakesCommand(ID_EDIT_COPY))
        CopySelection(-1);
}

void CVirtualListView::OnEditPaste()
{
    // The list itself takes no pasted text.
    PaneTakesCommand(ID_EDIT_PASTE);
}

BOOL CVirtualListView::CopyWindow()
{
    CListCtrl& list = GetListCtrl();
    if (!IsValid() || IsListBusy())
    {
        ShowMessage("Copy window failed! - List is busy", 0);
        return FALSE;
    }
    CThousandsOff thousands;
    const CString plain = GetClipboardText(CF_TEXT, FALSE);
    CString html = GetClipboardText(m_copyOptions.m_nHTMLFormat, FALSE);
    if (plain.IsEmpty() && html.IsEmpty())
        return FALSE;
    CString caption;
    if (CWnd* frame = GetParentFrame())
        frame->GetWindowText(caption);
    html = WithCaptionHeading(html, m_copyOptions.m_strDocumentStart, caption);
    return CopyToClipboardAllFormats(list.GetSafeHwnd(), plain, html, CString());
}

void CVirtualListView::OnCopyWindow()
{
    if (!RefuseWhenBusy("CVirtualListView::OnCopyWindow"))
        CopyWindow();
}

void CVirtualListView::OnExportAll()
{
    if (!RefuseWhenBusy("CVirtualListView::OnFileSaveAs"))
        OnDisplayFileExportDialog(FALSE);
}

void CVirtualListView::OnExportSelection()
{
    if (!RefuseWhenBusy("CVirtualListView::OnFileSaveSelectionAs"))
        OnDisplayFileExportDialog(TRUE);
}

void CVirtualListView::OnFindNext()
{
    FindNextInList(TRUE);
}

void CVirtualListView::OnFindPrevious()
{
    FindNextInList(FALSE);
}

void CVirtualListView::OnShowFindPane()
{
    AttachFindPane();
}

void CVirtualListView::OnRefreshList()
{
    if (RefuseWhenBusy("CVirtualListView::OnViewRefresh"))
        return;
    CBusyGuard<CVirtualListView> guard(this, FALSE);
    ViewRefresh();
}

void CVirtualListView::OnViewReconnect()
{
    if (!IsValid() || IsListBusy())
    {
        ReportConnectionInUse("reconnect");
        return;
    }
    CBusyGuard<CVirtualListView> guard(this, FALSE);
    CODBCDataManager* manager = GetOwnerManager();
    if (!manager)
    {
        SetError(kListNoConnection, 0, 0, 0, TRUE, TRUE);
        return;
    }
    if (manager->HasConnection() && !manager->IsConnectionLost())
    {
        SetError(kListReconnectNotAvailable, 0, 0, 0, TRUE, TRUE);
        return;
    }
    manager->Reset();
    manager->ReconnectIfLost(0);
    ViewRefresh();
}

void CVirtualListView::OnCancelQuery()
{
    if (IsValid())
        CancelQuery();
}

void CVirtualListView::OnCloseView()
{
    if (IsValid())
        PrepareClose();
}

void CVirtualListView::OnContextMenu(CWnd*, CPoint point)
{
    if (m_bNoProperties || IsOnHeader(point))
        return;
    HideTips();
    CODBCDataManager* manager = GetOwnerManager();
    const bool fields = manager && manager->m_pDefinition && manager->m_pDefinition->GetFieldDefCount() > 0;
    if (!fields || m_bHeaderRightClicked)
    {
        m_bHeaderRightClicked = FALSE;
        return;
    }
    CMenu menu;
    CMenu* popup = menu.LoadMenu(IDR_LIST_VIEW_CONTEXT_MENU) ? menu.GetSubMenu(0) : nullptr;
    if (!popup)
    {
        VANTREL_LOG("Submenu not found or invalid.", LOG_ERROR, "CVirtualListView::OnContextMenu");
        return;
    }
    if (RefuseWhenBusy("CVirtualListView::OnContextMenu"))
        return;
    ShowRowMenu(*popup, point,
                [this](CMenu& shown)
                {
                    const int selected = static_cast<int>(GetListCtrl().GetSelectedCount());
                    shown.EnableMenuItem(ID_LIST_ROW_PROPERTIES,
                                         selected > 0 && !m_bBlockSelection ? MF_ENABLED : MF_GRAYED);
                    shown.EnableMenuItem(ID_EDIT_COPY, selected > 0 ? MF_ENABLED : MF_GRAYED);
                });
}

void CVirtualListView::OnCopyScreenCommand()
{
    if (!IsValid())
        return;
    CWnd* frame = GetMDIChild();
    OnCopyScreen(frame ? frame->GetSafeHwnd() : nullptr, FALSE, CString());
}

void CVirtualListView::ShowViewMenu(CWnd*, CPoint)
{
    const UINT menuId = GetContextMenuId();
    if (menuId == 0 || !IsValid())
        return;
    CMenu menu;
    CMenu* popup = menu.LoadMenu(menuId) ? menu.GetSubMenu(0) : nullptr;
    if (!popup)
    {
        VANTREL_LOG("Submenu not found or invalid.", LOG_ERROR, "CVirtualListView::ShowViewMenu");
        return;
    }
    CPoint cursor;
    GetCursorPos(&cursor);
    TrackContextMenu(popup, this, cursor.x, cursor.y, FALSE, FALSE);
}

void CVirtualListView::ShowRowMenu(CMenu& popup, CPoint point, const std::function<void(CMenu&)>& prepare)
{
    UINT command = 0;
    {
        CBusyGuard<CVirtualListView> guard(this, FALSE);
        if (prepare)
            prepare(popup);
        CPoint cursor;
        GetCursorPos(&cursor);
        AddSearchMenuItems(&popup, point.x < 0 ? cursor.x : point.x, point.y < 0 ? cursor.y : point.y);
        command = TrackContextMenuCommand(&popup, this, cursor.x, cursor.y, FALSE, FALSE);
    }
    // The command runs once the busy scope has ended, as a posted menu command would.
    if (command && GetSafeHwnd())
        SendMessage(WM_COMMAND, command, 0);
}

void CVirtualListView::OnUpdateValid(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsValid());
}

void CVirtualListView::OnUpdateCopySelection(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsValid() && (GetListCtrl().GetSelectedCount() > 0 || IsBlockInsideList()));
}

void CVirtualListView::OnUpdateExportSelection(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsValid() && (GetListCtrl().GetSelectedCount() > 0 || m_bBlockSelection));
}

void CVirtualListView::OnUpdateFind(CCmdUI* pCmdUI)
{
    pCmdUI->Enable((GetOwnerManager() != nullptr || !GetFindHits().empty()) && !IsListBusy());
}

void CVirtualListView::OnUpdateReconnect(CCmdUI* pCmdUI)
{
    CODBCDataManager* manager = GetOwnerManager();
    pCmdUI->Enable(IsValid() && manager && (!manager->HasConnection() || manager->IsConnectionLost()));
}

void CVirtualListView::OnUpdateCancelQuery(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsValid() && IsListBusy() && !IsCanceling());
}

BOOL CVirtualListView::IsBlockInsideList()
{
    const int columns = GetListCtrl().GetColumnCount();
    const int rows = GetListCtrl().GetItemCount();
    const auto inside = [](int value, int count) { return value >= 0 && value < count; };
    return m_bBlockSelection && inside(m_nBlockFirstColumn, columns) && inside(m_nBlockLastColumn, columns) &&
           inside(m_nBlockFirstRow, rows) && inside(m_nBlockLastRow, rows);
}

void CVirtualListView::OnColumnStatistics()
{
    if (IsValid() && !IsBusy())
        ShowColumnStatisticsMenu(this, m_nCalcMode);
}

void CVirtualListView::OnColumnStatisticsChoice(UINT nId)
{
    if (nId >= ID_COLUMN_STATISTIC_FIRST && nId <= ID_COLUMN_STATISTIC_LAST)
        m_nCalcMode = static_cast<int>(nId - ID_COLUMN_STATISTIC_FIRST);
}

void CVirtualListView::OnSearchMenuCommand(UINT nId)
{
    OnSearchCommand(nId);
}

void CVirtualListView::OnViewRecordQuickView()
{
    if (!RefuseWhenBusy("CVirtualListView::OnViewRecordQuickView"))
        OnProperties();
}

void CVirtualListView::OnUpdateRecordQuickView(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsValid() && GetListCtrl().GetSelectedCount() > 0);
}

void CVirtualListView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CODBCDataManager* manager = GetOwnerManager();
    const bool onRow = GetListCtrl().HitTest(point) >= 0;
    if (onRow && manager && manager->GetRecordCount() > 0 && nFlags == MK_LBUTTON &&
        (GetListCtrl().GetStyle() & LVS_OWNERDATA) && !m_bNoProperties && !IsListBusy())
        DisplayProperties(0, FALSE, CString());
    Default();
}

void CVirtualListView::OnShowFilterDialog()
{
    if (!RefuseWhenBusy("CVirtualListView::OnShowFilterDialog"))
        ShowFilterDialog();
}

void CVirtualListView::OnEditFieldsPage()
{
    if (!IsValid() || IsListBusy())
    {
        ReportConnectionInUse("OnEditFieldsPage");
        return;
    }
    CBusyGuard<CVirtualListView> guard(this, FALSE);
    ShowQueryDefinitionSheet(0);
}

void CVirtualListView::OnCopyBookmark()
{
    if (RefuseWhenBusy("CVirtualListView::OnCopyBookmark") || PaneTakesCommand(ID_COPY_BOOKMARK))
        return;
    CString description;
    CString bookmark = GetBookmark(description);
    if (auto* dialog = dynamic_cast<CVantrelDlg*>(CWnd::FromWidget(QApplication::activeWindow())))
    {
        bookmark = dialog->GetBookmarkText();
        dialog->GetWindowText(description);
    }
    if (bookmark.IsEmpty())
    {
        SetError("No bookmark available for this interface", 0, 0, 0, TRUE, TRUE);
        return;
    }
    if (description.IsEmpty())
        if (CWnd* frame = GetParentFrame(); frame && dynamic_cast<CMDIChildWnd*>(frame))
            frame->GetWindowText(description);
    CUtil util(this);
    util.AddBookmark(this, bookmark, description, CString(), TRUE);
}

void CVirtualListView::OnDisplayFontDialog()
{
    if (!RefuseWhenBusy("CVirtualListView::OnDisplayFontDialog"))
        ChooseListFont();
}

void CVirtualListView::OnDisplayFindDialog()
{
    if (!RefuseWhenBusy("CVirtualListView::OnDisplayFindDialog"))
        ClearSelectionAndFind();
}

void CVirtualListView::OnSaveToKB()
{
    if (RefuseWhenBusy("CVirtualListView::OnSaveToKB"))
        return;
    const KBDocumentOpener opener = GetKBDocumentOpener();
    if (!IsKnowledgeBaseAvailable() || !opener)
        return;
    CKBDocInfo info;
    info.m_iComponentType = 11;
    info.m_strDefaultSystem = CSystemCache::GetDefaultSystem(FALSE);
    if (CWnd* frame = GetParentFrame())
        frame->GetWindowText(info.m_strDescription);
    if (CODBCDataManager* manager = GetOwnerManager(); manager && manager->m_pDefinition)
    {
        CVantrelQueryDefinition& definition = *manager->m_pDefinition;
        info.m_strSystemName = definition.m_strSystemName;
        info.m_strLibrary = definition.GetLibraryName();
        info.m_strCollection = definition.GetCollectionName();
        info.m_strCreatedOnVRM = definition.m_ReportRecord.m_strReportCreatedOnVRM;
        info.m_iComponentType = definition.m_iComponentType;
    }
    // The rows wait on the clipboard for the document's body.
    CopyWindow();
    // Without a main frame to keep it, no document dialog opens.
    if (!GetMainFrame())
        return;
    VANTREL_LOG("CVantrelDlg::DoModeless", LOG_DEBUG, "CVirtualListView::OnSaveToKB");
    opener(this, info, 2);
}

void CVirtualListView::OnUpdateSaveToKB(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsValid() && IsKnowledgeBaseAvailable());
}

void CVirtualListView::OnOpenDetailReport(UINT nId)
{
    if (IsListBusy())
    {
        SetError("Report " + GetReportTitle() + " drill-down failed.  Connection already in use", 0, 0, 0, TRUE, TRUE);
        return;
    }
    CBusyGuard<CVirtualListView> guard(this, FALSE);
    OpenDetailReport(static_cast<int>(nId), "CVirtualListView::OnOpenDetailReport");
}

void CVirtualListView::OnSaveQueryAs()
{
    if (!IsValid() || IsListBusy())
    {
        ReportConnectionInUse("OnFileSaveQueryAs");
        return;
    }
    CBusyGuard<CVirtualListView> guard(this, FALSE);
    OnFileSaveQueryAs();
}

void CVirtualListView::OnUpdateSaveQueryAs(CCmdUI* pCmdUI)
{
    CODBCDataManager* manager = GetOwnerManager();
    pCmdUI->Enable(IsValid() && manager && manager->m_pQueryDefinition);
}

void CVirtualListView::OnUpdateEditFields(CCmdUI* pCmdUI)
{
    CODBCDataManager* manager = GetOwnerManager();
    pCmdUI->Enable(IsValid() && manager && manager->m_pQueryDefinition &&
                   manager->m_pQueryDefinition->m_bIsSelectStatement);
}

void CVirtualListView::OnEditColumn()
{
    if (!RefuseWhenBusy("CVirtualListView::OnEditColumn"))
        ShowColumnDescription();
}

LRESULT CVirtualListView::OnColumnDescriptionChangedMsg(WPARAM wParam, LPARAM)
{
    OnColumnDescriptionChanged(static_cast<int>(wParam));
    return 0;
}

void CVirtualListView::OnRemoveColumnFilter()
{
    if (!RefuseWhenBusy("CVirtualListView::OnRemoveColumnFilter"))
        RemoveColumnFilter();
}

void CVirtualListView::OnClearAllFilters()
{
    if (!RefuseWhenBusy("CVirtualListView::OnClearAllFilters"))
        ClearAllFilters();
}
