// partsim-shell: the shell of one simulated partition, an SSH server's forced command.
//   partsim-shell --state FOLDER --system NAME
// With SSH_ORIGINAL_COMMAND it runs that one line (an scp copy among them) and exits with
// its status; else it reads command lines from standard input, one at a time, as a
// console session does, its errors on standard output as a terminal would show them.
// Each line received is kept in the system's commands.log.
#include "PartitionState.h"
#include "ShellInterpreter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace
{
void WriteAll(int descriptor, const std::string& text)
{
    size_t done = 0;
    while (done < text.size())
    {
        const ssize_t written = write(descriptor, text.data() + done, text.size() - done);
        if (written <= 0)
            return;
        done += static_cast<size_t>(written);
    }
}
// Every line a client sends is appended to the system's command log (beside its fs), so
// that a test sees what reached the partition and in which form.
void LogCommand(const std::string& state, const std::string& system, const std::string& line)
{
    if (FILE* log = std::fopen((state + "/" + system + "/commands.log").c_str(), "a"))
    {
        std::fprintf(log, "%s\n", line.c_str());
        std::fclose(log);
    }
}
} // namespace

int main(int argc, char** argv)
{
    std::string state;
    std::string systemName;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        if (std::strcmp(argv[i], "--state") == 0)
            state = argv[i + 1];
        else if (std::strcmp(argv[i], "--system") == 0)
            systemName = argv[i + 1];
    }
    const std::optional<partsim::SystemState> system = partsim::ReadSystem(state, systemName);
    if (!system)
    {
        std::fprintf(stderr, "partsim-shell: no system %s in %s\n", systemName.c_str(), state.c_str());
        return 1;
    }
    // A Pellor server signs its administrator on to the restricted shell, a console its user.
    partsim::ShellInterpreter shell(state, *system, system->type == "Pellor" || system->type == "Tovk");
    const char* original = std::getenv("SSH_ORIGINAL_COMMAND");
    if (original && *original)
    {
        LogCommand(state, systemName, original);
        // scp answers each step of the client's, so it reads its input as it goes.
        const int copied = shell.RunScp(original, STDIN_FILENO, STDOUT_FILENO);
        if (copied >= 0)
            return copied;
        // What the client sends is the command's standard input (a tar or scp stream).
        const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
        std::string output;
        std::string errors;
        const int status = shell.RunLine(original, output, errors, input);
        WriteAll(STDOUT_FILENO, output);
        WriteAll(STDERR_FILENO, errors);
        return status;
    }
    std::string line;
    while (std::getline(std::cin, line))
    {
        LogCommand(state, systemName, line);
        std::string output;
        std::string errors;
        shell.RunLine(line, output, errors);
        WriteAll(STDOUT_FILENO, output + errors);
    }
    return 0;
}
