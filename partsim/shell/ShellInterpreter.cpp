#include "ShellInterpreter.h"

#include "PeerCollections.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace partsim
{
namespace
{
constexpr int kNotFound = 127;
constexpr int kMaxDepth = 8;

std::string JoinWords(const std::vector<ShellWord>& args, size_t from)
{
    std::string text;
    for (size_t i = from; i < args.size(); ++i)
        text += (i > from ? " " : "") + args[i].text;
    return text;
}

// Runs a program by its argument list, its output and errors collected; -1 when it
// cannot start.
int RunProgram(const std::vector<std::string>& arguments, std::string& output)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0)
    {
        const int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, STDIN_FILENO);
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> list;
        std::vector<std::string> copies = arguments;
        for (std::string& argument : copies)
            list.push_back(argument.data());
        list.push_back(nullptr);
        execv(list[0], list.data());
        _exit(126);
    }
    close(pipeEnds[1]);
    char buffer[65536];
    while (true)
    {
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        output.append(buffer, static_cast<size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const char* const kTar = "/bin/tar";

// The flags of "-rf", "-f" or "-r": false for another option.
bool ReadFlags(const std::string& word, const std::string& allowed, std::string& flags)
{
    if (word.size() < 2 || word[0] != '-')
        return false;
    for (size_t i = 1; i < word.size(); ++i)
        if (allowed.find(word[i]) == std::string::npos)
            return false;
    flags += word.substr(1);
    return true;
}

bool HasFlag(const std::string& flags, char flag)
{
    return flags.find(flag) != std::string::npos;
}

fs::perms PermissionBits(int octal)
{
    return static_cast<fs::perms>(octal & 07777);
}

// A symbolic mode such as ug+rwx or o-w applied to the old bits; false when it is none.
bool ApplySymbolicMode(const std::string& mode, int& bits)
{
    std::stringstream clauses(mode);
    std::string clause;
    while (std::getline(clauses, clause, ','))
    {
        size_t i = 0;
        int who = 0;
        for (; i < clause.size() && std::string("ugoa").find(clause[i]) != std::string::npos; ++i)
            who |= clause[i] == 'u' ? 0700 : clause[i] == 'g' ? 0070 : clause[i] == 'o' ? 0007 : 0777;
        if (who == 0)
            who = 0777;
        if (i >= clause.size() || std::string("+-=").find(clause[i]) == std::string::npos)
            return false;
        const char op = clause[i++];
        int what = 0;
        for (; i < clause.size(); ++i)
        {
            if (clause[i] == 'r')
                what |= 0444;
            else if (clause[i] == 'w')
                what |= 0222;
            else if (clause[i] == 'x')
                what |= 0111;
            else
                return false;
        }
        what &= who;
        if (op == '+')
            bits |= what;
        else if (op == '-')
            bits &= ~what;
        else
            bits = (bits & ~who) | what;
    }
    return true;
}

bool IsOctal(const std::string& text)
{
    if (text.empty() || text.size() > 4)
        return false;
    for (char ch : text)
        if (ch < '0' || ch > '7')
            return false;
    return true;
}
} // namespace

ShellInterpreter::ShellInterpreter(fs::path state, SystemState system, bool restricted)
    : m_state(std::move(state)), m_system(std::move(system)), m_bRestricted(restricted),
      m_paths(FileTree(m_state, m_system.name), HomeOf(m_system))
{
}

int ShellInterpreter::NotFound(const std::string& name, std::string& errors) const
{
    if (m_bRestricted)
        errors += "rksh: " + name + ":  not found.\n";
    else
        errors += "sh: " + name + ": not found\n";
    return kNotFound;
}

bool ShellInterpreter::Path(const std::string& tool, const ShellWord& word, fs::path& real, std::string& errors,
                            std::string* virtualPath) const
{
    std::string shown;
    std::string reason;
    if (word.globOutside)
    {
        errors += tool + ": " + word.text + ": No such file or directory\n";
        return false;
    }
    if (!m_paths.Resolve(word.text, word.tilde, shown, real, reason))
    {
        errors += tool + ": " + word.text + ": " + reason + "\n";
        return false;
    }
    if (virtualPath)
        *virtualPath = shown;
    return true;
}

int ShellInterpreter::RunLine(const std::string& line, std::string& output, std::string& errors,
                              const std::string& input)
{
    // What the partition's collections wrote meanwhile is there before the line looks.
    if (m_depth == 0)
        AdvanceCollections(m_state, m_system.name);
    bool inputTaken = false;
    std::vector<ShellToken> tokens;
    std::string error;
    if (!SplitShellLine(line, tokens, error))
    {
        errors += (m_bRestricted ? "rksh: " : "sh: ") + error + "\n";
        return 2;
    }
    int status = 0;
    std::vector<Command> pipeline;
    Command command;
    bool skip = false;
    const auto finishCommand = [&]() -> bool
    {
        if (command.words.empty())
            return command.redirect.empty();
        pipeline.push_back(command);
        command = Command();
        return true;
    };
    const auto finishPipeline = [&]()
    {
        if (!pipeline.empty() && !skip)
        {
            status = RunPipeline(pipeline, inputTaken ? std::string() : input, output, errors);
            // The session's input stays for the first command that reads it, as in a shell.
            static const char* const kNotReading[] = {"cd", "mkdir", "chmod", "echo", "print", "rm", "cp", "mv", "pwd", "ls"};
            const std::string& name = pipeline[0].words[0].text;
            inputTaken = inputTaken || std::none_of(std::begin(kNotReading), std::end(kNotReading),
                                                    [&](const char* word) { return name == word; });
        }
        pipeline.clear();
    };
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        const ShellToken& token = tokens[i];
        if (!token.isOperator)
        {
            command.words.push_back(token.word);
            continue;
        }
        if (token.op == ">" || token.op == ">>")
        {
            if (i + 1 >= tokens.size() || tokens[i + 1].isOperator)
            {
                errors += "sh: syntax error: `newline' unexpected\n";
                return 2;
            }
            command.redirect = token.op;
            command.target = tokens[++i].word;
            continue;
        }
        if (!finishCommand())
        {
            errors += "sh: syntax error: `" + token.op + "' unexpected\n";
            return 2;
        }
        if (token.op == "|")
            continue;
        finishPipeline();
        // After && the next pipeline runs only when this one succeeded.
        skip = token.op == "&&" ? skip || status != 0 : false;
    }
    finishCommand();
    finishPipeline();
    return status;
}

int ShellInterpreter::RunPipeline(const std::vector<Command>& pipeline, const std::string& given, std::string& output,
                                  std::string& errors)
{
    if (m_bRestricted)
    {
        // The administrator's shell: a print handed to the root shell is the way out.
        const bool handOver = m_system.type == "Pellor" && pipeline.size() == 2 && pipeline[0].words[0].text == "print" &&
                              pipeline[0].redirect.empty() && pipeline[1].words.size() == 1 &&
                              pipeline[1].words[0].text == "oem_setup_env" && pipeline[1].redirect.empty();
        if (handOver)
        {
            std::string printed;
            Echo(pipeline[0].words, printed);
            return OemSetupEnv(printed, output, errors);
        }
        // A console lists its directories through ls, head and sed.
        const bool listing = m_system.type == "Tovk" && IsConsoleListing(pipeline);
        if (pipeline.size() > 1 && !listing)
            return NotFound(pipeline[1].words[0].text, errors);
    }
    std::string input = given;
    int status = 0;
    for (const Command& command : pipeline)
    {
        std::string produced;
        status = RunCommand(command, input, produced, errors);
        input.swap(produced);
    }
    output += input;
    return status;
}

int ShellInterpreter::RunCommand(const Command& command, const std::string& input, std::string& output,
                                 std::string& errors)
{
    const std::vector<ShellWord>& args = command.words;
    const std::string& name = args[0].text;
    if (m_bRestricted)
    {
        // A Pellor administrator has df too.
        const bool allowed = name == "echo" || name == "print" || (name == "ioscli" && args.size() >= 2) ||
                             (name == "df" && m_system.type == "Pellor") || IsConsoleCommand(name) ||
                             (m_system.type == "Tovk" &&
                              (name == "pwd" || name == "ls" || name == "head" || name == "sed"));
        if (!allowed || !command.redirect.empty())
            return NotFound(name, errors);
    }
    std::string produced;
    int status = 0;
    if (name == "echo" || name == "print")
        status = Echo(args, produced);
    else if (name == "cd")
        status = Cd(args, errors);
    else if (name == "pwd")
        produced = m_paths.Cwd() + "\n";
    else if (name == "cat")
        status = Cat(args, input, produced, errors);
    else if (name == "mkdir")
        status = Mkdir(args, errors);
    else if (name == "chmod")
        status = Chmod(args, errors);
    else if (name == "cp")
        status = Copy(args, errors, false);
    else if (name == "mv")
        status = Copy(args, errors, true);
    else if (name == "rm")
        status = Remove(args, errors);
    else if (name == "tar")
        status = Tar(args, input, produced, errors);
    else if (name == "sh")
        status = Sh(args, input, produced, errors);
    else if (name == "ls")
        status = Ls(args, produced, errors);
    else if (name == "head")
        status = Head(args, input, produced, errors);
    else if (name == "sort" || name == "/usr/bin/sort")
        status = Sort(args, input, produced, errors);
    else if (name == "df")
        status = DiskFree(args, produced, errors);
    else if (name == "awk")
        status = Awk(args, input, produced, errors);
    else if (name == "sed")
        status = Sed(args, input, produced, errors);
    else if (name == "ioscli" && m_system.type == "Pellor")
        status = Ioscli(args, produced, errors);
    else if (name == "oem_setup_env" && m_system.type == "Pellor")
        status = OemSetupEnv(input, produced, errors);
    else if (name == "nmon")
        status = Nmon(args, errors);
    else if (name == "part" && m_system.type == "Pellor")
        status = Part(args, produced, errors);
    else if (IsConsoleCommand(name))
        status = ConsoleCommand(args, produced, errors);
    else
    {
        status = DeviceCommand(args, produced, errors);
        if (status < 0)
            status = FileSystemCommand(args, produced, errors);
        if (status < 0)
            status = ProductScript(args, 0, produced, errors);
        if (status < 0)
            return NotFound(name, errors);
    }
    if (command.redirect.empty())
    {
        output += produced;
        return status;
    }
    fs::path target;
    if (!Path("sh", command.target, target, errors))
        return 1;
    std::ofstream file(target, command.redirect == ">>" ? std::ios::app | std::ios::binary
                                                        : std::ios::trunc | std::ios::binary);
    if (!file)
    {
        errors += "sh: " + command.target.text + ": cannot create\n";
        return 1;
    }
    file << produced;
    file.close();
    return file ? status : 1;
}

int ShellInterpreter::Echo(const std::vector<ShellWord>& args, std::string& output)
{
    output += JoinWords(args, 1) + "\n";
    return 0;
}

int ShellInterpreter::Cd(const std::vector<ShellWord>& args, std::string& errors)
{
    ShellWord target;
    target.text = args.size() > 1 ? args[1].text : m_paths.Home();
    if (args.size() > 1)
        target = args[1];
    fs::path real;
    std::string shown;
    if (!Path("sh: cd", target, real, errors, &shown))
        return 1;
    if (!fs::is_directory(real))
    {
        errors += "sh: cd: " + target.text + ": No such file or directory\n";
        return 1;
    }
    m_paths.SetCwd(shown);
    return 0;
}

int ShellInterpreter::Cat(const std::vector<ShellWord>& args, const std::string& input, std::string& output,
                          std::string& errors)
{
    if (args.size() == 1)
    {
        output += input;
        return 0;
    }
    int status = 0;
    for (size_t i = 1; i < args.size(); ++i)
    {
        fs::path real;
        if (!Path("cat", args[i], real, errors))
        {
            status = 1;
            continue;
        }
        if (fs::is_directory(real))
        {
            errors += "cat: " + args[i].text + ": Is a directory\n";
            status = 1;
            continue;
        }
        std::ifstream file(real, std::ios::binary);
        if (!file)
        {
            errors += "cat: " + args[i].text + ": No such file or directory\n";
            status = 1;
            continue;
        }
        std::ostringstream text;
        text << file.rdbuf();
        output += text.str();
    }
    return status;
}

int ShellInterpreter::Mkdir(const std::vector<ShellWord>& args, std::string& errors)
{
    std::string flags;
    size_t first = 1;
    while (first < args.size() && ReadFlags(args[first].text, "p", flags))
        ++first;
    if (first >= args.size())
    {
        errors += "mkdir: missing operand\n";
        return 1;
    }
    int status = 0;
    for (size_t i = first; i < args.size(); ++i)
    {
        fs::path real;
        if (!Path("mkdir", args[i], real, errors))
        {
            status = 1;
            continue;
        }
        std::error_code failure;
        if (HasFlag(flags, 'p'))
        {
            if (fs::is_directory(real))
                continue;
            if (!fs::create_directories(real, failure) || failure)
            {
                errors += "mkdir: cannot create directory '" + args[i].text + "': " +
                          (fs::exists(real) ? "File exists" : failure.message()) + "\n";
                status = 1;
            }
            continue;
        }
        if (fs::exists(real) || fs::is_symlink(real))
        {
            errors += "mkdir: cannot create directory '" + args[i].text + "': File exists\n";
            status = 1;
        }
        else if (!fs::create_directory(real, failure) || failure)
        {
            errors += "mkdir: cannot create directory '" + args[i].text + "': No such file or directory\n";
            status = 1;
        }
    }
    return status;
}

int ShellInterpreter::Chmod(const std::vector<ShellWord>& args, std::string& errors)
{
    if (args.size() < 3)
    {
        errors += "chmod: missing operand\n";
        return 1;
    }
    const std::string& mode = args[1].text;
    int status = 0;
    for (size_t i = 2; i < args.size(); ++i)
    {
        fs::path real;
        if (!Path("chmod", args[i], real, errors))
        {
            status = 1;
            continue;
        }
        std::error_code failure;
        const fs::file_status current = fs::status(real, failure);
        if (failure || !fs::exists(current))
        {
            errors += "chmod: cannot access '" + args[i].text + "': No such file or directory\n";
            status = 1;
            continue;
        }
        int bits = static_cast<int>(current.permissions()) & 07777;
        if (IsOctal(mode))
            bits = std::stoi(mode, nullptr, 8);
        else if (!ApplySymbolicMode(mode, bits))
        {
            errors += "chmod: invalid mode: '" + mode + "'\n";
            return 1;
        }
        fs::permissions(real, PermissionBits(bits), failure);
        if (failure)
        {
            errors += "chmod: changing permissions of '" + args[i].text + "': " + failure.message() + "\n";
            status = 1;
        }
    }
    return status;
}

int ShellInterpreter::Copy(const std::vector<ShellWord>& args, std::string& errors, bool move)
{
    const std::string tool = move ? "mv" : "cp";
    std::string flags;
    size_t first = 1;
    while (first < args.size() && ReadFlags(args[first].text, move ? "f" : "rRpf", flags))
        ++first;
    if (args.size() - first < 2)
    {
        errors += tool + ": missing file operand\n";
        return 1;
    }
    fs::path target;
    if (!Path(tool, args.back(), target, errors))
        return 1;
    const bool intoDirectory = fs::is_directory(target);
    if (args.size() - first > 2 && !intoDirectory)
    {
        errors += tool + ": target '" + args.back().text + "' is not a directory\n";
        return 1;
    }
    const bool recursive = HasFlag(flags, 'r') || HasFlag(flags, 'R');
    int status = 0;
    for (size_t i = first; i + 1 < args.size(); ++i)
    {
        fs::path source;
        if (!Path(tool, args[i], source, errors))
        {
            status = 1;
            continue;
        }
        if (!fs::exists(source) && !fs::is_symlink(source))
        {
            errors += tool + ": cannot stat '" + args[i].text + "': No such file or directory\n";
            status = 1;
            continue;
        }
        const fs::path destination = intoDirectory ? target / source.filename() : target;
        std::error_code failure;
        if (move)
            fs::rename(source, destination, failure);
        else if (fs::is_directory(source))
        {
            if (!recursive)
            {
                errors += "cp: -r not specified; omitting directory '" + args[i].text + "'\n";
                status = 1;
                continue;
            }
            fs::copy(source, destination,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing |
                         fs::copy_options::copy_symlinks,
                     failure);
        }
        else
            fs::copy_file(source, destination, fs::copy_options::overwrite_existing, failure);
        if (failure)
        {
            errors += tool + ": cannot " + (move ? "move '" : "copy '") + args[i].text + "': " + failure.message() +
                      "\n";
            status = 1;
        }
    }
    return status;
}

int ShellInterpreter::Remove(const std::vector<ShellWord>& args, std::string& errors)
{
    std::string flags;
    size_t first = 1;
    while (first < args.size() && ReadFlags(args[first].text, "rRf", flags))
        ++first;
    const bool recursive = HasFlag(flags, 'r') || HasFlag(flags, 'R');
    const bool force = HasFlag(flags, 'f');
    if (first >= args.size() && !force)
    {
        errors += "rm: missing operand\n";
        return 1;
    }
    int status = 0;
    const auto removeOne = [&](const fs::path& real, const std::string& shown)
    {
        std::error_code failure;
        if (!fs::exists(real) && !fs::is_symlink(real))
        {
            if (!force)
            {
                errors += "rm: cannot remove '" + shown + "': No such file or directory\n";
                status = 1;
            }
            return;
        }
        if (fs::is_directory(real) && !fs::is_symlink(real) && !recursive)
        {
            errors += "rm: cannot remove '" + shown + "': Is a directory\n";
            status = 1;
            return;
        }
        fs::remove_all(real, failure);
        if (failure)
        {
            errors += "rm: cannot remove '" + shown + "': " + failure.message() + "\n";
            status = 1;
        }
    };
    for (size_t i = first; i < args.size(); ++i)
    {
        ShellWord word = args[i];
        if (!word.trailingStar)
        {
            fs::path real;
            if (!Path("rm", word, real, errors))
                status = 1;
            else
                removeOne(real, word.text);
            continue;
        }
        // A trailing "*": the entries of the folder whose names begin with the rest.
        word.text.pop_back();
        const size_t slash = word.text.rfind('/');
        ShellWord folderWord = word;
        folderWord.text = slash == std::string::npos ? "." : word.text.substr(0, slash + 1);
        const std::string prefix = slash == std::string::npos ? word.text : word.text.substr(slash + 1);
        fs::path folder;
        if (!Path("rm", folderWord, folder, errors))
        {
            status = 1;
            continue;
        }
        std::vector<fs::path> matches;
        std::error_code failure;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, failure))
        {
            const std::string name = entry.path().filename().string();
            if (name.compare(0, prefix.size(), prefix) == 0 && (name[0] != '.' || !prefix.empty()))
                matches.push_back(entry.path());
        }
        if (matches.empty() && !force)
        {
            errors += "rm: cannot remove '" + args[i].text + "': No such file or directory\n";
            status = 1;
        }
        for (const fs::path& match : matches)
        {
            // Each match stays inside the tree (a link is removed, never followed).
            ShellWord matchWord = folderWord;
            matchWord.text = (slash == std::string::npos ? std::string() : folderWord.text) +
                             match.filename().string();
            removeOne(match, matchWord.text);
        }
    }
    return status;
}

int ShellInterpreter::Tar(const std::vector<ShellWord>& args, const std::string& input, std::string& output,
                          std::string& errors)
{
    if (args.size() < 2)
    {
        errors += "tar: You must specify one of the -ctx options\n";
        return 2;
    }
    std::string flags = args[1].text;
    if (!flags.empty() && flags[0] == '-')
        flags.erase(0, 1);
    const bool create = HasFlag(flags, 'c');
    const bool extract = HasFlag(flags, 'x');
    const bool list = HasFlag(flags, 't');
    if (create + extract + list != 1 || flags.find_first_not_of("cxtvf") != std::string::npos)
    {
        errors += "tar: unsupported options " + args[1].text + "\n";
        return 2;
    }
    size_t next = 2;
    std::string archiveName;
    if (HasFlag(flags, 'f'))
    {
        if (next >= args.size())
        {
            errors += "tar: option requires an argument -- 'f'\n";
            return 2;
        }
        archiveName = args[next++].text;
    }
    ShellWord archiveWord;
    for (size_t i = 2; i < args.size(); ++i)
        if (args[i].text == archiveName)
        {
            archiveWord = args[i];
            break;
        }
    fs::path directory;
    std::string directoryShown = m_paths.Cwd();
    std::vector<ShellWord> members;
    for (; next < args.size(); ++next)
    {
        if (args[next].text == "-C" && next + 1 < args.size())
        {
            if (!Path("tar", args[++next], directory, errors, &directoryShown))
                return 2;
            continue;
        }
        members.push_back(args[next]);
    }
    if (directory.empty())
    {
        ShellWord cwd;
        cwd.text = m_paths.Cwd();
        Path("tar", cwd, directory, errors);
    }
    // The archive: a file of the tree, or a scratch file for standard input and output.
    const bool piped = archiveName == "-" || archiveName.empty();
    fs::path archive;
    const fs::path scratch = fs::temp_directory_path() / ("partsim-tar-" + std::to_string(getpid()));
    if (piped)
    {
        archive = scratch;
        if (!create)
        {
            std::ofstream file(archive, std::ios::binary | std::ios::trunc);
            file << input;
        }
    }
    else if (!Path("tar", archiveWord, archive, errors))
        return 2;
    std::string verbose = HasFlag(flags, 'v') ? "v" : "";
    int status = 0;
    std::string produced;
    if (create)
    {
        std::vector<std::string> arguments = {kTar, "-c" + verbose, "-f", archive.string(), "-C", directory.string(),
                                              "--"};
        for (const ShellWord& given : members)
        {
            // A relative member is a name below the -C directory, as tar reads it.
            ShellWord member = given;
            if (!member.tilde && !member.text.empty() && member.text[0] != '/')
                member.text = (directoryShown == "/" ? std::string("/") : directoryShown + "/") + member.text;
            fs::path real;
            std::string shown;
            if (!Path("tar", member, real, errors, &shown))
                return 2;
            // Each member as a name below the directory: a path that leaves it is refused.
            const std::string base = directoryShown == "/" ? "/" : directoryShown + "/";
            if (shown.compare(0, base.size(), base) != 0)
            {
                errors += "tar: " + given.text + ": Permission denied\n";
                return 2;
            }
            arguments.push_back(shown.substr(base.size()));
        }
        status = RunProgram(arguments, produced);
        if (piped)
        {
            std::ifstream file(archive, std::ios::binary);
            std::ostringstream bytes;
            bytes << file.rdbuf();
            output += bytes.str();
            // With the archive on standard output the names go to the errors.
            errors += produced;
            produced.clear();
        }
    }
    else
    {
        std::string names;
        if (RunProgram({kTar, "-t", "-f", archive.string()}, names) != 0)
        {
            errors += names;
            fs::remove(scratch);
            return 2;
        }
        std::stringstream lines(names);
        std::string name;
        while (std::getline(lines, name))
        {
            if (!name.empty() && name[0] == '/')
                name = "x" + name;
            if (name == ".." || name.compare(0, 3, "../") == 0 || name.find("/../") != std::string::npos ||
                (name.size() >= 3 && name.compare(name.size() - 3, 3, "/..") == 0))
            {
                errors += "tar: " + name + ": Member name contains '..'\n";
                fs::remove(scratch);
                return 2;
            }
        }
        if (list)
            status = RunProgram({kTar, "-t" + verbose, "-f", archive.string()}, produced);
        else
            status = RunProgram({kTar, "-x" + verbose, "--no-same-owner", "--no-overwrite-dir", "-f",
                                 archive.string(), "-C", directory.string()},
                                produced);
    }
    fs::remove(scratch);
    if (status != 0)
        errors += produced;
    else
        output += produced;
    return status == 0 ? 0 : 2;
}

int ShellInterpreter::Sh(const std::vector<ShellWord>& args, const std::string& input, std::string& output,
                         std::string& errors)
{
    std::string text = input;
    if (args.size() > 1)
    {
        const int product = ProductScript(args, 1, output, errors);
        if (product >= 0)
            return product;
        fs::path real;
        if (!Path("sh", args[1], real, errors))
            return kNotFound;
        std::ifstream file(real, std::ios::binary);
        if (!file || fs::is_directory(real))
        {
            errors += "sh: " + args[1].text + ": cannot open\n";
            return 2;
        }
        std::ostringstream bytes;
        bytes << file.rdbuf();
        text = bytes.str();
    }
    if (m_depth >= kMaxDepth)
    {
        errors += "sh: too many nested scripts\n";
        return 2;
    }
    ++m_depth;
    std::stringstream lines(text);
    std::string line;
    int status = 0;
    while (std::getline(lines, line))
        status = RunLine(line, output, errors);
    --m_depth;
    return status;
}

int ShellInterpreter::Ioscli(const std::vector<ShellWord>& args, std::string& output, std::string& errors)
{
    if (args.size() == 2 && args[1].text == "ioslevel")
    {
        output += m_system.iosLevel + "\n";
        return 0;
    }
    if (const int device = IoscliDevice(args, output, errors); device >= 0)
        return device;
    if (args.size() >= 2 && (args[1].text == "lspv" || args[1].text == "lsmap"))
        return PellorDisks(args, output, errors);
    errors += "ioscli: " + JoinWords(args, 1) + " is not a valid command.\n";
    return 1;
}

// lspv [-u] and lsmap -all [-vadapter vhostN] over the Pellor's disks.
int ShellInterpreter::PellorDisks(const std::vector<ShellWord>& args, std::string& output, std::string& errors)
{
    const std::vector<PellorDisk> disks = ReadDisks(m_state, m_system.name);
    const auto pad = [](const std::string& text, size_t width)
    { return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' '); };
    if (args[1].text == "lspv")
    {
        const bool unique = args.size() == 3 && args[2].text == "-u";
        if (args.size() > 3 || (args.size() == 3 && !unique))
        {
            errors += "Usage: lspv [-u]\n";
            return 1;
        }
        output += unique ? "NAME            PVID                                 VG               STATUS  UDID\n"
                         : "NAME             PVID                                 VG               STATUS\n";
        for (const PellorDisk& disk : disks)
        {
            const bool active = disk.volumeGroup != "None";
            std::string line =
                pad(disk.name, 16) + pad(disk.pvid.empty() ? "none" : disk.pvid, 37) + pad(disk.volumeGroup, 17) +
                (unique ? pad(active ? "active" : "", 8) + disk.udid : std::string(active ? "active" : ""));
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            output += line + "\n";
        }
        return 0;
    }
    std::string only;
    bool all = false;
    for (size_t i = 2; i < args.size(); ++i)
    {
        if (args[i].text == "-all")
            all = true;
        else if (args[i].text == "-vadapter" && i + 1 < args.size())
            only = args[++i].text;
        else
        {
            errors += "Usage: lsmap -all | -vadapter ServerVirtualAdapter\n";
            return 1;
        }
    }
    if (all == !only.empty())
    {
        errors += "Usage: lsmap -all | -vadapter ServerVirtualAdapter\n";
        return 1;
    }
    bool found = false;
    std::string adapter;
    for (const PellorDisk& disk : disks)
    {
        if (disk.adapter.empty() || (!only.empty() && disk.adapter != only))
            continue;
        found = true;
        if (disk.adapter != adapter)
        {
            adapter = disk.adapter;
            char client[16];
            std::snprintf(client, sizeof client, "0x%08x", disk.clientId);
            const std::string slot = disk.location.substr(0, disk.location.rfind('-'));
            output += std::string(output.empty() ? "" : "\n") +
                      "SVSA            Physloc                                      Client Partition ID\n"
                      "--------------- -------------------------------------------- ------------------\n" +
                      pad(adapter, 16) + pad(slot, 45) + client + "\n";
        }
        const std::string lun = disk.location.substr(disk.location.rfind('-') + 2);
        output += "\n" + pad("VTD", 22) + disk.device + "\n" + pad("Status", 22) + "Available\n" + pad("LUN", 22) +
                  "0x" + lun + "\n" + pad("Backing device", 22) + disk.name + "\n" + pad("Physloc", 22) +
                  disk.location + "\n" + pad("Mirrored", 22) + "false\n";
    }
    if (!found && !only.empty())
    {
        errors += "Device \"" + only + "\" is not a Server Virtual SCSI Adapter (SVSA).\n";
        return 1;
    }
    return 0;
}

int ShellInterpreter::OemSetupEnv(const std::string& input, std::string& output, std::string& errors)
{
    ShellInterpreter root(m_state, m_system, false);
    root.m_paths.SetCwd(m_paths.Cwd());
    root.m_depth = m_depth + 1;
    std::stringstream lines(input);
    std::string line;
    int status = 0;
    while (std::getline(lines, line))
        status = root.RunLine(line, output, errors);
    return status;
}

int ShellInterpreter::Sort(const std::vector<ShellWord>& args, const std::string& input, std::string& output,
                           std::string& errors)
{
    std::string text = args.size() == 1 ? input : std::string();
    for (size_t i = 1; i < args.size(); ++i)
    {
        fs::path real;
        if (!Path("sort", args[i], real, errors))
            return 2;
        std::ifstream file(real, std::ios::binary);
        if (!file)
        {
            errors += "sort: open failed: " + args[i].text + ": No such file or directory\n";
            return 2;
        }
        std::ostringstream read;
        read << file.rdbuf();
        text += read.str();
        if (!text.empty() && text.back() != '\n')
            text += '\n';
    }
    std::vector<std::string> lines;
    std::stringstream split(text);
    std::string line;
    while (std::getline(split, line))
        lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    for (const std::string& sorted : lines)
        output += sorted + "\n";
    return 0;
}

int ShellInterpreter::DiskFree(const std::vector<ShellWord>& args, std::string& output, std::string& errors)
{
    for (size_t i = 1; i < args.size(); ++i)
        if (args[i].text != "-k" && args[i].text != "-P" && args[i].text != "-kP")
        {
            errors += "df: " + args[i].text + ": A file or directory in the path name does not exist.\n";
            return 1;
        }
    struct FileSystem
    {
        const char* device;
        long blocks;
        const char* mount;
    };
    static const FileSystem kFileSystems[] = {{"/dev/hd4", 2097152, "/"},
                                              {"/dev/hd2", 6291456, "/usr"},
                                              {"/dev/hd9var", 1048576, "/var"},
                                              {"/dev/hd3", 4194304, "/tmp"},
                                              {"/dev/hd1", 1048576, "/home"}};
    output += "Filesystem                          1024-blocks      Used Available Capacity Mounted on\n";
    for (const FileSystem& mounted : kFileSystems)
    {
        // What the partition's tree holds below the mount point counts as used.
        std::error_code failure;
        std::uintmax_t bytes = 0;
        const fs::path root = FileTree(m_state, m_system.name) / std::string(mounted.mount).substr(1);
        for (auto entry = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, failure);
             !failure && entry != fs::recursive_directory_iterator(); entry.increment(failure))
            if (!entry->is_symlink() && entry->is_regular_file())
                bytes += entry->file_size(failure);
        const long used = std::min(mounted.blocks, static_cast<long>(bytes / 1024) + mounted.blocks / 4);
        char line[160];
        std::snprintf(line, sizeof line, "%-35s %11ld %9ld %9ld %7ld%% %s\n", mounted.device, mounted.blocks, used,
                      mounted.blocks - used, (used * 100 + mounted.blocks - 1) / mounted.blocks, mounted.mount);
        output += line;
    }
    return 0;
}

namespace
{
// A listing's date as ls -l prints it, split at its blanks: month, day, then the time for
// a file of the last six months, else the year.
std::string ListedDate(const fs::path& path)
{
    std::error_code failure;
    const auto written = fs::last_write_time(path, failure);
    if (failure)
        return "Jan 1 1970";
    const std::time_t when = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            written - fs::file_time_type::clock::now() + std::chrono::system_clock::now()));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&when, &local);
    char month[8];
    std::strftime(month, sizeof month, "%b", &local);
    char last[8];
    std::strftime(last, sizeof last, now - when < 182L * 24 * 3600 && when <= now + 3600 ? "%H:%M" : "%Y", &local);
    return std::string(month) + " " + std::to_string(local.tm_mday) + " " + last;
}
} // namespace

int ShellInterpreter::ListScript(const std::string& scriptDir, const std::string& key, std::string& output)
{
    const bool directories = key == "ovelk";
    const std::string ending = key == "nmon" ? ".nmon" : ".xml";
    output += directories ? "Directory,Date\n" : "Name,Size (bytes),Modified date,Time\n";
    ShellWord word;
    word.text = scriptDir + "repository/" + key;
    fs::path real;
    std::string shown;
    std::string ignored;
    if (!Path("sh", word, real, ignored, &shown) || !fs::is_directory(real))
        return 0;
    std::vector<std::string> names;
    std::error_code failure;
    for (const auto& entry : fs::directory_iterator(real, failure))
    {
        const std::string name = entry.path().filename().string();
        if (directories ? fs::is_directory(entry.path(), failure)
                        : fs::is_regular_file(entry.path(), failure) && name.size() > ending.size() &&
                              name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
    {
        const fs::path path = real / name;
        const std::string date = ListedDate(path);
        if (directories)
            output += shown + "/" + name + "," + date + "\n";
        else
            output += shown + "/" + name + "," + std::to_string(fs::file_size(path, failure)) + "," +
                      date.substr(0, date.rfind(' ')) + "," + date + "\n";
    }
    return 0;
}

int ShellInterpreter::ProductScript(const std::vector<ShellWord>& args, size_t first, std::string& output,
                                    std::string& errors)
{
    const ShellWord& word = args[first];
    const size_t slash = word.text.rfind('/');
    const std::string name = slash == std::string::npos ? word.text : word.text.substr(slash + 1);
    static const char* const kScripts[] = {"getovelkver.sh", "startnmon.sh", "startadvisor.sh", "findnmon.sh",
                                           "findadvisor.sh", "findovelk.sh",  "getVfcList.sh", "buildcfgsummary.sh",
                                           "getnmonlist.sh",  "getovelklist.sh", "getadvisorlist.sh"};
    if (slash == std::string::npos || std::none_of(std::begin(kScripts), std::end(kScripts),
                                                   [&](const char* script) { return name == script; }))
        return -1;
    fs::path real;
    std::string ignored;
    if (!Path("sh", word, real, ignored) || !fs::is_regular_file(real))
        return -1;
    if (name == "startnmon.sh" || name == "startadvisor.sh")
        return StartScript(args, first, name == "startadvisor.sh", output, errors);
    if (name == "findnmon.sh" || name == "findadvisor.sh")
        return FindScript(args, first, name == "findnmon.sh" ? ".nmon" : ".xml", output,
                          word.text.substr(0, slash + 1) + "repository/" + (name == "findnmon.sh" ? "nmon" : "advisor"));
    if (name == "findovelk.sh")
        return FindScript(args, first, ".ovelk", output, word.text.substr(0, slash + 1) + "repository/ovelk", true);
    if (name == "getVfcList.sh")
        return m_system.type == "Pellor" ? VfcListScript(args, first, errors) : NotFound("ioscli", errors);
    if (name == "buildcfgsummary.sh")
        return ConfigSummaryScript(args, first, output, errors);
    if (name == "getnmonlist.sh" || name == "getovelklist.sh" || name == "getadvisorlist.sh")
        return ListScript(word.text.substr(0, slash + 1), name.substr(3, name.size() - 10), output);
    // getovelkver.sh: the first line of the installed tool's VERSION file, where the script looks.
    for (const char* version : {"usr/lpp/ovelk/VERSION", "opt/ovelk/VERSION"})
    {
        std::ifstream file(FileTree(m_state, m_system.name) / version);
        std::string level;
        if (file && std::getline(file, level))
        {
            output += "Ovelk " + level + "\n";
            return 0;
        }
    }
    output += "Not installed\n";
    return 0;
}

int ShellInterpreter::StartScript(const std::vector<ShellWord>& args, size_t first, bool advisor,
                                  std::string& output, std::string& errors)
{
    const std::string script = advisor ? "startadvisor.sh" : "startnmon.sh";
    if (args.size() < first + 3)
    {
        errors += "Usage: " + script + (advisor ? " MINUTES LEVEL" : " INTERVAL COUNT") + " [COMMAND]\n";
        return 1;
    }
    // The script runs in a shell of its own: its cd stays there.
    const std::string cwd = m_paths.Cwd();
    int status = 0;
    if (args.size() > first + 3 && !args[first + 3].text.empty())
    {
        ++m_depth;
        status = RunLine(args[first + 3].text, output, errors);
        --m_depth;
    }
    if (status == 0)
    {
        std::vector<ShellWord> start(advisor ? 5 : 7);
        const std::vector<std::string> words =
            advisor ? std::vector<std::string>{"part", "-i", args[first + 1].text, "-t", args[first + 2].text}
                    : std::vector<std::string>{"nmon", "-f", "-s", args[first + 1].text, "-c", args[first + 2].text,
                                               "-t"};
        for (size_t i = 0; i < words.size(); ++i)
            start[i].text = words[i];
        status = advisor ? Part(start, output, errors) : Nmon(start, errors);
    }
    m_paths.SetCwd(cwd);
    return status;
}

int ShellInterpreter::FindScript(const std::vector<ShellWord>& args, size_t first, const std::string& ending,
                                 std::string& output, const std::string& repository, bool folders)
{
    constexpr int kMaxDepth = 6;
    std::vector<std::string> found;
    std::stringstream directories(args.size() > first + 1 ? args[first + 1].text : std::string());
    std::string directory;
    while (directories >> directory)
    {
        ShellWord word;
        word.text = directory;
        fs::path real;
        std::string shown;
        std::string ignored;
        if (!Path("find", word, real, ignored, &shown) || !fs::is_directory(real))
            continue;
        std::error_code failure;
        // Links are not followed: the search stays inside the tree.
        for (auto entry = fs::recursive_directory_iterator(real, fs::directory_options::skip_permission_denied, failure);
             !failure && entry != fs::recursive_directory_iterator(); entry.increment(failure))
        {
            if (entry.depth() >= kMaxDepth)
                entry.disable_recursion_pending();
            const std::string name = entry->path().filename().string();
            const bool kind = !entry->is_symlink() && (folders ? entry->is_directory() : entry->is_regular_file());
            if (kind && name.size() > ending.size() &&
                name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
            {
                found.push_back((shown == "/" ? std::string() : shown) + "/" +
                                fs::relative(entry->path(), real).string());
                // A collection found is not searched further.
                if (folders)
                    entry.disable_recursion_pending();
            }
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    // Each file found is linked into the repository beside the script, by its own name.
    ShellWord repositoryWord;
    repositoryWord.text = repository;
    fs::path linked;
    std::string repositoryShown;
    std::string ignored;
    std::error_code failure;
    const bool linking = Path("find", repositoryWord, linked, ignored, &repositoryShown) &&
                         (fs::create_directories(linked, failure), fs::is_directory(linked));
    for (const std::string& path : found)
    {
        output += path + "\n";
        if (!linking || path.rfind(repositoryShown + "/", 0) == 0)
            continue;
        ShellWord target;
        target.text = path;
        fs::path real;
        if (!Path("find", target, real, ignored))
            continue;
        const fs::path link = linked / real.filename();
        fs::remove(link, failure);
        fs::create_symlink(real, link, failure);
    }
    return 0;
}

namespace
{
// A whole number of at most nine digits; -1 for anything else.
int SmallNumber(const std::string& text)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(text);
}
} // namespace

int ShellInterpreter::Nmon(const std::vector<ShellWord>& args, std::string& errors)
{
    static const std::string kValued = "FsciIkgm";
    static const std::string kFlags = "ftTYdVGKPMNWS^OLAx";
    std::string fileWord;
    bool ownName = false;
    int interval = 300;
    int count = 288;
    for (size_t i = 1; i < args.size(); ++i)
    {
        const std::string& word = args[i].text;
        if (word.size() < 2 || word[0] != '-')
        {
            errors += "nmon: unexpected argument " + word + "\n";
            return 1;
        }
        if (word == "-NN")
            continue;
        if (word.size() == 2 && kValued.find(word[1]) != std::string::npos)
        {
            if (i + 1 >= args.size())
            {
                errors += "nmon: option requires an argument -- '" + word.substr(1) + "'\n";
                return 1;
            }
            const std::string& value = args[++i].text;
            if (word == "-F")
                fileWord = value;
            else if (word == "-s" || word == "-c")
            {
                const int number = SmallNumber(value);
                if (number < 1)
                {
                    errors += "nmon: " + word + " " + value + ": a number of 1 or more is needed\n";
                    return 1;
                }
                (word == "-s" ? interval : count) = number;
            }
            continue;
        }
        if (word.size() != 2 || kFlags.find(word[1]) == std::string::npos)
        {
            errors += "nmon: invalid option -- '" + word.substr(1) + "'\n";
            return 1;
        }
        ownName = ownName || word == "-f";
    }
    if (!ownName && fileWord.empty())
    {
        errors += "nmon: interactive mode needs a terminal; use -f or -F to record\n";
        return 1;
    }
    ShellWord target;
    target.text = fileWord.empty() ? NmonFileName(m_system.name, PeerNow(m_state)) : fileWord;
    fs::path real;
    if (!Path("nmon", target, real, errors))
        return 1;
    if (!fs::is_directory(real.parent_path()))
    {
        errors += "nmon: " + target.text + ": No such file or directory\n";
        return 1;
    }
    std::string error;
    if (!StartNmonRun(m_state, m_system.name, real, interval, count, JoinWords(args, 0), error))
    {
        errors += error;
        return 1;
    }
    return 0;
}

int ShellInterpreter::Part(const std::vector<ShellWord>& args, std::string& output, std::string& errors)
{
    int minutes = -1;
    for (size_t i = 1; i + 1 < args.size(); i += 2)
    {
        if (args[i].text == "-i")
            minutes = SmallNumber(args[i + 1].text);
        else if (args[i].text != "-t" || (args[i + 1].text != "1" && args[i + 1].text != "2"))
        {
            errors += "part: invalid option " + args[i].text + " " + args[i + 1].text + "\n";
            return 1;
        }
    }
    if (minutes < 10 || minutes > 60)
    {
        errors += "part: the monitoring time must be 10 to 60 minutes (-i)\n";
        return 1;
    }
    ShellWord cwd;
    cwd.text = m_paths.Cwd();
    fs::path directory;
    std::string error;
    if (!Path("part", cwd, directory, errors) || !StartAdvisorRun(m_state, m_system.name, directory, minutes, error))
    {
        errors += error;
        return 1;
    }
    output += "part: monitoring for " + std::to_string(minutes) + " minutes, the report goes to " + m_paths.Cwd() +
              "\n";
    return 0;
}
} // namespace partsim
