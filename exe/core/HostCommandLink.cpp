#include "HostCommandLink.h"

#include "Hook.h"

namespace
{
platform::HookOf<HostCommandRunner>::type g_runner;

int Run(const CString& system, IVantrelWindow* owner, const std::vector<CString>& commands)
{
    const HostCommandRunner runner = g_runner.Get();
    return runner ? runner(system, owner, commands) : -1;
}
} // namespace

void SetHostCommandRunner(HostCommandRunner runner)
{
    g_runner.Set(std::move(runner));
}

BOOL RunHostCommand(const CString& system, IVantrelWindow* owner, const CString& command)
{
    return Run(system, owner, {command}) == 1;
}

BOOL RunHostCommands(const CString& system, IVantrelWindow* owner, const std::vector<CString>& commands)
{
    return Run(system, owner, commands) >= 0;
}
