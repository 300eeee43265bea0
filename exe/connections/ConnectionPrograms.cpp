#include "ConnectionPrograms.h"

#include "ProgramRunner.h"
#include "SyncObjects.h"
#include "WindowStyles.h"

#include <mutex>

namespace
{
struct StartedConnectionProgram
{
    CString imageName;
    HANDLE process = nullptr;
};

std::mutex g_connectionProgramsLock;
ConnectionProgramStarter g_connectionProgramStarter;
std::vector<StartedConnectionProgram> g_vecStartedConnectionPrograms;

BOOL StartConnectionProgramDefault(const CString& program, const std::vector<CString>& arguments, const CString& folder,
                                   PROCESS_INFORMATION* information)
{
    return RunProcess(program, arguments, folder, SW_SHOWNORMAL, nullptr, information, FALSE);
}

bool ConnectionProgramRuns(HANDLE process)
{
    DWORD code = 0;
    return GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
}
} // namespace

void SetConnectionProgramStarter(ConnectionProgramStarter starter)
{
    std::lock_guard<std::mutex> lock(g_connectionProgramsLock);
    g_connectionProgramStarter = std::move(starter);
}

BOOL StartConnectionProgram(const CString& imageName, const CString& program, const std::vector<CString>& arguments,
                            const CString& folder)
{
    ConnectionProgramStarter starter;
    {
        std::lock_guard<std::mutex> lock(g_connectionProgramsLock);
        starter = g_connectionProgramStarter;
    }
    PROCESS_INFORMATION information;
    const BOOL started = starter ? starter(program, arguments, folder, &information)
                                 : StartConnectionProgramDefault(program, arguments, folder, &information);
    if (!started)
        return FALSE;
    if (information.hProcess)
    {
        CString name = imageName;
        name.MakeUpper();
        std::lock_guard<std::mutex> lock(g_connectionProgramsLock);
        g_vecStartedConnectionPrograms.push_back({name, information.hProcess});
    }
    return TRUE;
}

int EndStartedConnectionPrograms(const CString& imageName)
{
    CString name = imageName;
    name.MakeUpper();
    std::vector<HANDLE> ending;
    {
        std::lock_guard<std::mutex> lock(g_connectionProgramsLock);
        for (auto it = g_vecStartedConnectionPrograms.begin(); it != g_vecStartedConnectionPrograms.end();)
        {
            if (it->imageName != name)
            {
                ++it;
                continue;
            }
            ending.push_back(it->process);
            it = g_vecStartedConnectionPrograms.erase(it);
        }
    }
    int ended = 0;
    for (HANDLE process : ending)
    {
        if (ConnectionProgramRuns(process) && TerminateProcess(process, 1))
        {
            WaitForSingleObject(process, 5000);
            ++ended;
        }
        CloseHandle(process);
    }
    return ended;
}

void ForgetStartedConnectionPrograms()
{
    std::vector<StartedConnectionProgram> forgotten;
    {
        std::lock_guard<std::mutex> lock(g_connectionProgramsLock);
        forgotten.swap(g_vecStartedConnectionPrograms);
    }
    for (const StartedConnectionProgram& program : forgotten)
        CloseHandle(program.process);
}
