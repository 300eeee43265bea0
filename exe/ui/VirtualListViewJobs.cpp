#include "VirtualListView.h"

#include "AppLog.h"
#include "JobHelpers.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

namespace
{
// The job's number/user/name as ENDJOB takes it.
CString NumberedJob(const CString& name, const CString& user, const CString& number)
{
    if (user.IsEmpty() || number.IsEmpty())
        return name;
    return number + "/" + user + "/" + name;
}
} // namespace

BOOL CVirtualListView::GetSelectedJob(CString&, CString&, CString&, CString&, BOOL& flag, int)
{
    flag = FALSE;
    return FALSE;
}

void CVirtualListView::ActiveJobPropertiesHelper(int mode)
{
    CString system;
    CString name;
    CString user;
    CString number;
    BOOL flag = FALSE;
    if (!GetSelectedJob(system, name, user, number, flag, -1))
        return;
    if (mode != 1)
        return;
    CString error;
    CVantrelRPC* session =
        system.IsEmpty() || name.IsEmpty() ? nullptr : CVantrelRPCMgr::GetConnection(system, this, error, 0);
    if (!session || !DisplayJobLogOfJob(session, this, name, user, number, "QPJOBLOG"))
        SetError("Job log not available", 0);
}

void CVirtualListView::OnEndJob()
{
    EndSelectedJob("*CNTRLD", "CVirtualListView::OnEndJob");
}

void CVirtualListView::OnEndJobImmediate()
{
    EndSelectedJob("*IMMED", "CVirtualListView::OnEndJobImmediate");
}

void CVirtualListView::EndSelectedJob(const char* option, const char* function)
{
    CString system;
    CString name;
    CString user;
    CString number;
    BOOL flag = FALSE;
    if (!GetSelectedJob(system, name, user, number, flag, -1) || system.IsEmpty() || name.IsEmpty())
        return;
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, this, error, 0);
    if (!session)
    {
        if (!error.IsEmpty())
            SetError(error, 0);
        return;
    }
    const CString command = "ENDJOB JOB(" + NumberedJob(name, user, number) + ") OPTION(" + option + ")";
    VANTREL_LOG(system + " - " + command, LOG_DEBUG, function);
    if (session->RunCommand(system, command) != 0)
    {
        const CString text =
            "Unable to end job " + NumberedJob(name, user, number) + ".  " + session->GetHostMessages();
        SetError(text, 0);
        VANTREL_LOG(text, LOG_ERROR, function);
        return;
    }
    SetError("Job " + NumberedJob(name, user, number) + " ended", 0);
}
