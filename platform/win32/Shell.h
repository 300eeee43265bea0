#pragma once
// The shell's execute calls. Programs start through ShellExecuteEx with an argument list
// and the caller's own rights, whatever the verb ("runas" included): nothing is raised
// and nothing is parsed. Documents, folders and links go to the desktop's opener through
// ShellExecute with the verb "open": http and https links, file:// links and local paths
// that exist, each handed over as one argument (xdg-open by default; tests install their
// own opener so that nothing real starts).
#include "Win32Types.h"

#include <functional>
#include <string>
#include <vector>

constexpr ULONG SEE_MASK_NOCLOSEPROCESS = 0x40;
// The results of ShellExecute and FindExecutable at or below 32 are errors.
constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_PNF = 3;
constexpr int SE_ERR_ACCESSDENIED = 5;
constexpr int SE_ERR_NOASSOC = 31;

struct SHELLEXECUTEINFO
{
    DWORD cbSize = sizeof(SHELLEXECUTEINFO);
    ULONG fMask = 0;
    HWND hwnd = nullptr;
    LPCSTR lpVerb = nullptr;
    LPCSTR lpFile = nullptr;
    // The program's arguments, each passed as it stands.
    std::vector<std::string> arguments;
    LPCSTR lpDirectory = nullptr;
    int nShow = 0;
    HINSTANCE hInstApp = nullptr;
    // With SEE_MASK_NOCLOSEPROCESS: the started process, the caller's to close.
    HANDLE hProcess = nullptr;
};

// lpFile names a program (a path, or a name found in lpDirectory or on PATH). FALSE with
// the error of the start, or ERROR_FILE_NOT_FOUND for a name that is no program.
BOOL ShellExecuteEx(SHELLEXECUTEINFO* info);
// The verb "open" (or none) on a document, folder or link; above 32 when it was handed
// on, else SE_ERR_* with the Windows error as the last error (ERROR_NO_ASSOCIATION when
// the desktop has no program for the file's type). Parameters are refused: programs
// start through ShellExecuteEx.
INT_PTR ShellExecute(HWND hwnd, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, int showCommand);
// The program file of a program name (in the folder, else on PATH) into result (at least
// 1024 bytes); above 32 when found, else SE_ERR_FNF.
INT_PTR FindExecutable(LPCSTR file, LPCSTR directory, LPSTR result);

// The arguments of a command line's argument text as a task's or a shortcut's runner splits
// it: blanks and tabs outside double quotes part them, a double quote opens or closes a
// quoted run, and backslashes count only before a double quote (2n of them give n and the
// quote acts; 2n+1 give n and a literal quote).
std::vector<std::string> CommandLineToArguments(const std::string& text);

namespace platform
{
// Opens the target; returns 0 when it was handed on, else a Windows error number.
using DesktopOpener = std::function<DWORD(const std::string& target)>;
// Empty restores the default opener.
void SetDesktopOpener(DesktopOpener opener);
// The default opener's rule: an http or https link, a file:// link or a local path that
// exists; surrounding double quotes are dropped first. localOrLink receives the link or
// the local path as it will be handed on.
bool IsOpenableTarget(const std::string& target, std::string* localOrLink = nullptr);
} // namespace platform
