#pragma once
// What the installer's base classes ask of the windows built above them: the wizard dialog
// that InitInstance runs and the main window it makes. Unregistered, there is no window:
// start-up goes on, and the main window's callers get null.
#include "CString.h"
#include "Hook.h"
#include "Win32Types.h"

#include <functional>
#include <memory>

class CVantrelCmdLineInfo;
class CWnd;

// The installer's main window, the wizard's host dialog.
class IInstallMainWindow
{
public:
    virtual ~IInstallMainWindow() = default;
    virtual HWND GetSafeHwnd() const = 0;
    // The message bar: an empty text clears it; kind 0 error, 1 information.
    virtual void SetError(const CString& text, int kind) = 0;
    // True while the dialog or its view runs something; the wizard does not close then.
    virtual BOOL IsBusy() const = 0;
};

namespace installer_links
{
// Runs the wizard dialog modally for the whole run; its result is not used.
using WizardDialogRunner = std::function<INT_PTR(CVantrelCmdLineInfo& commandLine)>;
void SetWizardDialogRunner(WizardDialogRunner runner);
// False when no dialog is registered.
bool RunWizardDialog(CVantrelCmdLineInfo& commandLine);
// The installer's error dialog, modal to the parent window: message, details and kind, and
// the system and qualified job the error came from (empty when none).
using ErrorDialogRunner = std::function<void(const CString& message, const CString& details, int kind,
                                             IInstallMainWindow* parent, const CString& system, const CString& job)>;
void SetErrorDialogRunner(ErrorDialogRunner runner);
// False when no dialog is registered.
bool RunErrorDialog(const CString& message, const CString& details, int kind, IInstallMainWindow* parent,
                    const CString& system = CString(), const CString& job = CString());
// Hands a text to the message line of a window of a kind that has one (dialogs, wizard
// pages and sheets, and lists inside them); false for a window of any other kind.
using MessageLineRunner = std::function<bool(CWnd* target, const CString& text, UINT type, const CString& caption,
                                             int option1, int option2, int option3, int& answer)>;
void SetMessageLineRunner(MessageLineRunner runner);
// False when no runner is registered or the window has no message line.
bool ShowInMessageLine(CWnd* target, const CString& text, UINT type, const CString& caption, int option1, int option2,
                       int option3, int& answer);
// The main window registers itself while it exists and clears itself when it goes.
void SetMainWindow(IInstallMainWindow* window);
IInstallMainWindow* GetMainWindow();
} // namespace installer_links

// The wizard sheet's connection records and its sign-on, which the program-call sessions
// use. Unregistered, no record exists and no sign-on is made.
struct ConnectionInfo
{
    CString system;
    CString userId;
    CString password;
    CString aspGroup;
    // Set when a sign-on through the connection check failed; cleared by a check that resets it.
    bool canceled = false;
    // A Halvos host: connection type empty or "Halvos", and not a LOCAL_/DEFAULT_ name.
    bool host = true;
    CString connectionType;
    CString sshKeyFile;
    CString rdbName;
    // The client-access system object of the last sign-on.
    ULONG systemHandle = 0;
};

namespace installer_links
{
// The record of that name ("DEFAULT_VANTREL_SIGNON" or a system); false when there is none.
using ConnectionInfoRunner = std::function<bool(const CString& name, ConnectionInfo& info)>;
void SetConnectionInfoRunner(ConnectionInfoRunner runner);
bool GetConnectionInfo(const CString& name, ConnectionInfo& info);
// Marks the system's record failed after a sign-on or connection that did not come about.
using ConnectionFailedRunner = std::function<void(const CString& system)>;
void SetConnectionFailedRunner(ConnectionFailedRunner runner);
void MarkConnectionFailed(const CString& system);
// Signs on (prompting allowed): the system object, 0 on failure; user id and password are
// handed back as the sign-on used them.
using SignOnRunner = std::function<ULONG(const CString& system, int connectionNumber, CString& userId,
                                         CString& password, HWND owner)>;
void SetSignOnRunner(SignOnRunner runner);
// False when no sheet is registered.
bool CreateNewConnection(const CString& system, int connectionNumber, CString& userId, CString& password, HWND owner,
                         ULONG& systemObject);
} // namespace installer_links

class CVantrelView;

// The installer's sheets and pages as the view mixin recognises them; the classes built
// above the base register what a window is.
struct InstallerWindowKind
{
    enum Kind
    {
        None,
        PropertySheet,
        WizardSheet,
        PropertyPage,
        WizardPage,
        // An owner-data list control.
        OwnerDataList
    };
    Kind kind = None;
    // A page's sheet (null when it has none); a sheet's caption.
    CWnd* sheet = nullptr;
    CString caption;
};

namespace installer_links
{
// False for a window of no registered kind.
using WindowKindRunner = std::function<bool(CWnd* window, InstallerWindowKind& kind)>;
void SetWindowKindRunner(WindowKindRunner runner);
bool GetWindowKind(CWnd* window, InstallerWindowKind& kind);
// The view mixin a sheet embeds, null for a window that is none.
using SheetViewRunner = std::function<CVantrelView*(CWnd* sheet)>;
void SetSheetViewRunner(SheetViewRunner runner);
CVantrelView* GetSheetView(CWnd* sheet);
} // namespace installer_links

class CInstallWizardSheet;
class CVantrelWizData;

// One status row's install worker, which the install run starts in a free slot. The run
// owns it while it holds the slot; the worker's thread calls the sheet's ReleaseWorkerSlot
// as it ends.
class IInstallWorker
{
public:
    virtual ~IInstallWorker() = default;
    // Starts the worker's thread; false when none started.
    virtual bool Start() = 0;
    // True from the start until the worker's work is over.
    virtual bool IsRunning() const = 0;
    // Asks the worker to stop; it watches its own stop flag.
    virtual void RequestStop() = 0;
    // True once the worker's thread has ended (or never started).
    virtual bool HasEnded() const = 0;
};

// What a worker is made with: the row's system text and component code, its slot number
// (from 1), the settings, the sheet's silent flag and the skip flag.
struct InstallWorkerRequest
{
    CInstallWizardSheet* sheet = nullptr;
    CString systemText;
    CString componentCode;
    int slot = 0;
    CVantrelWizData* settings = nullptr;
    BOOL silent = FALSE;
    BOOL skip = FALSE;
};

namespace installer_links
{
// Unregistered, no worker is made: the server rows keep the run's last text.
using InstallWorkerMaker = std::function<std::unique_ptr<IInstallWorker>(const InstallWorkerRequest& request)>;
void SetInstallWorkerMaker(InstallWorkerMaker maker);
std::unique_ptr<IInstallWorker> MakeInstallWorker(const InstallWorkerRequest& request);
} // namespace installer_links
