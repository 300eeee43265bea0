#pragma once
// The main application window (CVantrelAppWnd) as the lower subsystems reach it: the
// window registers itself once its handle exists and unregisters before it goes.
// Its connection services start with the defaults below and are filled in by the
// window itself.
#include "ConnectionInfo.h"
#include "FolderSelection.h"
#include "MainFrameLink.h"

#include <vector>

class CMenu;
class CProgressCtrl;
class CVantrelRPC;
class CWnd;

// Taskbar progress states.
constexpr int TBPF_NOPROGRESS = 0x0;
constexpr int TBPF_NORMAL = 0x2;

class CDocument;
class CMDIChildWnd;

class CVantrelAppWndLink : public virtual CMainFrameLink
{
public:
    ~CVantrelAppWndLink() override;

    // One line "source - detail text" in the program log: INFO for kind 0, else DEBUG.
    virtual void AddMsg(const CString& source, const CString& text, const CString& detail, int kind);

    // Host connections (any thread): TRUE with user and password set when a signed-on
    // connection to the system exists or was made.
    virtual BOOL IsConnectionAvailable(HWND frame, HWND notify, CString system, CString& userId, CString& password,
                                       BOOL needPassword, BOOL clearCanceled, int statusTag);
    // One host sign-on (any thread): TRUE with parms->m_hSystem set to the signed-on
    // system object. May ask the user through the sign-on dialog.
    virtual BOOL CreateNewConnection(SignonParms* parms);
    // The system's connection record, created on first use; null only without a main window.
    virtual ConnectionInfoPtr GetConnectionInfo(const CString& system);
    // The system's record with its file-transfer session working for the method (-1:
    // the system's own), else null with the error set and the reason appended to details.
    // Unless quiet it may ask for the password and show an error dialog.
    virtual ConnectionInfoPtr IsFTPConnectionAvailable(const CString& system, BOOL anonymous, DWORD* error,
                                                       CString& details, int method, BOOL quiet, BOOL partition);
    // The same with the system's own method; options non-zero for a quiet test.
    ConnectionInfoPtr IsFTPConnectionAvailable(const CString& system, int options);
    // The host CCSID learnt for the system; 0 when unknown.
    virtual int GetCCSID(const CString& system);
    // Keeps the CCSID that thread 0's host session found for the system (0 stores 37).
    virtual void SetCCSID(const CString& system, int ccsid);
    // Shows a spooled file of a host job (number -1: the last of that name) in a data
    // viewer's spooled-file view; FALSE until the data viewer provides one.
    virtual BOOL OpenSpooledFileView(IVantrelWindow* owner, const CString& system, const CString& spooledFile,
                                     const CString& qualifiedJob, int fileNumber);
    // The progress shown on the window's taskbar button: state (TBPF_NORMAL, …), range
    // and position. The desktops here give a window's button no progress: the base
    // shows nothing.
    virtual void SetTaskbarProgress(int /*state*/, int /*lower*/, int /*upper*/, int /*position*/) {}
    // Timer 1 again from the KeepAlive preferences, as after the preferences sheet's OK.
    virtual void RestartKeepAliveTimer() {}
    // After the preferences sheet's OK: the main window and every data viewer re-apply
    // the settings they took from the store.
    virtual void OnPreferencesChanged() {}
    // The status bar's progress over count steps with its text, and its removal; null and
    // nothing while the window has no status bar.
    virtual CProgressCtrl* ShowStatusProgress(const CString& /*text*/, int /*count*/) { return nullptr; }
    virtual void HideStatusProgress() {}
    // The active-jobs pane on the jobs of that name, user, number and status ("*ACTIVE",
    // "*ALL") of the system; FALSE while the main window has none.
    virtual BOOL WorkWithJobs(const CString& /*name*/, const CString& /*user*/, const CString& /*number*/,
                              const CString& /*status*/, const CString& /*system*/, int /*listKind*/)
    {
        return FALSE;
    }
    // Opens the knowledge base searched for the text; FALSE while the workbench has none.
    virtual BOOL SearchKnowledgeBase(const CString&) { return FALSE; }
    // Runs the main window's own handler of a pane command (the View menu's panes, the
    // user-profile locks, the active jobs), never routed back to the active view; FALSE
    // for an id the window does not handle.
    virtual BOOL RunPaneCommand(UINT /*command*/) { return FALSE; }
    // Deletes the session's screenshots (all: every screenshot) in the program data folder,
    // then keeps its newest screenshots and report files; nothing while no main window.
    virtual void ClearSessionFiles(BOOL /*all*/, int /*keep*/, const CString& /*session*/) {}
    // The connection list's window, which counts the connections in progress; null
    // while the main window has none.
    virtual HWND GetConnectionListWindow() const { return nullptr; }
    // A new data viewer frame for the system and key (texts and options as the caller
    // passes them); null while the main window makes none.
    virtual CMainFrameLink* CreateNewDataViewer(const CString& /*system*/, const CString& /*key*/,
                                                const CString& /*text1*/, const CString& /*text2*/, int /*option1*/,
                                                int /*option2*/)
    {
        return nullptr;
    }
    // A data viewer frame goes away: the main window forgets the first with that context text.
    virtual void RemoveDataViewer(const CString& /*context*/) {}
    // Moves and copies between frames: the data viewer frames in their order, and the
    // one of that number brought to the front (or a new one where the rules allow it);
    // none while the main window makes none.
    virtual std::vector<CMainFrameLink*> GetDataViewerFrames() { return {}; }
    virtual CMainFrameLink* GetDataViewerForReport(const CString& /*system*/, int /*number*/, const CString& /*key*/,
                                                   const CString& /*system2*/, const CString& /*text*/,
                                                   int /*option*/)
    {
        return nullptr;
    }
    // The connection gate for a window of the user-interface thread, with the window's
    // main frame as the frame.
    virtual BOOL CheckConnectionForWindow(IVantrelWindow* window, const CString& system, CString& userId,
                                          CString& password, BOOL needPassword, BOOL clearCanceled, int statusTag);
    // Reconnects the windows of the system; FALSE while the main window reconnects none.
    virtual BOOL Reconnect(const CString& /*system*/) { return FALSE; }
    // Forgets the system's connection record (a renamed or deleted system); holders keep theirs.
    virtual void ForgetConnectionInfo(const CString& /*system*/) {}
    // The explorer's selection changed: the main window shows the pane that fits the folder.
    virtual void FollowFolderSelection(const FolderSelection& /*folder*/) {}
    // The system becomes the main window's current one (the folder, when given, says where).
    virtual void SetCurrentSystem(const CString& /*system*/, const FolderSelection* /*folder*/, int /*componentType*/)
    {
    }

    // The main window's host checks on the session's host: TRUE when the check passes,
    // else FALSE with the check's own message shown; FALSE while no main window checks.
    virtual BOOL CheckVKAuthorities(CVantrelRPC* /*session*/) { return FALSE; }
    virtual BOOL CheckQXAuthorities(CVantrelRPC* /*session*/) { return FALSE; }
    virtual BOOL CheckGVAuthorities(CVantrelRPC* /*session*/) { return FALSE; }
    virtual BOOL CheckCollectionPTFs(CVantrelRPC* /*session*/) { return FALSE; }
    virtual BOOL CheckPTFs(CVantrelRPC* /*session*/, int /*type*/, CString* /*result*/, BOOL /*quiet*/,
                           CString /*listName*/)
    {
        return FALSE;
    }
    virtual BOOL CheckSubsystemActive(CVantrelRPC* /*session*/) { return FALSE; }

    // Collection menus.
    // The report context menu from the menu resource (plainMenuId while no data viewer is
    // open, else viewersMenuId) with its open and edit entries; null while the main window
    // builds none.
    virtual CMenu* BuildReportContextMenu(CMenu& /*menu*/, UINT /*plainMenuId*/, UINT /*viewersMenuId*/,
                                          BOOL /*graphs*/, CWnd* /*owner*/, BOOL /*tablesOff*/,
                                          BOOL /*graphEntriesOff*/, BOOL /*singleOpen*/, BOOL /*plain*/,
                                          BOOL /*deleteAllowed*/)
    {
        return nullptr;
    }
    // A component window for the document's system, component, library and host type;
    // null while the main window opens none or when it cannot be opened.
    virtual CMDIChildWnd* CreateComponentView(CDocument* /*document*/) { return nullptr; }
    // The open component window of the system and component type, or a new one for the
    // host system type; null when none is open or it cannot be opened.
    virtual CMDIChildWnd* FindComponentWindow(const CString& /*system*/, int /*type*/) { return nullptr; }
    virtual CMDIChildWnd* OpenComponentWindow(const CString& /*system*/, int /*type*/) { return nullptr; }
};

// The program-wide reconnect-pending flag: while it is set, a wizard page's refresh first
// has the main window reconnect its system. Any thread.
void SetReconnectPending(bool pending);
bool IsReconnectPending();

void RegisterAppWnd(CVantrelAppWndLink* window);
// Forgets the window when it is the registered one.
void UnregisterAppWnd(CVantrelAppWndLink* window);
// The registered main window while its handle is a window; else null. Any thread.
CVantrelAppWndLink* GetAppWnd();
HWND GetAppWndHwnd();
