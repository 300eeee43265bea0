#include "SpawnedProcess.h"

#include <QtCore/QDeadlineTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
// setpriv sets the parent-death signal and then runs the program: posix_spawn has no
// attribute of its own for it.
constexpr const char* kSetpriv = "/usr/bin/setpriv";

int RemainingMs(const QDeadlineTimer& deadline)
{
    const qint64 left = deadline.remainingTime();
    return left < 0 ? -1 : static_cast<int>(left);
}
} // namespace

SpawnedProcess::~SpawnedProcess()
{
    End();
}

bool SpawnedProcess::Start(const QString& program, const QStringList& arguments, const Launch& launch, QString* error)
{
    std::vector<std::string> words;
    if (launch.endWithParent && ::access(kSetpriv, X_OK) == 0)
        words = {kSetpriv, "--pdeathsig", "TERM", "--"};
    words.push_back(program.toStdString());
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int pipeFds[2] = {-1, -1};
    if (launch.readOutput && ::pipe2(pipeFds, O_CLOEXEC) != 0)
    {
        if (error)
            *error = QStringLiteral("no pipe: ") + QString::fromUtf8(std::strerror(errno));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (launch.readOutput)
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const std::string errorFile = launch.errorFile.toStdString();
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> variables;
    for (const QString& entry : launch.environment)
        variables.push_back(entry.toStdString());
    for (char** entry = environ; *entry; ++entry)
    {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('=') + 1);
        bool replaced = false;
        for (const QString& given : launch.environment)
            replaced = replaced || given.toStdString().rfind(name, 0) == 0;
        if (!replaced)
            variables.push_back(variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const int rc = ::posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (launch.readOutput)
        ::close(pipeFds[1]);
    if (rc != 0)
    {
        m_pid = -1;
        if (launch.readOutput)
            ::close(pipeFds[0]);
        if (error)
            *error =
                QStringLiteral("cannot start ") + program + QStringLiteral(": ") + QString::fromUtf8(std::strerror(rc));
        return false;
    }
    m_output = launch.readOutput ? pipeFds[0] : -1;
    m_reaped = false;
    m_buffer.clear();
    return true;
}

bool SpawnedProcess::ReadLine(std::string& line, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;)
    {
        const size_t end = m_buffer.find('\n');
        if (end != std::string::npos)
        {
            line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return true;
        }
        if (m_output < 0 || deadline.hasExpired())
            return false;
        pollfd entry{m_output, POLLIN, 0};
        const int ready = ::poll(&entry, 1, RemainingMs(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char chunk[512];
        const ssize_t got = ::read(m_output, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
        {
            ::close(m_output);
            m_output = -1;
            continue;
        }
        m_buffer.append(chunk, static_cast<size_t>(got));
    }
}

bool SpawnedProcess::Reap(int timeoutMs)
{
    if (m_pid < 0)
        return false;
    if (m_reaped)
        return true;
    // A pidfd becomes readable when the child ends, so the wait needs no polling loop.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, m_pid, 0));
    if (pidfd >= 0)
    {
        pollfd entry{pidfd, POLLIN, 0};
        const QDeadlineTimer deadline(timeoutMs);
        int ready;
        do
            ready = ::poll(&entry, 1, RemainingMs(deadline));
        while (ready < 0 && errno == EINTR);
        ::close(pidfd);
        if (ready <= 0)
            return false;
    }
    const pid_t done = ::waitpid(m_pid, &m_status, pidfd >= 0 || timeoutMs < 0 ? 0 : WNOHANG);
    m_reaped = done == m_pid;
    return m_reaped;
}

bool SpawnedProcess::IsRunning()
{
    return m_pid >= 0 && !Reap(0);
}

int SpawnedProcess::Wait(int timeoutMs)
{
    if (!Reap(timeoutMs))
        return -1;
    return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}

void SpawnedProcess::End()
{
    if (m_pid >= 0 && !Reap(0))
    {
        ::kill(m_pid, SIGTERM);
        if (!Reap(10000))
        {
            ::kill(m_pid, SIGKILL);
            Reap(-1);
        }
    }
    if (m_output >= 0)
        ::close(m_output);
    m_output = -1;
    m_pid = -1;
}
