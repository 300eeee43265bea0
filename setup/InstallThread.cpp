#include "InstallThread.h"

#include "SaveFileTransfer.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelSetupApp.h"
#include "VantrelWizData.h"
#include "fklco.h"
#include "fklsv.h"
#include "globals.h"

namespace
{
const char* const kLogCreateFailed = "An error occurred while attempting to create the setup log file:  %s";
const char* const kNoImage = "Unable to locate server install image for Halvos %s.";

CString ThreadSystemOf(const CString& systemText)
{
    const int open = systemText.Find(" (");
    return open >= 0 ? systemText.Left(open) : systemText;
}
} // namespace

CInstallThread::CInstallThread(const CString& systemText, const CString& component, int threadNumber,
                               CVantrelWizData* settings, BOOL silent, BOOL skipServerInstall)
    : CWinThread(&CInstallThread::ThreadProc, this), m_control(std::make_shared<InstallWorkerControl>()),
      m_pSettings(settings), m_strSystem(ThreadSystemOf(systemText)), m_strSystemText(systemText), m_strComponent(component),
      m_nThreadNumber(threadNumber), m_bSkipServerInstall(skipServerInstall), m_bSilent(silent)
{
}

CInstallThread::~CInstallThread()
{
    // The error handle is the worker's own; the client-access objects of the settings are
    // shared with the other workers and stay.
    if (m_hErrorHandle)
        fklSV_DeleteErrHandle(m_hErrorHandle);
}

UINT CInstallThread::ThreadProc(LPVOID self)
{
    auto* worker = static_cast<CInstallThread*>(self);
    if (!worker->InitInstance())
        worker->ExitInstance();
    return 0;
}

std::shared_ptr<InstallWorkerControl> CInstallThread::Start(const InstallThreadRequest& request)
{
    auto* worker = new CInstallThread(request.systemText, request.component, request.threadNumber, request.settings,
                                      request.silent, request.skipServerInstall);
    worker->m_pStatus = request.status;
    worker->m_pSessions = request.sessions;
    std::shared_ptr<InstallWorkerControl> control = worker->m_control;
    if (!worker->CreateThread(CREATE_SUSPENDED))
    {
        delete worker;
        return nullptr;
    }
    if (!DuplicateHandle(GetCurrentProcess(), worker->m_hThread, GetCurrentProcess(), &control->thread, 0, FALSE,
                         DUPLICATE_SAME_ACCESS))
        control->thread = nullptr;
    worker->ResumeThread();
    return control;
}

BOOL CInstallThread::InitInstance()
{
    FKLHANDLE handle = 0;
    if (fklSV_CreateErrHandle(&handle) == FKL_OK)
        m_hErrorHandle = handle;
    CVantrelRPCMgr* sessions = m_pSessions ? m_pSessions : CVantrelDBConnectionMap::GetSessionManager();
    CString error;
    if (sessions && m_pSettings)
        m_pConnection = sessions->GetConnection(m_strSystem, m_pSettings->m_hOwner, error, m_nThreadNumber,
                                                m_pSettings->m_strUser, m_pSettings->m_strPassword, 0, TRUE);
    // The run's sign-on already asked the host's release; it finds the row also when this
    // worker's own session did not come about.
    const CString versionRelease = GetHostVersionRelease(m_strSystem);
    if (!versionRelease.IsEmpty())
        m_strRelease = versionRelease + "M0";
    if (m_pConnection && m_pConnection->GetSystemObject() != 0 && !m_pConnection->m_bConnectFailed)
    {
        m_strServerUser = m_pConnection->GetUserId();
        m_strServerPassword = m_pConnection->GetPassword();
        if (m_pSettings->m_strUser.IsEmpty())
            m_pSettings->m_strUser = m_strServerUser;
        if (m_pSettings->m_strPassword.IsEmpty())
            m_pSettings->m_strPassword = m_strServerPassword;
        if (m_strRelease.GetLength() == 6 && m_pStatus)
            m_pStatus->SetRowJob(m_strSystemText, m_strRelease, m_strComponent, m_pConnection->GetJob());
    }
    else
        m_pConnection = nullptr;
    return RunWithLog();
}

int CInstallThread::ExitInstance()
{
    m_control->running = false;
    return 1;
}

BOOL CInstallThread::RunWithLog()
{
    if (m_pConnection && m_pSettings)
    {
        m_strJobQueueName = m_pSettings->m_strVKQueueName;
        m_strJobQueueLibrary = m_pSettings->m_strVKQueueLib;
        m_strSubsystemName = m_pSettings->m_strVKSubsystemName;
        m_strSubsystemLibrary = m_pSettings->m_strVKSubsystemLib;
        m_strPoolId = m_pSettings->m_strVKSubsystemPool;
    }
    UpdateRow("Opening log file", m_nState);
    const CString folder = MapInstallerPath(m_pSettings ? m_pSettings->m_strLogDir : CString());
    CreateDirectoryPath(folder);
    const CString path = folder + "/setup" + m_strSystem + "_" + m_strComponent + ".log";
    CString error;
    if (!m_logFile.Open(path, &error))
    {
        MsgBoxHWnd(m_pSettings ? m_pSettings->m_hOwner : nullptr, error);
        ReportFailure(CString::Formatted(kLogCreateFailed, path.GetString()));
        if (m_pStatus)
            m_pStatus->ReleaseWorkerSlot(m_strSystem, m_nThreadNumber);
        return FALSE;
    }
    WriteLogHeader();
    ReportResult();
    m_logFile.Close();
    if (Stopped())
    {
        m_nState = 2;
        UpdateRow("Canceled", 2);
        m_bErrorReported = true;
    }
    if (m_pStatus)
        m_pStatus->ReleaseWorkerSlot(m_strSystem, m_nThreadNumber);
    m_control->running = false;
    return TRUE;
}

void CInstallThread::WriteLogHeader()
{
    Log("Vantrel installation log file");
    Log("\n");
    Log("App information: " + g_strInstallerBuildStamp);
    Log("Client version information: " + (m_pSettings ? m_pSettings->m_strBuildText : CString()));
    Log("Install path: " + (m_pSettings ? m_pSettings->m_strClientDir : CString()));
    Log("\n");
    if (!m_pConnection)
        return;
    Log("Server name: " + m_strSystemText);
    Log("Server user name: " + m_strServerUser);
    Log("Server OS VRM: " + m_strRelease);
    Log("Installing job: " + m_pConnection->GetJob());
    Log(CString::Formatted("GUI thread number: %d", m_nThreadNumber));
    if (m_strComponent == "BA")
    {
        Log("Server job queue library: " + m_strJobQueueLibrary);
        Log("Server job queue name: " + m_strJobQueueName);
        Log("Server subsystem library: " + m_strSubsystemLibrary);
        Log("Server subsystem name: " + m_strSubsystemName);
        Log("Server subsystem pool: " + m_strPoolId);
    }
    Log("\n");
}

void CInstallThread::ReportResult()
{
    if (!InstallServerSide())
        m_bFailed = true;
    if (Stopped())
        return;
    CString text = "Installed successfully";
    int state = 1;
    if (m_bFailed || m_bErrorReported)
    {
        state = 2;
        CString current = m_pStatus ? m_pStatus->GetRowStatus(m_strSystemText, m_strRelease, m_strComponent)
                                    : m_strMessage;
        CString upper = current;
        upper.MakeUpper();
        text = upper.Find("UNABLE TO ALLOCATE LIBRARY") >= 0 || upper.Find("UNABLE TO DELETE LIBRARY") >= 0 ||
                       upper.Find("UNABLE TO CLEAR LIBRARY") >= 0
                   ? current
                   : CString("Errors occurred, view the log file");
    }
    UpdateRow(text, state);
    m_nState = state;
}

BOOL CInstallThread::InstallServerSide()
{
    if (m_bSkipServerInstall)
        return TRUE;
    m_strReleaseCode = GetHostReleaseCode(m_strSystem);
    Log("*********** SERVER SIDE INSTALL SUMMARY TO " + m_strSystemText + "********");
    Log("Starting a remote command connection to " + m_strSystemText);
    ULONG version = 0;
    ULONG release = 0;
    const UINT rc = fklCO_GetHostVersion(m_strSystem.GetString(), &version, &release);
    Log(CString::Formatted("fklCO_GetHostVersion rc = %u, ver = %lu, rel = %lu for system %s", rc, version, release,
                           m_strSystem.GetString()));
    const CString end = "*********** END SERVER SIDE INSTALL TO " + m_strSystemText + "***********";
    bool numeric = !m_strReleaseCode.IsEmpty();
    const int code = m_strReleaseCode.Q().toInt(&numeric);
    if (!numeric || code < 610 || code > 999)
    {
        const CString text = CString::Formatted(kNoImage, m_strReleaseCode.GetString());
        m_nState = 2;
        UpdateRow(text, 2);
        Log(text);
        Log(end);
        return FALSE;
    }
    if (Stopped())
        return FALSE;
    if (!m_pConnection)
    {
        // Without a session nothing can run: every command would fail the same way.
        ReportFailure("No connection");
        Log("No connection");
        Log(end);
        return FALSE;
    }
    if (!CheckCommandSettings())
    {
        Log(end);
        return FALSE;
    }
    m_strWorkLibrary = "QZKMINST" + m_strComponent;
    if (m_strComponent == "GV")
        InstallComponentGV();
    else if (m_strComponent == "ZG")
        InstallComponentZG();
    else if (m_strComponent == "VK")
        InstallComponentVK();
    else if (m_strComponent == "BA")
        InstallComponentBA();
    if (Stopped())
        return FALSE;
    if (!m_bErrorReported)
    {
        RunHostCommand("QSYS/CLRSAVF " + m_strWorkLibrary + "/" + m_strWorkLibrary);
        RunHostCommand("QSYS/DLTLIB " + m_strWorkLibrary);
    }
    Log(end);
    return TRUE;
}

int CInstallThread::RunHostCommand(const CString& command)
{
    if (Stopped())
        return 0;
    if (m_pStatus)
        m_pStatus->UpdateButtons();
    UpdateRow(command, m_nState);
    const int rc = m_pConnection ? m_pConnection->RunCommand(m_strSystem, command, TRUE) : -1;
    // The command as the host received it, so that the log reads as the job's own.
    Log("Remote Command:  " + QualifiedCommand(command));
    const int count = m_pConnection ? m_pConnection->GetHostMessageCount() : 0;
    for (int index = 0; index < count; ++index)
        Log("  " + m_pConnection->GetHostMessageText(index));
    if (rc != 0)
        return 1;
    for (int index = 0; index < count; ++index)
    {
        const CString text = m_pConnection->GetHostMessageText(index);
        if (text.Find("CPF9898 - UNSUCCESSFUL") >= 0)
            return 1;
        if (text.GetLength() > 9 && text.Left(9) == "FKLNL0101")
        {
            HandleConversionErrors(command, text);
            return 1;
        }
    }
    return 0;
}

BOOL CInstallThread::ObjectExists(const CString& library, const CString& object, const CString& type)
{
    return RunHostCommand("QSYS/CHKOBJ OBJ(" + library + "/" + object + ") OBJTYPE(" + type + ")") == 0;
}

BOOL CInstallThread::TransferSaveFile(const CString& system, const CString& localFile, const CString& library,
                                      const CString& saveFile)
{
    if (Stopped() || !m_pSettings)
        return FALSE;
    SaveFileTransferRequest request =
        TransferRequestFromSettings(*m_pSettings, system, localFile, library, saveFile, m_nThreadNumber);
    request.runHostCommand = [this](const CString& command) { RunHostCommand(command); };
    if (m_pStatus)
    {
        request.log = [this](const CString& line) { Log(line); };
        request.showStatus = [this](const CString& text) { UpdateRow(text, m_nState); };
    }
    const SaveFileTransferResult result = TransferSaveFileByMethod(request);
    m_strMessage = result.text;
    if (!result.ok)
    {
        if (m_pStatus || result.putFailed)
            m_nState = 2;
        if (m_pStatus)
        {
            UpdateRow(result.text, 2);
            m_bErrorReported = true;
        }
        Log(result.text);
        return FALSE;
    }
    return TRUE;
}

void CInstallThread::ReportFailure(const CString& text)
{
    m_nState = 2;
    m_strMessage = text;
    UpdateRow(text, 2);
    m_bErrorReported = true;
}

void CInstallThread::UpdateRow(const CString& text, int state)
{
    if (m_pStatus)
        m_pStatus->UpdateRow(m_strSystemText, m_strRelease, m_strComponent, text, state);
}

void CInstallThread::Log(const CString& line)
{
    m_logFile.WriteString(line);
}

std::vector<RestoreMessage> CInstallThread::LastMessages() const
{
    std::vector<RestoreMessage> messages;
    const int count = m_pConnection ? m_pConnection->GetHostMessageCount() : 0;
    for (int index = 0; index < count; ++index)
        messages.push_back({m_pConnection->GetHostMessageID(index), m_pConnection->GetHostMessageText(index)});
    return messages;
}
