#pragma once
// The active-jobs search: the criteria the active-jobs pane saves for the explorer's active-jobs
// list and the job picker, which of its controls each job type and perspective shows, and the
// report over the host's active-job service that its data-viewer route opens.
#include "CString.h"

struct ActiveJobsCriteria
{
    CString jobName = "QZ*";
    CString jobUser;
    CString jobNumber;
    CString currentUser;
    CString jobType = "*ACTIVE";
    CString jobStatus;
    CString subsystem;
    CString minimumCpu;
    CString minimumIo;
    CString sqlText;
    int perspective = 1;
    int graph = 0;
    BOOL resultsInViewer = FALSE;
    BOOL countJobs = TRUE;
};

// The preference keys of the search; the texts are shared with the job picker and the folder.
namespace ActiveJobsKeys
{
inline constexpr const char* kSystem = "ActiveJobsSystemName";
inline constexpr const char* kJobName = "ActiveJobsJobName";
inline constexpr const char* kJobUser = "ActiveJobsJobUser";
inline constexpr const char* kJobNumber = "ActiveJobsJobNumber";
inline constexpr const char* kCurrentUser = "ActiveJobsCurrentUser";
inline constexpr const char* kJobType = "ActiveJobsStatus";
inline constexpr const char* kJobStatus = "ActiveJobsActiveStatus";
inline constexpr const char* kSubsystem = "ActiveJobsSubsystem";
inline constexpr const char* kMinimumCpu = "ActiveJobsMinCPU";
inline constexpr const char* kMinimumIo = "ActiveJobsMinIO";
inline constexpr const char* kSqlText = "ActiveJobsSQL";
inline constexpr const char* kGraph = "CVantrelWRKACTJOBPane_m_iGraph";
inline constexpr const char* kResultsInViewer = "CVantrelWRKACTJOBPane_m_iResultsDV";
inline constexpr const char* kPerspective = "CVantrelWRKACTJOBPane_m_iPerspective";
inline constexpr const char* kCount = "CVantrelWRKACTJOBPane_m_iCount";
} // namespace ActiveJobsKeys

inline constexpr int kActiveJobsJvmPerspective = 12;
inline constexpr int kActiveJobsPerspectiveCount = 13;

// The perspective's name, which selects its report and graphs; empty past the list.
CString ActiveJobsPerspectiveName(int perspective);

// The saved search; a stored job type of the three types padded to ten reads "*ALL".
ActiveJobsCriteria ReadActiveJobsCriteria();
void SaveActiveJobsCriteria(const CString& system, const ActiveJobsCriteria& criteria);

// Every text trimmed and upper-cased but the SQL substring; a blank job name, user, number or
// type "*ALL".
void NormalizeActiveJobsCriteria(ActiveJobsCriteria& criteria);

// Which controls the job type and perspective leave shown or enabled.
struct ActiveJobsControlState
{
    bool activeFilters; // current user, subsystem, processor and I/O
    bool jobStatus;     // the status list
    bool activeOnly;    // perspective, SQL, graph and the data-viewer box
    bool sqlText;       // the SQL substring (enabled)
};
ActiveJobsControlState ActiveJobsControlsFor(const CString& jobType, int perspective);

// The host function's named parameters, always ending in RESET_STATISTICS => 'NO'.
CString ActiveJobsParameterList(const ActiveJobsCriteria& criteria);
// "1=1" and the conditions over the function's rows.
CString ActiveJobsFilterList(const ActiveJobsCriteria& criteria);
// The catalogue entry's SQL with its markers filled; a graph's keeps its sort marker.
CString ActiveJobsReportSql(const CString& entrySql, const ActiveJobsCriteria& criteria, bool graph);
// The caption, " - " and the parameters without the fragments every report has.
CString ActiveJobsReportTitle(const CString& caption, const CString& parameters, const CString& jobName);

// The pane's bookmark text, with its description.
CString ActiveJobsBookmark(const CString& system, const ActiveJobsCriteria& criteria, CString& description);
