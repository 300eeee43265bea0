#pragma once
// The job source of the add-jobs dialogs' picker list: the active-jobs list's statement in its
// picker form, run on the host for the dialog's filters.
#include "FolderWRKACTJOB.h"
#include "TraceLinks.h"

#include <vector>

// The list's filter for the dialog's: the jobs on job queues or the active ones, an empty
// current user any user; no minimums, SQL text or status, the standard perspective.
CFolderWRKACTJOB::Filter PickerJobFilter(const ActiveJobFilter& filter);

// The picker's six columns of each job that matches: name, user, number, current user,
// subsystem and status. FALSE with the reason when the host gave no list.
BOOL ListPickerJobs(const CString& system, const ActiveJobFilter& filter, std::vector<std::vector<CString>>& rows,
                    CString& error);
