#include "JobHelpers.h"

#include "CoreMessages.h"
#include "MessageCore.h"

#include "ApiFormats.h"
#include "AppLog.h"
#include "AppWndLink.h"
#include "ComponentTypes.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostCommandText.h"
#include "HostReceivers.h"
#include "ListFormats.h"
#include "MessageRouting.h"
#include "NumberText.h"
#include "ReportCatalogLink.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"

#include <memory>

namespace
{
constexpr const char* kCaption = "KVD Vantrel for Halvos";

CString QualifiedJob(CString name, CString user, CString number)
{
    CString job = PadOrTruncate(name, 10) + PadOrTruncate(user, 10) + PadOrTruncate(number, 6);
    job.MakeUpper();
    return job;
}

IVantrelWindow* OwnerOf(IVantrelWindow* owner)
{
    return owner ? owner : static_cast<IVantrelWindow*>(GetAppWnd());
}

bool IsYes(int answer)
{
    return answer == IDYES || answer == ID_MESSAGE_BAR_YES;
}

// The spooled job log of an ended job, in a data viewer.
BOOL ShowSpooledJobLog(CVantrelRPC* session, IVantrelWindow* owner, const CString& name, const CString& user,
                       const CString& number, const CString& spooledFile)
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return FALSE;
    CString userId;
    CString password;
    const HWND window = owner ? owner->GetWindowHandle() : nullptr;
    if (!app->IsConnectionAvailable(GetOwningMainFrameHwnd(owner), window, session->m_strSystem, userId, password, TRUE,
                                    TRUE, -1))
        return FALSE;
    CString jobNumber = number;
    jobNumber.Trim();
    const bool named = AreHostNames({name, user}) && jobNumber.SpanIncluding("0123456789") == jobNumber;
    if (!named || session->RunCommand(session->m_strSystem, "QSYS/DSPJOB JOB(" + jobNumber + "/" + user + "/" + name +
                                                                ") OPTION(*SPLF)") != 0)
    {
        MsgBox(owner,
               "Job " + name + "/" + user + "/" + number + " no longer exists on system '" + session->m_strSystem +
                   "'.",
               MB_OK | MB_ICONINFORMATION, kCaption);
        return FALSE;
    }
    return app->OpenSpooledFileView(owner, session->m_strSystem, spooledFile, QualifiedJob(name, user, number), -1);
}

// The job-log report of an active job, opened by the owner's frame.
BOOL ShowJobLogReport(CVantrelRPC* session, IVantrelWindow* owner, CString name, CString user, CString number)
{
    if (name == "*")
    {
        BYTE* text = nullptr;
        namespace jobi = hostfmt::JOBI0100;
        if (RetrieveJobInformation_QUSRJOBI(session, "*", "JOBI0100", 1000, &text, nullptr))
        {
            name = ReadText(text, jobi::JobName);
            user = ReadText(text, jobi::UserName);
            number = ReadText(text, jobi::JobNumber);
        }
        if (number.GetLength() != 6 || TextToInt(number) == 0)
        {
            MsgBox(owner,
                   "An error occurred while trying to retrieve the job log:  Unable to determine job number of the "
                   "current job",
                   MB_OK | MB_ICONINFORMATION, kCaption);
            return FALSE;
        }
    }
    CMainFrameLink* frame = GetOwningMainFrame(owner);
    if (!frame)
        return FALSE;
    std::unique_ptr<CVantrelQueryDefinition> definition(CreateCatalogReportDefinition(
        session->m_strSystem, CSystemCache::GetOSVRM(session), "SQ", "JLG", "10", " AND (SQRYVER = 999)"));
    if (!definition)
    {
        VANTREL_LOG(session->m_strSystem + " - the job log report SQ/JLG is not in the report catalogue", LOG_ERROR,
                    "DisplayJobLogOfJob");
        return FALSE;
    }
    SetJobLogParameters(*definition, name, user, number);
    if (!PostOpenReportWindow(frame->GetWindowHandle(), owner->GetWindowHandle(), definition.get()))
        return FALSE;
    definition.release(); // the frame has it now
    return TRUE;
}
} // namespace

CVantrelQueryDefinition* CreateCatalogReportDefinition(const CString& system, const CString& osvrm,
                                                       const CString& component, const CString& category,
                                                       const CString& reportId, const CString& condition)
{
    std::unique_ptr<CVantrelQueryDefinition> definition(
        component == "SQ" ? MakeSQLServicesDefinition(system)
                          : new CVantrelQueryDefinition(system, CString(), CString(), CString()));
    definition->SetReportOSVRM(osvrm);
    definition->m_iComponentType = GetComponentType(component);
    CReportCatalogFilter filter = definition->GetReportCatalogFilter();
    filter.m_strComponentCode = component;
    filter.m_strCategory = category;
    filter.m_strVersionCondition = condition;
    filter.m_strReportID = reportId;
    const CReportCatalogListPtr entries = GetGraphCatalog(filter);
    if (entries->empty())
        return nullptr;
    const CReportCatalogEntry& entry = *entries->front();
    definition->SetParameterizedSQL(entry.m_strSQL);
    definition->SetSQL(entry.m_strSQL);
    definition->m_bGraphMode = false;
    definition->SetReportDesc(entry.m_strTitle.IsEmpty() ? entry.m_strDescription : entry.m_strTitle);
    definition->SetReportRecord(&entry);
    // The entry's record keeps the system's release, not the catalogue row's.
    definition->SetReportOSVRM(osvrm);
    return definition.release();
}

void SetJobLogParameters(CVantrelQueryDefinition& definition, const CString& name, const CString& user,
                         const CString& number)
{
    const CString numbered = number + "/" + user + "/" + name;
    definition.SetParameter("<<JOB_NAME>>", numbered, 1);
    definition.SetParameter("<<UNIONSELECTION_JOB_NAME>>", numbered, 1);
    definition.SetParameter("<<ACTIVEJOB>>", name + "/" + user + "/" + number, 1);
}

BOOL DisplayJobLog(CVantrelRPC* session, IVantrelWindow* owner, const CString& job, const CString& spooledFile)
{
    if (job == "*")
        return DisplayJobLogOfJob(session, owner, "*", CString(), CString(), spooledFile);
    if (job.GetLength() != 26)
        return FALSE;
    return DisplayJobLogOfJob(session, owner, job.Left(10), job.Mid(10, 10), job.Right(6), spooledFile);
}

BOOL DisplayJobLogOfJob(CVantrelRPC* session, IVantrelWindow* owner, CString name, CString user, CString number,
                        const CString& spooledFile)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    owner = OwnerOf(owner);
    TrimUpper(name);
    TrimUpper(user);
    number.Trim();
    const CString status = GetJobStatus(session, name, user, number);
    if (status.IsEmpty() || status == "*OUTQ")
        return ShowSpooledJobLog(session, owner, name, user, number, spooledFile);
    return ShowJobLogReport(session, owner, name, user, number);
}

CString GetJobStatus(CVantrelRPC* session, CString name, CString user, const CString& number)
{
    TrimUpper(name);
    TrimUpper(user);
    BYTE* text = nullptr;
    if (!RetrieveJobInformation_QUSRJOBI(session, QualifiedJob(name, user, number), "JOBI0200", 1000, &text, nullptr))
        return CString();
    return ReadText(text, hostfmt::JOBI0100::Status);
}

BOOL IsJobActive(CVantrelRPC* session, const CString& name, const CString& user, const CString& number)
{
    const CString status = GetJobStatus(session, name, user, number);
    return !status.IsEmpty() && status != "*OUTQ" ? TRUE : FALSE;
}

BOOL JobExists(CVantrelRPC* session, const CString& qualifiedJob)
{
    if (!CVantrelRPC::IsValid(session) || qualifiedJob.GetLength() != 26)
        return FALSE;
    // A job that is gone is an answer, not an error to show.
    if (RetrieveJobInformation_QUSRJOBI(session, qualifiedJob, "JOBI0100", 1000, nullptr, nullptr, TRUE))
        return TRUE;
    UserSpaceList list;
    const BOOL listed =
        ListJobSpooledFiles_QUSLSPL(session, list, "SPLF0300", CString(), CString(), CString(), qualifiedJob, TRUE);
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    return listed;
}

void DeleteJobSpooledFiles_DLTSPLF(CVantrelRPC* session, const CString& qualifiedJob, BOOL quiet)
{
    if (!CVantrelRPC::IsValid(session) || qualifiedJob.GetLength() != 26)
        return;
    UserSpaceList list;
    if (ListJobSpooledFiles_QUSLSPL(session, list, "SPLF0300", CString(), CString(), CString(), qualifiedJob, quiet))
    {
        std::vector<CString> files;
        ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                          [&](const BYTE* text, const BYTE*)
                          {
                              const CString file = ReadText(text, hostfmt::SPLF0300::FileName);
                              if (file.IsEmpty())
                                  return false;
                              files.push_back(file);
                              return true;
                          });
        CString name = qualifiedJob.Left(10);
        CString user = qualifiedJob.Mid(10, 10);
        CString number = qualifiedJob.Right(6);
        name.Trim();
        user.Trim();
        for (const CString& file : files)
            if (AreHostNames({file, name, user}) && number.SpanIncluding("0123456789") == number)
                session->RunCommand(session->m_strSystem, "QSYS/DLTSPLF FILE(" + file + ") JOB(" + number + "/" + user +
                                                              "/" + name + ") SPLNBR(*LAST)");
    }
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
}

BOOL StartSubsystemIfInactive(CVantrelRPC* session, const CString& subsystem, const CString& library)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    CString wanted = subsystem;
    TrimUpper(wanted);
    UserSpaceList list;
    if (!ListActiveSubsystems_QWCLASBS(session, list) && list.m_iStart == 0)
    {
        DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        return FALSE;
    }
    bool active = false;
    ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                      [&](const BYTE* text, const BYTE*)
                      {
                          CString name = ReadText(text, hostfmt::SBSL0100::Subsystem);
                          active = TrimUpper(name) == wanted;
                          return !active;
                      });
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    if (active)
        return TRUE;
    IVantrelWindow* window = GetAppWnd();
    if (!IsYes(MsgBox(window, "The subsystem '" + subsystem + "' is not active.  Start it?", MB_YESNO | MB_ICONQUESTION,
                      "Start Vantrel subsystem?")))
        return FALSE;
    if (AreHostNames({subsystem, library}) &&
        session->RunCommand(session->m_strSystem, "QSYS/STRSBS SBSD(" + library + "/" + subsystem + ")") == 0)
        return TRUE;
    MsgBox(window, "Unable to start subsystem " + subsystem, MB_OK | MB_ICONINFORMATION, kCaption);
    return FALSE;
}
