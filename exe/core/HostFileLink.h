#pragma once
// What the helper object's host file operations ask of higher layers: the copy-spooled-
// file dialog, which the host object actions register, and one CL command run on a
// system through the calling thread's host session, which the host layer registers.
#include "CString.h"
#include "VantrelWindow.h"
#include "Win32Types.h"

#include <functional>
#include <vector>

class CFolderBaseSpoolFile;

// Shows the dialog modally for the system's spooled files in the start mode (0 to a PC
// file, 1 to a stream file on the host, 2 to a database file, 3 and 4 download to the PC
// with and without opening it) and returns how it ended (IDOK, IDCANCEL).
using CopySpoolFileDialog = std::function<INT_PTR(
    const CString& system, const std::vector<CFolderBaseSpoolFile*>& files, int mode, IVantrelWindow* parent)>;
void SetCopySpoolFileDialog(CopySpoolFileDialog dialog);
CopySpoolFileDialog GetCopySpoolFileDialog();

// TRUE when the command completed without an error message; FALSE also when no session
// can be made (a sign-on prompt is owned by the window).
using HostCommandRunner = std::function<BOOL(const CString& system, IVantrelWindow* owner, const CString& command)>;
void SetHostCommandRunner(HostCommandRunner runner);
HostCommandRunner GetHostCommandRunner();
