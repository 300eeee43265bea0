// Sorting: owner-data lists re-run their statement ordered by the clicked column, lists
// of own rows sort them in memory; the header's column menu and the saved sort of
// own-rows lists.
#include "VirtualList.h"

#include "AppLog.h"
#include "CListCtrl.h"
#include "CMenu.h"
#include "Clock.h"
#include "Cursor.h"
#include "ListCtrlView.h"
#include "ODBCDataManager.h"
#include "PathTemplates.h"
#include "Registry.h"
#include "TextHelpers.h"
#include "UiResourceIds.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <QtGui/QGuiApplication>

#include <cstdlib>

namespace
{
constexpr UINT kMenuSimpleList = IDR_COLUMN_MENU_SIMPLE;
constexpr UINT kMenuPlainHeader = IDR_COLUMN_MENU_PLAIN;
constexpr UINT kMenuOwnerData = IDR_COLUMN_MENU_OWNER_DATA;
constexpr const char* kCallRefusal = "Sorting is not supported for SQL statements that call a program using CALL.";
constexpr const char* kNoResort = "Resorting list is not supported";

bool IsCallStatement(const CODBCDataManager& manager)
{
    const CVantrelQueryDefinition* definition = manager.m_pQueryDefinition;
    return definition && CString(definition->m_strSQL).Trim().Left(5).CompareNoCase("CALL ") == 0;
}

bool IsManagerIdle(const CODBCDataManager& manager)
{
    return manager.m_bConnected.load() && !manager.m_bReconnecting.load() && !manager.m_bFetching.load() &&
           !manager.m_bRunning.load() && !manager.m_bFilling.load();
}
} // namespace

BOOL CVirtualList::ListColumnClick(int nColumn, BOOL bAscending)
{
    CListCtrl* list = GetListWindow();
    if (!IsValid() || IsListBusy() || !list)
        return FALSE;
    ClearFindState(FALSE, FALSE);
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    m_bShiftDown = modifiers.testFlag(Qt::ShiftModifier);
    m_bCtrlDown = modifiers.testFlag(Qt::ControlModifier);
    m_bAltDown = modifiers.testFlag(Qt::AltModifier);
    const int columns = list->GetColumnCount();
    if (nColumn < 0 || nColumn >= columns)
        return FALSE;
    // Alt+click hides the column instead; the first column stays.
    if (m_bAltDown)
    {
        HideColumn(nColumn);
        return FALSE;
    }
    auto* manager = dynamic_cast<CODBCDataManager*>(GetDataManager());
    if (manager && !IsManagerIdle(*manager))
        return FALSE;
    if (!m_bLocalSortAllowed)
    {
        if (!manager || IsCallStatement(*manager))
        {
            const CString text = manager ? kCallRefusal : kNoResort;
            VANTREL_LOG(text, LOG_ERROR, "CVirtualList::ListColumnClick");
            ShowMessage(text, 0);
            return FALSE;
        }
    }
    const BOOL ascending = nColumn == m_nLastSortColumn ? !m_bLastSortAscending : bAscending;
    m_nLastSortColumn = nColumn;
    m_bLastSortAscending = ascending;
    const bool ownerData = (list->GetStyle() & LVS_OWNERDATA) != 0;
    if (ownerData && manager && manager->m_pQueryDefinition && manager->m_pQueryDefinition->GetFieldDefCount() > 0)
    {
        m_nSortColumn = nColumn;
        m_bSortAscending = ascending;
        const int top = list->GetTopIndex();
        const ULONGLONG started = GetTickCount64();
        manager->Resort(nColumn, ascending ? 1 : 0, m_bShiftDown ? 0 : 1);
        // The re-run emptied the cache: the next paint's hint must reach the manager even
        // for the rows shown before.
        ResetCacheHint();
        if (manager->m_bCancelRequested.load())
        {
            list->Invalidate(TRUE);
            return FALSE;
        }
        // The same row on top again.
        if (auto* view = dynamic_cast<ListCtrlView*>(list->GetWidget()))
        {
            const QModelIndex index = view->model() ? view->model()->index(top, 0) : QModelIndex();
            if (index.isValid())
                view->scrollTo(index, QAbstractItemView::PositionAtTop);
        }
        // The re-run posts no end of its run: it ends here as every run does, with its text.
        const CString text = CString::Formatted(g_strSqlFinishedFormat, manager->GetSystemName().GetString(),
                                                GetRunSourceName(), static_cast<int>(GetTickCount64() - started));
        ShowMessage(text, 1);
        VANTREL_LOG(text, LOG_DEBUG, "CVirtualList::ListColumnClick");
    }
    else if (m_bLocalSortAllowed)
    {
        m_nSortColumn = nColumn;
        m_bSortAscending = ascending;
        m_nComparisonKind = IsRightAlignedColumn(nColumn) ? 1 : 3;
        Resort();
    }
    m_bBlockSelection = FALSE;
    list->SetItemState(-1, 0, LVIS_SELECTED);
    list->Invalidate(TRUE);
    return IsWindow(list->GetSafeHwnd());
}

void CVirtualList::OnHeaderRightClick(BOOL bHandled)
{
    CListCtrl* list = GetListWindow();
    if (!IsValid() || IsBusy() || !list)
        return;
    auto* manager = dynamic_cast<CODBCDataManager*>(GetDataManager());
    if (manager && IsCallStatement(*manager))
        m_bLocalSortAllowed = FALSE;
    if (bHandled)
        return;
    m_bHeaderRightClicked = TRUE;
    m_nHeaderItemAtRightClick = GetHeaderItemAtCursor();
    m_nItemUnderMouse = m_nHeaderItemAtRightClick;
    if (CVantrelPreferences::GetInt("ShowColumnMenu", 1))
    {
        UINT id = 0;
        if (m_bSimpleList && !m_bLocalSortAllowed)
        {
            VANTREL_LOG(kNoResort, LOG_ERROR, "CVirtualList::OnHeaderClickNotify");
            return;
        }
        if (m_bSimpleList || m_bNoProperties)
            id = kMenuSimpleList;
        else if (m_bPlainHeaderMenu || !manager || !(list->GetStyle() & LVS_OWNERDATA))
            id = kMenuPlainHeader;
        else
            id = kMenuOwnerData;
        m_nHeaderMenuId = id;
        ShowColumnMenu(id);
        return;
    }
    if (m_nHeaderItemAtRightClick < 0)
        return;
    m_nLastSortColumn = -1;
    m_bLastSortAscending = FALSE;
    if (manager && m_nHeaderItemAtRightClick < static_cast<int>(manager->m_vecColumnNames.size()))
        m_strCurrentFieldName = manager->m_vecColumnNames[static_cast<size_t>(m_nHeaderItemAtRightClick)];
    ListColumnClick(m_nHeaderItemAtRightClick, FALSE);
}

void CVirtualList::ShowColumnMenu(UINT nMenuId)
{
    CMenu menu;
    if (!menu.LoadMenu(nMenuId))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    auto* owner = dynamic_cast<CWnd*>(this);
    if (!popup || !owner)
        return;
    CPoint cursor;
    GetCursorPos(&cursor);
    // The header's column commands act on the right-clicked column's field.
    if (CODBCDataManager* manager = GetOwnerManager(); manager && m_nHeaderItemAtRightClick >= 0 &&
                                                       m_nHeaderItemAtRightClick <
                                                           static_cast<int>(manager->m_vecColumnNames.size()))
        m_strCurrentFieldName = manager->m_vecColumnNames[static_cast<size_t>(m_nHeaderItemAtRightClick)];
    AddSearchMenuItems(popup, cursor.x, cursor.y);
    TrackContextMenu(popup, owner, cursor.x, cursor.y, FALSE, FALSE);
}

void CVirtualList::SortLocal(int nColumn, BOOL bAscending, int nKind, int)
{
    CListCtrl* list = GetListWindow();
    if (!IsValid() || !list || nColumn < 0 || (list->GetStyle() & LVS_OWNERDATA))
        return;
    BeginFill();
    m_bSortAscending = bAscending;
    m_nComparisonKind = nKind;
    m_nSortColumn = nColumn;
    m_bSortingNow = TRUE;
    QuickSort(0, list->GetItemCount() - 1);
    m_bSortingNow = FALSE;
    EndFill(TRUE);
}

void CVirtualList::Resort()
{
    SortLocal(m_nSortColumn, m_bSortAscending, m_nComparisonKind);
    SizeColumns();
}

void CVirtualList::QuickSort(int nFirst, int nLast)
{
    if (nFirst >= nLast)
        return;
    const int split = PartitionRows(nFirst, nLast);
    QuickSort(nFirst, split);
    QuickSort(split + 1, nLast);
}

int CVirtualList::PartitionRows(int nFirst, int nLast)
{
    CListCtrl* list = GetListWindow();
    const CString pivot = list->GetItemText(nFirst, m_nSortColumn);
    // Greater (less when descending) than the pivot moves j down; the other way i up.
    const int down = m_bSortAscending ? 1 : 0;
    const int up = m_bSortAscending ? 0 : 1;
    int i = nFirst - 1;
    int j = nLast + 1;
    for (;;)
    {
        do
            --j;
        while (CompareValues(list->GetItemText(j, m_nSortColumn), pivot, down));
        do
            ++i;
        while (CompareValues(list->GetItemText(i, m_nSortColumn), pivot, up));
        if (i >= j)
            return j;
        SwapRows(i, j);
    }
}

BOOL CVirtualList::CompareValues(const CString& a, const CString& b, int nOperator) const
{
    int order = 0;
    switch (m_nComparisonKind)
    {
    case 0:
    {
        const long x = std::atol(a.GetString());
        const long y = std::atol(b.GetString());
        order = x < y ? -1 : x > y ? 1 : 0;
        break;
    }
    case 1:
    {
        const double x = TextToDouble(a);
        const double y = TextToDouble(b);
        order = x < y ? -1 : x > y ? 1 : 0;
        break;
    }
    case 3:
        order = CString(a).MakeUpper().Compare(CString(b).MakeUpper());
        break;
    default:
        order = a.Compare(b);
        break;
    }
    switch (nOperator)
    {
    case 0:
        return order < 0;
    case 1:
        return order > 0;
    case 2:
        return order <= 0;
    case 3:
        return order >= 0;
    default:
        return order == 0;
    }
}

BOOL CVirtualList::SwapRows(int nRowA, int nRowB)
{
    CListCtrl* list = GetListWindow();
    if (!list || nRowA == nRowB || nRowA < 0 || nRowB < 0 || nRowA >= list->GetItemCount() ||
        nRowB >= list->GetItemCount())
        return FALSE;
    const int columns = list->GetColumnCount();
    const UINT mask = static_cast<UINT>(~LVIS_FOCUSED);
    std::vector<CString> texts;
    for (int column = 0; column < columns; ++column)
        texts.push_back(list->GetItemText(nRowA, column));
    const int imageA = list->GetItemImage(nRowA);
    const DWORD_PTR dataA = list->GetItemData(nRowA);
    const UINT stateA = list->GetItemState(nRowA, mask);
    const int imageB = list->GetItemImage(nRowB);
    const DWORD_PTR dataB = list->GetItemData(nRowB);
    const UINT stateB = list->GetItemState(nRowB, mask);
    for (int column = 0; column < columns; ++column)
        list->SetItemText(nRowA, column, list->GetItemText(nRowB, column).GetString());
    for (int column = 0; column < columns; ++column)
        list->SetItemText(nRowB, column, texts[static_cast<size_t>(column)].GetString());
    list->SetItemImage(nRowA, imageB);
    list->SetItemData(nRowA, dataB);
    list->SetItemState(nRowA, stateB, mask);
    list->SetItemImage(nRowB, imageA);
    list->SetItemData(nRowB, dataA);
    list->SetItemState(nRowB, stateA, mask);
    return FALSE;
}

void CVirtualList::SetSortColumn(int nColumn)
{
    m_nSortColumn = nColumn;
    m_nLastSortColumn = nColumn;
}

void CVirtualList::RestoreSortState()
{
    if (m_strSortKey.IsEmpty())
        return;
    const DWORD ascending = CVantrelPreferences::GetDWORD("SortAscending", 0, HKEY_CURRENT_USER, m_strSortKey);
    const DWORD index = CVantrelPreferences::GetDWORD("SortIndex", 0, HKEY_CURRENT_USER, m_strSortKey);
    m_nSortColumn = static_cast<int>(index);
    m_bSortAscending = ascending == 1;
    SortLocal(m_nSortColumn, m_bSortAscending, m_nComparisonKind);
}

void CVirtualList::SaveSortStateAndDetach()
{
    CListCtrl* list = GetListWindow();
    if (!IsValid() || !list)
        return;
    m_bDestroying = TRUE;
    if (!(list->GetStyle() & LVS_OWNERDATA) && !m_strSortKey.IsEmpty() && m_nSortColumn != -1)
    {
        CVantrelPreferences::SetDWORD("SortAscending", m_bSortAscending ? 1 : 0, TRUE, HKEY_CURRENT_USER,
                                      m_strSortKey);
        CVantrelPreferences::SetDWORD("SortIndex", static_cast<DWORD>(m_nSortColumn), TRUE, HKEY_CURRENT_USER,
                                      m_strSortKey);
    }
}
