#pragma once
// The workbench's program starters: programs with argument lists, never through a
// shell string, and documents and links through the desktop's opener. A program that
// cannot be found ends with exit code 2 and the last error ERROR_FILE_NOT_FOUND
// ("The system cannot find the file specified.").
#include "CString.h"
#include "Processes.h"

#include <vector>

// Starts the program (a name is looked for in the folder, then on PATH) in the folder,
// or in the program's own folder when none is given. With wait it waits for the end
// and stores the exit code. The handle in information is the caller's to close; without
// a record it is closed here. The show mode has no meaning here. TRUE when it started.
BOOL RunProcess(const CString& program, const std::vector<CString>& arguments, const CString& folder, int showMode,
                DWORD* exitCode, PROCESS_INFORMATION* information = nullptr, BOOL wait = FALSE);
// Runs a console program to its end and collects what it writes to standard output and
// standard error, in the order written. With a time limit a program still running
// is ended: FALSE with the last error ERROR_TIMEOUT. FALSE also when it cannot start;
// otherwise TRUE whatever its exit code.
BOOL RunProcessCaptureOutput(const CString& program, const std::vector<CString>& arguments, CString& output,
                             DWORD& exitCode, DWORD timeoutMs = INFINITE);
// The shell's "open" on a file, folder or link; TRUE when it was handed on.
BOOL ShellOpen(HWND owner, const CString& target);
// FALSE: the workstation is never a server edition of Windows.
BOOL IsWindowsServer();
