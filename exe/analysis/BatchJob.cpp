// The combined batch job: in batch mode, on a host with the product's work folder, a series'
// statements go into one process-wide text; at its end the text is written to a stream file
// of that folder and run there by RUNSQLSTM, submitted as a job or at once.
#include "ServerRoutineMgr.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ComponentTypes.h"
#include "ConnectionInfo.h"
#include "ErrorTexts.h"
#include "FTPTransfer.h"
#include "HostApi.h"
#include "HostCommandLink.h"
#include "HostNames.h"
#include "MessageCore.h"
#include "ModuleTexts.h"
#include "NumberText.h"
#include "PathTemplates.h"
#include "RemoteCommand.h"
#include "TransferMethods.h"
#include "VKWizData.h"
#include "VantrelPreferences.h"
#include "WizardLinks.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <mutex>

namespace
{
const char* const kBatchFolder = "/QKVD/UserData/Vantrel/tmp/";
constexpr int kStatementWidth = 226;
const char* const kQueryOptions[] = {"OPTIMIZATION_GOAL",
                                     "OPTIMIZE_STATISTIC_LIMITATION",
                                     "PARALLEL_DEGREE",
                                     "PARAMETER_MARKER_CONVERSION",
                                     "SQL_DECFLOAT_WARNINGS",
                                     "SYSTEM_SQL_STATEMENT_CACHE",
                                     "VARIABLE_LENGTH_OPTIMIZATION",
                                     "ASYNC_JOB_USAGE",
                                     "SQL_GVAR_BUILD_RULE"};

// The statements every manager of the process appends, until a batch is handed to the host.
std::mutex s_batchMutex;
CString s_batchText;

// Sends the file through the system's own FTP session; FALSE with the last error set.
BOOL PutOnHost(const CString& system, const CString& localPath, const CString& hostPath)
{
    CVantrelAppWndLink* app = GetAppWnd();
    const ConnectionInfoPtr record = app ? app->IsFTPConnectionAvailable(system, 0) : nullptr;
    CFTPTransfer* transfer = record ? record->m_pTransferSession.get() : nullptr;
    if (!transfer || !IsFtpTransferMethod(transfer->GetMethod()) || !transfer->IsCreatedYet(transfer->GetMethod()))
    {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    return transfer->PutFile(localPath, hostPath, FALSE);
}
} // namespace

CString CServerRoutineMgr::BatchText()
{
    std::lock_guard<std::mutex> lock(s_batchMutex);
    return s_batchText;
}

void CServerRoutineMgr::ClearBatchText()
{
    std::lock_guard<std::mutex> lock(s_batchMutex);
    s_batchText.Empty();
}

CString CServerRoutineMgr::BuildQueryOptionOverride(const CString& option)
{
    CString value = CVantrelPreferences::GetString(option, CString());
    value.Trim();
    if (value.IsEmpty() || value == "*DEFAULT")
        return CString();
    // The value stands in a literal.
    value.Replace("'", "''");
    return "call qsys2/override_qaqqini(2, '" + option + "', '" + value + "');\r\n";
}

CString CServerRoutineMgr::BatchHeader()
{
    CString header = "call sysproc/wlm_set_client_info('', '', 'VANTREL', '', '');\r\n";
    if (CVantrelPreferences::GetInt("SQLOptionsReplace", 0) == 1)
    {
        header += "call qsys2/override_qaqqini(1, '', '');\r\n";
        for (const char* option : kQueryOptions)
            header += BuildQueryOptionOverride(option);
    }
    return header;
}

CString CServerRoutineMgr::BatchCallStatement(const CString& routine, const CString& parameters) const
{
    return PadOrTruncate("CALL " + g_strServerLib + m_request.namingSeparator + routine + " (", kStatementWidth) +
           parameters + ")";
}

bool CServerRoutineMgr::InBatchText()
{
    if (!m_bBatch || m_request.system.IsEmpty())
        return false;
    if (m_iBatchAvailable < 0)
    {
        IVantrelWindow* owner = m_request.owner;
        const CString folder = CString(kBatchFolder).Left(static_cast<int>(strlen(kBatchFolder)) - 1);
        bool available = m_request.tempDirMode == 1 ||
                         RunHostCommand(m_request.system, owner, "QSYS/DSPLNK OBJ('" + folder + "')");
        if (!available && m_request.tempDirMode == 2)
        {
            RunHostCommand(m_request.system, owner, "MKDIR DIR('/QKVD/UserData/Vantrel/')");
            available = RunHostCommand(m_request.system, owner, "MKDIR DIR('" + folder + "')");
            if (!available)
                ShowInformation("Warning: An expected IFS directory " + folder +
                                " could not be created.  Running SQL statements in batch will not be available until "
                                "corrected.");
        }
        m_iBatchAvailable = available ? 1 : 0;
        // The series starts afresh: what another series left is not sent with this one.
        if (available)
        {
            ClearObjectCheckCache(TRUE);
            ClearBatchText();
        }
    }
    return m_iBatchAvailable == 1;
}

void CServerRoutineMgr::AppendToBatch(const CString& statement)
{
    std::lock_guard<std::mutex> lock(s_batchMutex);
    s_batchText += statement + ";\r\n";
    m_bBatched = true;
}

BOOL CServerRoutineMgr::SubmitBatch(const CString& completionText, BOOL asJob)
{
    static const char* const kFunction = "CServerRoutineMgr::SubmitBatch";
    m_bBatched = false;
    const CString& system = m_request.system;
    // The product subsystem and its job queue; the check shows its own message.
    CVKWizData wizard(CWnd::FromHandle(m_request.ownerHandle), system, CString(), CString(), FALSE);
    const bool hostReady = wizard.CheckHost() == 1;
    const CString localFolder = GetTempDir() + "/FTP/";
    QDir().mkpath(localFolder.Q());
    CString text;
    {
        std::lock_guard<std::mutex> lock(s_batchMutex);
        if (s_batchText.IsEmpty())
            return FALSE;
        s_batchText = BatchHeader() + s_batchText;
        text = s_batchText;
    }
    const CString fileName = BatchJobName() + "_QAZKMSQL_" + MakeTimeBasedObjectName("S", FALSE) + ".txt";
    const CString localFile = localFolder + fileName;
    const CString remoteFile = kBatchFolder + fileName;
    QFile file(localFile.Q());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.Q().toUtf8()) != text.Q().toUtf8().size())
    {
        ShowInformation("Unable to create local file " + localFile + ".   " + GetLastErrorText());
        return FALSE;
    }
    file.close();
    if (!PutOnHost(system, localFile, remoteFile) ||
        !RunHostCommand(system, m_request.owner, "QSYS/DSPLNK OBJ('" + remoteFile + "')"))
    {
        ShowInformation("Unable to create remote IFS file " + remoteFile);
        return FALSE;
    }
    CString command = "QSYS/RUNSQLSTM SRCSTMF('" + remoteFile + "') COMMIT(*NONE) NAMING(*SYS) ERRLVL(40) "
                      "DECMPT(*PERIOD)";
    CString jobOptions;
    if (asJob)
    {
        command = "QSYS/SBMJOB CMD(" + command + ") JOB(" + BatchJobName() + ") INLLIBL(*CURRENT) ";
        if (hostReady)
        {
            command += " RTGDTA(*JOBD) ";
            const CString description = m_bNormalPriority ? "RUZEDUD" : "QZKMLOWBCH";
            CString library;
            for (const char* candidate : {"QZKMGUI", "ROVADEZ"})
                if (RunHostCommand(system, m_request.owner,
                                   "QSYS/CHKOBJ OBJ(" + CString(candidate) + "/" + description + ") OBJTYPE(*JOBD)"))
                {
                    library = candidate;
                    break;
                }
            if (library.IsEmpty())
            {
                ShowInformation("The required " + description +
                                " job description was not be found in library QZKMGUI or ROVADEZ.  The latest server "
                                "builds must be installed in order to perform this option.");
                return FALSE;
            }
            if (!wizard.m_strJobQueue.IsEmpty())
            {
                jobOptions = " JOBD(" + library + "/" + description + ") JOBQ(" + wizard.m_strJobQueueLibrary + "/" +
                             wizard.m_strJobQueue + ")";
                command += jobOptions;
            }
        }
        const CString group = GetSystemASPGroup(system);
        if (!group.IsEmpty())
            command += " INLASPGRP(" + group + ")";
    }
    if (CVantrelPreferences::GetInt("ScheduleAnalyses", 0) != 0)
    {
        const auto maker = JobScheduleOptionsLink().Get();
        std::unique_ptr<IJobScheduleOptions> schedule = maker ? maker() : nullptr;
        if (!schedule)
        {
            ShowInformation("Scheduled analysis runs are not available in this build.");
            return FALSE;
        }
        schedule->Initialize(system, "Analyze collection(s)");
        schedule->SetSchedule(CVantrelPreferences::GetString("SchedulerDate", CString()),
                              CVantrelPreferences::GetString("SchedulerTime", CString()),
                              CVantrelPreferences::GetInt("SchedulerFrequency", 0),
                              CVantrelPreferences::GetInt("SchedulerDay", 0));
        if (!schedule->SubmitCommand("QZKMANAL", command, "Analyze collection", jobOptions, TRUE, FALSE))
            return FALSE;
        VANTREL_LOG(system + " - batch " + remoteFile + " scheduled", LOG_INFO, kFunction);
        ClearBatchText();
        m_bBatchHanded = true;
        return TRUE;
    }
    CRemoteCommand::AddCommand(system, command, completionText);
    if (!asJob)
        CRemoteCommand::AddCommand(system, "QSYS/RMVLNK OBJLNK('" + remoteFile + "') ", "Temp file removed");
    CRemoteCommand::StartThread();
    VANTREL_LOG(system + " - batch " + remoteFile + " handed to the host", LOG_INFO, kFunction);
    ClearBatchText();
    m_bBatchHanded = true;
    return TRUE;
}
