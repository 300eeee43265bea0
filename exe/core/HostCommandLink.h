#pragma once
// CL commands on a host for the base layer: run on the calling thread's program-call
// session of the system, which the host layer provides (it registers the runner at start).
#include "CString.h"
#include "VantrelWindow.h"

#include <functional>
#include <vector>

// Runs the commands in order without looking at their results; FALSE when no session
// could be had (the session manager has shown why).
using HostCommandRunner =
    std::function<BOOL(const CString& system, IVantrelWindow* owner, const std::vector<CString>& commands)>;
void SetHostCommandRunner(HostCommandRunner runner);
// FALSE, running nothing, while no runner is registered.
BOOL RunHostCommands(const CString& system, IVantrelWindow* owner, const std::vector<CString>& commands);
