#include "HostFileLink.h"

#include "Hook.h"

namespace
{
platform::HookOf<CopySpoolFileDialog>::type g_copySpoolFileDialog;
} // namespace

void SetCopySpoolFileDialog(CopySpoolFileDialog dialog)
{
    g_copySpoolFileDialog.Set(std::move(dialog));
}

CopySpoolFileDialog GetCopySpoolFileDialog()
{
    return g_copySpoolFileDialog.Get();
}
