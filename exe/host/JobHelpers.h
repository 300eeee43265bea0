#pragma once
// Small operations on host jobs and subsystems that many windows share: the job log of
// any job (an SQL report for an active job, the spooled job log for an ended one),
// whether a job exists or is active, deleting a job's spooled files, and starting the
// product's subsystem. The display and start operations run on the user-interface
// thread: they show messages and open windows.
#include "CString.h"
#include "Win32Types.h"

class CVantrelQueryDefinition;
class CVantrelRPC;
class IVantrelWindow;

// The catalogue's report (component, category, report id, extra condition) as a new
// definition for the system at the release; null when the catalogue has no such report.
// The caller owns it.
CVantrelQueryDefinition* CreateCatalogReportDefinition(const CString& system, const CString& osvrm,
                                                       const CString& component, const CString& category,
                                                       const CString& reportId, const CString& condition);
// The job-log reports' parameters for the job.
void SetJobLogParameters(CVantrelQueryDefinition& definition, const CString& name, const CString& user,
                         const CString& number);

// The job as a qualified job (26 characters) or "*" for the session's own job.
BOOL DisplayJobLog(CVantrelRPC* session, IVantrelWindow* owner, const CString& job, const CString& spooledFile);
BOOL DisplayJobLogOfJob(CVantrelRPC* session, IVantrelWindow* owner, CString name, CString user, CString number,
                        const CString& spooledFile);
// "*ACTIVE", "*OUTQ", ... of JOBI0200; "" when the job is not known.
CString GetJobStatus(CVantrelRPC* session, CString name, CString user, const CString& number);
BOOL IsJobActive(CVantrelRPC* session, const CString& name, const CString& user, const CString& number);
// An ended job whose spooled files remain still exists.
BOOL JobExists(CVantrelRPC* session, const CString& qualifiedJob);
void DeleteJobSpooledFiles_DLTSPLF(CVantrelRPC* session, const CString& qualifiedJob, BOOL quiet);
// TRUE when the subsystem is active at the end; asks before it starts it.
BOOL StartSubsystemIfInactive(CVantrelRPC* session, const CString& subsystem, const CString& library);
