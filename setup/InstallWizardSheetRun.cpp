// The install run: one status row per host system and component, a worker per row in at
// most InstallMaxThreads slots, then the client on this PC as the last row.
#include "ImageDownload.h"
#include "InstallStatusDlg.h"
#include "InstallWizardSheet.h"
#include "LogLevels.h"
#include "MessageCore.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "VantrelSetupApp.h"
#include "VantrelWizData.h"
#include "fklco.h"
#include "fklsv.h"
#include "globals.h"

#include <QtCore/QThread>

#include <atomic>
#include <cstdio>

namespace
{
std::atomic<bool> g_bAbort{false};
std::atomic<int> g_runExitCode{0};

constexpr const char* kLocalPC = "LOCALPC";
constexpr const char* kVerifySystemNotFound =
    "The system name entered was not found or is incorrect, please try again.";
constexpr const char* kVerifyCannotConnect =
    "Unable to connect to the system using the username and password provided.";
constexpr const char* kLogNotCreated = "An error occurred while attempting to create the setup log file:  %s";

void RunLog(const CString& text, int level, int line, const char* function)
{
    CVantrelSetupApp::AddToLog(text, level, __FILE__, line, function);
}

void Sleep100()
{
    QThread::msleep(100);
}

// A wait for a worker: on the user-interface thread it keeps carrying out what the
// workers send it, so a worker updating its row never waits for a thread that waits for it.
void WaitForWorker(unsigned ms)
{
    if (IsUIThread())
        platform::PumpEvents(nullptr, static_cast<int>(ms));
    else
        QThread::msleep(ms);
}

// 0 when the user and password sign on; else the row's failure text.
CString VerifySystem(const CString& system, const CString& user, const CString& password)
{
    FKLHANDLE object = 0;
    if (fklCO_CreateSystem(system.GetString(), &object) != FKL_OK)
        return kVerifySystemNotFound;
    FKLHANDLE messages = 0;
    fklSV_CreateErrHandle(&messages);
    const UINT rc = fklCO_VerifyUserIDPassword(object, user.GetString(), password.GetString(), messages);
    if (messages)
        fklSV_DeleteErrHandle(messages);
    fklCO_DeleteSystem(object);
    return rc == FKL_OK ? CString() : CString(kVerifyCannotConnect);
}

// The system of an entry: its text up to " (".
CString SystemOfEntry(const CString& entry)
{
    const int comment = entry.Find(" (");
    return comment >= 0 ? entry.Left(comment) : entry;
}
} // namespace

CString CInstallWizardSheet::GetInternalTestSystem()
{
    return CVantrelPreferences::GetString("InstallInternalTestSystem", CString());
}

int CInstallWizardSheet::GetRunExitCode()
{
    return g_runExitCode.load();
}

void CInstallWizardSheet::ClearAbortFlag()
{
    g_bAbort = false;
}

bool CInstallWizardSheet::IsAbortRequested()
{
    return g_bAbort.load();
}

void CInstallWizardSheet::RequestAbort()
{
    g_bAbort = true;
    m_bError = TRUE;
}

void CInstallWizardSheet::ReportStatus(const CString& text, int code)
{
    if (code != -1)
        m_nCurStatus = code;
    if (code == 2)
        m_bError = TRUE;
    m_strLastStatus = text;
    if (CInstallStatusDlg* dialog = CInstallStatusDlg::GetActive())
        dialog->UpdateRow(m_strCurSystem, m_strCurRelease, m_strCurComponent, text, m_nCurStatus);
    m_installLog.WriteString(text);
}

BOOL CInstallWizardSheet::RunInstall(BOOL reinstall)
{
    CInstallStatusDlg* dialog = CInstallStatusDlg::GetActive();
    if (!dialog || !m_pSettings)
        return FALSE;
    CVantrelWizData& settings = *m_pSettings;
    m_bRunInProgress = TRUE;
    dialog->UpdateButtons();
    if (m_bHideWindow)
        dialog->ShowFromAnyThread(false);
    settings.m_nRunMode = m_nInstallMode;
    m_nCurStatus = 0;

    if (!reinstall && !settings.m_vecComponents.empty() && !settings.m_vecSystems.empty() &&
        (settings.m_nInstallType == 0 || settings.m_nInstallType == 1))
    {
        for (const CString& entry : settings.m_vecSystems)
        {
            if (!m_bHideWindow)
                dialog->ShowFromAnyThread(true);
            m_nCurStatus = 0;
            const CString systemText = entry;
            m_strCurSystem = SystemOfEntry(entry);
            m_strCurRelease.Empty();
            m_strCurUser = settings.m_strUser;
            m_strCurPassword = settings.m_strPassword;
            // The user and password of the system's own connection record, when it has them.
            const ConnectionInfo record = GetConnectionInfo(m_strCurSystem);
            if (!record.userId.IsEmpty() && !record.password.IsEmpty())
            {
                m_strCurUser = record.userId;
                m_strCurPassword = record.password;
            }
            if (g_bAbort)
                return FALSE;
            const bool internal =
                !GetInternalTestSystem().IsEmpty() && m_strCurSystem.CompareNoCase(GetInternalTestSystem()) == 0;
            // A host this process never signed on to has no known release: its user and
            // password are checked first, which gives it; a failure shows on the first row.
            CString hostRelease = internal ? CString("760") : GetHostReleaseCode(m_strCurSystem);
            CString failure;
            if (hostRelease.IsEmpty())
            {
                failure = VerifySystem(m_strCurSystem, m_strCurUser, m_strCurPassword);
                hostRelease = GetHostReleaseCode(m_strCurSystem);
            }
            bool first = true;
            for (const CString& component : settings.m_vecComponents)
            {
                const CString releaseCode = component.Left(3);
                const CString code = component.Mid(3, 2);
                const CString buildDate = component.Mid(5);
                if (buildDate.IsEmpty())
                    continue;
                if (g_bAbort)
                    return FALSE;
                m_strCurComponent = code;
                if (failure.IsEmpty() && releaseCode != hostRelease && !(releaseCode == "760" && internal))
                    continue;
                // Rows are found by the row's own system text, the entry as written.
                const CString rowSystem = m_strCurSystem;
                m_strCurSystem = systemText;
                if (first)
                {
                    first = false;
                    dialog->AddRow(systemText, CString(), code);
                    ReportStatus("Verifying connection", -1);
                    if (failure.IsEmpty())
                    {
                        ReportStatus("Attempting to verify user id and password...", -1);
                        failure = VerifySystem(rowSystem, m_strCurUser, m_strCurPassword);
                    }
                    if (!failure.IsEmpty())
                    {
                        ReportStatus(failure, 2);
                        m_strCurSystem = rowSystem;
                        // Nothing more of this system can be installed.
                        break;
                    }
                    const CString release = internal ? CString("V7R6M0") : GetHostVersionRelease(rowSystem) + "M0";
                    dialog->SetRowRelease(systemText, CString(), code, release);
                    m_strCurRelease = release;
                }
                else
                {
                    dialog->AddRow(systemText, m_strCurRelease, code);
                    ReportStatus("Waiting to install", -1);
                }
                ReportStatus("Downloading files...", -1);
                if (settings.m_nInstallFrom == 0 || settings.m_nInstallFrom == 4)
                {
                    CImageDownload download(rowSystem);
                    CString error;
                    if (!download.FetchServerImage(this, code, m_strCurRelease, buildDate, settings, error))
                    {
                        if (g_bAbort)
                        {
                            ReportStatus(error == "Download canceled!" ? error : CString("Canceled!"), 2);
                            return FALSE;
                        }
                        ReportStatus("Unable to download savf for " + m_strCurRelease + " " +
                                         NormalizeComponentName(code) + "; " + error,
                                     2);
                        m_strCurSystem = rowSystem;
                        continue;
                    }
                    if (g_bAbort)
                    {
                        ReportStatus("Canceled!", 2);
                        return FALSE;
                    }
                    ReportStatus("Download complete.  Please wait...", -1);
                }
                else
                    ReportStatus("Using " + settings.m_strInstallFromPath + " images.  Please wait...", -1);
                m_strCurSystem = rowSystem;
            }
        }
    }

    if (!reinstall && (settings.m_nInstallType == 0 || settings.m_nInstallType == 2))
    {
        m_nCurStatus = 0;
        m_strCurSystem = kLocalPC;
        m_strCurRelease.Empty();
        m_strCurComponent = "GUI";
        dialog->AddRow(kLocalPC, CString(), "GUI");
        ReportStatus("Waiting...", -1);
    }

    DeleteSlotWorkers();

    // Dispatch: every row still at 0, up to the client row.
    const int rows = dialog->GetRowCount();
    int row = 0;
    for (; row < rows; ++row)
    {
        m_nCurStatus = 0;
        m_bError = FALSE;
        if (reinstall)
        {
            if (!dialog->IsRowSelected(row))
                continue;
            dialog->SetRowState(row, 0);
        }
        m_strCurSystem = dialog->GetRowText(row, 0);
        m_strCurRelease = dialog->GetRowText(row, 1);
        if (m_strCurSystem == kLocalPC)
            break;
        m_strCurComponent = GetComponentCodeFromName(dialog->GetRowText(row, 2));
        m_strCurUser = settings.m_strUser;
        m_strCurPassword = settings.m_strPassword;
        if (dialog->GetRowState(row) != 0)
            continue;
        if (WaitForFreeSlot() < 0)
        {
            StopAllWorkers();
            return FALSE;
        }
        StartInstallWorker(row, FALSE);
    }

    if (g_bAbort)
    {
        StopAllWorkers();
        return FALSE;
    }
    while (AnyWorkerRunning())
        if (g_bAbort)
        {
            StopAllWorkers();
            return FALSE;
        }

    if (settings.m_nInstallType != 0 && settings.m_nInstallType != 2)
        return TRUE;
    const int last = dialog->GetRowCount() - 1;
    if (reinstall)
    {
        if (last < 0 || !dialog->IsRowSelected(last))
            return TRUE;
        dialog->SetRowState(row, 0);
    }
    m_bError = FALSE;
    m_nCurStatus = 0;
    m_strCurSystem = kLocalPC;
    m_strCurRelease.Empty();
    m_strCurComponent = "CLIENT";
    m_strClientLogPath = MapInstallerPath(settings.m_strLogDir) + "/setup" + kLocalPC + "_CLIENT.log";
    ReportStatus("Opening log file", -1);
    CString reason;
    CreateDirectoryPath(MapInstallerPath(settings.m_strLogDir));
    if (!m_installLog.Open(m_strClientLogPath, &reason))
    {
        RunLog("Unable to open " + m_strClientLogPath + ": " + reason, LOG_ERROR, __LINE__,
               "CInstallWizardSheet::RunInstall");
        ReportStatus(CString::Formatted(kLogNotCreated, m_strClientLogPath.GetString()), 2);
        m_bError = TRUE;
        return TRUE;
    }
    if (ClientInstall())
        ReportStatus("Installed successfully", 1);
    else
        ReportStatus("The installation failed.", 2);
    m_installLog.Close();
    return TRUE;
}

int CInstallWizardSheet::WaitForFreeSlot()
{
    for (;;)
    {
        if (g_bAbort)
            return -1;
        std::unique_lock<std::mutex> guard(m_slotsLock);
        if (m_slots.empty())
            return 0;
        int busy = 0;
        for (size_t slot = 0; slot < m_slots.size(); ++slot)
        {
            if (!m_slots[slot].worker)
                return static_cast<int>(slot);
            ++busy;
        }
        guard.unlock();
        for (int i = 0; i < busy; ++i)
            Sleep100();
    }
}

bool CInstallWizardSheet::AnyWorkerRunning()
{
    int running = 0;
    {
        const std::lock_guard<std::mutex> guard(m_slotsLock);
        for (auto it = m_slots.rbegin(); it != m_slots.rend(); ++it)
            if (it->worker && it->worker->IsRunning())
                ++running;
    }
    for (int i = 0; i < running; ++i)
        Sleep100();
    return running > 0;
}

void CInstallWizardSheet::StartInstallWorker(int row, BOOL skip)
{
    CInstallStatusDlg* dialog = CInstallStatusDlg::GetActive();
    if (!dialog || !::IsWindow(dialog->GetSafeHwnd()))
        return;
    InstallWorkerRequest request;
    request.sheet = this;
    request.systemText = dialog->GetRowText(row, 0);
    request.componentCode = GetComponentCodeFromName(dialog->GetRowText(row, 2));
    request.settings = m_pSettings.get();
    request.silent = m_bSilent;
    request.skip = skip;
    IInstallWorker* started = nullptr;
    {
        const std::lock_guard<std::mutex> guard(m_slotsLock);
        if (m_slots.empty())
            m_slots.resize(static_cast<size_t>(std::max(0, TextToInt(m_pSettings->m_strMaxThreads))));
        size_t slot = 0;
        while (slot < m_slots.size() && m_slots[slot].worker)
            ++slot;
        if (slot == m_slots.size())
            return;
        request.slot = static_cast<int>(slot) + 1;
        std::unique_ptr<IInstallWorker> worker = installer_links::MakeInstallWorker(request);
        if (!worker)
            return;
        started = worker.get();
        // In its slot before its thread runs.
        m_slots[slot] = WorkerSlot{std::move(worker), SystemOfEntry(request.systemText)};
    }
    if (!started->Start())
        ReleaseWorkerSlot(started);
}

void CInstallWizardSheet::ReleaseWorkerSlot(IInstallWorker* worker)
{
    CString system;
    int slotNumber = 0;
    {
        const std::lock_guard<std::mutex> guard(m_slotsLock);
        for (size_t slot = m_slots.size(); slot-- > 0;)
            if (worker && m_slots[slot].worker.get() == worker)
            {
                // The worker's own thread is still on it: it goes once that has ended.
                m_ended.push_back(std::move(m_slots[slot].worker));
                system = m_slots[slot].system;
                slotNumber = static_cast<int>(slot) + 1;
                break;
            }
    }
    if (slotNumber == 0)
        return;
    if (CVantrelRPCMgr* sessions = CVantrelDBConnectionMap::GetSessionManager())
        sessions->Disconnect(system, slotNumber, FALSE);
}

void CInstallWizardSheet::ReleaseWorkerSlot(int slotNumber)
{
    IInstallWorker* worker = nullptr;
    {
        const std::lock_guard<std::mutex> guard(m_slotsLock);
        if (slotNumber >= 1 && static_cast<size_t>(slotNumber) <= m_slots.size())
            worker = m_slots[static_cast<size_t>(slotNumber) - 1].worker.get();
    }
    if (worker)
        ReleaseWorkerSlot(worker);
}

void CInstallWizardSheet::StopAllWorkers()
{
    std::vector<IInstallWorker*> workers;
    {
        const std::lock_guard<std::mutex> guard(m_slotsLock);
        for (auto& slot : m_slots)
            if (slot.worker)
            {
                slot.worker->RequestStop();
                workers.push_back(slot.worker.get());
            }
    }
    for (auto it = workers.rbegin(); it != workers.rend(); ++it)
        while (!(*it)->HasEnded())
            WaitForWorker(500);
    DeleteSlotWorkers();
}

void CInstallWizardSheet::DeleteSlotWorkers()
{
    std::vector<std::unique_ptr<IInstallWorker>> gone;
    {
        const std::lock_guard<std::mutex> guard(m_slotsLock);
        for (auto it = m_slots.rbegin(); it != m_slots.rend(); ++it)
            if (it->worker)
                gone.push_back(std::move(it->worker));
        m_slots.clear();
        for (auto& ended : m_ended)
            gone.push_back(std::move(ended));
        m_ended.clear();
    }
    // A worker is deleted only once its thread has gone.
    for (auto& worker : gone)
        while (!worker->HasEnded())
            WaitForWorker(10);
}

int CInstallWizardSheet::GetBusySlotCount()
{
    const std::lock_guard<std::mutex> guard(m_slotsLock);
    int busy = 0;
    for (const auto& slot : m_slots)
        busy += slot.worker ? 1 : 0;
    return busy;
}

LRESULT CInstallWizardSheet::OnRunFinished(WPARAM, LPARAM)
{
    QThread::msleep(500);
    m_bRunInProgress = FALSE;
    CInstallStatusDlg* dialog = CInstallStatusDlg::GetActive();
    if (!dialog)
        return 0;
    // The exit code: 1 when any row is in error.
    int failed = 0;
    for (int row = 0; row < dialog->GetRowCount(); ++row)
        failed += dialog->GetRowState(row) == CInstallStatusDlg::Failed ? 1 : 0;
    g_runExitCode = failed || HasErrors() ? 1 : 0;
    // A hidden run's rows are seen nowhere else: system, component and text, one row a line.
    if (m_bHideWindow)
    {
        for (int row = 0; row < dialog->GetRowCount(); ++row)
            std::printf("%s | %s | %s\n", dialog->GetRowText(row, 0).GetString(),
                        dialog->GetRowText(row, 2).GetString(), dialog->GetRowText(row, 3).GetString());
        std::fflush(stdout);
    }
    dialog->EndRun();
    // Unattended, a clean run closes the dialog and the installer; a hidden one closes it
    // whatever the result, as nobody could close it.
    if ((m_bSilent && !HasErrors()) || m_bHideWindow)
        dialog->OnAbortOrExit();
    return 0;
}
