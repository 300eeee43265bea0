#include "Processes.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace
{
bool IsProgramFile(const std::string& path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string Absolute(const std::string& path)
{
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

DWORD FromSpawnError(int error)
{
    switch (error)
    {
    case ENOENT:
    case ENOTDIR:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case ENOEXEC:
        return ERROR_BAD_EXE_FORMAT;
    case ENOMEM:
    case EAGAIN:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_INVALID_PARAMETER;
    }
}

// The descriptor a standard handle of the start-up record stands for, -1 for none.
int StandardDescriptor(const STARTUPINFO* startup, HANDLE STARTUPINFO::*member)
{
    if (!startup || !(startup->dwFlags & STARTF_USESTDHANDLES) || !(startup->*member))
        return -1;
    return platform::GetPipeDescriptor(startup->*member);
}

// Spawn records that are released on every path.
struct SpawnSetup
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};
} // namespace

BOOL CreateProcess(LPCSTR applicationName, const std::vector<std::string>& arguments, DWORD creationFlags,
                   LPCSTR currentDirectory, const STARTUPINFO* startupInfo, PROCESS_INFORMATION* processInformation)
{
    if (!applicationName || !*applicationName || !processInformation)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The child changes folder before it starts the program: a relative name is the caller's.
    const std::string program = Absolute(applicationName);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    SpawnSetup setup;
    const int input = StandardDescriptor(startupInfo, &STARTUPINFO::hStdInput);
    const int output = StandardDescriptor(startupInfo, &STARTUPINFO::hStdOutput);
    const int error = StandardDescriptor(startupInfo, &STARTUPINFO::hStdError);
    if (input >= 0)
        posix_spawn_file_actions_adddup2(&setup.actions, input, STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // A start-up record that names its standard handles gives the child none but those: a
    // handle it leaves empty is no output at all, never the caller's own (which a child that
    // outlives the caller would otherwise hold open).
    const bool ownHandles = startupInfo && (startupInfo->dwFlags & STARTF_USESTDHANDLES);
    if (output >= 0)
        posix_spawn_file_actions_adddup2(&setup.actions, output, STDOUT_FILENO);
    else if (ownHandles)
        posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (error >= 0)
        posix_spawn_file_actions_adddup2(&setup.actions, error, STDERR_FILENO);
    else if (ownHandles)
        posix_spawn_file_actions_addopen(&setup.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (currentDirectory && *currentDirectory)
        posix_spawn_file_actions_addchdir_np(&setup.actions, currentDirectory);
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);

    // The child starts with no signal blocked and the usual ones at their defaults,
    // whatever the caller ignores (a broken pipe, for one).
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM})
        sigaddset(&defaults, signal);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    const bool ownGroup = (creationFlags & CREATE_NEW_PROCESS_GROUP) != 0;
    if (ownGroup)
    {
        flags |= POSIX_SPAWN_SETPGROUP;
        posix_spawnattr_setpgroup(&setup.attributes, 0);
    }
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    posix_spawnattr_setsigdefault(&setup.attributes, &defaults);
    posix_spawnattr_setflags(&setup.attributes, flags);

    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
    if (rc != 0)
    {
        SetLastError(FromSpawnError(rc));
        return FALSE;
    }
    *processInformation = PROCESS_INFORMATION();
    processInformation->hProcess = platform::AdoptChildProcess(pid, ownGroup);
    processInformation->dwProcessId = static_cast<DWORD>(pid);
    return TRUE;
}

namespace platform
{
std::string FindProgram(const std::string& name, const std::string& folder)
{
    if (name.empty())
        return std::string();
    std::vector<std::string> names = {name};
    if (name.size() > 4)
    {
        std::string ending = name.substr(name.size() - 4);
        std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ending == ".exe")
            names.push_back(name.substr(0, name.size() - 4));
    }
    if (name.find('/') != std::string::npos)
    {
        for (const std::string& candidate : names)
        {
            const std::string path = candidate[0] == '/' || folder.empty() ? candidate : folder + "/" + candidate;
            if (IsProgramFile(path))
                return Absolute(path);
        }
        return std::string();
    }
    std::vector<std::string> folders;
    if (!folder.empty())
        folders.push_back(folder);
    const char* path = std::getenv("PATH");
    for (std::string rest = path ? path : ""; !rest.empty();)
    {
        const size_t colon = rest.find(':');
        const std::string entry = rest.substr(0, colon);
        if (!entry.empty())
            folders.push_back(entry);
        rest = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
    }
    for (const std::string& candidate : names)
        for (const std::string& entry : folders)
            if (IsProgramFile(entry + "/" + candidate))
                return Absolute(entry + "/" + candidate);
    return std::string();
}

BOOL StartProcessWithInput(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& folder, const std::string& input, PROCESS_INFORMATION& information)
{
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, nullptr, 0))
        return FALSE;
    STARTUPINFO startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = readEnd;
    const BOOL created = CreateProcess(program.c_str(), arguments, 0, folder.empty() ? nullptr : folder.c_str(),
                                       &startup, &information);
    CloseHandle(readEnd);
    const int fd = created ? GetPipeDescriptor(writeEnd) : -1;
    for (size_t written = 0; fd >= 0 && written < input.size();)
    {
        const ssize_t n = ::write(fd, input.data() + written, input.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    CloseHandle(writeEnd);
    return created;
}

BOOL CaptureProcessOutput(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& folder, std::string& output, DWORD& exitCode, DWORD timeoutMs)
{
    output.clear();
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, nullptr, 0))
        return FALSE;
    STARTUPINFO startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process;
    const BOOL created = CreateProcess(program.c_str(), arguments, CREATE_NO_WINDOW | CREATE_NEW_PROCESS_GROUP,
                                       folder.empty() ? nullptr : folder.c_str(), &startup, &process);
    const DWORD startError = GetLastError();
    CloseHandle(writeEnd);
    if (!created)
    {
        CloseHandle(readEnd);
        SetLastError(startError);
        return FALSE;
    }

    using Clock = std::chrono::steady_clock;
    const bool limited = timeoutMs != INFINITE;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limited ? timeoutMs : 0);
    const auto remainingMs = [&]() -> int
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        return left > 0 ? static_cast<int>(left) : 0;
    };
    bool timedOut = false;
    const int descriptor = GetPipeDescriptor(readEnd);
    char piece[4096];
    for (;;)
    {
        if (limited)
        {
            pollfd ready = {descriptor, POLLIN, 0};
            const int rc = ::poll(&ready, 1, remainingMs());
            if (rc < 0 && errno == EINTR)
                continue;
            if (rc == 0)
            {
                timedOut = true;
                break;
            }
        }
        DWORD got = 0;
        if (!ReadFile(readEnd, piece, sizeof piece - 1, &got, nullptr) || got == 0)
            break;
        output.append(piece, got);
    }
    if (!timedOut &&
        WaitForSingleObject(process.hProcess, limited ? static_cast<DWORD>(remainingMs()) : INFINITE) == WAIT_TIMEOUT)
        timedOut = true;
    if (timedOut)
    {
        TerminateProcess(process.hProcess, ERROR_TIMEOUT);
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(readEnd);
    if (timedOut)
    {
        SetLastError(ERROR_TIMEOUT);
        return FALSE;
    }
    return TRUE;
}
} // namespace platform
