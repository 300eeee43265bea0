#include "VirtualListCtrl.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CDC.h"
#include "CDialog.h"
#include "CImageList.h"
#include "Clock.h"
#include "ColumnDialogIds.h"
#include "CopyOptions.h"
#include "ListCommandIds.h"
#include "ListCtrlView.h"
#include "MainFrameLink.h"
#include "NumberReleaseText.h"
#include "ODBCDataManager.h"
#include "RedrawLock.h"
#include "TextHelpers.h"
#include "UiIds.h"
#include "VantrelDlg.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <QtGui/QFontMetrics>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CVirtualListCtrl, COwnerDataListCtrl)

BEGIN_MESSAGE_MAP(CVirtualListCtrl, COwnerDataListCtrl)
ON_MESSAGE(WM_VANTREL_RUN_SQL_FINISHED, OnRunSQLThreadFinished)
ON_MESSAGE(CRedrawLock::kRedrawEndedMessage, OnRedrawEnded)
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_MOUSEWHEEL()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_SETCURSOR()
ON_WM_TIMER()
ON_WM_CONTEXTMENU()
ON_COMMAND(ID_LIST_EXPORT_SELECTION, OnExportSelection)
ON_UPDATE_COMMAND_UI(ID_LIST_EXPORT_SELECTION, OnUpdateNeedsSelection)
ON_COMMAND(ID_LIST_EXPORT_ALL, OnExportAll)
ON_WM_DESTROY()
ON_COMMAND(ID_LIST_HIDE_COLUMN, OnHideColumn)
ON_COMMAND_RANGE(ID_LIST_SEARCH_WEB_CELL, ID_LIST_SEARCH_KB_HEADING, OnSearchMenuCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_LIST_SEARCH_KB_CELL, ID_LIST_SEARCH_KB_HEADING, OnUpdateSearchKnowledgeBase)
ON_COMMAND(ID_LIST_ROW_PROPERTIES, OnRowProperties)
ON_COMMAND(ID_LIST_ROW_PROPERTIES_ALT, OnRowProperties)
ON_COMMAND(ID_LIST_REPORT_PROPERTIES, OnReportProperties)
ON_COMMAND(ID_LIST_REPORT_SQL, OnReportSQL)
ON_COMMAND(ID_LIST_COLUMN_FILTER, ShowFilterDialog)
ON_COMMAND(ID_LIST_EDIT_FIELDS, OnEditFieldsPage)
ON_COMMAND(ID_LIST_CHOOSE_FONT, ChooseListFont)
ON_COMMAND(ID_LIST_CHOOSE_FONT_ALT, ChooseListFont)
ON_COMMAND(ID_LIST_CALL_STACK_PROGRAM, OnViewCallStackPgm)
ON_COMMAND(ID_LIST_CALL_STACK_MODULE, OnViewModule)
ON_COMMAND(ID_LIST_EDIT_COLUMN, ShowColumnDescription)
ON_MESSAGE(WM_VANTREL_COLUMN_DESCRIPTION_CHANGED, OnColumnDescriptionChangedMsg)
ON_COMMAND(ID_LIST_CLEAR_COLUMN_FILTER, RemoveColumnFilter)
ON_COMMAND(ID_LIST_CLEAR_ALL_FILTERS, ClearAllFilters)
ON_COMMAND(ID_LIST_SORT_DESCENDING, OnSortColumnDesc)
ON_COMMAND(ID_LIST_SORT_ASCENDING, OnSortColumnAsc)
ON_COMMAND(ID_LIST_UNHIDE_COLUMNS, OnUnhideColumns)
ON_COMMAND(ID_LIST_FIND_PREVIOUS, OnFindPrevious)
ON_UPDATE_COMMAND_UI(ID_LIST_FIND_PREVIOUS, OnUpdateFind)
ON_COMMAND(ID_LIST_FIND_NEXT, OnFindNext)
ON_UPDATE_COMMAND_UI(ID_LIST_FIND_NEXT, OnUpdateFind)
ON_COMMAND(ID_LIST_FIND, OnClearSelectionAndFind)
ON_COMMAND(ID_EDIT_COPY, OnCopySelection)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateNeedsValidList)
ON_COMMAND(ID_LIST_COPY_ALT, OnCopySelection)
ON_UPDATE_COMMAND_UI(ID_LIST_COPY_ALT, OnUpdateNeedsValidList)
ON_COMMAND(ID_COPY_AS_HTML, OnCopyWindow)
ON_UPDATE_COMMAND_UI(ID_COPY_AS_HTML, OnUpdateNeedsValidList)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnSelectAll)
ON_COMMAND(ID_SELECT_VISIBLE_LINES, OnSelectVisible)
ON_COMMAND(ID_LIST_REFRESH, OnRefreshCommand)
ON_UPDATE_COMMAND_UI(ID_LIST_REFRESH, OnUpdateNeedsValidList)
ON_COMMAND(ID_LIST_VIEW_REFRESH, OnRefreshCommand)
ON_UPDATE_COMMAND_UI(ID_LIST_VIEW_REFRESH, OnUpdateNeedsValidList)
ON_COMMAND(ID_LIST_RECONNECT, OnViewReconnect)
ON_UPDATE_COMMAND_UI(ID_LIST_RECONNECT, OnUpdateReconnect)
ON_COMMAND(ID_LIST_RESET_WIDTHS, ResetColumnWidths)
ON_COMMAND(ID_SHOW_FIND_PANE, OnShowFindPane)
END_MESSAGE_MAP()

namespace
{
constexpr int kResultColumnPadding = 12;

} // namespace

CVirtualListCtrl::~CVirtualListCtrl()
{
    DetachListWindow();
}

BOOL CVirtualListCtrl::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                                const RECT& rect, CWnd* parent, UINT id, void* context)
{
    const BOOL created =
        m_bOwnerData
            ? COwnerDataListCtrl::CreateEx(exStyle, className, windowName, style, rect, parent, id, context)
            : CListCtrl::CreateEx(exStyle, className, windowName, style & ~LVS_OWNERDATA, rect, parent, id, context);
    if (!created)
        return FALSE;
    AttachSelf();
    if (!TakeCreationParent(parent))
    {
        VANTREL_LOG("CVirtualListCtrl::OnCreate failed - the parent is neither a dialog nor a main frame", LOG_ERROR,
                    "CVirtualListCtrl::OnCreate");
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CVirtualListCtrl::TakeCreationParent(CWnd* parent)
{
    CWnd* frame = GetParentFrame();
    const auto* framed = dynamic_cast<IVantrelWindow*>(frame);
    if (framed && framed->IsWindowKind(WindowKind::MDIChildWndEx))
        return SetFramePointers(frame);
    const auto* window = dynamic_cast<IVantrelWindow*>(parent);
    const auto kindIs = [window](WindowKind kind) { return window && window->IsWindowKind(kind); };
    // Pages and wizard pages are dialogs too.
    const bool dialog = dynamic_cast<CDialog*>(parent) || kindIs(WindowKind::Dialog) ||
                        kindIs(WindowKind::PropertyPage) || kindIs(WindowKind::WizardPage);
    const bool mainFrame = dynamic_cast<CMainFrameLink*>(parent) || kindIs(WindowKind::MainFrame);
    if (!dialog && !mainFrame)
        return FALSE;
    if (dialog)
        SetDialog(parent);
    else
        SetFramePointers(parent);
    if (CVirtualHeaderCtrl* header = GetHeaderCtrl())
    {
        header->ModifyStyle(0, HDS_DRAGDROP);
        header->EnableWindow(TRUE);
    }
    ModifyStyle(LVS_NOSORTHEADER, 0);
    return TRUE;
}

void CVirtualListCtrl::PreSubclassWindow()
{
    COwnerDataListCtrl::PreSubclassWindow();
    AttachSelf();
}

void CVirtualListCtrl::AttachSelf()
{
    AttachListWindow(this);
    SetOwnWnd(this);
}

int CVirtualListCtrl::Init(CWnd* pOwner)
{
    if (!GetSafeHwnd())
        return 0;
    m_pOwner = pOwner;
    // A program dialog shown modally gets the reduced context menu.
    if (auto* dialog = dynamic_cast<CVantrelDlg*>(pOwner); dialog && dialog->IsModal())
        m_bInModalDialog = m_bModalDialogShown = TRUE;
    ModifyStyle(LVS_OWNERDATA, LVS_SHOWSELALWAYS);
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    AttachListWindow(this);
    SetOwnWnd(this);
    SetTimer(kTimerListAltKey, kListAltKeyElapse, nullptr);
    return 1;
}

BOOL CVirtualListCtrl::AttachDataManager(CODBCDataManager* pManager, CListCtrl* pWindow, CWnd* pDialog)
{
    if (!pManager)
        return FALSE;
    m_pManager = pManager;
    SetDataManager(pManager);
    if (pWindow)
        AttachListWindow(pWindow);
    CListCtrl* list = GetListWindow();
    if (!list)
        return FALSE;
    m_pOwner = pDialog;
    SetOwnWnd(this);
    if (pManager->m_pDefinition)
        list->ModifyStyle(0, LVS_OWNERDATA);
    else
    {
        list->ModifyStyle(LVS_OWNERDATA, LVS_SHOWSELALWAYS);
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT);
    }
    if (CVantrelPreferences::GetInt("OverrideFont", 0))
        if (CVantrelFont* font = CVantrelPreferences::GetFont())
        {
            list->SetFont(font);
            list->SetTextColor(font->m_clrFont);
        }
    // The run's end (32914) goes to the owner the manager was made for, else to this
    // control; the rows are this list's either way.
    if (!pManager->m_hOwnerWnd || !IsWindow(pManager->m_hOwnerWnd) || pManager->m_hOwnerWnd == GetAppWndHwnd())
        pManager->SetOwner(this);
    pManager->SetListWnd(this);
    ResetCacheHint();
    SetTimer(kTimerListAltKey, kListAltKeyElapse, nullptr);
    if (!pManager->m_pDefinition)
        return TRUE;
    BeginFill();
    return pManager->Initialize(TRUE, TRUE);
}

CODBCDataManager* CVirtualListCtrl::GetOwnerDataManager() const
{
    return m_pManager && m_pManager->IsValidDataManager() ? m_pManager : nullptr;
}

BOOL CVirtualListCtrl::IsOwnerDataBound() const
{
    CListCtrl* list = GetListWindow();
    CODBCDataManager* manager = GetOwnerDataManager();
    return list && manager && manager->m_pDefinition && (list->GetStyle() & LVS_OWNERDATA) ? TRUE : FALSE;
}

CImageList* CVirtualListCtrl::SetOwnedImageList(CImageList* pImages, int nKind)
{
    CImageList* previous = CListCtrl::GetImageList(nKind);
    if (nKind == LVSIL_SMALL)
        CVirtualList::SetImageList(pImages, FALSE);
    return previous == pImages ? nullptr : previous;
}

void CVirtualListCtrl::AutoSizeColumns(BOOL bUseHeader, BOOL)
{
    for (int column = 0; column < CListCtrl::GetColumnCount(); ++column)
        SetColumnWidth(column, bUseHeader ? LVSCW_AUTOSIZE_USEHEADER : LVSCW_AUTOSIZE);
}

void CVirtualListCtrl::Refresh()
{
    if (!IsValid())
        return;
    if (IsBusy())
    {
        const CString text = CString("Interface already in use.") + "CVirtualListCtrl::OnViewRefresh";
        ShowMessage(text, 0);
        VANTREL_LOG(text, LOG_ERROR, "CVirtualListCtrl::OnViewRefresh");
        return;
    }
    ViewRefresh();
}

void CVirtualListCtrl::ViewRefresh()
{
    CODBCDataManager* manager = GetOwnerDataManager();
    CListCtrl* list = GetListWindow();
    if (!list)
        return;
    BeginFill();
    if (!manager)
    {
        COwnerDataListCtrl::Refresh();
        EndFill(TRUE);
        return;
    }
    ResetCacheHint();
    manager->m_bHandlesRecreated.exchange(false);
    // The run ends in 32914, which sets the new count and ends the fill.
    if (!manager->Requery() || manager->m_bCancelRequested.load())
        EndFill(TRUE);
    list->SetItemState(-1, 0, LVIS_SELECTED);
}

BOOL CVirtualListCtrl::DestroyWindow()
{
    // A running query is cancelled first; the window stays until it has ended.
    if (CODBCDataManager* manager = GetOwnerDataManager(); manager && manager->IsRunning())
    {
        if (!manager->IsCanceling())
            manager->CancelSQL(TRUE);
        return FALSE;
    }
    return COwnerDataListCtrl::DestroyWindow();
}

void CVirtualListCtrl::OnDestroy()
{
    SaveSortStateAndDetach();
    // The sheets of its rows and the utility object go with the list.
    Cleanup();
    Default();
}

BOOL CVirtualListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_NOTIFY && lParam)
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->code == NM_CUSTOMDRAW)
        {
            auto* draw = reinterpret_cast<NMCUSTOMDRAW*>(lParam);
            // Lists of own rows paint their rows only.
            if (draw->dwDrawStage == CDDS_POSTPAINT && IsOwnerDataBound())
                PaintStatusMessage(CDC::FromHandle(draw->hdc));
            if (result)
                *result = draw->dwDrawStage == CDDS_PREPAINT ? CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT;
            return TRUE;
        }
        if (OnNotifyOwnerData(header, result))
            return TRUE;
        if (header->code == LVN_COLUMNCLICK)
        {
            if (result)
                *result = 0;
            OnHeaderClicked(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem, TRUE);
            return TRUE;
        }
    }
    return COwnerDataListCtrl::OnChildNotify(message, wParam, lParam, result);
}

LRESULT CVirtualListCtrl::OnRedrawEnded(WPARAM, LPARAM)
{
    if (!IsValid())
        return -1;
    EndFill(TRUE);
    return 0;
}

LRESULT CVirtualListCtrl::OnRunSQLThreadFinished(WPARAM, LPARAM)
{
    CODBCDataManager* manager = GetOwnerDataManager();
    CListCtrl* list = GetListWindow();
    if (!manager || !list)
        return -1;
    const bool ownerData = IsOwnerDataBound() != FALSE;
    const auto syncCount = [manager, list, ownerData]
    {
        const int count = static_cast<int>(manager->GetListItemCount());
        if (ownerData && list->GetItemCount() != count)
            list->SetItemCountEx(count, LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
    };
    syncCount();
    const int top = CVirtualList::GetTopIndex();
    const int bottom = CVirtualList::GetLastVisibleIndex();
    if (ownerData && !manager->m_bResorting)
        InsertResultColumns(*manager, *list);
    ResetCacheHint();
    if (ownerData)
        manager->PrepareCache(top, bottom + 1, FALSE, FALSE, FALSE);
    syncCount();
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_VANTREL_LIST_ROW_COUNT, 0, list->GetItemCount());
    manager->m_bRunning.exchange(false);
    if (manager->IsCanceled() || manager->GetCachedRowCount() == 0)
        Invalidate(TRUE);
    const ULONGLONG start = GetFillStartTick();
    const int ms = start ? static_cast<int>(GetTickCount64() - start) : 0;
    CString text;
    text.Format("%s - %s SQL finished in %d ms", manager->GetSystemName().GetString(), "CVirtualListCtrl", ms);
    if (CMainFrameLink* frame = GetMainFrame())
        frame->SetError(text, 1, 0, 0, FALSE, FALSE);
    else
        ShowMessage(text, 1);
    VANTREL_LOG(text, LOG_DEBUG, "CVirtualListCtrl::OnRunSQLThreadFinished");
    EndFill(TRUE);
    MarkFillStart();
    return 0;
}

CString CVirtualListCtrl::CopyRows(const CCopyOptions& options, bool withHeadings)
{
    CListCtrl* list = GetListWindow();
    if (!list || IsListBusy())
        return CString();
    // Every row is in the cache before the cells are read.
    if (CODBCDataManager* bound = GetOwnerDataManager(); bound && IsOwnerDataBound() && list->GetItemCount() > 0)
        bound->PrepareCache(0, list->GetItemCount(), FALSE, FALSE, TRUE);
    return CopyAllRowsWith(options, withHeadings);
}

void InsertResultColumns(CODBCDataManager& manager, CListCtrl& list)
{
    if (manager.InsertListColumns(&list))
        return;
    // A definition without field definitions: the result's own columns, as wide as
    // their names.
    if (list.GetColumnCount() == static_cast<int>(manager.m_vecColumnNames.size()))
        return;
    while (list.GetColumnCount() > 0)
        list.DeleteColumn(0);
    const QWidget* widget = list.GetWidget();
    const QFontMetrics metrics(widget ? widget->font() : QFont());
    for (const CString& name : manager.m_vecColumnNames)
        list.InsertColumn(list.GetColumnCount(), name.ToUtf8().constData(), LVCFMT_LEFT,
                          metrics.horizontalAdvance(name.Q()) + kResultColumnPadding);
}

int GetFirstSelectedItem(CListCtrl* pList)
{
    return pList && pList->GetSafeHwnd() ? pList->GetNextItem(-1, LVNI_SELECTED) : -1;
}

int GetLastSelectedItem(CListCtrl* pList)
{
    int last = -1;
    for (int row = GetFirstSelectedItem(pList); row >= 0; row = pList->GetNextItem(row, LVNI_SELECTED))
        last = row;
    return last;
}

void ReadSelectedRowCells(CListCtrl& list, int columns, std::initializer_list<CString*> results)
{
    const int row = list.GetNextItem(-1, LVNI_SELECTED);
    int column = 0;
    for (CString* result : results)
    {
        *result = column < columns ? GetListCellText(&list, row, column).Trim() : CString();
        ++column;
    }
}

CString GetListCellText(CListCtrl* pList, int nRow, int nColumn)
{
    if (!pList || !pList->GetSafeHwnd() || nRow < 0 || nRow >= pList->GetItemCount())
        return CString();
    CString text;
    auto* control = dynamic_cast<CVirtualListCtrl*>(pList);
    CODBCDataManager* manager = control ? control->GetOwnerDataManager() : nullptr;
    if (!manager)
        text = pList->GetItemText(nRow, nColumn);
    else if (manager->IsRunning())
        return CString();
    else
        manager->GetCellText(nColumn, text, nRow);
    // Only whole numbers take separators: a text that merely starts with digits stays.
    if (CVirtualList::s_bThousands && nColumn != 0 && IsNumericText(text))
        text = FormatNumberText(text, TRUE);
    return text;
}
