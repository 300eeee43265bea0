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

bool RunErrorDialog(const CString& message, const CString& details, int kind, IInstallMainWindow* parent)
{
    const ErrorDialogRunner runner = ErrorDialogHook().Get();
    if (!runner)
        return false;
    runner(message, details, kind, parent);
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
