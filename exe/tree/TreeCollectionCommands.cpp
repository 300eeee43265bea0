// The product's collections tables from the tree: both deleted, and nothing asked, as the
// collections refresh rebuilds them; a collection's cached flags recomputed on the host, and
// the host's collection catalogue of the tree's kind refreshed.
#include "TreeCommandFamilies.h"

#include "BusyGuard.h"
#include "FolderCollection.h"
#include "RemoteCommand.h"
#include "TreeLinks.h"
#include "VantrelTreeView.h"

namespace
{
const TreeFamilyCommand kCollectionRows[] = {
    {33557, 33557, [](CVantrelTreeView& tree, UINT) { tree.OnDeleteCollections(); }},
    {37377, 37377, [](CVantrelTreeView& tree, UINT) { tree.OnRefreshCollectionStatus(); }},
    {37672, 37672, [](CVantrelTreeView& tree, UINT) { tree.OnRefreshCCA(); }},
    {33267, 33267, [](CVantrelTreeView& tree, UINT) { tree.OnGenerateReports(); }},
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

void CVantrelTreeView::OnRefreshCollectionStatus()
{
    if (!BeginCommand("CVantrelTreeView::OnRefreshCollectionStatus"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    auto* collection = dynamic_cast<CFolderCollection*>(GetSelectedFolder());
    if (!collection)
        return;
    collection->RefreshStatusFlags(1);
    TreeCommands::StartSqlCommands(*this);
}

// The catalogue program takes an owner, not a library: the selected library's kind is
// refreshed for every owner, as the list's command does.
void CVantrelTreeView::OnRefreshCCA()
{
    if (!BeginCommand("CVantrelTreeView::OnRefreshCCA"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        folder = GetRootFolder();
    if (!folder)
        return;
    RegisterActiveViews();
    RefreshCollectionCatalogOf(*folder);
}

void CVantrelTreeView::OnGenerateReports()
{
    if (!BeginCommand("CVantrelTreeView::OnGenerateReports"))
        return;
    if (auto* collection = dynamic_cast<CFolderCollection*>(GetSelectedFolder()))
        collection->GenerateReports(TRUE, CString(), TRUE);
}
