// The owner-data list's display requests, answered straight from the row cache.
#include "VirtualList.h"

#include "CListCtrl.h"
#include "ListCtrlModel.h"
#include "ODBCDataManager.h"

#include <QtWidgets/QAbstractItemView>

namespace
{
// The list window's display buffer, as the notification hands it to the manager.
constexpr int kCellTextBuffer = 1024;
// Texts of up to this many UTF-16 units fit that buffer whole in UTF-8.
constexpr qsizetype kCellTextWholeChars = (kCellTextBuffer - 1) / 3;

ListCtrlModel* CellTextModel(CListCtrl* list)
{
    auto* view = list ? qobject_cast<QAbstractItemView*>(list->GetWidget()) : nullptr;
    return view ? dynamic_cast<ListCtrlModel*>(view->model()) : nullptr;
}
} // namespace

void CVirtualList::ShareCellText(bool bOn)
{
    ListCtrlModel* model = CellTextModel(GetListWindow());
    if (!model)
        return;
    if (bOn)
        model->SetCellText(this);
    else if (model->CellText() == this)
        model->SetCellText(nullptr);
}

bool CVirtualList::ListCellText(int row, int column, QString& text)
{
    QStringView view;
    if (!ListCellView(row, column, view))
        return false;
    text = view.toString();
    return true;
}

bool CVirtualList::ListCellView(int row, int column, QStringView& text)
{
    CODBCDataManager* manager = nullptr;
    int firstColumn = 0;
    int lastColumn = 0;
    if (const CellsChecked& checked = m_cellsChecked;
        checked.manager && row >= checked.firstRow && row <= checked.lastRow)
    {
        // A cell of the paint the last hint was for: the list, its columns and the manager
        // were checked then. A run or fetch begun since is still seen.
        manager = const_cast<CODBCDataManager*>(checked.manager);
        if (manager->IsRunning() || manager->m_bFetching.load() || manager->m_bFilling.load())
        {
            m_cellsChecked = CellsChecked();
            return false;
        }
        firstColumn = checked.firstColumn;
        lastColumn = checked.lastColumn;
    }
    else
    {
        // The same tests as the notification's, so that each request gets the same answer.
        if (!m_bColumnsSized)
            return false;
        manager = GetOwnerManager();
        CListCtrl* list = GetListWindow();
        if (!manager || !list || !(list->GetStyle() & LVS_OWNERDATA) || manager->IsRunning() ||
            manager->m_bFetching.load() || manager->m_bFilling.load() || IsLoading())
            return false;
        // Brings the visible columns up to date where the list does so.
        GetVisibleColumnRange(firstColumn, lastColumn);
    }
    text = QStringView();
    if (column < firstColumn || column > lastColumn)
        return true;
    // As the notification does, a row asked for gets an entry. The cells of one row are
    // asked one after another: the row found for the last one serves while the cache has
    // lost no rows since.
    CRowCacheHint& last = m_cellTextRow;
    auto& cache = manager->m_mapRowCache;
    const bool holds = manager->HintHolds(last);
    if (!holds || last.row != row)
    {
        // The row after the last one asked for, with no rows lost or added since, is looked
        // up from beside that one's entry, without a search.
        const auto entry = holds && last.row + 1 == row ? cache.try_emplace(std::next(last.entry), row)
                                                        : cache.try_emplace(row).first;
        last = manager->HintFor(row, entry);
    }
    const CCachedRow& values = last.entry->second;
    if (column < 0 || static_cast<size_t>(column) >= values.size())
        return true;
    const QStringView cell = values.View(static_cast<size_t>(column));
    if (cell.size() <= kCellTextWholeChars)
    {
        text = cell;
        return true;
    }
    // A longer text is cut as the buffer cuts it.
    char buffer[kCellTextBuffer];
    LVITEM item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = kCellTextBuffer;
    buffer[0] = '\0';
    manager->FillDispInfo(&item);
    m_strCutCell = QString::fromUtf8(item.pszText);
    text = m_strCutCell;
    return true;
}
