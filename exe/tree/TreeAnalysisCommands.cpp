// The analyses from the tree: the chooser over the selected collection, and the numbered
// analyses, where the root runs its update routine on the product's server library, a
// library its collections' analysis, a collection or a section of it that collection's
// analysis over its own span.
#include "TreeCommandFamilies.h"

#include "BusyGuard.h"
#include "ExplorerAnalysisEntries.h"
#include "FolderCollection.h"
#include "FolderLib.h"
#include "FolderRoot.h"
#include "TreeCommandIds.h"
#include "VantrelTreeView.h"

namespace
{
const TreeFamilyCommand kAnalysisRows[] = {
    {ID_TREE_ANALYZE_COLLECTION, ID_TREE_ANALYZE_COLLECTION,
     [](CVantrelTreeView& tree, UINT) { tree.OnShowSQLAnalysisPrompter(); }},
    {ID_TREE_FIRST_ANALYSIS, ID_TREE_LAST_ANALYSIS,
     [](CVantrelTreeView& tree, UINT id) { tree.OnRunSQLAnalysis(id); }},
};
} // namespace

std::span<const TreeFamilyCommand> TreeAnalysisCommands()
{
    return kAnalysisRows;
}

void CVantrelTreeView::OnRunSQLAnalysis(UINT id)
{
    if (!BeginCommand("CVantrelTreeView::OnRunSQLAnalysis"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        return;
    RegisterActiveViews();
    const int analysis = static_cast<int>(id - ID_TREE_FIRST_ANALYSIS);
    if (auto* root = dynamic_cast<CFolderRoot*>(folder))
    {
        root->CheckServerLibrary(analysis);
        return;
    }
    if (auto* library = dynamic_cast<CFolderLib*>(folder))
    {
        std::vector<CString> libraries{library->GetLibraryName()};
        library->RunLibraryAnalysis(analysis, &libraries, CString(), CString());
        return;
    }
    CFolderCollection* collection = AnalysisCollectionOf(folder);
    if (!collection)
        return;
    std::vector<CString> entries{AnalysisEntry(collection->m_strCollectionLib, collection->m_strCollectionName,
                                               collection->m_strVRM, true)};
    collection->Summarize(analysis, entries, collection->m_strCollectionStart, collection->m_strCollectionEnd);
}

void CVantrelTreeView::OnShowSQLAnalysisPrompter()
{
    if (!BeginCommand("CVantrelTreeView::OnShowSQLAnalysisPrompter"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolderCollection* collection = AnalysisCollectionOf(GetSelectedFolder());
    if (!collection)
        return;
    const CVantrelComponentDoc& document = collection->GetDocument();
    if (document.m_strComponentCode == "VK" && collection->IsActive())
    {
        ShowMessage("Summarizing an active Vorsker collection is not allowed.  End the collection first then try "
                    "again.",
                    0);
        return;
    }
    std::vector<CString> entries{AnalysisEntry(collection->m_strCollectionLib, collection->m_strCollectionName,
                                               collection->m_strVRM, false)};
    collection->AnalyzeCollection(collection->GetSystem(), static_cast<int>(document.m_iComponentType),
                                  document.m_strComponentCode, entries, collection->m_strCollectionStart,
                                  collection->m_strCollectionEnd, 0, collection->GetReportVersionFilter());
}
