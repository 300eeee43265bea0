// SSHConsole: runs a console script on a host over SSH (PuTTY's plink).
//   SSHConsole [-P PORT] [-hostkey FINGERPRINT] SYSTEM USER SCRIPT OUTPUT [KEYFILE]
// The password comes on standard input (one line) and goes on to plink through a pipe
// (-pwfile on a descriptor), never on a command line. Every SEND "text"; of the script
// is sent to the session, which echoes it into OUTPUT; the log is SSHConsole.log beside
// OUTPUT. Exit codes: 0 every text came back, 3 the sign-on was refused, 6 no SSH
// server could be reached, 2 anything else.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kOk = 0;
constexpr int kFailed = 2;
constexpr int kSignonRefused = 3;
constexpr int kUnreachable = 6;
constexpr int kPasswordDescriptor = 3;

std::ofstream g_log;

void Log(const std::string& text)
{
    const std::time_t now = std::time(nullptr);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    g_log << stamp << "  " << text << '\n';
    g_log.flush();
}

std::string Folder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// The texts of the script's SEND "text"; statements; false on anything else.
bool ReadScript(const std::string& path, std::vector<std::string>& texts)
{
    std::ifstream script(path);
    if (!script)
    {
        Log("cannot read the script " + path);
        return false;
    }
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

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// plink ends with 1 on every failure: its messages tell which.
int ClassifyFailure(const std::string& errors)
{
    if (Contains(errors, "Access denied") || Contains(errors, "password was not accepted") ||
        Contains(errors, "No supported authentication methods") || Contains(errors, "Unable to authenticate"))
        return kSignonRefused;
    if (Contains(errors, "Connection refused") || Contains(errors, "Network error") ||
        Contains(errors, "Host does not exist") || Contains(errors, "timed out") ||
        Contains(errors, "Name or service not known") || Contains(errors, "No route to host"))
        return kUnreachable;
    return kFailed;
}

bool WriteAll(int descriptor, const std::string& text)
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

std::string ReadAll(int descriptor)
{
    std::string text;
    char buffer[4096];
    while (true)
    {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

int Usage()
{
    std::fprintf(stderr, "usage: SSHConsole [-P PORT] [-hostkey FINGERPRINT] SYSTEM USER SCRIPT OUTPUT [KEYFILE]\n"
                         "       the password is read from standard input\n");
    return kFailed;
}
} // namespace

int main(int argc, char** argv)
{
    std::string port;
    std::string hostKey;
    std::vector<std::string> positional;
    for (int index = 1; index < argc; ++index)
    {
        const std::string argument = argv[index];
        if (positional.empty() && argument == "-P" && index + 1 < argc)
            port = argv[++index];
        else if (positional.empty() && argument == "-hostkey" && index + 1 < argc)
            hostKey = argv[++index];
        else
            positional.push_back(argument);
    }
    if (positional.size() < 4 || positional.size() > 5)
        return Usage();
    const std::string& system = positional[0];
    const std::string& user = positional[1];
    const std::string& scriptPath = positional[2];
    const std::string& outputPath = positional[3];
    const std::string keyFile = positional.size() == 5 ? positional[4] : std::string();

    if (system.empty() || system[0] == '-')
        return Usage();

    g_log.open(Folder(outputPath) + "/SSHConsole.log", std::ios::out | std::ios::trunc);
    Log("SSH console for " + user + "@" + system + (port.empty() ? std::string() : " port " + port));

    std::string password((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    if (!password.empty() && password.back() == '\n')
        password.pop_back();
    if (password.find('\n') != std::string::npos)
    {
        Log("a password cannot hold a line break");
        return kSignonRefused;
    }

    std::vector<std::string> texts;
    if (!ReadScript(scriptPath, texts))
        return kFailed;

    std::vector<std::string> arguments = {"plink", "-ssh", "-batch", "-noagent", "-l", user};
    if (!port.empty())
        arguments.insert(arguments.end(), {"-P", port});
    if (!hostKey.empty())
        arguments.insert(arguments.end(), {"-hostkey", hostKey});
    if (!keyFile.empty())
        arguments.insert(arguments.end(), {"-i", keyFile});
    if (!password.empty())
        arguments.insert(arguments.end(), {"-pwfile", "/dev/fd/" + std::to_string(kPasswordDescriptor)});
    // The host name and the remote command are plink's last two arguments: a system
    // name that starts with "-" cannot become an option.
    arguments.insert(arguments.end(), {system, "cat"});

    int passwordPipe[2];
    int inputPipe[2];
    int errorPipe[2];
    if (pipe(passwordPipe) != 0 || pipe(inputPipe) != 0 || pipe(errorPipe) != 0)
    {
        Log(std::string("pipe failed: ") + std::strerror(errno));
        return kFailed;
    }
    const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (output < 0)
    {
        Log("cannot write the output file " + outputPath + ": " + std::strerror(errno));
        return kFailed;
    }

    const pid_t child = fork();
    if (child < 0)
    {
        Log(std::string("fork failed: ") + std::strerror(errno));
        return kFailed;
    }
    if (child == 0)
    {
        dup2(inputPipe[0], STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        dup2(errorPipe[1], STDERR_FILENO);
        dup2(passwordPipe[0], kPasswordDescriptor);
        for (const int descriptor :
             {passwordPipe[0], passwordPipe[1], inputPipe[0], inputPipe[1], errorPipe[0], errorPipe[1]})
            if (descriptor != kPasswordDescriptor)
                close(descriptor);
        std::vector<char*> argumentList;
        for (std::string& argument : arguments)
            argumentList.push_back(argument.data());
        argumentList.push_back(nullptr);
        execvp("plink", argumentList.data());
        std::fprintf(stderr, "plink cannot be started: %s\n", std::strerror(errno));
        _exit(127);
    }
    close(passwordPipe[0]);
    close(inputPipe[0]);
    close(errorPipe[1]);
    close(output);
    Log("plink started");

    // Small writes fit the pipes' buffers: plink reads them when it needs them.
    WriteAll(passwordPipe[1], password + "\n");
    close(passwordPipe[1]);
    password.assign(password.size(), '\0');
    std::string sent;
    for (const std::string& text : texts)
        sent += text + "\n";
    WriteAll(inputPipe[1], sent);
    close(inputPipe[1]);

    const std::string errors = ReadAll(errorPipe[0]);
    close(errorPipe[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    if (!errors.empty())
        Log("plink: " + errors);
    if (!WIFEXITED(status))
    {
        Log("plink ended abnormally");
        return kFailed;
    }
    const int plinkCode = WEXITSTATUS(status);
    Log("plink ended with " + std::to_string(plinkCode));
    if (plinkCode == 127)
        return kFailed;
    if (plinkCode != 0)
        return ClassifyFailure(errors);

    std::ifstream echoed(outputPath);
    const std::string received((std::istreambuf_iterator<char>(echoed)), std::istreambuf_iterator<char>());
    for (const std::string& text : texts)
        if (!Contains(received, text.c_str()))
        {
            Log("the session did not echo " + text);
            return kFailed;
        }
    Log("script ended");
    return kOk;
}
