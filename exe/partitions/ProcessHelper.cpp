#include "ProcessHelper.h"

#include "AppLog.h"
#include "KernelObjects.h"
#include "Shell.h"

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QString>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CProcessHelper, CObject)

namespace
{
constexpr DWORD kChunk = 4096;
// After the program has ended, output still in flight arrives within this.
constexpr int kEndQuietMs = 200;

void CloseOne(HANDLE& handle)
{
    if (handle)
        CloseHandle(handle);
    handle = nullptr;
}

// Writes the whole text; a program that closed its input ends the write, not the caller.
void WriteWhole(int descriptor, const QByteArray& bytes)
{
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    bool broken = false;
    for (qsizetype written = 0; written < bytes.size();)
    {
        const ssize_t n = ::write(descriptor, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            broken = errno == EPIPE;
            break;
        }
        written += n;
    }
    if (broken)
    {
        const timespec none = {0, 0};
        sigtimedwait(&pipeSignal, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}
} // namespace

CProcessHelper::CProcessHelper() = default;

CProcessHelper::~CProcessHelper()
{
    CloseAll();
}

void CProcessHelper::CloseAll()
{
    CloseOne(m_hChildStdinRd);
    CloseOne(m_hChildStdinWr);
    CloseOne(m_hChildStdoutRd);
    CloseOne(m_hChildStdoutWr);
    CloseOne(m_processInfo.hProcess);
    m_processInfo = PROCESS_INFORMATION();
}

void CProcessHelper::DrainOutput(int waitMs, bool all)
{
    // With the output at its end the wait still takes its time.
    if (!m_hChildStdoutRd && waitMs > 0 && !all)
        ::poll(nullptr, 0, waitMs);
    QByteArray bytes;
    while (m_hChildStdoutRd)
    {
        pollfd entry = {platform::GetPipeDescriptor(m_hChildStdoutRd), POLLIN, 0};
        const int ready = ::poll(&entry, 1, waitMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[kChunk];
        DWORD got = 0;
        if (!ReadFile(m_hChildStdoutRd, buffer, kChunk, &got, nullptr) || got == 0)
        {
            // Every writer has closed: the program and what it started are done.
            CloseOne(m_hChildStdoutRd);
            break;
        }
        bytes.append(buffer, static_cast<qsizetype>(got));
        if (!all)
            break;
    }
    m_strOutput += CString(QString::fromUtf8(bytes));
}

BOOL CProcessHelper::Run(const CString& strCommandLine, const CString& strWorkingDir, int nShowWindow, int* pExitCode,
                         BOOL bWait, const CString& strInput)
{
    CloseAll();
    m_strError.Empty();
    const struct
    {
        const char* step;
        HANDLE* read;
        HANDLE* write;
    } kPipes[] = {
        {"StdoutRd CreatePipe", &m_hChildStdoutRd, &m_hChildStdoutWr},
        {"Stdin CreatePipe", &m_hChildStdinRd, &m_hChildStdinWr},
    };
    for (const auto& pipe : kPipes)
        if (!CreatePipe(pipe.read, pipe.write, nullptr, 0))
        {
            m_strError = CString("CProcessHelper ") + pipe.step + CString::Formatted(" failed: rc=%lu", GetLastError());
            VANTREL_LOG(m_strError, LOG_ERROR, "CProcessHelper::Run");
            CloseAll();
            return FALSE;
        }

    m_strOutput.Empty();
    const int blank = strCommandLine.Find(' ');
    const CString program = blank < 0 ? strCommandLine : strCommandLine.Left(blank);
    char found[1024] = {};
    const std::string folder = strWorkingDir.Q().toStdString();
    if (FindExecutable(program.Q().toStdString().c_str(), folder.empty() ? nullptr : folder.c_str(), found) <= 32)
    {
        VANTREL_LOG("Not started, no program " + program, LOG_ERROR, "CProcessHelper::Run");
        CloseAll();
        return TRUE;
    }
    const std::string executable = found;
    std::string directory = folder;
    if (directory.empty())
    {
        const size_t slash = executable.rfind('/');
        directory = slash == std::string::npos ? std::string() : executable.substr(0, slash);
    }
    std::vector<std::string> arguments = CommandLineToArguments(strCommandLine.Q().toStdString());
    if (!arguments.empty())
        arguments.erase(arguments.begin());

    STARTUPINFO startup;
    startup.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(nShowWindow);
    startup.hStdInput = m_hChildStdinRd;
    startup.hStdOutput = m_hChildStdoutWr;
    startup.hStdError = m_hChildStdoutWr;
    const BOOL started = CreateProcess(executable.c_str(), arguments, CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS,
                                       directory.empty() ? nullptr : directory.c_str(), &startup, &m_processInfo);
    // The child's ends are the child's: reading ends when it ends.
    CloseOne(m_hChildStdoutWr);
    CloseOne(m_hChildStdinRd);
    if (!started)
    {
        VANTREL_LOG("Not started: " + program + CString::Formatted(" (error %lu)", GetLastError()), LOG_ERROR,
                    "CProcessHelper::Run");
        CloseAll();
        return TRUE;
    }
    if (!strInput.IsEmpty())
        WriteWhole(platform::GetPipeDescriptor(m_hChildStdinWr), strInput.Q().toUtf8());
    CloseOne(m_hChildStdinWr);

    DWORD code = kStillActive;
    if (bWait)
    {
        // Output is taken while waiting: a program that fills the pipe would never end.
        QElapsedTimer waited;
        waited.start();
        for (int poll = 0; poll < m_nMaxPolls && waited.elapsed() < qint64(m_nMaxPolls) * kPollMs; ++poll)
        {
            if (!GetExitCodeProcess(m_processInfo.hProcess, &code) || code != kStillActive)
                break;
            DrainOutput(kPollMs, false);
        }
        if (pExitCode)
            *pExitCode = static_cast<int>(code);
    }
    else if (!GetExitCodeProcess(m_processInfo.hProcess, &code))
        code = kStillActive;
    // A program still running gives what it wrote so far; an ended one all of it.
    DrainOutput(code == kStillActive ? 0 : kEndQuietMs, true);
    return TRUE;
}
