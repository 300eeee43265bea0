#include "ActiveJobPickerSource.h"

#include "AppWndLink.h"
#include "CodeLookups.h"

CFolderWRKACTJOB::Filter PickerJobFilter(const ActiveJobFilter& filter)
{
    CFolderWRKACTJOB::Filter picked;
    picked.status = filter.fromJobQueues ? "*JOBQ" : "*ACTIVE";
    picked.jobName = filter.jobName;
    picked.jobUser = filter.jobUser;
    picked.jobNumber = filter.jobNumber;
    picked.currentUser = filter.currentUser.IsEmpty() ? CString("*ALL") : filter.currentUser;
    picked.subsystem = filter.subsystem;
    return picked;
}

BOOL ListPickerJobs(const CString& system, const ActiveJobFilter& filter, std::vector<std::vector<CString>>& rows,
                    CString& error)
{
    const CString sql = CFolderWRKACTJOB::Statement(PickerJobFilter(filter), true, filter.reset, "CPUPCT DESC");
    LookupRows found;
    if (!RunLookupQueryOnDataManager(system, sql, {}, 0, GetAppWnd(), found))
    {
        error = "Unable to build list.  Check the Vantrel Message View for more details.";
        return FALSE;
    }
    const CString queued = filter.fromJobQueues ? "*JOBQ" : CString();
    for (size_t i = 0; i < found.rows.size(); ++i)
    {
        const CString status = queued.IsEmpty() ? found.Value(i, "ACTIVE_JOB_STATUS") : queued;
        rows.push_back({found.Value(i, "JBNAME"), found.Value(i, "JBUSER"), found.Value(i, "JBNBR"),
                        found.Value(i, "CURUSER"), found.Value(i, "SUBSYSTEM"), status});
        for (CString& cell : rows.back())
            cell.Trim();
    }
    return TRUE;
}
