// The monitor's start on its partitions: the partition rows of QUSRSYS/DURIREZAZ, then per
// partition the job-queue check and each monitor's command queued or scheduled.
#include "MonitorWizData.h"

#include "CodeLookups.h"
#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

namespace
{
constexpr const char* kStartCaption = "KVD Vantrel for Halvos";
// No-button id of the inline questions.
constexpr int kInlineNo = 1129;

struct ScheduledAction
{
    const char* verb;
    const char* jobs[3]; // VK, QX, GV
};
const ScheduledAction kEnd{"END", {"QZKMENDMON", "QZKMENDQXM", "QZKMENDGVM"}};
const ScheduledAction kHold{"HLD", {"QZKMHLDMON", "QZKMHLDQXM", "QZKMHLDGVM"}};
const ScheduledAction kRelease{"RLS", {"QZKMRLSMON", "QZKMRLSQXM", "QZKMRLSGVM"}};
const char* const kScheduledStartJobs[3] = {"QZKMSCDVKM", "QZKMSCDQXM", "QZKMSCDGVM"};
} // namespace

BOOL CMonitorWizData::RegisterMonitorSystems()
{
    if (m_vecPartitions.empty())
        return TRUE;
    TrimUpper(m_strMonitorName);
    const CString name = SqlLiteral(m_strMonitorName);
    auto* owner = dynamic_cast<IVantrelWindow*>(GetOwnerWnd());
    for (const CString& partition : m_vecPartitions)
    {
        // The table is each partition's own: its statements run there.
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(partition, GetOwnerWnd(), error, 0);
        if (!session)
            return FALSE;
        if (!FileExists(session, "QUSRSYS", kSystemsFile) &&
            !CreateDuplicateObject_CRTDUPOBJ(session, kSystemsFile, kServerLibrary, "*FILE", kSystemsFile, "QUSRSYS",
                                             "*NO"))
        {
            MsgBox(owner, "Unable to create duplicate object DURIREZAZ in library QUSRSYS (from ROVADEZ.)",
                   MB_OK | MB_ICONWARNING, kStartCaption);
            return FALSE;
        }
        // One data manager per partition; a statement it cannot run stops the start with its error.
        CVantrelQueryDefinition definition(partition, CString(), CString(), CString());
        CODBCDataManager manager(&definition, owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
        const auto run = [&](const CString& sql)
        {
            definition.SetSQL(sql);
            if (manager.ExecuteSQLStatement(sql, TRUE))
                return true;
            MsgBox(owner, "Unable to execute SQL statement on " + partition + ":\r\n" + manager.m_strStatementError,
                   MB_OK | MB_ICONWARNING, kStartCaption);
            return false;
        };
        if (!run(CString("DELETE FROM QUSRSYS/") + kSystemsFile + " WHERE MONITOR = " + name))
            return FALSE;
        for (const CString& member : m_vecPartitions)
            for (const auto& [chosen, code] : {std::pair<int, const char*>{m_iCollectQX, "QX"},
                                               {m_iCollectVK, "VK"},
                                               {m_iCollectGV, "GV"}})
                if (chosen && !run(CString("INSERT INTO QUSRSYS/") + kSystemsFile + " VALUES(" + name + ", '" + code +
                                   "', " + SqlLiteral(member) + ")"))
                    return FALSE;
    }
    return TRUE;
}

BOOL CMonitorWizData::CheckJobQueue(CVantrelRPC* session)
{
    if (!CheckObject_CHKOBJ(session, kServerLibrary, "QZKMCHKJQS", "*PGM", CString(), FALSE))
        return TRUE;
    // The flag tells this check's own reconnect apart from an earlier one.
    session->m_bReconnected = FALSE;
    for (int attempt = 0;; ++attempt)
    {
        if (!session->InitProgramCall("QZKMCHKJQS", kServerLibrary, 3, "CMonitorWizData::StartOnSystem"))
            return FALSE;
        session->AddParm(CVantrelRPC::kParmTextInput, 10, 0, m_strJobQueue, TRUE);
        session->AddParm(CVantrelRPC::kParmTextInput, 10, 1, m_strJobQueueLibrary, TRUE);
        session->AddParm(CVantrelRPC::kParmText, 10, 2, CString(), TRUE);
        if (session->CallProgram())
            break;
        if (attempt > 0 || !session->m_bReconnected)
            return FALSE;
    }
    CString state = session->GetParm(2, TRUE);
    if (TrimUpper(state) != "HELD")
        return TRUE;
    return MsgBox(dynamic_cast<IVantrelWindow*>(GetOwnerWnd()),
                  "The job queue " + m_strJobQueue +
                      " is held and the monitor will not start until it is released.  Continue anyway?",
                  MB_YESNO | MB_ICONQUESTION, kStartCaption) != kInlineNo;
}

BOOL CMonitorWizData::StartOnSystem()
{
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystem, GetOwnerWnd(), error, 0);
    if (!session)
        return FALSE;
    const CString placement =
        " JOBD(QZKMGUI/RUZEDUD) JOBQ(" + m_strJobQueueLibrary + "/" + m_strJobQueue + ") ";
    if (!CheckJobQueue(session))
        return FALSE;
    if (m_bTransferSupported && m_iTransferCS)
    {
        CRemoteCommand::AddCommand(m_strSystem, BuildCommand("CS"), "STRCSMON submitted");
        if (m_iCSOnly)
            return TRUE;
    }
    const struct
    {
        int chosen;
        const char* code;
        int index;
    } kinds[] = {{m_iCollectVK, "VK", 0}, {m_iCollectQX, "QX", 1}, {m_iCollectGV, "GV", 2}};
    for (const auto& kind : kinds)
    {
        if (!kind.chosen)
            continue;
        const CString command = BuildCommand(kind.code);
        const struct
        {
            int scheduled;
            CJobScheduleOptions& options;
            const ScheduledAction& action;
        } actions[] = {{m_iEndScheduled, m_EndOptions, kEnd},
                       {m_iHoldScheduled, m_HoldOptions, kHold},
                       {m_iReleaseScheduled, m_ReleaseOptions, kRelease}};
        // A failed end, hold or release schedule does not stop the start.
        for (const auto& action : actions)
            if (action.scheduled)
                action.options.SubmitCommand(action.action.jobs[kind.index],
                                             CString(kServerLibrary) + "/" + action.action.verb + kind.code +
                                                 "MON MONITOR(" + m_strMonitorName + ")",
                                             CString(), placement, FALSE, FALSE);
        if (m_iStartScheduled)
        {
            if (!m_StartOptions.SubmitCommand(kScheduledStartJobs[kind.index], command, m_strDescription, placement,
                                              TRUE, FALSE))
                return FALSE;
        }
        else
            CRemoteCommand::AddCommand(m_strSystem, command, CString("STR") + kind.code + "MON submitted");
    }
    return TRUE;
}
