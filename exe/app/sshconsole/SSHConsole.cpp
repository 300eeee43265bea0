// SSHConsole: runs console scripts on a partition or host over SSH (PuTTY's plink).
//   SSHConsole [-P PORT] [-hostkey FINGERPRINT] [-address ADDRESS] SYSTEM USER INPUT OUTPUT [KEYFILE]
// The password comes on standard input (one line) and goes on to plink through a pipe
// (-pwfile on a descriptor), never on a command line. plink connects to ADDRESS (else
// SYSTEM) with the host key pinned; the remote side is the login shell, fed one command
// line at a time. Every SEND "text"; of INPUT is written to OUTPUT as "> text" and the
// command's output, lines ended by CR LF; a command ends where the shell echoes a marker
// of this run, which is never written. "<<ENDSCRIPT>>" ends the session; "<<WAIT>>"
// keeps it: INPUT is removed, and the next script is INPUT again once INPUT.GO appears
// beside it (OUTPUT emptied first, INPUT removed after the last output byte). The log is
// SSHConsole.log in the program's temporary folder.
// Exit codes: 0 done, 1 bad arguments or an unexpected failure, 2 unknown host, 3 the
// sign-on was refused, 4 the input cannot be read, 5 the session ended during a
// command, 6 no SSH server could be reached or its host key is not the pinned one (or
// none is pinned), 7 the key file is missing, 8 the key file cannot be used.
#include "HelperToolSupport.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <iterator>
#include <poll.h>
#include <random>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUnknownHost = 2;
constexpr int kSignonRefused = 3;
constexpr int kInputUnreadable = 4;
constexpr int kSessionLost = 5;
constexpr int kUnreachable = 6;
constexpr int kKeyFileMissing = 7;
constexpr int kKeyFileUnusable = 8;
constexpr int kPasswordDescriptor = 3;

helpertool::ToolLog g_log;

void Log(const std::string& text)
{
    g_log.Write(text);
}

bool Exists(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

// The texts of the script's SEND "text"; statements; false when it cannot be read or
// holds anything else.
bool ReadScript(const std::string& path, std::vector<std::string>& texts)
{
    std::ifstream script(path);
    if (!script)
    {
        Log("cannot read the script " + path);
        return false;
    }
    texts.clear();
    std::string line;
    while (std::getline(script, line))
    {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos)
            continue;
        line.erase(0, start);
        const std::string prefix = "SEND \"";
        if (line.compare(0, prefix.size(), prefix) != 0 || line.size() < prefix.size() + 2 ||
            line.compare(line.size() - 2, 2, "\";") != 0)
        {
            Log("unknown statement in the script: " + line);
            return false;
        }
        texts.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 2));
    }
    return true;
}

// plink ends with 1 on every failure: its messages tell which.
int ClassifyFailure(const std::string& errors)
{
    switch (helpertool::ClassifyPlinkErrors(errors))
    {
    case helpertool::PlinkFailure::KeyFile:
        return kKeyFileUnusable;
    case helpertool::PlinkFailure::SignonRefused:
        return kSignonRefused;
    case helpertool::PlinkFailure::UnknownHost:
        return kUnknownHost;
    case helpertool::PlinkFailure::Unreachable:
        return kUnreachable;
    case helpertool::PlinkFailure::None:
        break;
    }
    return kFailed;
}

using helpertool::WriteAll;

// plink's side of the session: its input, its output read line by line, its errors kept.
class Session
{
public:
    pid_t child = -1;
    int input = -1;
    int output = -1;
    int errors = -1;
    std::string errorText;

    // The next output line without its line end; false when plink's output ended.
    bool ReadLine(std::string& line)
    {
        while (true)
        {
            const size_t end = m_pending.find('\n');
            if (end != std::string::npos)
            {
                line = m_pending.substr(0, end);
                m_pending.erase(0, end + 1);
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                return true;
            }
            if (output < 0)
                return false;
            pollfd watched[2] = {{output, POLLIN, 0}, {errors, POLLIN, 0}};
            const int ready = poll(watched, errors >= 0 ? 2 : 1, -1);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready < 0)
                return false;
            if (errors >= 0 && watched[1].revents)
                ReadSome(errors, errorText);
            if (watched[0].revents)
                ReadSome(output, m_pending);
        }
    }

    // Sends the line and the marker's echo; false when plink no longer reads.
    bool Send(const std::string& text, const std::string& marker)
    {
        return WriteAll(input, text + "\n" + "echo " + marker + "\n");
    }

    // plink's exit code once it ended; its remaining errors are read first.
    int Finish()
    {
        if (input >= 0)
            close(input);
        input = -1;
        std::string rest;
        while (ReadLine(rest))
        {
        }
        while (errors >= 0)
            ReadSome(errors, errorText);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR)
        {
        }
        if (!errorText.empty())
            Log("plink: " + errorText);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    // What the pipe has now, appended; at its end (or on an error) it is closed and -1.
    static void ReadSome(int& descriptor, std::string& text)
    {
        char buffer[65536];
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got > 0)
            text.append(buffer, static_cast<size_t>(got));
        else if (got == 0 || errno != EINTR)
        {
            close(descriptor);
            descriptor = -1;
        }
    }

    std::string m_pending;
};

std::string MakeMarker()
{
    std::random_device device;
    std::mt19937_64 generator((static_cast<unsigned long long>(device()) << 32) ^ device() ^
                              static_cast<unsigned long long>(getpid()));
    char text[40];
    std::snprintf(text, sizeof text, "VTLEND%016llx", static_cast<unsigned long long>(generator()));
    return text;
}

int Usage()
{
    std::fprintf(stderr, "usage: SSHConsole [-P PORT] [-hostkey FINGERPRINT] [-address ADDRESS] SYSTEM USER INPUT "
                         "OUTPUT [KEYFILE]\n       the password is read from standard input\n");
    return kFailed;
}

// Runs one script's texts; the end or wait text found stops it. 0 for a script that
// ended the session, 1 for one that waits, else the exit code.
int RunTexts(Session& session, const std::vector<std::string>& texts, int output, const std::string& marker)
{
    for (const std::string& text : texts)
    {
        if (text == "<<ENDSCRIPT>>")
            return 0;
        if (text == "<<WAIT>>")
            return 1;
        WriteAll(output, "> " + text + "\r\n");
        if (!session.Send(text, marker))
            return -kSessionLost;
        std::string line;
        while (true)
        {
            if (!session.ReadLine(line))
            {
                Log("the session ended during: " + text);
                return -kSessionLost;
            }
            if (line == marker)
                break;
            WriteAll(output, line + "\r\n");
        }
    }
    return 0;
}

int OpenOutput(const std::string& path)
{
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}
} // namespace

int main(int argc, char** argv)
{
    std::string port;
    std::string hostKey;
    std::string address;
    std::vector<std::string> positional;
    for (int index = 1; index < argc; ++index)
    {
        const std::string argument = argv[index];
        if (positional.empty() && argument == "-P" && index + 1 < argc)
            port = argv[++index];
        else if (positional.empty() && argument == "-hostkey" && index + 1 < argc)
            hostKey = argv[++index];
        else if (positional.empty() && argument == "-address" && index + 1 < argc)
            address = argv[++index];
        else
            positional.push_back(argument);
    }
    if (positional.size() < 4 || positional.size() > 5)
        return Usage();
    const std::string& system = positional[0];
    const std::string& user = positional[1];
    const std::string& inputPath = positional[2];
    const std::string& outputPath = positional[3];
    const std::string keyFile = positional.size() == 5 ? positional[4] : std::string();
    const std::string host = address.empty() ? system : address;
    if (system.empty() || system[0] == '-' || host[0] == '-')
        return Usage();

    g_log.Open("SSHConsole.log");
    Log("SSH console for " + user + "@" + system + " <password> at " + host +
        (port.empty() ? std::string() : " port " + port));

    std::string password((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    if (!password.empty() && password.back() == '\n')
        password.pop_back();
    if (password.find('\n') != std::string::npos)
    {
        Log("a password cannot hold a line break");
        return kSignonRefused;
    }
    if (!keyFile.empty() && !Exists(keyFile))
    {
        Log("the key file " + keyFile + " is not there");
        return kKeyFileMissing;
    }
    if (hostKey.empty())
    {
        Log("no host key is pinned for " + system + ": set its SSHHostKey connection value");
        return kUnreachable;
    }
    std::vector<std::string> texts;
    if (!ReadScript(inputPath, texts))
        return kInputUnreadable;

    // The host is plink's last argument: a name that starts with "-" was refused above.
    std::vector<std::string> arguments =
        helpertool::PlinkArguments(user, host, port, hostKey, keyFile, !password.empty(), kPasswordDescriptor);
    signal(SIGPIPE, SIG_IGN);
    Session session;
    helpertool::PlinkChild plink;
    std::string failure;
    if (!helpertool::StartPlink(std::move(arguments), true, kPasswordDescriptor, plink, failure))
    {
        Log(failure);
        return kFailed;
    }
    session.child = plink.pid;
    session.input = plink.input;
    session.output = plink.output;
    session.errors = plink.errors;
    Log("plink started");
    WriteAll(plink.password, password + "\n");
    close(plink.password);
    password.assign(password.size(), '\0');

    // Connected once the shell echoes the first marker.
    const std::string marker = MakeMarker();
    std::string line;
    bool connected = WriteAll(session.input, "echo " + marker + "\n");
    while (connected)
    {
        if (!session.ReadLine(line))
            connected = false;
        else if (line == marker)
            break;
    }
    if (!connected)
    {
        const int plinkCode = session.Finish();
        Log("plink ended with " + std::to_string(plinkCode) + " before the session was connected");
        if (plinkCode == 127)
            return kFailed;
        return ClassifyFailure(session.errorText);
    }
    Log("connected");

    int output = OpenOutput(outputPath);
    if (output < 0)
    {
        Log("cannot write the output file " + outputPath + ": " + std::strerror(errno));
        session.Finish();
        return kFailed;
    }
    const std::string go = inputPath + ".GO";
    while (true)
    {
        const int ran = RunTexts(session, texts, output, marker);
        if (ran < 0)
        {
            close(output);
            session.Finish();
            return -ran;
        }
        if (ran == 0)
            break;
        // The script is taken and its output complete: the next one may come.
        fsync(output);
        unlink(inputPath.c_str());
        while (!(Exists(go) && Exists(inputPath)))
        {
            if (waitpid(session.child, nullptr, WNOHANG) == session.child)
            {
                Log("the session ended while waiting");
                close(output);
                return kSessionLost;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!ReadScript(inputPath, texts))
        {
            close(output);
            session.Finish();
            return kInputUnreadable;
        }
        close(output);
        output = OpenOutput(outputPath);
        if (output < 0)
        {
            Log("cannot write the output file " + outputPath + ": " + std::strerror(errno));
            session.Finish();
            return kFailed;
        }
    }
    close(output);
    const int plinkCode = session.Finish();
    Log("script ended, plink ended with " + std::to_string(plinkCode));
    return kOk;
}
