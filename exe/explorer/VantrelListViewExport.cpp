// The explorer list's owner-data notifications (cell texts, cache hints that bring a paged
// folder's next records in), its row lines for copies and exports, and the export of all
// rows of a paged folder after fetching every record.
#include "VantrelListView.h"

#include "CListCtrl.h"
#include "CopyOptions.h"
#include "Folder.h"
#include "ODBCDataManager.h"
#include "ThreadHelpers.h"

#include <QtCore/QByteArray>

#include <algorithm>
#include <cstring>

namespace
{
// Rows above the top row that a cache hint fetches too.
constexpr int kHintRowsAbove = 4;
constexpr const char* kEllipsis = "...";

bool ManagerReady(const CODBCDataManager* manager)
{
    return manager && !manager->IsRunning() && !manager->m_bFetching.load() && !manager->m_bFilling.load();
}

// The text into the control's buffer; a longer one is cut to end in "..." inside it.
void CopyCellText(const CString& text, char* buffer, int room)
{
    if (!buffer || room <= 0)
        return;
    const QByteArray bytes = text.Q().toUtf8();
    if (bytes.size() < room)
    {
        std::memcpy(buffer, bytes.constData(), static_cast<size_t>(bytes.size()) + 1);
        return;
    }
    // Cut on a character boundary so that the ellipsis and the end fit.
    const int ellipsis = static_cast<int>(std::strlen(kEllipsis));
    int keep = std::max(0, room - 1 - ellipsis);
    while (keep > 0 && (static_cast<unsigned char>(bytes[keep]) & 0xC0) == 0x80)
        --keep;
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(keep));
    const int dots = std::min(ellipsis, room - 1 - keep);
    std::memcpy(buffer + keep, kEllipsis, static_cast<size_t>(dots));
    buffer[keep + dots] = '\0';
}
} // namespace

BOOL CVantrelListView::OnNotifyOwnerData(NMHDR* header, LRESULT* result)
{
    if (!header || !IsValid() || !AreColumnsSized())
        return FALSE;
    switch (header->code)
    {
    case LVN_ODFINDITEM:
        if (result)
            *result = 0;
        return TRUE;
    case LVN_GETDISPINFO:
    {
        LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(header)->item;
        int first = 0;
        int last = 0;
        GetVisibleColumnRange(first, last);
        if ((item.mask & LVIF_TEXT) && item.iSubItem >= first && item.iSubItem <= last)
            CopyCellText(GetCellDisplayText(item.iItem, item.iSubItem), item.pszText, item.cchTextMax);
        if (result)
            *result = 0;
        return TRUE;
    }
    case LVN_ODCACHEHINT:
    {
        const auto* hint = reinterpret_cast<const NMLVCACHEHINT*>(header);
        CFolder* shown = GetCurrentFolder();
        CODBCDataManager* manager = shown ? shown->GetDataManager() : nullptr;
        if (!ManagerReady(manager) || m_iFirstPagedRow < 0)
            return FALSE;
        if (hint->iFrom == m_nHintFirst && hint->iTo == m_nHintLast)
            return FALSE;
        const bool backward = hint->iFrom < m_nHintFirst;
        m_bScrollUp = backward;
        m_nHintFirst = hint->iFrom;
        m_nHintLast = hint->iTo;
        const long first = std::max(0, hint->iFrom - kHintRowsAbove - m_iFirstPagedRow);
        const long last = hint->iTo + 1 - m_iFirstPagedRow;
        manager->PrepareCache(first, last, FALSE, backward, FALSE);
        // Rows of the hint that have no folder yet take theirs from the records now cached.
        bool missing = false;
        for (int row = std::max(hint->iFrom, 0); row <= hint->iTo && row < static_cast<int>(m_vecRows.size()); ++row)
            if (!m_vecRows[static_cast<size_t>(row)] && manager->IsRowInCache(row - m_iFirstPagedRow))
            {
                missing = true;
                break;
            }
        if (missing)
        {
            // The folder takes in the block that starts where the hint's rows start.
            manager->m_lCurrentRow = first;
            SetFilling(TRUE);
            shown->LoadNewRows();
            SyncRowsFromFolder();
            SetFilling(FALSE);
        }
        if (result)
            *result = 0;
        return TRUE;
    }
    default:
        return FALSE;
    }
}

void CVantrelListView::SyncRowsFromFolder()
{
    CFolder* shown = GetCurrentFolder();
    if (!shown || m_iFirstPagedRow < 0 || !shown->m_pChildren)
        return;
    const std::vector<CFolder*>& children = *shown->m_pChildren;
    m_vecRows.resize(children.size(), nullptr);
    for (size_t row = 0; row < children.size(); ++row)
        if (CFolder* child = children[row]; child != m_vecRows[row])
        {
            m_vecRows[row] = child;
            if (child)
            {
                child->SetListCtrl(this);
                child->SetListView(this);
            }
        }
    if (GetListCtrl().GetItemCount() != static_cast<int>(m_vecRows.size()))
        GetListCtrl().SetItemCountEx(static_cast<int>(m_vecRows.size()), LVSICF_NOINVALIDATEALL);
}

CString CVantrelListView::GetRowLine(int row, int first, int last, BOOL single) const
{
    CListCtrl* list = GetListWindow();
    if (!list)
        return CString();
    const int count = list->GetColumnCount();
    const int from = std::max(first, 0);
    const int to = last < 0 || last >= count ? count - 1 : last;
    // Several columns of comma-separated text lose their cells' commas instead of blanking them.
    const bool dropCommas = m_copyOptions.IsCSV() && !single && to > from;
    std::vector<CString> cells;
    for (int column = 0; column < count; ++column)
    {
        CString cell = GetCellDisplayText(row, column);
        if (dropCommas)
            cell.Replace(",", "");
        cells.push_back(cell);
    }
    return BuildRowLine(cells, first, last, single);
}

BOOL CVantrelListView::WriteAllRows(QIODevice& file)
{
    CFolder* shown = GetCurrentFolder();
    CODBCDataManager* manager = shown ? shown->GetDataManager() : nullptr;
    if (m_iFirstPagedRow != -1 && manager && manager->GetCachedRowCount() < GetListCtrl().GetItemCount() &&
        !FetchAll())
        return FALSE;
    const BOOL written = CVirtualListView::WriteAllRows(file);
    GetListCtrl().Invalidate();
    return written;
}

BOOL CVantrelListView::FetchAll()
{
    CFolder* shown = GetCurrentFolder();
    if (!shown || m_iFirstPagedRow == -1)
        return FALSE;
    CODBCDataManager* manager = shown->GetDataManager();
    if (!manager)
        return FALSE;
    // Without its no-limit flag the manager would stop at its default row limit.
    const BOOL fetched = manager->RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, TRUE, 100000);
    if (!manager->HasConnection())
        return FALSE;
    if (!manager->m_bCancelRequested.load() && fetched)
    {
        if (!shown->m_pChildren)
            shown->m_pChildren = new std::vector<CFolder*>();
        shown->m_pChildren->resize(static_cast<size_t>(std::max(0L, manager->GetRecordCount())), nullptr);
        shown->LoadNewRows();
        SyncRowsFromFolder();
        PeekAndPump();
        return TRUE;
    }
    SetError("FetchAll failed: " + manager->GetLastErrorText(), 0);
    manager->CloseCursor();
    return FALSE;
}
