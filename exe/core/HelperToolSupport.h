#pragma once
// What the workbench's small helper programs (the SSH console, the key tool) share: the
// program's temporary folder as the workbench names it, a log file in it with a time stamp
// and process id on each line, a whole write to a descriptor, plink's argument list and its
// start, and what plink's messages say of its failures. Plain C++, no Qt.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <initializer_list>
#include <signal.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace helpertool
{
// XDG_RUNTIME_DIR/Vantrel, else /tmp/Vantrel-USER; made when missing.
inline std::string TempFolder()
{
    std::string folder;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        folder = std::string(runtime) + "/Vantrel";
    else
    {
        const char* user = std::getenv("USER");
        folder = "/tmp/Vantrel-" + (user && *user ? std::string(user) : std::to_string(getuid()));
    }
    mkdir(folder.c_str(), 0700);
    return folder;
}

// The tool's log: lines appended to NAME in the temporary folder.
class ToolLog
{
public:
    void Open(const std::string& name)
    {
        m_file.open(TempFolder() + "/" + name, std::ios::out | std::ios::app);
        m_prefix = "[" + std::to_string(getpid()) + "] ";
    }
    void Write(const std::string& text)
    {
        if (!m_file.is_open())
            return;
        const std::time_t now = std::time(nullptr);
        char stamp[32] = {};
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        m_file << stamp << "  " << m_prefix << text << '\n';
        m_file.flush();
    }

private:
    std::ofstream m_file;
    std::string m_prefix;
};

// False when the descriptor takes no more.
inline bool WriteAll(int descriptor, const std::string& text)
{
    size_t done = 0;
    while (done < text.size())
    {
        const ssize_t written = write(descriptor, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return true;
}
// plink's options for one SSH session as USER to HOST, the host key pinned; the password, when
// there is one, read from the descriptor given. The host goes last: a remote command follows it.
inline std::vector<std::string> PlinkArguments(const std::string& user, const std::string& host,
                                               const std::string& port, const std::string& hostKey,
                                               const std::string& keyFile, bool password, int passwordDescriptor)
{
    std::vector<std::string> arguments = {"plink", "-ssh", "-batch", "-noagent", "-T", "-l", user};
    if (!port.empty())
        arguments.insert(arguments.end(), {"-P", port});
    arguments.insert(arguments.end(), {"-hostkey", hostKey});
    if (!keyFile.empty())
        arguments.insert(arguments.end(), {"-i", keyFile});
    if (password)
        arguments.insert(arguments.end(), {"-pwfile", "/dev/fd/" + std::to_string(passwordDescriptor)});
    arguments.push_back(host);
    return arguments;
}

// A started plink and our ends of its pipes; input is -1 when plink reads /dev/null.
struct PlinkChild
{
    pid_t pid = -1;
    int input = -1;
    int output = -1;
    int errors = -1;
    int password = -1;
};

// Starts plink with the arguments: its output and errors on pipes, its input on a pipe when asked
// (else /dev/null), and the read end of the password pipe as passwordDescriptor. plink ends with
// its parent. False, with the reason, when a pipe or the fork fails.
inline bool StartPlink(std::vector<std::string> arguments, bool withInput, int passwordDescriptor, PlinkChild& child,
                       std::string& failure)
{
    int passwordPipe[2] = {-1, -1};
    int inputPipe[2] = {-1, -1};
    int outputPipe[2] = {-1, -1};
    int errorPipe[2] = {-1, -1};
    if (pipe(passwordPipe) != 0 || (withInput && pipe(inputPipe) != 0) || pipe(outputPipe) != 0 || pipe(errorPipe) != 0)
    {
        failure = std::string("pipe failed: ") + std::strerror(errno);
        return false;
    }
    child.pid = fork();
    if (child.pid < 0)
    {
        failure = std::string("fork failed: ") + std::strerror(errno);
        return false;
    }
    if (child.pid == 0)
    {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int in = withInput ? inputPipe[0] : open("/dev/null", O_RDONLY);
        dup2(in, STDIN_FILENO);
        dup2(outputPipe[1], STDOUT_FILENO);
        dup2(errorPipe[1], STDERR_FILENO);
        dup2(passwordPipe[0], passwordDescriptor);
        for (const int descriptor : {in, passwordPipe[0], passwordPipe[1], inputPipe[0], inputPipe[1], outputPipe[0],
                                     outputPipe[1], errorPipe[0], errorPipe[1]})
            if (descriptor != passwordDescriptor && descriptor > STDERR_FILENO)
                close(descriptor);
        std::vector<char*> list;
        for (std::string& argument : arguments)
            list.push_back(argument.data());
        list.push_back(nullptr);
        execvp("plink", list.data());
        std::fprintf(stderr, "plink cannot be started: %s\n", std::strerror(errno));
        _exit(127);
    }
    close(passwordPipe[0]);
    if (withInput)
        close(inputPipe[0]);
    close(outputPipe[1]);
    close(errorPipe[1]);
    child.input = inputPipe[1];
    child.output = outputPipe[0];
    child.errors = errorPipe[0];
    child.password = passwordPipe[1];
    return true;
}

// What plink's messages say of a failure of its own (it ends with 1 on every one).
enum class PlinkFailure
{
    None,
    KeyFile,
    SignonRefused,
    UnknownHost,
    Unreachable,
};
inline PlinkFailure ClassifyPlinkErrors(const std::string& errors)
{
    const auto said = [&errors](std::initializer_list<const char*> parts)
    {
        for (const char* part : parts)
            if (errors.find(part) != std::string::npos)
                return true;
        return false;
    };
    if (said({"Unable to use key file", "Unable to load key file", "Couldn't load private key", "Wrong passphrase"}))
        return PlinkFailure::KeyFile;
    if (said({"Access denied", "password was not accepted", "No supported authentication methods",
              "Unable to authenticate", "Server refused our key"}))
        return PlinkFailure::SignonRefused;
    if (said({"Host does not exist", "Name or service not known", "Temporary failure in name resolution"}))
        return PlinkFailure::UnknownHost;
    if (said({"Connection refused", "Network error", "timed out", "No route to host", "host key", "Host key"}))
        return PlinkFailure::Unreachable;
    return PlinkFailure::None;
}
} // namespace helpertool
