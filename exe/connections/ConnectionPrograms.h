#pragma once
// The workstation programs the connection list starts (terminal emulator, PuTTY, the
// client-access tools), and the ending of those it started. The starter can be replaced
// (tests record the argument lists instead of running the programs).
#include "CString.h"
#include "Processes.h"

#include <functional>
#include <vector>

// Starts the program in the folder without waiting; TRUE with the process's handle in
// information (the caller's) when it started, else FALSE with the last error set.
using ConnectionProgramStarter = std::function<BOOL(const CString& program, const std::vector<CString>& arguments,
                                                    const CString& folder, PROCESS_INFORMATION* information)>;
void SetConnectionProgramStarter(ConnectionProgramStarter starter);

// Starts through the starter and remembers the process under its image name
// ("PUTTY.EXE"); TRUE when it started.
BOOL StartConnectionProgram(const CString& imageName, const CString& program, const std::vector<CString>& arguments,
                            const CString& folder);
// Ends the processes of that image name that this program started and that still run;
// processes of the name that others started are left alone. The number ended.
int EndStartedConnectionPrograms(const CString& imageName);
// Forgets every remembered process (closing the handles; the processes keep running).
void ForgetStartedConnectionPrograms();
