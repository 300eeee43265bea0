// Graph, filter and field commands of the explorer list: graph catalogue ids renumbered,
// the table a catalogue graph reads shown in the tables pane, the list's fields chosen and
// the selected SQL tables' comment.
#include "ExplorerListFamilies.h"

#include "AppLog.h"
#include "ConnectionListHost.h"
#include "ExplorerLinks.h"
#include "FolderCollection.h"
#include "FolderKinds.h"
#include "ModuleTexts.h"
#include "VantrelInputDlg.h"
#include "VantrelListView.h"
#include "WindowRouting.h"

#include <cstdlib>

namespace
{
constexpr int kGraphIdColumn = 9;
constexpr int kGraphTablesColumn = 5;
constexpr int kAdjustGraphIdsOption = 4719;

void OnCreateFilter(CVantrelListView& list, UINT)
{
    MsgBox(&list, "This option is not currently available", MB_ICONINFORMATION, g_strProductTitle);
}

// Text that is no decimal number counts as 0.
int AdjustmentOf(CString text)
{
    const std::string digits = text.Trim().ToStdString();
    char* end = nullptr;
    const long value = std::strtol(digits.c_str(), &end, 10);
    return end && *end == '\0' && !digits.empty() ? static_cast<int>(value) : 0;
}

void OnEditGraphIDs(CVantrelListView& list, UINT)
{
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, "CVantrelListView::OnEditGraphIDs");
    CVantrelInputDlg input("Adjust graph IDs",
                           "This option allows you to modify the selected graph IDs for reordering purposes.  Enter "
                           "the positive or negative value in the box and the existing graph IDs will be adjusted by "
                           "this value.",
                           "Adjustment value:", "0", &list, kAdjustGraphIdsOption, TRUE, FALSE, 0);
    if (input.DoModal() != IDOK)
        return;
    const int adjustment = AdjustmentOf(input.m_strValue);
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    CString previous;
    for (const int row : rows)
    {
        CFolder* folder = list.GetFolderAt(row);
        if (!folder)
            break;
        const CString id = list.GetCellDisplayText(row, kGraphIdColumn);
        // Rows of one graph share its catalogue rows: they are adjusted once.
        if (id != previous)
        {
            previous = id;
            auto* graph = dynamic_cast<IGraphSearchFolder*>(folder);
            if (!graph || !graph->AdjustGraphID(adjustment))
                break;
        }
        folder->SetValue(kGraphIdColumn, CString::Formatted("%d", AdjustmentOf(id) + adjustment));
    }
    list.InvalidateList();
}

void OnFindTable(CVantrelListView& list, UINT)
{
    CFolder* folder = list.GetFolderAt(-1);
    if (!dynamic_cast<IGraphSearchFolder*>(folder))
        return;
    CString tables = list.GetCellDisplayText(list.GetFirstSelected(FALSE) - 1, kGraphTablesColumn);
    if (!tables.IsEmpty())
    {
        if (const int comma = tables.Find(", "); comma >= 0)
            tables = tables.Left(comma);
        tables.Replace("_<COL>", "*");
    }
    SystemPaneRequest request;
    request.m_kind = SystemPaneKind::Tables;
    request.m_strFilter = tables;
    GetConnectionListHost().OpenSystemPane(request);
}

void OnEditFields(CVantrelListView& list, UINT)
{
    CFolder* folder = list.GetFolderAt(-1);
    if (!folder)
        return;
    const CString sort = folder->GetSortColumn();
    if (folder->DisplayFieldSelection() != 1)
        return;
    if (!sort.IsEmpty())
        folder->SetSortColumn(sort);
    list.ViewRefresh();
}

// One comment for every selected collection row. The rows are written first and the list
// refreshed once: the refresh rebuilds the folders the later rows point at.
void OnEditSQLTable(CVantrelListView& list, UINT)
{
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    const auto dialog = TableCommentDialogLink().Get();
    if (rows.empty() || !dialog)
        return;
    std::vector<CFolderCollection*> collections;
    for (const int row : rows)
        if (auto* collection = dynamic_cast<CFolderCollection*>(list.GetFolderAt(row)))
            collections.push_back(collection);
    CString comment;
    if (auto* first = dynamic_cast<CFolderCollection*>(list.GetFolderAt(rows.front()));
        first && first->m_bSQLTable && first->m_pCatalogEntry)
        comment = first->m_pCatalogEntry->m_strObjectRemarks;
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, "CVantrelListView::OnEditSQLTable");
    if (!dialog(&list, comment))
        return;
    bool written = false;
    for (CFolderCollection* collection : collections)
        if (CFolder::IsValidFolder(collection))
            written = collection->SetTableComment(comment) || written;
    if (written)
        list.ViewRefresh();
}

const ListFamilyCommand kGraphRows[] = {
    {33047, 33047, "CVantrelListView::OnCreateFilter", OnCreateFilter},
    {37238, 37238, "CVantrelListView::OnEditGraphIDs", OnEditGraphIDs},
    {37627, 37627, "CVantrelListView::OnFindTable", OnFindTable},
    {32992, 32992, "CVantrelListView::OnEditFields", OnEditFields},
    {33370, 33370, "CVantrelListView::OnEditSQLTable", OnEditSQLTable},
};
} // namespace

std::span<const ListFamilyCommand> GraphCommands()
{
    return kGraphRows;
}
