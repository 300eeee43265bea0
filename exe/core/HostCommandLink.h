#pragma once
// CL commands on a host for the base layer: run on the calling thread's program-call
// session of the system, which the host layer provides (it registers the runner at start).
#include "CString.h"
#include "VantrelWindow.h"

#include <functional>
#include <vector>

// Runs the commands in order and gives how many completed without an error message, or
// -1 when no session could be had (the session manager has shown why; a sign-on prompt
// is owned by the window).
using HostCommandRunner =
    std::function<int(const CString& system, IVantrelWindow* owner, const std::vector<CString>& commands)>;
void SetHostCommandRunner(HostCommandRunner runner);
// TRUE when the command completed without an error message; FALSE also without a
// session or while no runner is registered.
BOOL RunHostCommand(const CString& system, IVantrelWindow* owner, const CString& command);
// Runs the commands in order without looking at their results; FALSE when no session
// could be had, running nothing while no runner is registered.
BOOL RunHostCommands(const CString& system, IVantrelWindow* owner, const std::vector<CString>& commands);
