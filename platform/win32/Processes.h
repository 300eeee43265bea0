#pragma once
// Starting programs as the Windows calls do, but always with an argument list: nothing
// is parsed or handed to a shell, so no argument can become a command. The process
// handle waits (WaitForSingleObject), tells the exit code and can end the child
// (KernelObjects.h). Children get the caller's environment, /dev/null as standard input
// unless told otherwise, and no other descriptor of the caller.
#include "KernelObjects.h"
#include "Win32Types.h"

#include <string>
#include <vector>

constexpr DWORD STARTF_USESHOWWINDOW = 0x1;
constexpr DWORD STARTF_USESTDHANDLES = 0x100;
constexpr DWORD CREATE_NEW_CONSOLE = 0x10;
constexpr DWORD NORMAL_PRIORITY_CLASS = 0x20;
// The child leads a process group of its own; TerminateProcess ends the whole group.
constexpr DWORD CREATE_NEW_PROCESS_GROUP = 0x200;
constexpr DWORD CREATE_NO_WINDOW = 0x08000000;

struct STARTUPINFO
{
    DWORD cb = sizeof(STARTUPINFO);
    DWORD dwFlags = 0;
    WORD wShowWindow = 0;
    // Pipe ends from CreatePipe; with STARTF_USESTDHANDLES a null one stays as it is
    // (standard input: /dev/null).
    HANDLE hStdInput = nullptr;
    HANDLE hStdOutput = nullptr;
    HANDLE hStdError = nullptr;
};

struct PROCESS_INFORMATION
{
    HANDLE hProcess = nullptr;
    HANDLE hThread = nullptr; // there is no thread handle of a child here: always null
    DWORD dwProcessId = 0;
    DWORD dwThreadId = 0;
};

// Starts the program file (a path) with the arguments after it, in the folder when one
// is given. Show modes and console flags have no meaning here. FALSE with
// ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED or ERROR_BAD_EXE_FORMAT when it cannot start.
BOOL CreateProcess(LPCSTR applicationName, const std::vector<std::string>& arguments, DWORD creationFlags,
                   LPCSTR currentDirectory, const STARTUPINFO* startupInfo, PROCESS_INFORMATION* processInformation);

namespace platform
{
// The program file a name stands for: a name with "/" is taken as a path (relative to
// the folder when one is given); a bare name is looked for in the folder, then on PATH,
// and a Windows name ending in ".exe" also without that ending. "" when none is an
// executable file.
std::string FindProgram(const std::string& name, const std::string& folder = std::string());

// Runs the program to its end with standard output and standard error into one pipe,
// read while it runs, so that no amount of output can stall it. With a time limit the
// child (and its group) is ended when the limit passes: FALSE with ERROR_TIMEOUT and
// what it wrote until then. FALSE with the error when it cannot start.
BOOL CaptureProcessOutput(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& folder, std::string& output, DWORD& exitCode, DWORD timeoutMs = INFINITE);
// Starts the program in the folder with the text on its standard input: written whole,
// then the pipe closed, so a text beyond the pipe's buffer waits for the child to read.
// The handle in information is the caller's. FALSE with the error when it cannot start.
BOOL StartProcessWithInput(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& folder, const std::string& input, PROCESS_INFORMATION& information);
} // namespace platform
