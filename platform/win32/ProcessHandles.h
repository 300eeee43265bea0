#pragma once
// The workstation's processes as the Windows process calls see them: their ids, a handle
// on one of them and the program file it runs. Only the user's own processes open, and a
// handle holds the process itself, so an id the system hands on meanwhile is never the one
// ended (TerminateProcess, KernelObjects.h).
#include "KernelObjects.h"
#include "Win32Types.h"

constexpr DWORD PROCESS_TERMINATE = 0x0001;
constexpr DWORD PROCESS_QUERY_INFORMATION = 0x0400;
constexpr DWORD PROCESS_ALL_ACCESS = 0x1F0FFF;

// The ids of the running processes, as many as bytes has room for; bytesReturned is what
// was written. FALSE with ERROR_CANTREAD when the system's list cannot be read.
BOOL EnumProcesses(DWORD* processIds, DWORD bytes, DWORD* bytesReturned);
// Null with ERROR_ACCESS_DENIED for another user's process and ERROR_INVALID_PARAMETER for
// an id no process has.
HANDLE OpenProcess(DWORD access, BOOL inheritHandle, DWORD processId);
// The path of the program file the process runs, cut to size - 1 characters; the length
// written, 0 when it cannot be read.
DWORD GetProcessImageFileName(HANDLE process, LPSTR imageFileName, DWORD size);

namespace platform
{
// The id of the process's parent; 0 when it cannot be read.
DWORD GetParentProcessId(DWORD processId);
// Asks an opened process to end (SIGTERM) and ends it (TerminateProcess) when it is still
// there after graceMs; true once it has ended (gone, or a zombie not reaped yet).
bool EndProcessGracefully(HANDLE process, DWORD processId, int graceMs = 5000);
} // namespace platform
