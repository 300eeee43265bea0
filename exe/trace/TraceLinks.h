#pragma once
// What the trace folders need from higher parts of the program, registered at start by
// the part that has it: the library cleaner's two deletes. Unregistered, the library's
// delete commands say they are not available.
#include "CString.h"

#include <functional>

class IVantrelWindow;

struct TraceLinks
{
    // TRUE when the library's analysis tables, or its trace collection files, are gone.
    using LibraryClean = std::function<BOOL(const CString& system, IVantrelWindow* owner, const CString& library)>;
    LibraryClean deleteAnalyses;
    LibraryClean deleteCollectionFiles;
};

TraceLinks& GetTraceLinks();
