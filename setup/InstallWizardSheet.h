#pragma once
// The installer's wizard: it owns the install settings every page edits, fills the ten
// places of its page table in order from the page classes registered for them, forwards
// the Welcome page's listing results to it, and on Finish opens the install status dialog
// once.
#include "VantrelWizSheet.h"

#include "InstallerLinks.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>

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
    BOOL m_bRunInProgress = FALSE;
    BOOL m_bConnectionCheckBusy = FALSE;
    std::unique_ptr<CVantrelWizData> m_pSettings;

    DECLARE_MESSAGE_MAP()
};
