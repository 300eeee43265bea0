// ViVaroZuvi: puts a public key into a system manager's authorized keys over SSH (plink).
//   ViVaroZuvi version
//   ViVaroZuvi [-P PORT] [-hostkey FINGERPRINT] [-address ADDRESS] [-i KEYFILE] HOST USER KEY
// "version" prints the tool's version on standard output. Otherwise the password comes on
// standard input (one line) and goes on to plink through a pipe, never on a command line;
// plink connects to ADDRESS (else HOST) with the host key pinned and runs the manager's
// "mkauthkeys -r" and then "mkauthkeys -a" with the key. The log is ViVaroZuvi.log in the
// program's temporary folder; it never holds the password.
// Exit codes: 0 installed, 1 bad arguments or key, 2 the manager cannot be reached (or no
// host key is pinned, or it is not the pinned one), 3 the sign-on was refused, 4 no session
// could be opened, 5 the removal failed, 6 the addition failed.
#include "HelperToolSupport.h"

#include <cctype>
#include <cerrno>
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
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr const char* kVersion = "9010300";
constexpr int kOk = 0;
constexpr int kBadArguments = 1;
constexpr int kUnreachable = 2;
constexpr int kSignonRefused = 3;
constexpr int kNoSession = 4;
constexpr int kRemoveFailed = 5;
constexpr int kAddFailed = 6;
constexpr int kPasswordDescriptor = 3;

helpertool::ToolLog g_log;

void Log(const std::string& text)
{
    g_log.Write(text);
}

bool IsBase64(const std::string& text)
{
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/' && c != '=')
            return false;
    return text.size() >= 16;
}

// One "ssh-rsa|ssh-ed25519 BASE64 [comment]" line whose comment holds no character that a
// shell or the manager's command line would read.
bool IsPublicKey(const std::string& key)
{
    std::istringstream words(key);
    std::string type;
    std::string body;
    std::string comment;
    std::string extra;
    if (!(words >> type >> body) || (type != "ssh-rsa" && type != "ssh-ed25519") || !IsBase64(body))
        return false;
    if (words >> comment && words >> extra)
        return false;
    for (const char c : comment)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '@' && c != '.' && c != '_' && c != '-')
            return false;
    return key.find_first_of("\r\n\t") == std::string::npos;
}

// plink's own failures; 0 when its messages tell of none.
int ConnectionFailure(const std::string& errors)
{
    switch (helpertool::ClassifyPlinkErrors(errors))
    {
    case helpertool::PlinkFailure::SignonRefused:
        return kSignonRefused;
    case helpertool::PlinkFailure::UnknownHost:
    case helpertool::PlinkFailure::Unreachable:
        return kUnreachable;
    case helpertool::PlinkFailure::KeyFile:
        return kNoSession;
    case helpertool::PlinkFailure::None:
        break;
    }
    return 0;
}

using helpertool::WriteAll;

// Runs plink with the remote command; its exit status, its output and errors collected.
int RunPlink(std::vector<std::string> arguments, const std::string& password, std::string& output, std::string& errors)
{
    helpertool::PlinkChild plink;
    if (!helpertool::StartPlink(std::move(arguments), false, kPasswordDescriptor, plink, errors))
        return -1;
    const pid_t child = plink.pid;
    WriteAll(plink.password, password + "\n");
    close(plink.password);
    pollfd watched[2] = {{plink.output, POLLIN, 0}, {plink.errors, POLLIN, 0}};
    int open = 2;
    while (open > 0)
    {
        if (poll(watched, 2, -1) < 0)
        {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i)
        {
            if (watched[i].fd < 0 || !watched[i].revents)
                continue;
            char buffer[4096];
            const ssize_t got = read(watched[i].fd, buffer, sizeof buffer);
            if (got > 0)
                (i == 0 ? output : errors).append(buffer, static_cast<size_t>(got));
            else if (got == 0 || errno != EINTR)
            {
                close(watched[i].fd);
                watched[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Usage()
{
    std::fprintf(stderr, "usage: ViVaroZuvi version\n       ViVaroZuvi [-P PORT] [-hostkey FINGERPRINT] [-address "
                         "ADDRESS] [-i KEYFILE] HOST USER KEY\n       the password is read from standard input\n");
    return kBadArguments;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "version") == 0)
    {
        std::printf("%s\n", kVersion);
        return kOk;
    }
    std::string port;
    std::string hostKey;
    std::string address;
    std::string keyFile;
    std::vector<std::string> positional;
    for (int index = 1; index < argc; ++index)
    {
        const std::string argument = argv[index];
        if (positional.empty() && index + 1 < argc &&
            (argument == "-P" || argument == "-hostkey" || argument == "-address" || argument == "-i"))
        {
            std::string& value = argument == "-P"         ? port
                                 : argument == "-hostkey" ? hostKey
                                 : argument == "-address" ? address
                                                          : keyFile;
            value = argv[++index];
        }
        else
            positional.push_back(argument);
    }
    g_log.Open("ViVaroZuvi.log");
    if (positional.size() != 3)
    {
        Log("wrong number of arguments");
        return Usage();
    }
    const std::string& manager = positional[0];
    const std::string& user = positional[1];
    const std::string& key = positional[2];
    const std::string host = address.empty() ? manager : address;
    if (manager.empty() || user.empty() || manager[0] == '-' || host[0] == '-' || user[0] == '-')
        return Usage();
    if (!IsPublicKey(key))
    {
        Log("the key is not one public-key line");
        return kBadArguments;
    }
    Log("key set-up for " + user + "@" + manager + " <password> at " + host +
        (port.empty() ? std::string() : " port " + port));
    std::string password((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    if (!password.empty() && password.back() == '\n')
        password.pop_back();
    if (password.find('\n') != std::string::npos)
    {
        Log("a password cannot hold a line break");
        return kSignonRefused;
    }
    if (hostKey.empty())
    {
        Log("no host key is pinned for " + manager + ": set its SSHHostKey connection value");
        return kUnreachable;
    }
    const std::vector<std::string> base =
        helpertool::PlinkArguments(user, host, port, hostKey, keyFile, !password.empty(), kPasswordDescriptor);
    signal(SIGPIPE, SIG_IGN);
    for (const auto& [option, failed] : {std::pair<const char*, int>{"-r", kRemoveFailed}, {"-a", kAddFailed}})
    {
        std::vector<std::string> arguments = base;
        const std::string command = std::string("mkauthkeys ") + option + " \"" + key + "\"";
        arguments.push_back(command);
        std::string output;
        std::string errors;
        const int status = RunPlink(arguments, password, output, errors);
        Log(command + " ended with " + std::to_string(status));
        if (!output.empty())
            Log(output);
        if (!errors.empty())
            Log(errors);
        if (status == 0)
            continue;
        // No plink to run: no session.
        if (status < 0 || status == 127)
            return kNoSession;
        if (const int connection = ConnectionFailure(errors))
            return connection;
        return failed;
    }
    password.assign(password.size(), '\0');
    Log("the key is installed");
    return kOk;
}
