#include "ProgramRunner.h"

#include "Shell.h"
#include "WindowStyles.h"

namespace
{
std::vector<std::string> ToArguments(const std::vector<CString>& arguments)
{
    std::vector<std::string> list;
    list.reserve(arguments.size());
    for (const CString& argument : arguments)
        list.emplace_back(argument.GetString());
    return list;
}

CString FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? CString("/") : CString(path.substr(0, slash).c_str());
}
} // namespace

BOOL RunProcess(const CString& program, const std::vector<CString>& arguments, const CString& folder, int showMode,
                DWORD* exitCode, PROCESS_INFORMATION* information, BOOL wait)
{
    char found[1024] = {};
    if (FindExecutable(program.GetString(), folder.IsEmpty() ? nullptr : folder.GetString(), found) <= 32)
    {
        if (exitCode)
            *exitCode = ERROR_FILE_NOT_FOUND;
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    const CString workingFolder = folder.IsEmpty() ? FolderOf(found) : folder;
    STARTUPINFO startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showMode);
    PROCESS_INFORMATION local;
    PROCESS_INFORMATION* record = information ? information : &local;
    if (!CreateProcess(found, ToArguments(arguments), NORMAL_PRIORITY_CLASS | CREATE_NEW_CONSOLE,
                       workingFolder.GetString(), &startup, record))
        return FALSE;
    if (wait)
    {
        WaitForSingleObject(record->hProcess, INFINITE);
        DWORD code = 0;
        if (exitCode && GetExitCodeProcess(record->hProcess, &code))
            *exitCode = code;
    }
    if (!information)
        CloseHandle(local.hProcess);
    return TRUE;
}

BOOL RunProcessCaptureOutput(const CString& program, const std::vector<CString>& arguments, CString& output,
                             DWORD& exitCode, DWORD timeoutMs)
{
    output.Empty();
    const std::string path = platform::FindProgram(program.GetString());
    if (path.empty())
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    std::string bytes;
    const BOOL ended =
        platform::CaptureProcessOutput(path, ToArguments(arguments), std::string(), bytes, exitCode, timeoutMs);
    const DWORD error = GetLastError();
    output = CString(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
    SetLastError(error);
    return ended;
}

BOOL ShellOpen(HWND owner, const CString& target)
{
    return ShellExecute(owner, "open", target.GetString(), nullptr, nullptr, SW_SHOWNORMAL) > 32;
}

BOOL IsWindowsServer()
{
    return FALSE;
}
