// The owner-data side of the list logic: the bound manager, cancel and system, the
// header, the owner-data notifications, the visible range, refresh, rebuild and paging.
#include "VirtualList.h"

#include "AppPropertySheet.h"

#include "AppLog.h"
#include "CListCtrl.h"
#include "Clock.h"
#include "FindPaneLink.h"
#include "GraphViewLinks.h"
#include "ListCtrlView.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "PreferenceDefaults.h"
#include "ThreadHelpers.h"
#include "UiIds.h"
#include "Util.h"
#include "VantrelEditColumnDlg.h"
#include "VantrelFilterDlg.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace
{
// Rows the owner-data list keeps above its top row in a cache hint it compares.
constexpr int kCoreHintRowsAbove = 4;
constexpr int kCoreDefaultBottomRows = 60;

ListCtrlView* CoreTable(CListCtrl* list)
{
    return list ? dynamic_cast<ListCtrlView*>(list->GetWidget()) : nullptr;
}
} // namespace

void CVirtualList::SetDataManager(IDataManagerLink* pManager)
{
    m_pDataManager = pManager;
    m_pOwnerManager = dynamic_cast<CODBCDataManager*>(pManager);
    m_cellTextRow = CRowCacheHint();
    m_cellsChecked = CellsChecked();
}

CODBCDataManager* CVirtualList::GetOwnerManager() const
{
    CODBCDataManager* manager = m_pOwnerManager;
    if (!manager || manager->m_dwSignature != CVirtualDataManager::kSignature || !manager->m_pDefinition ||
        manager->m_pDefinition->m_dwSignature != CVirtualDataDefinition::kSignature)
        return nullptr;
    return manager;
}

CUtil* CVirtualList::GetUtil(const CString& strSystem, int nComponentType)
{
    const CString system = strSystem.IsEmpty() ? m_strSystemName : strSystem;
    if (m_pUtil)
    {
        m_pUtil->SetSystem(system);
        if (nComponentType >= 0)
            m_pUtil->m_iComponentType = nComponentType;
        return m_pUtil.get();
    }
    if (m_bDestroying || m_bListDestroying || m_dwSignature != kSignature)
        return nullptr;
    m_pUtil = std::make_unique<CUtil>(system, std::max(nComponentType, 0), dynamic_cast<IVantrelWindow*>(this));
    return m_pUtil.get();
}

BOOL CVirtualList::CancelQuery()
{
    if (!m_bNoUtility && m_pUtil && m_pUtil->IsSQLRunning() && !m_pUtil->IsSQLCanceling())
        return m_pUtil->CancelSQL();
    CODBCDataManager* manager = GetOwnerManager();
    if (!manager || !manager->IsRunning() || manager->IsCanceling())
        return FALSE;
    manager->CancelSQL(TRUE);
    return TRUE;
}

BOOL CVirtualList::IsCanceled() const
{
    if (CODBCDataManager* manager = GetOwnerManager())
        return manager->m_bCancelRequested.load();
    return !m_bNoUtility && CUtil::IsSQLCanceled(m_pUtil.get());
}

BOOL CVirtualList::IsCanceling() const
{
    if (CODBCDataManager* manager = GetOwnerManager())
        return manager->IsCanceling();
    return !m_bNoUtility && CUtil::IsSQLCanceling(m_pUtil.get());
}

void CVirtualList::SetSystem(const CString& strSystem)
{
    if (!IsValid() || IsBusy())
        return;
    if (CODBCDataManager* manager = GetOwnerManager();
        manager && !manager->GetSystemName().IsEmpty() && manager->GetSystemName() != strSystem)
    {
        manager->Reset();
        manager->SetSystem(strSystem);
        manager->m_pDefinition->m_strSystemName = strSystem;
    }
    if (m_pUtil)
        m_pUtil->SetSystem(strSystem);
    m_strSystemName = strSystem;
}

CString CVirtualList::GetConnectionStatusText()
{
    if (!IsValid() || IsBusy())
        return CString();
    CODBCDataManager* manager = GetOwnerManager();
    return manager ? manager->GetConnectionStatusText() : CString();
}

CVirtualHeaderCtrl* CVirtualList::GetHeaderCtrl()
{
    if (!IsValid())
        return nullptr;
    if (!m_bHeaderSubclassed || !m_header.GetSafeHwnd())
    {
        CHeaderCtrl* native = GetListWindow()->GetHeaderCtrl();
        if (native == &m_header)
            return &m_header;
        m_header.SetOwnerList(this);
        m_bHeaderSubclassed = native && m_header.SubclassWindow(native->GetSafeHwnd());
        if (!m_bHeaderSubclassed)
            return nullptr;
    }
    return &m_header;
}

BOOL CVirtualList::OnNotifyOwnerData(NMHDR* pHeader, LRESULT* pResult)
{
    if (!pHeader || !m_bColumnsSized)
        return FALSE;
    const UINT code = pHeader->code;
    if (code != LVN_GETDISPINFO && code != LVN_ODCACHEHINT && code != LVN_ODFINDITEM)
        return FALSE;
    CODBCDataManager* manager = GetOwnerManager();
    CListCtrl* list = GetListWindow();
    // The cache is the worker's while a run, a load or a fetch goes on.
    if (!manager || !list || !(list->GetStyle() & LVS_OWNERDATA) || manager->IsRunning() ||
        manager->m_bFetching.load() || manager->m_bFilling.load() || IsLoading())
        return FALSE;
    if (pResult)
        *pResult = 0;
    if (code == LVN_GETDISPINFO)
    {
        LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pHeader)->item;
        if (item.iSubItem >= GetFirstVisibleColumn() && item.iSubItem <= GetLastVisibleColumn())
            manager->FillDispInfo(&item);
        return TRUE;
    }
    if (code == LVN_ODCACHEHINT)
    {
        const auto* hint = reinterpret_cast<const NMLVCACHEHINT*>(pHeader);
        // The cells of the paint that follows are answered on what was found here.
        auto checked = [&]
        {
            int firstColumn = 0;
            int lastColumn = 0;
            GetVisibleColumnRange(firstColumn, lastColumn);
            m_cellsChecked = CellsChecked{manager, firstColumn, lastColumn, hint->iFrom, hint->iTo};
        };
        if (hint->iFrom == m_nHintFirst && hint->iTo == m_nHintLast)
        {
            checked();
            return TRUE;
        }
        const bool backward = hint->iFrom < m_nHintFirst;
        m_bScrollUp = backward;
        m_nHintFirst = hint->iFrom;
        m_nHintLast = hint->iTo;
        const long first = std::max(0, hint->iFrom - kCoreHintRowsAbove);
        const long last = hint->iTo + 1;
        if (m_pLinkedGraphView)
        {
            // The graph that follows the list gets at least a page in the scrolling direction.
            long from = first;
            long to = last;
            const long page = manager->m_lRowsPerPage;
            if (page > 0 && to - from < page)
            {
                if (backward)
                    from = std::max(0L, to - page);
                else
                    to = from + page;
            }
            m_pLinkedGraphView->OnListRowsHinted(from, to, backward);
        }
        manager->PrepareCache(first, last, FALSE, backward, FALSE);
        if (IFindPane* pane = GetFrameFindPane(GetMainFrame(), FALSE))
            pane->FillHitsFromAllData(static_cast<int>(first), static_cast<int>(last));
        if (!manager->IsRunning() && !manager->m_bFetching.load() && !manager->m_bFilling.load())
            checked();
        return TRUE;
    }
    // Finds of the list window are answered with the first row; the cache is not searched.
    return TRUE;
}

int CVirtualList::GetTopRow()
{
    CListCtrl* list = GetListWindow();
    if (!list)
        return 0;
    const int top = list->GetTopIndex();
    m_nTopRow = top < 0 || top >= std::max(1, list->GetItemCount()) ? 0 : top;
    return m_nTopRow;
}

int CVirtualList::GetBottomRow()
{
    CListCtrl* list = GetListWindow();
    if (!list)
        return kCoreDefaultBottomRows;
    const int top = GetTopRow();
    if (m_nBottomRow < 0)
        m_nBottomRow = top + kCoreDefaultBottomRows;
    CRect first;
    CHeaderCtrl* header = list->GetHeaderCtrl();
    if (list->GetItemCount() == 0 || !list->GetItemRect(top, &first, 0) || first.IsRectEmpty() || !header)
        return m_nBottomRow;
    if (first.Height() > 0)
        m_nRowHeight = first.Height();
    CRect window;
    CRect heading;
    list->GetClientRect(&window);
    header->GetClientRect(&heading);
    m_nListHeight = window.Height() - (header->IsWindowVisible() ? heading.Height() : 0);
    if (m_nRowHeight >= 1 && m_nRowHeight <= 199 && m_nListHeight >= 11 && m_nListHeight <= 4999)
        m_nBottomRow = top + (m_nListHeight + m_nRowHeight - 1) / m_nRowHeight - 1;
    else
        m_nBottomRow = top + kCoreDefaultBottomRows - 1;
    m_nBottomRow = std::min(m_nBottomRow, std::max(top, list->GetItemCount() - 1));
    return m_nBottomRow;
}

int CVirtualList::GetFirstVisibleColumn() const
{
    if (m_nFirstVisibleColumn < 0 || m_nFirstVisibleColumn >= GetColumnCount())
    {
        m_nFirstVisibleColumn = 0;
        m_pVisibleColumnsList = nullptr;
    }
    return m_nFirstVisibleColumn;
}

int CVirtualList::GetLastVisibleColumn() const
{
    if (m_nLastVisibleColumn < 0 || m_nLastVisibleColumn >= GetColumnCount())
    {
        m_nLastVisibleColumn = 0;
        m_pVisibleColumnsList = nullptr;
    }
    return m_nLastVisibleColumn;
}

void CVirtualList::GetVisibleColumnRange(int& nFirst, int& nLast) const
{
    nFirst = GetFirstVisibleColumn();
    nLast = CVirtualList::GetLastVisibleColumn();
}

void CVirtualList::UpdateVisibleColumns() const
{
    // No list's columns have moved since they were found for this window.
    const quint64 generation = CListCtrl::ColumnLayoutGeneration();
    if (m_pVisibleColumnsList && m_pVisibleColumnsList == m_pList && generation == m_nVisibleColumnsGeneration)
        return;
    CListCtrl* list = GetListWindow();
    const CListCtrl::ColumnLayout layout = list ? list->GetColumnLayout() : CListCtrl::ColumnLayout();
    m_nVisibleColumnsGeneration = generation;
    if (list && layout.stamp != 0 && list == m_pVisibleColumnsList && layout == m_visibleColumnsLayout)
        return;
    m_pVisibleColumnsList = list;
    m_visibleColumnsLayout = layout;
    ListCtrlView* table = CoreTable(list);
    const int count = list ? list->GetColumnCount() : 0;
    m_nFirstVisibleColumn = 0;
    m_nLastVisibleColumn = std::max(0, count - 1);
    if (!table || count == 0 || table->viewport()->width() <= 0)
        return;
    m_nListWidth = table->viewport()->width();
    const int left = table->columnAt(0);
    const int right = table->columnAt(m_nListWidth - 1);
    m_nFirstVisibleColumn = left >= 0 ? left : 0;
    m_nLastVisibleColumn = right >= 0 ? right : count - 1;
    if (m_nLastVisibleColumn < m_nFirstVisibleColumn)
    {
        m_nFirstVisibleColumn = 0;
        m_nLastVisibleColumn = count - 1;
    }
}

int CVirtualList::GetVisibleRowCount()
{
    const int top = GetTopRow();
    const int bottom = GetBottomRow();
    if (bottom < top)
    {
        CListCtrl* list = GetListWindow();
        return list ? list->GetCountPerPage() : 0;
    }
    return bottom - top;
}

BOOL CVirtualList::IsEmpty() const
{
    CListCtrl* list = GetListWindow();
    return !list || list->GetItemCount() == 0;
}

void CVirtualList::ScrollToCell(int nRow, int nColumn)
{
    CListCtrl* list = GetListWindow();
    ListCtrlView* table = CoreTable(list);
    if (!list || !table || IsBusy() || IsEmpty())
        return;
    nRow = std::clamp(nRow, 0, list->GetItemCount() - 1);
    // The row becomes the second visible row.
    table->verticalScrollBar()->setValue(std::max(0, nRow - 1));
    if (nColumn >= 0 && nColumn < list->GetColumnCount())
        table->horizontalScrollBar()->setValue(table->columnViewportPosition(nColumn) +
                                               table->horizontalScrollBar()->value());
    UpdateVisibleColumns();
    UpdateRowRangeText();
}

void CVirtualList::EnsureRowVisible(int nRow)
{
    CListCtrl* list = GetListWindow();
    if (list && !IsBusy() && nRow >= 0 && nRow < list->GetItemCount())
        list->EnsureVisible(nRow, FALSE);
}

CString CVirtualList::GetFirstRowNumberText()
{
    CODBCDataManager* manager = GetOwnerManager();
    if (!IsValid() || IsBusy() || !manager)
        return CString();
    CString text;
    text.Format("%ld", GetTopRow() + manager->m_lPageNumber * manager->m_lRowsPerPage + 1);
    return text;
}

void CVirtualList::ShowFillDoneMessage(BOOL bWithTime)
{
    CListCtrl* list = GetListWindow();
    if (list && GetOwnerManager() && !IsExplorerList())
        list->SetFocus();
    CMainFrameLink* frame = GetMainFrame();
    if (!frame || CVantrelPreferences::GetInt("MsgBarDetail", 0) == 0)
        return;
    if (CVantrelPreferences::GetDWORD("GDIProcessHandleQuota", 10000) == 65535)
    {
        CString text = "Ready";
        if (bWithTime && m_nFillStart)
            text.Format("%s in %llu ms", "Ready", static_cast<unsigned long long>(GetTickCount64() - m_nFillStart));
        frame->SetError(text, 1, 0, 0, FALSE, FALSE);
    }
    else
        ShowReadyMessage(frame);
}

void CVirtualList::ViewRefresh()
{
    CListCtrl* list = GetListWindow();
    if (!list)
        return;
    s_bThousands = CVantrelPreferences::GetInt("Thousands", PreferenceDefaults::kThousands) != 0;
    s_bGradients = CVantrelPreferences::GetInt("Gradients", 1) != 0;
    if (CMainFrameLink* frame = GetMainFrame())
        frame->SetStatusBarText(CString(), 0, FALSE);
    PeekAndPump();
    const int top = GetTopRow();
    ListCtrlView* table = CoreTable(list);
    const int horizontal = table ? table->horizontalScrollBar()->value() : 0;
    BeginFill();
    CODBCDataManager* manager = GetOwnerManager();
    if (manager)
    {
        ResetCacheHint();
        manager->m_bHandlesRecreated.exchange(false);
        manager->Requery();
        if (manager->m_bCancelRequested.load())
        {
            EndFill(TRUE);
            return;
        }
    }
    list->SetItemState(-1, 0, LVIS_SELECTED);
    if (!m_bSkipRestore && top < list->GetItemCount() - 1)
    {
        CString line;
        line.Format("CVirtualList OnRefresh - EnsureVisible %d", top);
        VANTREL_LOG(line, LOG_DEBUG, "CVirtualList::ViewRefresh");
        list->EnsureVisible(top, FALSE);
        if (table)
            table->horizontalScrollBar()->setValue(horizontal);
    }
    m_bSkipRestore = FALSE;
    EndFill(TRUE);
}

void CVirtualList::Rebuild()
{
    CODBCDataManager* manager = GetOwnerManager();
    CListCtrl* list = GetListWindow();
    if (!manager || !list)
        return;
    BeginFill();
    DeleteAllColumns();
    ResetCacheHint();
    manager->Initialize(TRUE, TRUE);
    if (!manager->m_bWaitForWorker)
    {
        const long count = manager->GetRecordCount();
        if (count < m_nTopRow || count < m_nBottomRow)
        {
            m_nTopRow = 0;
            m_nBottomRow = 30;
            list->EnsureVisible(0, FALSE);
        }
        list->SetItemState(-1, 0, LVIS_SELECTED);
        ResetColumns();
    }
    EndFill(TRUE);
}

void CVirtualList::GoFirstPage()
{
    if (CODBCDataManager* manager = GetOwnerManager())
    {
        m_bSkipRestore = FALSE;
        manager->MoveFirst();
        ScrollToCell(static_cast<int>(manager->m_lCurrentRow), -1);
    }
}

void CVirtualList::GoPreviousPage()
{
    if (CODBCDataManager* manager = GetOwnerManager())
    {
        m_bSkipRestore = FALSE;
        manager->MovePrevious();
        ScrollToCell(static_cast<int>(manager->m_lCurrentRow), -1);
    }
}

void CVirtualList::GoNextPage()
{
    if (CODBCDataManager* manager = GetOwnerManager())
    {
        m_bSkipRestore = FALSE;
        manager->MoveNext();
        ScrollToCell(static_cast<int>(manager->m_lCurrentRow), -1);
    }
}

void CVirtualList::GoLastPage()
{
    if (CODBCDataManager* manager = GetOwnerManager())
    {
        m_bSkipRestore = FALSE;
        manager->MoveLast();
        ScrollToCell(static_cast<int>(manager->m_lCurrentRow), -1);
    }
}

BOOL CVirtualList::s_bThousands = TRUE;
BOOL CVirtualList::s_bGradients = TRUE;

void CVirtualList::ReleaseHeader()
{
    // The heading row goes back to a header of the layer, which goes with the list.
    if (m_header.GetSafeHwnd())
    {
        auto* native = new CHeaderCtrl;
        native->SetDeleteWithWindow(true);
        if (!native->SubclassWindow(m_header.GetSafeHwnd()))
            delete native;
    }
    m_bHeaderSubclassed = FALSE;
}

void CVirtualList::Cleanup()
{
    CAppPropertySheet::CleanupMap(&m_mapSheets);
    ReleaseHeader();
    m_bHeaderSubclassed = FALSE;
    DetachListWindow();
    m_pDataManager = nullptr;
    m_pOwnerManager = nullptr;
    m_cellTextRow = CRowCacheHint();
    m_cellsChecked = CellsChecked();
    m_pLinkedGraphView = nullptr;
    m_pUtil.reset();
    if (m_pFilterDlg && m_pFilterDlg->GetSafeHwnd())
        m_pFilterDlg->DestroyWindow();
    m_pFilterDlg.reset();
    if (m_pColumnDlg && m_pColumnDlg->GetSafeHwnd())
        m_pColumnDlg->DestroyWindow();
    m_pColumnDlg.reset();
}
