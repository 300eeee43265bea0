#pragma once
// What the installer's base classes ask of the windows built above them: the wizard dialog
// that InitInstance runs. Unregistered, there is no window and start-up goes on.
#include "Hook.h"
#include "Win32Types.h"

#include <functional>

class CVantrelCmdLineInfo;

namespace installer_links
{
// Runs the wizard dialog modally for the whole run; its result is not used.
using WizardDialogRunner = std::function<INT_PTR(CVantrelCmdLineInfo& commandLine)>;
void SetWizardDialogRunner(WizardDialogRunner runner);
// False when no dialog is registered.
bool RunWizardDialog(CVantrelCmdLineInfo& commandLine);
} // namespace installer_links
