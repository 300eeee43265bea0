// Graph, filter and field commands of the explorer list: graph catalogue ids renumbered,
// the table a catalogue graph reads shown in the tables pane, and the list's fields chosen.
#include "ExplorerListFamilies.h"

#include "AppLog.h"
#include "ConnectionListHost.h"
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

const ListFamilyCommand kGraphRows[] = {
    {33047, 33047, "CVantrelListView::OnCreateFilter", OnCreateFilter},
    {37238, 37238, "CVantrelListView::OnEditGraphIDs", OnEditGraphIDs},
    {37627, 37627, "CVantrelListView::OnFindTable", OnFindTable},
    {32992, 32992, "CVantrelListView::OnEditFields", OnEditFields},
};
} // namespace

std::span<const ListFamilyCommand> GraphCommands()
{
    return kGraphRows;
}
