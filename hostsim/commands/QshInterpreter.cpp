#include "QshInterpreter.h"

#include <algorithm>
#include <sstream>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// One simple command and whether it runs only after the one before succeeded ("&&").
struct QshSimpleCommand
{
    std::vector<std::string> words;
    // Per word: it ended in an unquoted "*", the entries of the directory before it.
    std::vector<bool> entries;
    bool afterSuccess = false;
};

bool IsVariableCharacter(char c, bool first)
{
    return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (!first && c >= '0' && c <= '9');
}

// The text of a double-quoted part from just after its opening quote: $NAME and ${NAME}
// expanded (unset names are empty), a backslash keeps $ ` " and itself; command
// substitution and other expansions are refused. close is the closing quote's index.
bool DoubleQuoted(const std::string& text, size_t open, const std::map<std::string, std::string>& environment,
                  std::string& word, size_t& close, std::string& error)
{
    for (size_t i = open; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '"')
        {
            close = i;
            return true;
        }
        if (c == '\\' && i + 1 < text.size() && std::strchr("$`\"\\", text[i + 1]))
        {
            word += text[++i];
            continue;
        }
        if (c == '`')
        {
            error = "\"`\" is not supported";
            return false;
        }
        if (c != '$')
        {
            word += c;
            continue;
        }
        const bool braced = i + 1 < text.size() && text[i + 1] == '{';
        size_t nameStart = i + (braced ? 2 : 1);
        size_t nameEnd = nameStart;
        while (nameEnd < text.size() && IsVariableCharacter(text[nameEnd], nameEnd == nameStart))
            ++nameEnd;
        if (nameEnd == nameStart || (braced && (nameEnd >= text.size() || text[nameEnd] != '}')))
        {
            error = "only $NAME and ${NAME} are supported";
            return false;
        }
        const auto value = environment.find(text.substr(nameStart, nameEnd - nameStart));
        if (value != environment.end())
            word += value->second;
        i = braced ? nameEnd : nameEnd - 1;
    }
    error = "unclosed quote";
    return false;
}

// Words of each simple command; quotes group. "|" and ">" other than ">>" are refused,
// as are "$" and "`" outside double quotes and redirection of input.
bool SplitWords(const std::string& text, const std::map<std::string, std::string>& environment,
                std::vector<QshSimpleCommand>& commands, std::string& error)
{
    commands.assign(1, {});
    std::string word;
    bool inWord = false;
    bool starred = false;
    const auto endWord = [&]
    {
        if (inWord)
        {
            commands.back().words.push_back(word);
            commands.back().entries.push_back(starred);
        }
        word.clear();
        inWord = false;
        starred = false;
    };
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (starred && text[i] != ' ' && text[i] != '\t' && text[i] != ';' && text[i] != '&')
        {
            error = "\"*\" is supported only at the end of a word";
            return false;
        }
        const char c = text[i];
        if (c == '"')
        {
            size_t close = 0;
            if (!DoubleQuoted(text, i + 1, environment, word, close, error))
                return false;
            inWord = true;
            i = close;
            continue;
        }
        if (c == '\'')
        {
            const size_t close = text.find(c, i + 1);
            if (close == std::string::npos)
            {
                error = "unclosed quote";
                return false;
            }
            word += text.substr(i + 1, close - i - 1);
            inWord = true;
            i = close;
            continue;
        }
        // Outside quotes a backslash takes the next character as it stands.
        if (c == '\\' && i + 1 < text.size())
        {
            word += text[++i];
            inWord = true;
            continue;
        }
        if (c == '*' && !word.empty() && word.back() == '/')
        {
            starred = true;
            continue;
        }
        if (c == '$' || c == '`' || c == '|' || c == '<' || c == '\\' || c == '*' || c == '?')
        {
            error = std::string("\"") + c + "\" is not supported";
            return false;
        }
        const bool andThen = c == '&' && i + 1 < text.size() && text[i + 1] == '&';
        const bool separator = c == ';' || andThen;
        if (c == ' ' || c == '\t' || separator)
        {
            endWord();
            if (separator)
            {
                if (andThen)
                    ++i;
                commands.emplace_back();
                commands.back().afterSuccess = andThen;
            }
            continue;
        }
        if (c == '&')
        {
            error = "\"&\" is not supported";
            return false;
        }
        if (c == '>')
        {
            endWord();
            if (i + 1 >= text.size() || text[i + 1] != '>')
            {
                error = "only \">>\" redirection is supported";
                return false;
            }
            commands.back().words.push_back(">>");
            commands.back().entries.push_back(false);
            ++i;
            continue;
        }
        word += c;
        inWord = true;
    }
    endWord();
    return true;
}

bool IsSymlink(const std::string& path)
{
    struct stat info
    {
    };
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}
} // namespace

bool QshInterpreter::LocalPath(const std::string& hostPath, std::string& local, std::string& error) const
{
    if (hostPath.empty())
    {
        error = "empty path";
        return false;
    }
    // Relative paths start at the job's current folder, which is the root.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= hostPath.size())
    {
        const size_t slash = hostPath.find('/', start);
        const std::string part = hostPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..")
        {
            error = "path " + hostPath + " leaves its folder";
            return false;
        }
        if (!part.empty() && part != ".")
            parts.push_back(part);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    local = m_root;
    for (const std::string& part : parts)
    {
        local += "/" + part;
        if (IsSymlink(local))
        {
            error = "path " + hostPath + " goes through a symbolic link";
            return false;
        }
    }
    return true;
}

QshOutcome QshInterpreter::Run(const std::string& commandLine)
{
    std::vector<QshSimpleCommand> commands;
    std::string error;
    if (!SplitWords(commandLine, m_environment, commands, error))
        return {2, error};
    QshOutcome last;
    for (const QshSimpleCommand& command : commands)
    {
        if (command.words.empty() || (command.afterSuccess && last.exitStatus != 0))
            continue;
        std::vector<std::string> words;
        for (size_t i = 0; i < command.words.size(); ++i)
        {
            if (!command.entries[i])
            {
                words.push_back(command.words[i]);
                continue;
            }
            // As the shell does, a directory without entries leaves the pattern as it stands.
            const std::vector<std::string> found = Entries(command.words[i]);
            if (found.empty())
                words.push_back(command.words[i] + "*");
            words.insert(words.end(), found.begin(), found.end());
        }
        last = RunOne(words);
    }
    return last;
}

std::vector<std::string> QshInterpreter::Entries(const std::string& directory) const
{
    std::string local;
    std::string error;
    std::vector<std::string> names;
    std::error_code code;
    if (!LocalPath(directory, local, error) || !std::filesystem::is_directory(local, code))
        return names;
    for (const auto& entry : std::filesystem::directory_iterator(local, code))
    {
        const std::string name = entry.path().filename().string();
        if (!name.empty() && name[0] != '.')
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (std::string& name : names)
        name = directory + name;
    return names;
}

QshOutcome QshInterpreter::RunOne(const std::vector<std::string>& words) const
{
    namespace fs = std::filesystem;
    std::string error;
    const std::string& verb = words[0];
    std::vector<std::string> options;
    std::vector<std::string> operands;
    // Options come before the operands; "--" ends them, so that a path may begin with "-".
    bool optionsEnded = false;
    for (size_t i = 1; i < words.size(); ++i)
    {
        if (!optionsEnded && operands.empty() && words[i] == "--")
            optionsEnded = true;
        else if (verb == "touch" && !optionsEnded && operands.empty() && words[i] == "-C")
        {
            // The new file's CCSID; the folder's files carry none, so it is only checked.
            if (i + 1 >= words.size() || words[i + 1].empty() ||
                words[i + 1].find_first_not_of("0123456789") != std::string::npos)
                return {2, "touch: -C needs a CCSID"};
            ++i;
        }
        else if (!optionsEnded && operands.empty() && words[i].size() > 1 && words[i][0] == '-')
            options.push_back(words[i]);
        else
            operands.push_back(words[i]);
    }
    auto has = [&](char flag)
    {
        for (const std::string& option : options)
            if (option.find(flag) != std::string::npos)
                return true;
        return false;
    };
    std::vector<std::string> paths;
    const size_t firstPath = verb == "chown" || verb == "chmod" ? 1 : 0;
    if (IsProductFindScript(verb))
        return RunFindScript(verb, operands);
    if (verb == "echo")
    {
        const auto redirect = std::find(operands.begin(), operands.end(), ">>");
        if (redirect == operands.end() || redirect + 2 != operands.end())
            return {2, "echo needs exactly one \">>\" target"};
        std::string local;
        if (!LocalPath(*(redirect + 1), local, error))
            return {1, error};
        std::string text;
        for (auto it = operands.begin(); it != redirect; ++it)
            text += (text.empty() ? "" : " ") + *it;
        text += "\n";
        const int fd = ::open(local.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        {
            error = std::string("echo: ") + std::strerror(errno);
            if (fd >= 0)
                ::close(fd);
            return {1, error};
        }
        ::close(fd);
        return {};
    }
    if (operands.size() <= firstPath)
        return {2, verb + ": missing operand"};
    for (size_t i = firstPath; i < operands.size(); ++i)
    {
        std::string local;
        if (!LocalPath(operands[i], local, error))
            return {1, error};
        paths.push_back(local);
    }
    std::error_code code;
    if (verb == "mkdir")
    {
        for (const std::string& path : paths)
        {
            if (has('p'))
                fs::create_directories(path, code);
            else if (!fs::create_directory(path, code) && !code)
                return {1, "mkdir: " + path.substr(m_root.size()) + " exists"};
            if (code)
                return {1, "mkdir: " + code.message()};
        }
    }
    else if (verb == "rm")
    {
        // As rm does, an operand that cannot go is reported and the others still go.
        QshOutcome outcome;
        for (const std::string& path : paths)
        {
            std::string refused;
            const bool exists = fs::exists(fs::symlink_status(path));
            if (path == m_root)
                refused = "rm: the root folder cannot be removed";
            else if (!exists && !has('f'))
                refused = "rm: " + path.substr(m_root.size()) + " does not exist";
            else if (fs::is_directory(fs::symlink_status(path)) && !has('r') && !has('R'))
                refused = "rm: " + path.substr(m_root.size()) + " is a folder";
            // remove_all does not follow symbolic links inside the tree.
            else if (fs::remove_all(path, code); code)
                refused = "rm: " + code.message();
            if (!refused.empty() && outcome.error.empty())
                outcome = {1, refused};
        }
        return outcome;
    }
    else if (verb == "mv")
    {
        if (paths.size() != 2)
            return {2, "mv: one source and one target are needed"};
        if (!fs::exists(fs::symlink_status(paths[0])))
            return {1, "mv: " + operands[0] + " does not exist"};
        const auto bare = [this](std::string path)
        {
            while (path.size() > m_root.size() + 1 && path.back() == '/')
                path.pop_back();
            return path;
        };
        const std::string source = bare(paths[0]);
        std::string target = bare(paths[1]);
        // Into a directory that is there; over a file only with -f.
        if (fs::is_directory(target, code))
            target += "/" + fs::path(source).filename().string();
        if (fs::exists(fs::symlink_status(target)) && !has('f'))
            return {1, "mv: " + operands[1] + " exists"};
        fs::rename(source, target, code);
        if (code)
            return {1, "mv: " + code.message()};
    }
    else if (verb == "cp")
    {
        if (paths.size() != 2)
            return {2, "cp: one source and one target are needed"};
        const fs::file_status source = fs::symlink_status(paths[0]);
        if (!fs::exists(source))
            return {1, "cp: " + operands[0] + " does not exist"};
        if (fs::is_directory(source) && !has('r') && !has('R'))
            return {1, "cp: " + operands[0] + " is a folder"};
        std::string target = paths[1];
        if (fs::is_directory(target, code))
            target += "/" + fs::path(paths[0]).filename().string();
        // Links are copied as links: nothing outside the folder is read through them.
        fs::copy(paths[0], target,
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks | fs::copy_options::overwrite_existing,
                 code);
        if (code)
            return {1, "cp: " + code.message()};
    }
    else if (verb == "touch")
    {
        for (const std::string& path : paths)
        {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd < 0)
                return {1, std::string("touch: ") + std::strerror(errno)};
            ::futimens(fd, nullptr);
            ::close(fd);
        }
    }
    else if (verb == "chmod")
    {
        const std::string& mode = operands[0];
        if (mode.empty() || mode.size() > 4 || mode.find_first_not_of("01234567") != std::string::npos)
            return {2, "chmod: only octal modes are supported"};
        const auto bits = static_cast<fs::perms>(std::stoi(mode, nullptr, 8) & 0777);
        for (const std::string& path : paths)
        {
            fs::permissions(path, bits, fs::perm_options::replace, code);
            if (code)
                return {1, "chmod: " + code.message()};
        }
    }
    else if (verb == "chown")
    {
        // Owners are host profiles, which the folder's files do not carry: the paths are
        // checked and nothing else changes.
        for (const std::string& path : paths)
            if (!fs::exists(fs::symlink_status(path)))
                return {1, "chown: " + path.substr(m_root.size()) + " does not exist"};
    }
    else
        return {127, verb + ": command not found"};
    return {};
}

bool QshInterpreter::IsProductFindScript(const std::string& verb)
{
    static const char* const kScripts[] = {"/QKVD/ProdData/Vantrel/scripts/findnmon.sh",
                                           "/QKVD/ProdData/Vantrel/scripts/findadvisor.sh",
                                           "/QKVD/ProdData/Vantrel/scripts/findovelk.sh"};
    return std::find(std::begin(kScripts), std::end(kScripts), verb) != std::end(kScripts);
}

QshOutcome QshInterpreter::RunFindScript(const std::string& script, const std::vector<std::string>& operands) const
{
    namespace fs = std::filesystem;
    std::string local;
    std::string error;
    std::error_code code;
    // The twin stands in for the installed script only.
    if (!LocalPath(script, local, error) || !fs::is_regular_file(local, code))
        return {127, "qsh: 001-0019 Error found searching for command " + script + ". No such path or directory."};
    if (operands.size() != 1)
        return {2, script + ": the directories are one argument"};
    // Each directory is searched inside the IFS only; one outside or missing is passed over.
    std::istringstream directories(operands[0]);
    std::string directory;
    std::vector<std::string> searched;
    while (directories >> directory)
    {
        if (!LocalPath(directory, local, error))
            return {1, error};
        searched.push_back(local);
    }
    // What is found is linked into the product's repository by its own name: nmon files,
    // advisor reports, and Ovelk collections (directories named NAME.ovelk, not searched further).
    const std::string name = script.substr(script.rfind('/') + 1);
    const std::string key = name == "findnmon.sh" ? "nmon" : name == "findadvisor.sh" ? "advisor" : "ovelk";
    const std::string ending = key == "nmon" ? ".nmon" : key == "advisor" ? ".xml" : ".ovelk";
    const bool collections = key == "ovelk";
    std::string repository;
    if (!LocalPath("/QKVD/UserData/Vantrel/repository/" + key, repository, error))
        return {};
    fs::create_directories(repository, code);
    for (const std::string& root : searched)
    {
        if (!fs::is_directory(root, code))
            continue;
        for (auto entry = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, code);
             !code && entry != fs::recursive_directory_iterator(); entry.increment(code))
        {
            const std::string file = entry->path().filename().string();
            const bool kind = !entry->is_symlink() && (collections ? entry->is_directory() : entry->is_regular_file());
            if (!kind || file.size() <= ending.size() ||
                file.compare(file.size() - ending.size(), ending.size(), ending) != 0 ||
                entry->path().parent_path() == fs::path(repository))
                continue;
            if (collections)
                entry.disable_recursion_pending();
            const fs::path link = fs::path(repository) / file;
            std::error_code ignored;
            fs::remove(link, ignored);
            fs::create_symlink(entry->path(), link, ignored);
        }
        code.clear();
    }
    return {};
}
