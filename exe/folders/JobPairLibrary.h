#pragma once
// The library folder a collection component gives the job-pair dialog: made for the
// system on the caller's helper object and built at once.
#include "FolderCollection.h"
#include "LibraryLists.h"

#include <functional>
#include <memory>

class CUtil;

// The component's library folder class, made as Library(parent, row, extra...) and built by
// build; null when the build fails. The caller owns it.
template <class Library, class Build, class... Extra>
CFolder* MakeJobPairLibrary(CFolderCollection* start, const CString& system, const CString& library, CUtil* util,
                            Build build, Extra... extra)
{
    LibraryListEntry row;
    row.m_strTexts[LibraryListEntry::Library] = library;
    auto folder = std::make_unique<Library>(start ? start->GetParent() : nullptr, row, extra...);
    folder->m_pUtil = util;
    if (!system.IsEmpty() && folder->GetSystem() != system)
        folder->SetSystemName(system, CString());
    if (!std::invoke(build, *folder))
        return nullptr;
    // Built here rather than for a list: its children are read at once.
    folder->m_bChildrenLoaded = TRUE;
    return folder.release();
}
