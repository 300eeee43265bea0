#include "ErrorDialogHook.h"

#include "Hook.h"

namespace
{
platform::HookOf<ErrorDialog>::type g_errorDialog;
} // namespace

void SetErrorDialog(ErrorDialog dialog)
{
    g_errorDialog.Set(std::move(dialog));
}

ErrorDialog GetErrorDialog()
{
    return g_errorDialog.Get();
}
