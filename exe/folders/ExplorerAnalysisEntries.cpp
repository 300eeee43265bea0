#include "ExplorerAnalysisEntries.h"

#include "FolderCollection.h"
#include "FolderSection.h"
#include "NumberText.h"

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
