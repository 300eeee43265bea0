// The product's collections tables from the tree: both deleted, and nothing asked, as the
// collections refresh rebuilds them.
#include "TreeCommandFamilies.h"

#include "BusyGuard.h"
#include "RemoteCommand.h"
#include "VantrelTreeView.h"

namespace
{
const TreeFamilyCommand kCollectionRows[] = {
    {33557, 33557, [](CVantrelTreeView& tree, UINT) { tree.OnDeleteCollections(); }},
};
} // namespace

std::span<const TreeFamilyCommand> CollectionTableCommands()
{
    return kCollectionRows;
}

void CVantrelTreeView::OnDeleteCollections()
{
    if (!BeginCommand("CVantrelTreeView::OnDeleteCollections"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    for (const char* file : {"QAZKMLIBS", "QAZKMCOLS"})
        CRemoteCommand::AddCommand(m_strSystemName, CString("DLTF FILE(QUSRSYS/") + file + ")", "File deleted");
    TreeCommands::StartRemoteCommands(*this);
}
