#pragma once
// What the trace folders need from higher parts of the program, registered at start by
// the part that has it: the library cleaner's two deletes. Unregistered, the library's
// delete commands say they are not available.
#include "CString.h"

#include <functional>
#include <vector>

class IVantrelWindow;

// What the add-jobs dialogs ask the live job list for: the filters as the user gave them
// (job name, user and number "*ALL" when empty).
struct ActiveJobFilter
{
    bool reset = false;
    bool fromJobQueues = false;
    CString jobName;
    CString jobUser;
    CString jobNumber;
    CString currentUser;
    CString subsystem;
};
// The rows of the system's jobs that match (job name, user, number, then current user,
// subsystem and status where known); FALSE with the error text when no list was built.
using ActiveJobSource = std::function<BOOL(const CString& system, const ActiveJobFilter& filter,
                                           std::vector<std::vector<CString>>& rows, CString& error)>;

struct TraceLinks
{
    // TRUE when the library's analysis tables, or its trace collection files, are gone.
    using LibraryClean = std::function<BOOL(const CString& system, IVantrelWindow* owner, const CString& library)>;
    LibraryClean deleteAnalyses;
    LibraryClean deleteCollectionFiles;
    // The live work management's job list behind the add-jobs dialogs.
    ActiveJobSource activeJobs;
};

TraceLinks& GetTraceLinks();
