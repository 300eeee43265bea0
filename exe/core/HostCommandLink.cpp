#include "HostCommandLink.h"

#include "Hook.h"

namespace
{
platform::HookOf<HostCommandRunner>::type g_runner;
} // namespace

void SetHostCommandRunner(HostCommandRunner runner)
{
    g_runner.Set(std::move(runner));
}

BOOL RunHostCommands(const CString& system, IVantrelWindow* owner, const std::vector<CString>& commands)
{
    const HostCommandRunner runner = g_runner.Get();
    return runner ? runner(system, owner, commands) : FALSE;
}
