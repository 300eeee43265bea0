#pragma once
// The workbench's main window: the application's MDI frame with the Halvos connection
// list, the host sign-on and the program-wide caches that the connection code of every
// subsystem reads (one connection record per system and the host CCSID of each system),
// and the host connection checks.
#include "AppWndLink.h"
#include "ConnectionListHost.h"
#include "MainFrm.h"
#include "MessageCore.h"

#include <functional>
#include <mutex>
#include <vector>

// Progress of a connection check to the notify window: wParam 1 begins, 0 ends; lParam
// the caller's status tag.
constexpr UINT WM_VANTREL_CONNECTING = WM_APP + 0x7D; // 32893

class CVantrelRPC;

class CVantrelAppWnd : public CMainFrame, public CVantrelAppWndLink, public IConnectionListHost
{
    DECLARE_DYNAMIC(CVantrelAppWnd)
public:
    CVantrelAppWnd();
    ~CVantrelAppWnd() override;
    CVantrelAppWnd(const CVantrelAppWnd&) = delete;
    CVantrelAppWnd& operator=(const CVantrelAppWnd&) = delete;

    // Loads and shows the main window; option 1 opens no connection list.
    BOOL Display(int option);
    int OnCreate(LPCREATESTRUCT create);
    void OnClose();
    void OnBeforeClose() override;
    BOOL DestroyWindow() override;
    // The Halvos connection list: shown when it exists, else created. TRUE only for a new one.
    BOOL CreateConnections();
    CWnd* GetHalvosConnectionsFrame() const;
    HWND GetConnectionListWindow() const override;
    void ForgetConnectionListView(HWND list) override;

    // One object for both bases' window and frame services.
    HWND GetWindowHandle() const override { return CMainFrame::GetWindowHandle(); }
    WindowKind GetWindowKind() const override { return CMainFrame::GetWindowKind(); }
    IErrorLine* GetErrorLine() override { return CMainFrame::GetErrorLine(); }
    bool IsValidFrame() const override { return CMainFrame::IsValidFrame(); }
    BOOL Reconnect(const CString& system) override { return CMainFrame::Reconnect(system); }

    BOOL CreateNewConnection(SignonParms* parms) override;
    ConnectionInfoPtr GetConnectionInfo(const CString& system) override;
    int GetCCSID(const CString& system) override;
    void SetCCSID(const CString& system, int ccsid) override;
    // Closes the record's sign-on thread handle and forgets the record; holders keep theirs.
    static void RemoveConnectionInfo(const CString& system);
    void ForgetConnectionInfo(const CString& system) override { RemoveConnectionInfo(system); }
    // The user and password of the system's record, as a sign-on would keep them.
    void StoreSignon(const CString& system, const CString& user, const CString& password);
    // The systems that have a connection record, lower-cased.
    static std::vector<CString> GetRecordSystems();
    // Forgets every record and CCSID (at exit).
    static void RemoveAllConnectionInfo();

    // The one gate to a host: TRUE with user and password set when a signed-on
    // connection exists or was made. Any thread; waits pump on the user-interface thread.
    BOOL IsConnectionAvailable(HWND frame, HWND notify, CString system, CString& userId, CString& password,
                               BOOL needPassword, BOOL clearCanceled, int statusTag) override;
    // The gate for a window of the user-interface thread, with its frame as the frame.
    BOOL CheckConnectionForWindow(IVantrelWindow* window, const CString& system, CString& userId, CString& password,
                                  BOOL needPassword, BOOL clearCanceled, int statusTag) override;
    BOOL CheckConnection(const CString& system);
    // TRUE when the product's subsystem and job queue of QZKMGUI/QZKMJOBQ exist on the
    // session's host and the subsystem runs (started when the user agrees); else FALSE
    // with the reason in the error line.
    BOOL CheckSubsystemActive(CVantrelRPC* session);
    // Whether the new system object uses secure sockets: only "Secure Sockets Layer" 1.
    void ConfigureSSL(const CString& system, FKLHANDLE systemObject, int connectionNumber);
    // TRUE while the connections that follow a component window's opening are precreated.
    virtual BOOL IsOpeningComponentView();

    // The file-transfer test of a system (any thread; quiet calls show nothing): the
    // record with its transfer session connected for the method, else null with the
    // error (70000 disabled, 70001 sign-on cancelled, 70002 blank password, 70003 no
    // system, else the WinINet or Windows error) and the reason appended to details.
    using CVantrelAppWndLink::IsFTPConnectionAvailable;
    ConnectionInfoPtr IsFTPConnectionAvailable(const CString& system, BOOL anonymous, DWORD* error, CString& details,
                                               int method, BOOL quiet, BOOL partition) override;
    // The SSH test of a system (caller's thread; quiet calls show nothing): the record
    // once the SSH console helper signed on, else null with the reason in details.
    // Interactive calls ask for the password again after each refused sign-on.
    ConnectionInfoPtr IsSSHConnectionAvailable(const CString& system, CString& details, BOOL quiet);
    ConnectionInfoPtr IsSSHConnectionAvailable(const CString& system) override;
    // Worker of the sign-on: 0 when the request's system object is set, else 1.
    static UINT RunCreateNewConnectionProc(LPVOID parameter);

    // The text last given to the window's error line.
    CString GetErrorText() const;
    void SetErrorText(const CString& text);

    int ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                       BOOL flag) override;
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;
    void SetStatusBarText(const CString& text, int pane, BOOL redraw) override;
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition* definition) override;

    // Workstation care at start: the .NET question (user-interface thread), and on the
    // housekeeping thread the crash dumps of earlier runs (TRUE when one was collected),
    // old debug logs and old previews and report files.
    BOOL CheckDotNetFramework();
    static BOOL CopyCrashDumps();
    static void MoveOldLogFiles();
    // all: every preview; else with a name that session's previews; then always previews
    // beyond keep, report PDFs beyond the 50 newest and every report HTML and JPG.
    static void CleanTempFiles(BOOL all, int keep, const CString& name);
    // The start-up housekeeping; the parameter is the main window.
    static UINT HousekeepingThreadProc(LPVOID parameter);
    static constexpr int kStartupPreviewKeep = 100;
    static int GetCrashCopyCount();
    static CString GetCrashDumpDir();
    static CString GetCrashDumpSourceDir();
    static CString GetOldLogDir();
    // Set when this start collected a crash dump; cleared when the session history opens.
    static BOOL HadPreviousCrash();
    static void ClearPreviousCrash();

    // The texts the message bar showed, oldest first.
    std::vector<CString> GetMessageBarTexts() const;
    void ClearMessageBarTexts();

private:
    enum class PostSignon
    {
        Ok,
        VerifyFailed,
        StatusFailed,
    };
    // The record's user and password, under the records' lock.
    static void ReadSignon(const ConnectionInfo& info, CString& user, CString& password);
    static void WriteSignon(ConnectionInfo& info, const CString& user, const CString& password);
    // The record keeps the handle of its last sign-on worker; the one it held is closed.
    static void KeepSignonThread(ConnectionInfo& info, HANDLE thread);
    void ShowErrorDialog(const CString& system, const CString& message, const CString& details);
    PostSignon CheckSignedOnSystem(FKLHANDLE system, FKLHANDLE messages, const CString& prefix, CString& user);
    void ShowText(const CString& text);
    // The system's remote command session (thread 0) on the signed-on system object,
    // connected; FALSE when none could be had.
    virtual BOOL OpenRemoteCommandSession(const CString& system, const CString& userId, const CString& password,
                                          FKLHANDLE systemObject);

    // Set by Display: the window's creation opens no connection list.
    int m_iStartupOption = 0;
    CWnd* m_pHalvosConnectionsFrame = nullptr;
    HWND m_hHalvosConnectionsFrame = nullptr;
    mutable std::mutex m_textLock;
    std::vector<CString> m_vecMessageBarTexts;
    CString m_strErrorText;

protected:
    DECLARE_MESSAGE_MAP()
};
