// The analyses from the tree: the chooser over the selected collection, a disk collection's
// summary tables, and the numbered
// analyses, where the root runs its update routine on the product's server library, a
// library its collections' analysis, a collection or a section of it that collection's
// analysis over its own span; and the scheduled jobs: the refresh of the host's collections
// database and a library's default analyses.
#include "TreeCommandFamilies.h"

#include "BusyGuard.h"
#include "ExplorerAnalysisEntries.h"
#include "FolderCollection.h"
#include "FolderLib.h"
#include "FolderRoot.h"
#include "TreeCommandIds.h"
#include "VantrelTreeView.h"

#include "FolderSubRoot.h"
#include "WizardLinks.h"

#include <memory>

namespace
{
// One refresh job per collector, in this order.
constexpr const char* kRefreshedCollectors[] = {"VK", "CS", "GV", "QX"};

CString RefreshScriptCommand(const char* code)
{
    return CString("QSYS/RUNSQLSTM SRCSTMF('/QKVD/ProdData/Vantrel/sql/coln_repos_refresh") + code +
           ".txt') COMMIT(*NONE) NAMING(*SYS) SQLCURRULE(*JOVANE) DBGVIEW(*NONE) DECMPT(*PERIOD)";
}

const TreeFamilyCommand kAnalysisRows[] = {
    {ID_TREE_ANALYZE_COLLECTION, ID_TREE_ANALYZE_COLLECTION,
     [](CVantrelTreeView& tree, UINT) { tree.OnShowSQLAnalysisPrompter(); }},
    {ID_TREE_FIRST_ANALYSIS, ID_TREE_LAST_ANALYSIS,
     [](CVantrelTreeView& tree, UINT id) { tree.OnRunSQLAnalysis(id); }},
    {ID_TREE_SCHEDULE_REFRESH_COLLECTIONS, ID_TREE_SCHEDULE_REFRESH_COLLECTIONS,
     [](CVantrelTreeView& tree, UINT) { tree.OnScheduleRefreshCollections(); }},
    {ID_TREE_SCHEDULE_REFRESH_COLLECTIONS_AT_3AM, ID_TREE_SCHEDULE_REFRESH_COLLECTIONS_AT_3AM,
     [](CVantrelTreeView& tree, UINT) { tree.OnScheduleRefreshCollectionsAt3AM(); }},
    {ID_TREE_EDIT_SCHEDULED_JOBS, ID_TREE_EDIT_SCHEDULED_JOBS,
     [](CVantrelTreeView& tree, UINT) { tree.OnEditScheduledJobs(); }},
    {ID_TREE_SCHEDULE_DEFAULT_ANALYSIS, ID_TREE_SCHEDULE_DEFAULT_ANALYSIS,
     [](CVantrelTreeView& tree, UINT) { tree.OnScheduleRunDefaultAnalysis(); }},
    {ID_TREE_QX_SUMMARIZE, ID_TREE_QX_SUMMARIZE, [](CVantrelTreeView& tree, UINT) { tree.OnQXSummarize(); }},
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

void CVantrelTreeView::OnQXSummarize()
{
    if (!BeginCommand("CVantrelTreeView::OnQXSummarize"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        return;
    RegisterActiveViews();
    SummarizeDiskCollections({folder});
}

void CVantrelTreeView::OnEditScheduledJobs()
{
    SelectWorkMgmtFolderOfType(CFolderSubRoot::kScheduledJobs);
}

void CVantrelTreeView::OnScheduleRefreshCollections()
{
    ScheduleRefreshCollections(false, "CVantrelTreeView::OnScheduleRefreshCollections");
}

void CVantrelTreeView::OnScheduleRefreshCollectionsAt3AM()
{
    ScheduleRefreshCollections(true, "CVantrelTreeView::OnScheduleRefreshCollectionsAt3AM");
}

void CVantrelTreeView::ScheduleRefreshCollections(bool at3AM, const char* handlerName)
{
    if (!BeginCommand(handlerName))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    const auto maker = JobScheduleOptionsLink().Get();
    std::unique_ptr<IJobScheduleOptions> options = maker ? maker() : nullptr;
    if (!options)
        return;
    m_strSystemName.MakeLower();
    options->Initialize(m_strSystemName, "collections database refresh");
    if (at3AM)
        options->SetDailyAt("030000");
    else if (BOOL scheduled = FALSE; options->GetScheduleText(this, scheduled) == "Immediate")
        return;
    for (const char* code : kRefreshedCollectors)
        if (!options->SubmitCommand("QZKMREPOS", RefreshScriptCommand(code), "Collection repository refresh",
                                    CString(), TRUE, TRUE))
            return;
}

void CVantrelTreeView::OnScheduleRunDefaultAnalysis()
{
    if (!BeginCommand("CVantrelTreeView::OnScheduleRunDefaultAnalysis"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        return;
    RegisterActiveViews();
    ScheduleDefaultAnalysis(*folder, this);
}
