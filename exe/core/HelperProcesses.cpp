#include "HelperProcesses.h"

#include "KernelObjects.h"

#include <map>
#include <mutex>

namespace
{
std::mutex g_helperProcessesMutex;
std::map<QString, HANDLE> g_helperProcesses;

QString HelperProcessKey(const CString& key)
{
    return key.Q().trimmed().toLower();
}
} // namespace

void KeepHelperProcess(const CString& key, HANDLE process)
{
    HANDLE previous = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_helperProcessesMutex);
        HANDLE& kept = g_helperProcesses[HelperProcessKey(key)];
        previous = kept;
        kept = process;
    }
    if (previous && previous != process)
        CloseHandle(previous);
}

BOOL IsHelperProcessRunning(const CString& key)
{
    std::lock_guard<std::mutex> lock(g_helperProcessesMutex);
    const auto found = g_helperProcesses.find(HelperProcessKey(key));
    if (found == g_helperProcesses.end() || !found->second)
        return FALSE;
    DWORD exitCode = 0;
    return GetExitCodeProcess(found->second, &exitCode) && exitCode == STILL_ACTIVE ? TRUE : FALSE;
}

BOOL GetHelperProcessExitCode(const CString& key, DWORD* exitCode)
{
    std::lock_guard<std::mutex> lock(g_helperProcessesMutex);
    const auto found = g_helperProcesses.find(HelperProcessKey(key));
    DWORD code = 0;
    if (found == g_helperProcesses.end() || !found->second || !GetExitCodeProcess(found->second, &code))
        return FALSE;
    if (exitCode)
        *exitCode = code;
    return TRUE;
}

namespace
{
void EndAndClose(HANDLE process)
{
    DWORD exitCode = 0;
    if (GetExitCodeProcess(process, &exitCode) && exitCode == STILL_ACTIVE)
    {
        TerminateProcess(process, 0);
        WaitForSingleObject(process, INFINITE);
    }
    CloseHandle(process);
}
} // namespace

void EndHelperProcess(const CString& key)
{
    HANDLE process = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_helperProcessesMutex);
        const auto found = g_helperProcesses.find(HelperProcessKey(key));
        if (found == g_helperProcesses.end())
            return;
        process = found->second;
        g_helperProcesses.erase(found);
    }
    if (process)
        EndAndClose(process);
}

void EndAllHelperProcesses()
{
    std::map<QString, HANDLE> kept;
    {
        std::lock_guard<std::mutex> lock(g_helperProcessesMutex);
        kept.swap(g_helperProcesses);
    }
    for (const auto& [key, process] : kept)
        if (process)
            EndAndClose(process);
}

void EndHelperProcessesOfSystem(const CString& system)
{
    CString trimmed = system;
    trimmed.Trim();
    EndHelperProcess(trimmed + "_0");
    EndHelperProcess(trimmed + "_1");
}
