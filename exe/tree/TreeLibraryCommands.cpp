// Library commands of the tree: clearing the selected library or object through its
// folder, only after the user's explicit Yes.
#include "TreeCommandFamilies.h"

#include "BusyGuard.h"
#include "FolderLib.h"
#include "TreeCommandIds.h"
#include "VantrelTreeView.h"

namespace
{
const TreeFamilyCommand kLibraryRows[] = {
    {ID_TREE_CLEAR, ID_TREE_CLEAR, [](CVantrelTreeView& tree, UINT) { tree.OnClear(); }},
};
} // namespace

std::span<const TreeFamilyCommand> LibraryCommands()
{
    return kLibraryRows;
}

void CVantrelTreeView::OnClear()
{
    if (!BeginCommand("CVantrelTreeView::OnClear"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        return;
    const CString kind = dynamic_cast<CFolderLib*>(folder) ? "library" : "object";
    // Clearing deletes every object: an unanswered question clears nothing.
    if (!TreeCommands::Consents(*this, "Are you sure you wish to clear the selected " + kind + "?",
                                "Clear " + kind + "?"))
        return;
    if (!folder->Clear())
        return;
    SelectRoot(FALSE);
    TreeCommands::StartRemoteCommands(*this);
}
