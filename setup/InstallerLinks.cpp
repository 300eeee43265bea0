#include "InstallerLinks.h"

#include <atomic>

namespace
{
platform::HookOf<installer_links::WizardDialogRunner>::type& WizardDialogHook()
{
    static platform::HookOf<installer_links::WizardDialogRunner>::type hook;
    return hook;
}
platform::HookOf<installer_links::ErrorDialogRunner>::type& ErrorDialogHook()
{
    static platform::HookOf<installer_links::ErrorDialogRunner>::type hook;
    return hook;
}
platform::HookOf<installer_links::MessageLineRunner>::type& MessageLineHook()
{
    static platform::HookOf<installer_links::MessageLineRunner>::type hook;
    return hook;
}
std::atomic<IInstallMainWindow*> g_mainWindow{nullptr};
} // namespace

namespace installer_links
{
void SetWizardDialogRunner(WizardDialogRunner runner)
{
    WizardDialogHook().Set(std::move(runner));
}

bool RunWizardDialog(CVantrelCmdLineInfo& commandLine)
{
    const WizardDialogRunner runner = WizardDialogHook().Get();
    if (!runner)
        return false;
    runner(commandLine);
    return true;
}

void SetErrorDialogRunner(ErrorDialogRunner runner)
{
    ErrorDialogHook().Set(std::move(runner));
}

bool RunErrorDialog(const CString& message, const CString& details, int kind, IInstallMainWindow* parent,
                    const CString& system, const CString& job)
{
    const ErrorDialogRunner runner = ErrorDialogHook().Get();
    if (!runner)
        return false;
    runner(message, details, kind, parent, system, job);
    return true;
}

void SetMessageLineRunner(MessageLineRunner runner)
{
    MessageLineHook().Set(std::move(runner));
}

bool ShowInMessageLine(CWnd* target, const CString& text, UINT type, const CString& caption, int option1, int option2,
                       int option3, int& answer)
{
    const MessageLineRunner runner = MessageLineHook().Get();
    return runner && runner(target, text, type, caption, option1, option2, option3, answer);
}

void SetMainWindow(IInstallMainWindow* window)
{
    g_mainWindow.store(window);
}

IInstallMainWindow* GetMainWindow()
{
    return g_mainWindow.load();
}
} // namespace installer_links

namespace
{
platform::HookOf<installer_links::ConnectionInfoRunner>::type& ConnectionInfoHook()
{
    static platform::HookOf<installer_links::ConnectionInfoRunner>::type hook;
    return hook;
}
platform::HookOf<installer_links::ConnectionFailedRunner>::type& ConnectionFailedHook()
{
    static platform::HookOf<installer_links::ConnectionFailedRunner>::type hook;
    return hook;
}
platform::HookOf<installer_links::SignOnRunner>::type& SignOnHook()
{
    static platform::HookOf<installer_links::SignOnRunner>::type hook;
    return hook;
}
} // namespace

namespace installer_links
{
void SetConnectionInfoRunner(ConnectionInfoRunner runner)
{
    ConnectionInfoHook().Set(std::move(runner));
}

bool GetConnectionInfo(const CString& name, ConnectionInfo& info)
{
    const ConnectionInfoRunner runner = ConnectionInfoHook().Get();
    return runner && runner(name, info);
}

void SetConnectionFailedRunner(ConnectionFailedRunner runner)
{
    ConnectionFailedHook().Set(std::move(runner));
}

void MarkConnectionFailed(const CString& system)
{
    if (const ConnectionFailedRunner runner = ConnectionFailedHook().Get())
        runner(system);
}

void SetSignOnRunner(SignOnRunner runner)
{
    SignOnHook().Set(std::move(runner));
}

bool CreateNewConnection(const CString& system, int connectionNumber, CString& userId, CString& password, HWND owner,
                         ULONG& systemObject)
{
    systemObject = 0;
    const SignOnRunner runner = SignOnHook().Get();
    if (!runner)
        return false;
    systemObject = runner(system, connectionNumber, userId, password, owner);
    return true;
}
} // namespace installer_links

namespace
{
platform::HookOf<installer_links::WindowKindRunner>::type& WindowKindHook()
{
    static platform::HookOf<installer_links::WindowKindRunner>::type hook;
    return hook;
}
platform::HookOf<installer_links::SheetViewRunner>::type& SheetViewHook()
{
    static platform::HookOf<installer_links::SheetViewRunner>::type hook;
    return hook;
}
} // namespace

namespace installer_links
{
void SetWindowKindRunner(WindowKindRunner runner)
{
    WindowKindHook().Set(std::move(runner));
}

bool GetWindowKind(CWnd* window, InstallerWindowKind& kind)
{
    const WindowKindRunner runner = WindowKindHook().Get();
    return window && runner && runner(window, kind) && kind.kind != InstallerWindowKind::None;
}

void SetSheetViewRunner(SheetViewRunner runner)
{
    SheetViewHook().Set(std::move(runner));
}

CVantrelView* GetSheetView(CWnd* sheet)
{
    const SheetViewRunner runner = SheetViewHook().Get();
    return sheet && runner ? runner(sheet) : nullptr;
}
} // namespace installer_links

namespace
{
platform::HookOf<installer_links::InstallWorkerMaker>::type& InstallWorkerHook()
{
    static platform::HookOf<installer_links::InstallWorkerMaker>::type hook;
    return hook;
}
} // namespace

namespace installer_links
{
void SetInstallWorkerMaker(InstallWorkerMaker maker)
{
    InstallWorkerHook().Set(std::move(maker));
}

std::unique_ptr<IInstallWorker> MakeInstallWorker(const InstallWorkerRequest& request)
{
    const InstallWorkerMaker maker = InstallWorkerHook().Get();
    return maker ? maker(request) : nullptr;
}
} // namespace installer_links
