// Save and transfer of the selected rows from the explorer list through the transfer
// dialog: the save-file form, or the transfer form with the command's kind.
#include "ExplorerListFamilies.h"

#include "Folder.h"
#include "TreeLinks.h"
#include "VantrelComponentDoc.h"
#include "VantrelListView.h"

namespace
{
void OpenTransferDialog(CVantrelListView& list, int mode, int kind)
{
    bool complete = true;
    const std::vector<CFolder*> folders = ListCommands::SelectedFolders(list, complete);
    if (!complete || folders.empty())
        return;
    CFolder* last = folders.back();
    if (!last->GetSystemName().IsEmpty())
        list.SetListSystemName(last->GetSystemName());
    if (GetTransferCollectionDialog()(list.GetListSystemName(), folders, list.GetImageList(), &list.GetListCtrl(),
                                      static_cast<int>(last->GetDocument().m_iComponentType), mode, kind) != IDOK)
        return;
    ListCommands::StartRemoteCommands(list);
}

void OnSaveCollection(CVantrelListView& list, UINT)
{
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    if (rows.empty())
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    OpenTransferDialog(list, 0, -1);
}

// 33040 and 37008 download, then one command per kind.
void OnTransferData(CVantrelListView& list, UINT id)
{
    int kind = 0;
    switch (id)
    {
    case 37007:
        kind = 1;
        break;
    case 33481:
        kind = 2;
        break;
    case 37003:
        kind = 3;
        break;
    case 37004:
        kind = 4;
        break;
    default:
        break;
    }
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    if (!rows.empty())
        OpenTransferDialog(list, 1, kind);
}

const ListFamilyCommand kTransferRows[] = {
    {33314, 33314, "CVantrelListView::OnSaveCollection", OnSaveCollection},
    {33040, 33040, "CVantrelListView::TransferData", OnTransferData},
    {37003, 37004, "CVantrelListView::TransferData", OnTransferData},
    {37007, 37008, "CVantrelListView::TransferData", OnTransferData},
    {33481, 33481, "CVantrelListView::TransferData", OnTransferData},
};
} // namespace

std::span<const ListFamilyCommand> TransferCollectionCommands()
{
    return kTransferRows;
}
