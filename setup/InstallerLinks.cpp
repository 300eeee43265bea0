#include "InstallerLinks.h"

namespace
{
platform::HookOf<installer_links::WizardDialogRunner>::type& WizardDialogHook()
{
    static platform::HookOf<installer_links::WizardDialogRunner>::type hook;
    return hook;
}
} // namespace

namespace installer_links
{
void SetWizardDialogRunner(WizardDialogRunner runner) { WizardDialogHook().Set(std::move(runner)); }

bool RunWizardDialog(CVantrelCmdLineInfo& commandLine)
{
    const WizardDialogRunner runner = WizardDialogHook().Get();
    if (!runner)
        return false;
    runner(commandLine);
    return true;
}
} // namespace installer_links
