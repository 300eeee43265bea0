// Filling a folder's children on demand: the rebuild, the fetch range and window of the
// owner-data list's blocks, the rows-loaded messages and the list title they name.
#include "Folder.h"

#include "AppWndLink.h"
#include "Clock.h"
#include "FieldRegistry.h"
#include "FolderListView.h"
#include "FolderTreeView.h"
#include "HostApi.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int kScrollRowSetSize = 200;
constexpr int kMoreRowsKind = 4;
constexpr int kInformationKind = 1;

CString MoreRowsText(const CString& title, long cached, long records, ULONGLONG ms)
{
    return CString::Formatted("List %s, loaded (%ld/%ld) rows (%llu ms) Use list scrollbar to load more data",
                              title.GetString(), cached, records, static_cast<unsigned long long>(ms));
}

CString LoadedText(const CString& title, long rows, ULONGLONG ms)
{
    return CString::Formatted("List %s, loaded %ld rows (%llu ms)", title.GetString(), rows,
                              static_cast<unsigned long long>(ms));
}
} // namespace

int CFolder::GetFetchSize() const
{
    const int size = m_iFetchSize;
    return size > 0 ? size : 200;
}

void CFolder::Populate()
{
    if (!IsValid() || m_bChildrenLoaded)
        return;
    IFolderListView* listView = GetListView();
    IVantrelWindow* owner = GetOwnerWindow();
    CWaitCursorOnUIThread wait(owner);
    DeleteChildren(0);
    if (!GetTitleSuffix().IsEmpty())
        SetTitleSuffix(CString());
    m_pChildren = new std::vector<CFolder*>();
    if (GetAppWnd())
    {
        ClearObjectCheckCache(FALSE);
        if (!IsVirtualList() && listView)
            listView->SetListSortColumn(-1);
        if (IsSQLRunning())
            return;
        m_tLoadStart = GetTickCount64();
        if (!BuildList() && listView)
            listView->InvalidateList();
        if (IsVirtualList() && listView)
        {
            listView->SetListSortAscending(m_bSortAscending);
            listView->SetListSortColumn(GetSortColumnIndex());
        }
        const CString title = GetListTitle();
        if (m_pChildren && !title.IsEmpty())
        {
            const ULONGLONG ms = GetTickCount64() - m_tLoadStart;
            CODBCDataManager* manager = GetDataManager();
            if (manager && manager->GetCachedRowCount() < manager->GetRecordCount())
                manager->LogMsg(MoreRowsText(title, manager->GetCachedRowCount(), manager->GetRecordCount(), ms), 0,
                                kMoreRowsKind);
            else if (manager)
                manager->LogMsg(LoadedText(title, GetChildCount(), ms), 0, kInformationKind);
            else
                SetMessage(LoadedText(title, GetChildCount(), ms), kInformationKind);
        }
    }
    m_bChildrenLoaded = TRUE;
    m_bHasChildren = GetChildCount() > 0 ? TRUE : FALSE;
}

bool CFolder::GetFetchRange(int& first, int& last)
{
    const int block = GetFetchSize();
    IFolderListView* listView = GetListView();
    if (!listView)
    {
        first = 0;
        last = block - 1;
        return false;
    }
    first = listView->GetTopVisibleRow();
    last = listView->GetLastVisibleRow();
    if (last - first < block)
        last = first + block;
    return true;
}

bool CFolder::PrepareFetch(int& start, int& count, int /*unused*/)
{
    CODBCDataManager* manager = GetDataManager();
    if (!GetListView() || !manager || !GetAppWnd() || GetValueCount() < 1)
        return false;
    if (manager->m_lCurrentRow > 0)
        m_tLoadStart = GetTickCount64();
    GetFetchWindow(start, count);
    return count != -1;
}

void CFolder::GetFetchWindow(int& start, int& count)
{
    CODBCDataManager* manager = GetDataManager();
    IFolderListView* listView = GetListView();
    if (!manager || manager->IsRunning() || !manager->m_bOnDemandCache || !GetAppWnd() || !listView)
        return;
    m_bFetching = true;
    const int block = GetFetchSize();
    const long records = manager->GetRecordCount();
    start = static_cast<int>(manager->m_lCurrentRow);
    count = static_cast<int>(manager->m_lRowsInBlock);
    // Positions, not counts: a trimmed cache holds fewer rows than the list has reached.
    const long fetched = manager->m_lRowsReached;
    if (m_bChildrenLoaded && count + fetched >= block)
    {
        if (count + fetched >= records)
        {
            // The last block itself, and whatever lies between it and the current row.
            start = static_cast<int>(std::max(0L, std::min(manager->m_lCurrentRow, fetched - count)));
            count = static_cast<int>(records - start);
        }
    }
    else
    {
        start = 0;
        count = static_cast<int>(fetched);
    }
    if (count < fetched - start)
        count = static_cast<int>(fetched - start);
    const long extra = fetched - static_cast<long>(listView->GetFolderArray().size());
    count = std::max(count, static_cast<int>(std::max(extra, 0L)));
    // A row that has its folder already needs no place in the cache.
    auto made = [this](long row)
    { return m_pChildren && row < static_cast<long>(m_pChildren->size()) && (*m_pChildren)[row]; };
    bool missing = false;
    for (long row = start; row < start + count && row < records; ++row)
        if (!made(row) && !manager->IsRowInCache(row))
        {
            missing = true;
            break;
        }
    if (missing)
    {
        start = std::min(start, listView->GetTopVisibleRow());
        count = std::max(count, listView->GetLastVisibleRow() - start);
        manager->m_iMaxRowsetSize = kScrollRowSetSize;
        manager->PrepareCache(start, start + count);
    }
    m_bFetching = false;
}

int CFolder::LoadNewRows()
{
    if (!IsValid())
        return 0;
    m_bChildrenLoaded = TRUE;
    const CString title = GetListTitle();
    const ULONGLONG ms = GetTickCount64() - m_tLoadStart;
    CODBCDataManager* manager = GetDataManager();
    if (!manager)
        return 1;
    int kind = kInformationKind;
    CString text;
    if (manager->GetCachedRowCount() < manager->GetRecordCount() && GetRowCount() != -1)
    {
        text = MoreRowsText(title, manager->GetCachedRowCount(), manager->GetRecordCount(), ms);
        kind = kMoreRowsKind;
    }
    else
        text = LoadedText(title, manager->GetRecordCount(), ms);
    manager->LogMsg(text, 0, kind);
    return 1;
}

namespace
{
// The nearest row before the row that has a folder in the view's array; -1 when none (or no view).
int NearestShownRowBefore(IFolderListView* view, int row)
{
    if (!view)
        return -1;
    const std::vector<CFolder*>& folders = view->GetFolderArray();
    for (int earlier = row - 1; earlier >= 0; --earlier)
        if (earlier < static_cast<int>(folders.size()) && folders[static_cast<size_t>(earlier)])
            return earlier;
    return -1;
}
} // namespace

int CFolder::PagedColumns::Find(const CODBCDataManager* manager, const char* column)
{
    if (manager->m_vecColumnNames.size() != m_nameCount)
    {
        m_entries.clear();
        m_next = 0;
        m_nameCount = manager->m_vecColumnNames.size();
    }
    if (m_next < m_entries.size() && m_entries[m_next].name == column)
        return m_entries[m_next++].column;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].name == column)
        {
            m_next = i + 1;
            return m_entries[i].column;
        }
    m_entries.push_back({column, manager->FindColumnName(CString(column))});
    m_next = m_entries.size();
    return m_entries.back().column;
}

CString CFolder::PagedColumns::Shared(int column, QStringView text)
{
    if (static_cast<size_t>(column) >= m_last.size())
        m_last.resize(static_cast<size_t>(column) + 1);
    CString& last = m_last[static_cast<size_t>(column)];
    KeepText(last, text);
    return last;
}

CString CFolder::PagedRow::Text(const char* column) const
{
    CString text;
    if (!columns)
        manager->GetFieldValue(column, text, row);
    else if (const int found = columns->Find(manager, column); found >= 0)
        manager->GetCachedText(found, text, row);
    return text;
}

QStringView CFolder::PagedRow::Cell(int found) const
{
    const CCachedRow* cached = found >= 0 ? manager->CachedRowAt(row) : nullptr;
    if (!cached || static_cast<size_t>(found) >= cached->size())
        return {};
    return cached->TrimmedView(static_cast<size_t>(found));
}

QStringView CFolder::PagedRow::View(const char* column) const
{
    return columns ? Cell(columns->Find(manager, column)) : QStringView();
}

CString CFolder::PagedRow::Value(const char* column) const
{
    if (!columns)
        return Text(column).Trim();
    const int found = columns->Find(manager, column);
    return found >= 0 ? columns->Shared(found, Cell(found)) : CString();
}

int CFolder::LoadPagedRows(const std::function<RowStep(const PagedRow&)>& makeRow)
{
    int first = 0;
    int count = 0;
    if (!PrepareFetch(first, count, 0))
        return 0;
    return WalkPagedRows(first, count, makeRow);
}

int CFolder::WalkPagedRows(int first, int count, const std::function<RowStep(const PagedRow&)>& makeRow,
                           RefusedRefill refill)
{
    CODBCDataManager* manager = GetDataManager();
    if (!manager)
        return 0;
    const long records = manager->GetRecordCount();
    PagedColumns columns;
    bool refilled = false;
    for (int row = first; row < first + count && row < records; ++row)
    {
        if (manager->m_bStop)
        {
            manager->LogMsg(CString::Formatted("List %s, canceled: %s", GetValue(0).GetString(),
                                               manager->GetLastErrorText().GetString()),
                            0, 2);
            return 0;
        }
        if (m_pChildren && row < static_cast<int>(m_pChildren->size()) && (*m_pChildren)[static_cast<size_t>(row)])
            continue;
        manager->m_lCurrentRow = row;
        const RowStep step = makeRow(PagedRow{manager, row, &columns});
        if (step == RowStep::Fail)
            return 0;
        if (step == RowStep::EndOfWindow)
            break;
        if (step != RowStep::Refused || (refill == RefusedRefill::WholeWindowOnce && refilled))
            continue;
        refilled = true;
        const int shown = NearestShownRowBefore(GetListView(), row);
        if (shown >= 0 && shown < first)
        {
            count = refill == RefusedRefill::WholeWindowOnce ? first + count - shown : first - shown;
            first = shown;
            row = shown - 1;
        }
    }
    return CFolder::LoadNewRows();
}

BOOL CFolder::RetrievePagedList(const CString& sql, int firstBlock)
{
    CODBCDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    if (!manager || !definition)
        return FALSE;
    definition->SetSQL(sql);
    definition->SetReportDesc(GetListTitle());
    const BOOL ran = manager->RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, TRUE, firstBlock);
    if (!manager->HasConnection())
        return FALSE;
    if (!ran || manager->m_bStop)
    {
        manager->LogMsg(
            CString::Formatted("List %s, failed: %s", GetValue(0).GetString(), manager->GetLastErrorText().GetString()),
            0, 2);
        manager->CloseCursor();
        return FALSE;
    }
    if (!m_pChildren)
        m_pChildren = new std::vector<CFolder*>();
    m_pChildren->assign(static_cast<size_t>(std::max(0L, manager->GetRecordCount())), nullptr);
    // The list makes each window's rows while the next row set comes.
    manager->ReadAheadRowSets();
    LoadNewRows();
    return TRUE;
}

CString CFolder::GetListTitle()
{
    CString title;
    if (IsTopLevel())
        title = m_iExcludeSystemNames ? m_doc->m_strComponentName : m_strSystem + ":  " + m_doc->m_strComponentName;
    else if (CFolder* parent = GetParent())
        title = parent->GetListTitle() + "\\" + GetValue(0);
    else
        title = GetValue(0);
    return title + GetTitleSuffix();
}

void CFolder::ShowLimitInName(int limit)
{
    IFolderTreeView* tree = GetTreeView();
    if (!IsValid() || !tree || !m_pChildren)
        return;
    CString name = GetValue(0);
    if (name.Find(" only)") >= 0 && name.Find('(') >= 0)
    {
        name = name.Left(name.Find('('));
        name.TrimRight();
    }
    if (limit >= 1 && GetChildCount() >= limit && name.Find('(') < 0)
        name += CString::Formatted(" (%d only)", limit);
    SetValue(0, name);
    tree->SetFolderItemText(m_hTreeItem, name);
}

int CFolder::FillValuesFromDataManager(CFolder* child)
{
    return FillValuesFrom(GetDataManager(), child);
}

namespace
{
// The manager's names as they were: the same strings shared, or equal ones, which are kept
// from then on (a new statement makes its names anew), so the next rows find them shared.
bool SameNames(std::vector<CString>& kept, const std::vector<CString>& names)
{
    if (kept.size() != names.size())
        return false;
    bool shared = true;
    for (size_t i = 0; i < kept.size(); ++i)
    {
        if (kept[i].Q().constData() == names[i].Q().constData())
            continue;
        if (kept[i] != names[i])
            return false;
        shared = false;
    }
    if (!shared)
        kept = names;
    return true;
}

CString& YesNoText(CString& value)
{
    if (value.GetLength() == 2 && value == "NO")
        value = "No";
    else if (value.GetLength() == 3 && value == "YES")
        value = "Yes";
    return value;
}
} // namespace

CFolder::FillPlan* CFolder::FillPlanFor(const CODBCDataManager* manager)
{
    // A row's value index comes from its parent's column index, as GetColumnIndex finds it.
    if (!m_pFieldIndex)
        m_pFieldIndex = CFieldRegistry::GetRegisteredFieldIndex(this);
    if (!m_pFieldIndex)
        return nullptr;
    if (!m_pFillPlan)
        m_pFillPlan = std::make_unique<FillPlan>();
    FillPlan& plan = *m_pFillPlan;
    if (plan.defs == m_pFieldDefs && plan.index == m_pFieldIndex && plan.manager == manager->m_nSerial &&
        SameNames(plan.names, manager->m_vecColumnNames))
        return &plan;
    plan.defs = m_pFieldDefs;
    plan.index = m_pFieldIndex;
    plan.manager = manager->m_nSerial;
    plan.names = manager->m_vecColumnNames;
    plan.places.clear();
    plan.last = -1;
    for (const CFolderField& field : *m_pFieldDefs)
    {
        if (field.m_strColumn.IsEmpty())
            continue;
        const auto found = m_pFieldIndex->find(field.m_strColumn);
        const int index = found != m_pFieldIndex->end() ? found->second : -1;
        plan.places.emplace_back(manager->FindColumnName(field.m_strColumn), index);
        plan.last = std::max(plan.last, index);
    }
    plan.lastCells.assign(plan.places.size() * FillPlan::kKept, CString());
    plan.lastValues.assign(plan.places.size() * FillPlan::kKept, CString());
    plan.nextKept.assign(plan.places.size(), 0);
    plan.misses.assign(plan.places.size(), 0);
    plan.rows = 0;
    return &plan;
}

int CFolder::FillValuesFrom(CODBCDataManager* manager, CFolder* child)
{
    if (!manager)
        return 0;
    if (!IsValidFolder(child) || !m_pFieldDefs)
        return 1;
    if (m_pFieldDefs->empty())
        return 0;
    if (FillPlan* plan = child->GetParent() == this ? FillPlanFor(manager) : nullptr)
    {
        // The same reads and writes as below, without a name lookup per field and row: the
        // row is found once and each cell goes straight into its place, shared with the last
        // row's value of the place when the cell is the same.
        const CCachedRow* cached = manager->CachedRowAt(manager->m_lCurrentRow);
        child->ReserveValues(plan->last + 1);
        const bool recheck = ++plan->rows % FillPlan::kRecheck == 0;
        for (size_t i = 0; i < plan->places.size(); ++i)
        {
            const auto [column, index] = plan->places[i];
            if (index < 0)
                continue;
            CString& value = child->m_vecValues[static_cast<size_t>(index)];
            if (cached && column >= 0 && static_cast<size_t>(column) < cached->size())
            {
                const QStringView cell = cached->View(static_cast<size_t>(column));
                unsigned char& misses = plan->misses[i];
                if (misses >= FillPlan::kDistinct && !recheck)
                {
                    value.SetText(cell);
                    YesNoText(value);
                    continue;
                }
                const size_t first = i * FillPlan::kKept;
                size_t kept = first;
                while (kept < first + FillPlan::kKept && plan->lastCells[kept].Q() != cell)
                    ++kept;
                if (kept < first + FillPlan::kKept)
                    misses = 0;
                else
                {
                    if (misses < 255)
                        ++misses;
                    kept = first + plan->nextKept[i];
                    plan->nextKept[i] = static_cast<unsigned char>((plan->nextKept[i] + 1) % FillPlan::kKept);
                    plan->lastCells[kept].SetText(cell);
                    plan->lastValues[kept] = plan->lastCells[kept];
                    YesNoText(plan->lastValues[kept]);
                }
                value = plan->lastValues[kept];
            }
            else
                value.Empty();
        }
        return static_cast<int>(m_pFieldDefs->size());
    }
    for (const CFolderField& field : *m_pFieldDefs)
    {
        if (field.m_strColumn.IsEmpty())
            continue;
        CString value;
        manager->GetFieldValue(field.m_strColumn, value);
        const int index = child->GetColumnIndex(field.m_strColumn);
        if (index >= 0)
            child->SetValue(index, YesNoText(value));
    }
    return static_cast<int>(m_pFieldDefs->size());
}
