#pragma once
// The installer's wizard: it owns the install settings every page edits, fills the ten
// places of its page table in order from the page classes registered for them, forwards
// the Welcome page's listing results to it, and on Finish opens the install status dialog
// once.
#include "VantrelWizSheet.h"

#include "ClientDesktop.h"
#include "InstallLogFile.h"
#include "InstallerLinks.h"
#include "Registry.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class CVantrelCmdLineInfo;
class CVantrelRPC;
class CVantrelWizData;
struct ConnectionParms;

constexpr UINT WM_INSTALLER_RUN_FINISHED = 1029;
constexpr UINT WM_INSTALLER_PUBLIC_BUILDS = 32903;
constexpr UINT WM_INSTALLER_INTERNAL_BUILDS = 32904;

class CInstallWizardSheet : public CVantrelWizSheet
{
    DECLARE_DYNAMIC(CInstallWizardSheet)
public:
    static constexpr int kPlaces = 10;
    static constexpr const char* kTitle = "Vantrel for Halvos Setup";

    // Without a command line the sheet has its title only: no settings and no pages.
    CInstallWizardSheet(CVantrelCmdLineInfo* commandLine, CWnd* parent);
    ~CInstallWizardSheet() override;

    int Finish() override { return OnFinish(); }
    // 0 while a status dialog is open or none is registered; 1 once it closed.
    virtual int OnFinish();
    virtual void AddPages();
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // Host sign-on: the system object of the request's sign-on; the record and its texts.
    BOOL CreateNewConnection(ConnectionParms& parms);
    // 1 when the system has a usable connection, signing on on a worker when needed; the user
    // id and password that worked are handed back.
    int IsConnectionAvailable(HWND owner, HWND window, CString system, CString& userId, CString& password,
                              BOOL requirePassword, BOOL resetCanceled);
    // On the user-interface thread and for a live window only.
    int CheckConnectionForWindow(CWnd* window, const CString& system, CString& userId, CString& password,
                                 BOOL requirePassword, BOOL resetCanceled);
    static ConnectionInfo GetConnectionInfo(const CString& system);
    void RemoveConnectionInfo(const CString& system);
    CVantrelRPC* GetRPCConnection(const CString& system);
    // Signs on with that user and password where the system has no session yet.
    CVantrelRPC* GetRPCConnection(const CString& system, const CString& user, const CString& password);
    // QALWOBJRST allows every object, or the system state and adopting programs both.
    BOOL IsObjectRestoreAllowed(const CString& system);
    static void ClearObjectCheckCache(bool keepPrograms);
    static void SetPortLookupMode(const CString& system, ULONG systemHandle, int connectionNumber);
    static void ConfigureSSL(const CString& system, ULONG systemHandle, int connectionNumber);
    void ShowStatusText(const CString& text, HWND window, int kind);
    BOOL IsConnectionCheckBusy() const { return m_bConnectionCheckBusy; }
    // The program-wide lock every fklCO_Signon is taken under.
    static std::timed_mutex& SignOnLock();
    // The sheet's connection services for the program-call sessions and connection maps.
    static void RegisterConnectionLinks();

    BOOL IsSilent() const { return m_bSilent; }
    BOOL IsHideWindow() const { return m_bHideWindow; }
    int GetInstallMode() const { return m_nInstallMode; }

    // The page of a place (1 to 10): its maker, template and title; a place without a
    // class stays empty.
    using PageMaker = std::function<CVantrelWizPage*(CVantrelWizData* data)>;
    static void RegisterPage(int place, PageMaker maker, UINT templateId);
    static void ClearPages();
    // The install status dialog, run modally for the sheet.
    using StatusDialogRunner = std::function<void(CInstallWizardSheet& sheet)>;
    static void SetStatusDialogRunner(StatusDialogRunner runner);
    static BOOL IsStatusDialogOpen();
    // The transfer test's copy of a save file to the host by the settings' method; a
    // failure's text goes to the wizard's message box, the helper's output file to output.
    BOOL TestTransferSaveFile(const CString& system, const CString& localFile, const CString& library,
                              const CString& saveFile, CString& outputFile);
    // The last transfer test's outcome.
    CString m_strTransferStatus;

    // The install run, on the status dialog's thread: true when it ran to its end, false
    // when it stopped on the abort flag.
    BOOL RunInstall(BOOL reinstall);
    // A code other than -1 becomes the row's code (2 also sets the error flag); the text goes
    // to the current row and a line of the install log.
    void ReportStatus(const CString& text, int code);
    void RequestAbort();
    static bool IsAbortRequested();
    BOOL IsRunInProgress() const { return m_bRunInProgress; }
    BOOL HasErrors() const { return m_bError || m_bClientInstallFailed; }
    void StartInstallWorker(int row, BOOL skip);
    // Called by a worker as it ends: its session is disconnected and its slot freed.
    void ReleaseWorkerSlot(IInstallWorker* worker);
    // The same for the worker in a slot (numbered from 1); nothing for a free slot.
    void ReleaseWorkerSlot(int slotNumber);
    void StopAllWorkers();
    // The number of workers holding a slot.
    int GetBusySlotCount();
    // The client part of a run on this PC; true when it left no error.
    virtual BOOL ClientInstall();
    // The client install's operations. Ends this user's processes of the upper-cased name
    // whose program lies in the folder (any folder when empty): SIGTERM, SIGKILL after 5 s;
    // 0 when one stayed.
    static int TerminateProcessesByName(const CString& name, const CString& folder = CString());
    // The second file unreadable counts as the same time.
    static BOOL IsSameFileTime(const CString& first, const CString& second);
    BOOL CreateDirectoryReported(const CString& folder);
    // A source relative to the image folder: a name without "." is a folder (its files), one
    // with "." a file or pattern; the target folder ends with "/".
    BOOL CopyFolderFiles(const CString& source, const CString& target);
    BOOL CopyOneFile(const CString& source, const CString& target);
    // The calling thread's stack in the installer's log, one line a frame.
    static void LogCallStack();
    // The folder of the image the client is installed from, with a trailing "/".
    CString m_strImageFolder;
    // The internal test system: a host treated as release 7.6 (none when empty).
    static CString GetInternalTestSystem();
    // The exit code of the program: 0 when the last run left no row in error, else 1.
    static int GetRunExitCode();

    // The current row and its context, shared with the workers and the client install.
    CString m_strCurSystem;
    CString m_strCurRelease;
    CString m_strCurComponent;
    int m_nCurStatus = 0;
    CString m_strCurUser;
    CString m_strCurPassword;
    CString m_strLastStatus;
    CString m_strClientLogPath;
    BOOL m_bError = FALSE;
    BOOL m_bClientInstallFailed = FALSE;
    CInstallLogFile m_installLog;
    // What the client install made, for the uninstaller.
    CInstallManifest m_manifest;

protected:
    LRESULT OnRunFinished(WPARAM wParam, LPARAM lParam);
    LRESULT OnPublicBuilds(WPARAM wParam, LPARAM lParam) { return ForwardBuilds(WM_INSTALLER_PUBLIC_BUILDS, wParam, lParam); }
    LRESULT OnInternalBuilds(WPARAM wParam, LPARAM lParam)
    {
        return ForwardBuilds(WM_INSTALLER_INTERNAL_BUILDS, wParam, lParam);
    }
    LRESULT ForwardBuilds(UINT message, WPARAM wParam, LPARAM lParam);
    void OnDestroy();
    // A folder the command line names replaces the stored one when the install may use it.
    void TakeCommandLineFolder(const CString& folder, CString& setting, const char* name);
    static UINT RunCreateNewConnectionProc(LPVOID parameter);
    BOOL WaitForConnectionThread(HANDLE thread, int seconds);
    int CheckConnection(HWND owner, HWND window, CString system, CString& userId, CString& password,
                        BOOL requirePassword, BOOL resetCanceled, int retriesLeft);

    int m_nInstallMode = 1;
    BOOL m_bHideWindow = FALSE;
    BOOL m_bSilent = FALSE;
    std::atomic<BOOL> m_bRunInProgress{FALSE};
    BOOL m_bConnectionCheckBusy = FALSE;
    std::unique_ptr<CVantrelWizData> m_pSettings;
    // The worker slots, under their lock; released workers wait in m_ended until their
    // thread has gone.
    std::mutex m_slotsLock;
    struct WorkerSlot
    {
        std::unique_ptr<IInstallWorker> worker;
        CString system;
    };
    std::vector<WorkerSlot> m_slots;
    std::vector<std::unique_ptr<IInstallWorker>> m_ended;
    void WriteClientRegistryValues(const CString& folder);
    void WriteRegistryValue(HKEY root, const CString& key, const CString& name, DWORD type, const BYTE* data,
                            DWORD size);
    // The driver folder, "" when no driver was registered.
    CString RegisterOdbcDriver();
    void CreateDesktopEntries(const CString& folder, const CString& driverFolder);
    void WriteManifest(const CString& folderWithSlash);
    void ApplyRegistryFiles(const CString& folderWithSlash);
    bool WriteManifestFile(const QString& path, const QByteArray& content, const char* kind);
    // The abort flag holds for the installer's one sheet.
    static void ClearAbortFlag();
    int WaitForFreeSlot();
    bool AnyWorkerRunning();
    void DeleteSlotWorkers();
    void RunHostRows();

    DECLARE_MESSAGE_MAP()
};
