#include "HostFileLink.h"

#include "Hook.h"

namespace
{
platform::HookOf<CopySpoolFileDialog>::type g_copySpoolFileDialog;
platform::HookOf<HostCommandRunner>::type g_hostCommandRunner;
} // namespace

void SetCopySpoolFileDialog(CopySpoolFileDialog dialog)
{
    g_copySpoolFileDialog.Set(std::move(dialog));
}

CopySpoolFileDialog GetCopySpoolFileDialog()
{
    return g_copySpoolFileDialog.Get();
}

void SetHostCommandRunner(HostCommandRunner runner)
{
    g_hostCommandRunner.Set(std::move(runner));
}

HostCommandRunner GetHostCommandRunner()
{
    return g_hostCommandRunner.Get();
}
