#pragma once
// The shell of one simulated partition: runs command lines on the system's file tree and
// state, never through a real shell. A Pellor server's user shell is restricted (its
// administrator's shell): it takes only echo, print, "ioscli ioslevel" and a print piped
// into oem_setup_env, whose lines run in the unrestricted root shell. A management console's
// shell is restricted too: echo, print, pwd (a builtin), the console's own commands and its
// directory listing (ls, head and sed).
#include "ConfinedPaths.h"
#include "ConsoleState.h"
#include "PartitionState.h"
#include "ShellWords.h"

#include <filesystem>
#include <string>
#include <vector>

namespace partsim
{
class ShellInterpreter
{
public:
    ShellInterpreter(std::filesystem::path state, SystemState system, bool restricted);

    // Runs the line; what it prints goes to output, its errors to errors. The status of
    // the last command run. The input, when given, is what the line's first command reads.
    int RunLine(const std::string& line, std::string& output, std::string& errors,
                const std::string& input = std::string());

    // scp's remote end ("scp -t PATH" takes files, "scp -f PATH" sends one) over the
    // session's descriptors; -1 when the line is no scp command, else its status.
    int RunScp(const std::string& line, int input, int output);

private:
    struct Command
    {
        std::vector<ShellWord> words;
        std::string redirect; // ">" or ">>", with its target
        ShellWord target;
    };
    int RunPipeline(const std::vector<Command>& pipeline, const std::string& input, std::string& output,
                    std::string& errors);
    int RunCommand(const Command& command, const std::string& input, std::string& output, std::string& errors);
    int NotFound(const std::string& name, std::string& errors) const;

    // The commands; args[0] is the command's name.
    int Echo(const std::vector<ShellWord>& args, std::string& output);
    int Cd(const std::vector<ShellWord>& args, std::string& errors);
    int Cat(const std::vector<ShellWord>& args, const std::string& input, std::string& output, std::string& errors);
    int Mkdir(const std::vector<ShellWord>& args, std::string& errors);
    int Chmod(const std::vector<ShellWord>& args, std::string& errors);
    int Copy(const std::vector<ShellWord>& args, std::string& errors, bool move);
    int Remove(const std::vector<ShellWord>& args, std::string& errors);
    int Tar(const std::vector<ShellWord>& args, const std::string& input, std::string& output, std::string& errors);
    int Sh(const std::vector<ShellWord>& args, const std::string& input, std::string& output, std::string& errors);
    int Ioscli(const std::vector<ShellWord>& args, std::string& output, std::string& errors);
    int PellorDisks(const std::vector<ShellWord>& args, std::string& output, std::string& errors);
    int OemSetupEnv(const std::string& input, std::string& output, std::string& errors);
    int Ls(const std::vector<ShellWord>& args, std::string& output, std::string& errors);
    int Head(const std::vector<ShellWord>& args, const std::string& input, std::string& output, std::string& errors);
    int Awk(const std::vector<ShellWord>& args, const std::string& input, std::string& output, std::string& errors);
    // The two forms the console listing sends: "sed -n 's/  */,/gp'" (each run of blanks a
    // comma) and "sed 's/$/,,,,,,,,,,/'" (ten commas at each line's end).
    int Sed(const std::vector<ShellWord>& args, const std::string& input, std::string& output, std::string& errors);
    // A console's listing pipeline: ls, head and sed only.
    static bool IsConsoleListing(const std::vector<Command>& pipeline);
    // nmon in recording mode (-f or -F NAME) and the Pellor advisor: each run is recorded and
    // grows by the peer's clock (PeerCollections.h).
    int Nmon(const std::vector<ShellWord>& args, std::string& errors);
    int Part(const std::vector<ShellWord>& args, std::string& output, std::string& errors);
    // A management console's own commands (ConsoleCommands.cpp).
    bool IsConsoleCommand(const std::string& name) const;
    int ConsoleCommand(const std::vector<ShellWord>& args, std::string& output, std::string& errors);
    // mkauthkeys -a KEY or -r KEY on the console's authorized_keys.
    int AuthorizedKeys(const std::string& add, const std::string& remove, std::string& errors);
    // viosvrcmd: the command in the Pellor partition's administrator shell.
    int PellorCommand(const std::vector<ConsoleRecord>& records, const std::string& system,
                      const std::string& partition, const std::string& command, std::string& output,
                      std::string& errors);
    // The device commands (DeviceCommands.cpp): lsdev, lspv, lsattr and lscfg, also by their
    // full paths; -1 for another command.
    int DeviceCommand(const std::vector<ShellWord>& args, std::string& output, std::string& errors);
    // lsfs [-c] [FileSystem...] (FileSystemCommands.cpp); -1 for another command.
    int FileSystemCommand(const std::vector<ShellWord>& args, std::string& output, std::string& errors);
    // ioscli's device subcommands: lspv -size, lspath -dev, lsmap -vadapter -npiv; -1 for another.
    int IoscliDevice(const std::vector<ShellWord>& args, std::string& output, std::string& errors);
    // The server scripts' native twins, while the script file is installed; -1 for none.
    // args[first] is the script, the words after it its arguments.
    int ProductScript(const std::vector<ShellWord>& args, size_t first, std::string& output, std::string& errors);
    // A start script's twin: its command run first, in a directory of its own, then the start.
    int StartScript(const std::vector<ShellWord>& args, size_t first, bool advisor, std::string& output,
                    std::string& errors);
    // A find script's twin: the files (or directories, not searched further) of that ending
    // below the listed directories, each linked into the repository directory.
    int FindScript(const std::vector<ShellWord>& args, size_t first, const std::string& ending, std::string& output,
                   const std::string& repository, bool folders = false);

    // getVfcList.sh FILE: the Pellor's virtual fibre channels, one "physical virtual client
    // WWPN" line each, written into the file.
    int VfcListScript(const std::vector<ShellWord>& args, size_t first, std::string& errors);
    // buildcfgsummary.sh FILE: the partition's configuration summary in nmon header form.
    int ConfigSummaryScript(const std::vector<ShellWord>& args, size_t first, std::string& output,
                            std::string& errors);
    // get<key>list.sh: the repository's files (nmon, advisor) or directories (ovelk) beside
    // the script, as comma rows after their header.
    int ListScript(const std::string& scriptDir, const std::string& key, std::string& output);
    // A script's output file (a relative name beside the script); its status.
    int WriteScriptFile(const ShellWord& script, const ShellWord& file, const std::string& text, std::string& errors);
    // df [-k] [-P]: the partition's file systems, what its tree holds counted as used.
    int DiskFree(const std::vector<ShellWord>& args, std::string& output, std::string& errors);
    // sort [FILE...]: the lines in byte order.
    int Sort(const std::vector<ShellWord>& args, const std::string& input, std::string& output, std::string& errors);

    // The real path of an argument, or false with "tool: arg: reason" in errors.
    bool Path(const std::string& tool, const ShellWord& word, std::filesystem::path& real, std::string& errors,
              std::string* virtualPath = nullptr) const;

    std::filesystem::path m_state;
    SystemState m_system;
    bool m_bRestricted;
    ConfinedPaths m_paths;
    int m_depth = 0;
};
} // namespace partsim
