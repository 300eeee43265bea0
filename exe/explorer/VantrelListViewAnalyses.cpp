// Analyses started from the explorer list: a numbered analysis of the analysis-procedure
// manager over the whole system, the selected libraries or the selected collections, the
// analysis chooser over the selected collections, the disk collections' summary tables, and
// the default analyses of a library's newest collection as a scheduled job.
#include "ExplorerListFamilies.h"

#include "ExplorerAnalysisEntries.h"
#include "FolderCollection.h"
#include "FolderLib.h"
#include "FolderRoot.h"
#include "VantrelListView.h"

namespace
{
constexpr UINT kFirstAnalysisCommand = 39120;
constexpr UINT kLastAnalysisCommand = 39376;

// The first selected row's folder, once the list is the view its queued work refreshes;
// null without a folder or a selection. The selected rows go to rows.
CFolder* FirstSelectedHandedOff(CVantrelListView& list, std::vector<int>& rows)
{
    CFolder* first = list.GetFolderAt(-1);
    if (!first)
        return nullptr;
    list.SetActiveViews();
    list.GetSelectedRows(rows);
    return rows.empty() ? nullptr : first;
}

// Libraries' names, or collections' entries: a row without a folder, or one that is not of
// the kind of the first, ends the command without running anything.
void OnRunSQLAnalysis(CVantrelListView& list, UINT id)
{
    std::vector<int> rows;
    CFolder* first = FirstSelectedHandedOff(list, rows);
    if (!first)
        return;
    const int analysis = static_cast<int>(id - kFirstAnalysisCommand);
    if (auto* root = dynamic_cast<CFolderRoot*>(first))
    {
        root->CheckServerLibrary(analysis);
        return;
    }
    if (dynamic_cast<CFolderLib*>(first))
    {
        std::vector<CString> libraries;
        CFolderLib* last = nullptr;
        for (const int row : rows)
        {
            if (!(last = dynamic_cast<CFolderLib*>(list.GetFolderAt(row))))
                return;
            libraries.push_back(last->GetLibraryName());
        }
        last->RunLibraryAnalysis(analysis, &libraries, CString(), CString());
        return;
    }
    AnalysisSelection selection;
    CFolderCollection* last = nullptr;
    for (const int row : rows)
    {
        if (!(last = AnalysisCollectionOf(list.GetFolderAt(row))))
            return;
        AddToAnalysisSelection(selection, last->m_strCollectionLib, last->m_strCollectionName, last->m_strVRM,
                               last->m_strCollectionStart, last->m_strCollectionEnd, true);
    }
    last->Summarize(analysis, selection.entries, selection.earliestStart, selection.latestEnd);
}

void AnalyzeSelectedCollections(CVantrelListView& list, int mode)
{
    if (!list.GetFolderAt(-1))
        return;
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    AnalysisSelection selection;
    CFolderCollection* last = nullptr;
    for (const int row : rows)
        if (CFolderCollection* collection = AnalysisCollectionOf(list.GetFolderAt(row)))
        {
            last = collection;
            AddToAnalysisSelection(selection, collection->m_strCollectionLib, collection->m_strCollectionName,
                                   collection->m_strVRM, collection->m_strCollectionStart,
                                   collection->m_strCollectionEnd, false);
        }
    if (!last || !last->CanSummarize())
        return;
    const CVantrelComponentDoc& document = last->GetDocument();
    last->AnalyzeCollection(last->GetSystem(), static_cast<int>(document.m_iComponentType), document.m_strComponentCode,
                            selection.entries, selection.earliestStart, selection.latestEnd, mode,
                            last->GetReportVersionFilter());
}

void ShowAnalyzeData(CVantrelListView& list, UINT)
{
    AnalyzeSelectedCollections(list, 0);
}

// The selected disk collections' summary tables, in the rows' order; a row without a folder
// ends the walk.
void OnQXSummarize(CVantrelListView& list, UINT)
{
    std::vector<int> rows;
    if (!FirstSelectedHandedOff(list, rows))
        return;
    std::vector<CFolder*> folders;
    for (const int row : rows)
        folders.push_back(list.GetFolderAt(row));
    SummarizeDiskCollections(folders);
}

// The default analyses of the first selected library's or collection's newest collection,
// scheduled.
void OnScheduleRunDefaultAnalysis(CVantrelListView& list, UINT)
{
    std::vector<int> rows;
    if (CFolder* folder = FirstSelectedHandedOff(list, rows))
        ScheduleDefaultAnalysis(*folder, &list);
}

const ListFamilyCommand kAnalysisRows[] = {
    {39119, 39119, "CVantrelListView::OnScheduleRunDefaultAnalysis", OnScheduleRunDefaultAnalysis},
    {kFirstAnalysisCommand, kLastAnalysisCommand, "CVantrelListView::OnRunSQLAnalysis", OnRunSQLAnalysis},
    {33831, 33831, "CVantrelListView::ShowAnalyzeData", ShowAnalyzeData},
    {33533, 33533, "CVantrelListView::OnQXSummarize", OnQXSummarize},
};
} // namespace

std::span<const ListFamilyCommand> AnalysisCommands()
{
    return kAnalysisRows;
}

void CVantrelListView::ShowAnalyzeData(int mode)
{
    AnalyzeSelectedCollections(*this, mode);
}
