#include "ExplorerAnalysisEntries.h"

#include "FolderCollection.h"
#include "FolderKinds.h"
#include "FolderLib.h"
#include "FolderSection.h"
#include "HostNames.h"
#include "NumberText.h"
#include "Quoting.h"
#include "WindowRouting.h"
#include "WindowStyles.h"
#include "WizardLinks.h"

#include <memory>

namespace
{
constexpr int kNameWidth = 10;
constexpr int kReleaseWidth = 3;
} // namespace

CFolderCollection* AnalysisCollectionOf(CFolder* folder)
{
    if (dynamic_cast<CFolderSection*>(folder))
        folder = folder->GetParent();
    return dynamic_cast<CFolderCollection*>(folder);
}

void SummarizeDiskCollections(const std::vector<CFolder*>& folders)
{
    for (CFolder* folder : folders)
    {
        if (!folder)
            return;
        if (auto* disk = dynamic_cast<IDiskCollectionFolder*>(folder))
            disk->CreateSummaryTables();
    }
}

CString AnalysisEntry(const CString& library, const CString& collection, const CString& release, bool numbered)
{
    CString entry = PadOrTruncate(library, kNameWidth) + PadOrTruncate(collection, kNameWidth);
    if (!numbered)
        return entry + release;
    entry += PadOrTruncate(release, kReleaseWidth);
    entry.MakeUpper();
    return entry;
}

void AddToAnalysisSelection(AnalysisSelection& selection, const CString& library, const CString& collection,
                            const CString& release, const CString& start, const CString& end, bool numbered)
{
    if (!start.IsEmpty() && (selection.earliestStart.IsEmpty() || start < selection.earliestStart))
        selection.earliestStart = start;
    if (!end.IsEmpty() && (selection.latestEnd.IsEmpty() || end > selection.latestEnd))
        selection.latestEnd = end;
    selection.entries.push_back(AnalysisEntry(library, collection, release, numbered));
}

void ScheduleDefaultAnalysis(CFolder& folder, CWnd* parent)
{
    const auto maker = JobScheduleOptionsLink().Get();
    std::unique_ptr<IJobScheduleOptions> options = maker ? maker() : nullptr;
    if (!options)
        return;
    CString library;
    CString code;
    if (auto* lib = dynamic_cast<CFolderLib*>(&folder))
    {
        library = lib->GetLibraryName();
        code = lib->GetDocument().m_strComponentCode;
    }
    else if (CFolderCollection* collection = AnalysisCollectionOf(&folder))
    {
        library = collection->m_strCollectionLib;
        code = collection->GetDocument().m_strComponentCode;
    }
    const CString system = folder.GetSystem();
    if (system.IsEmpty() || library.IsEmpty() || code.IsEmpty() || !IsHostObjectName(library) ||
        !IsHostObjectName(code))
        return;
    const CString title = "Run all default analyses (newest collection only)";
    options->Initialize(system, title);
    BOOL scheduled = FALSE;
    if (options->GetScheduleText(parent, scheduled) == "Immediate")
        return;
    options->SubmitCommand("QZKMSTRSUM",
                           "QZKMGUI/STRZKMSUM LIB(" + ClWord(library) + ") COL(*LATEST) COLTYPE(*" + code + ")", title,
                           CString(), TRUE, TRUE);
}

BOOL AnalyzeJobJVM(CFolder* folder, IVantrelWindow* owner)
{
    if (auto* job = dynamic_cast<IJobFolder*>(folder))
        return job->AnalyzeJVM();
    MsgBox(owner, "The option only applies to jobs running a JVM", MB_ICONINFORMATION, "KVD Vantrel for Halvos");
    return FALSE;
}
