// ls -l, head and the awk field print that a directory listing pipes through, on the
// partition's state folder.
#include "ShellInterpreter.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sstream>

namespace fs = std::filesystem;

namespace partsim
{
namespace
{
std::string ModeText(const fs::file_status& status)
{
    std::string text = fs::is_symlink(status) ? "l" : fs::is_directory(status) ? "d" : "-";
    const fs::perms bits = status.permissions();
    const fs::perms order[] = {fs::perms::owner_read,  fs::perms::owner_write,  fs::perms::owner_exec,
                               fs::perms::group_read,  fs::perms::group_write,  fs::perms::group_exec,
                               fs::perms::others_read, fs::perms::others_write, fs::perms::others_exec};
    for (int i = 0; i < 9; ++i)
        text += (bits & order[i]) != fs::perms::none ? "rwx"[i % 3] : '-';
    return text;
}

std::string DateText(const fs::file_time_type& time)
{
    const auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        time - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
    const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%b %e %H:%M", &parts);
    return text;
}
} // namespace

int ShellInterpreter::Ls(const std::vector<ShellWord>& args, std::string& output, std::string& errors)
{
    bool all = false;
    std::vector<ShellWord> paths;
    for (size_t i = 1; i < args.size(); ++i)
    {
        const std::string& word = args[i].text;
        if (word.size() > 1 && word[0] == '-')
        {
            if (word.find_first_not_of("-ltua") != std::string::npos)
            {
                errors += "ls: illegal option -- " + word.substr(1) + "\n";
                return 2;
            }
            all = all || word.find('a') != std::string::npos;
        }
        else
            paths.push_back(args[i]);
    }
    if (paths.empty())
        paths.push_back(ShellWord{"."});
    int status = 0;
    for (const ShellWord& path : paths)
    {
        fs::path real;
        if (!Path("ls", path, real, errors))
        {
            status = 2;
            continue;
        }
        std::error_code failure;
        if (!fs::is_directory(real, failure))
        {
            errors += "ls: " + path.text + ": No such file or directory\n";
            status = 2;
            continue;
        }
        struct Row
        {
            std::string name;
            fs::path real;
        };
        std::vector<Row> rows;
        if (all)
            rows = {{".", real}, {"..", real.parent_path()}};
        for (const fs::directory_entry& entry : fs::directory_iterator(real, failure))
        {
            const std::string name = entry.path().filename().string();
            if (all || name[0] != '.')
                rows.push_back({name, entry.path()});
        }
        // Newest first, as -t sorts; the state keeps no access times, so changes stand for them.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b)
                         {
                             std::error_code ignored;
                             return fs::last_write_time(a.real, ignored) > fs::last_write_time(b.real, ignored);
                         });
        std::ostringstream text;
        text << "total " << rows.size() << "\n";
        for (const Row& row : rows)
        {
            const fs::file_status state = fs::symlink_status(row.real, failure);
            const bool link = fs::is_symlink(state);
            const uintmax_t size = fs::is_regular_file(state) ? fs::file_size(row.real, failure) : 4096;
            text << ModeText(state) << " 1 " << m_system.user << " staff " << size << " "
                 << DateText(fs::last_write_time(row.real, failure)) << " " << row.name;
            if (link)
                text << " -> " << fs::read_symlink(row.real, failure).string();
            text << "\n";
        }
        output += text.str();
    }
    return status;
}

int ShellInterpreter::Head(const std::vector<ShellWord>& args, const std::string& input, std::string& output,
                           std::string& errors)
{
    long count = 10;
    if (args.size() == 2 && args[1].text.size() > 1 && args[1].text[0] == '-')
        count = std::strtol(args[1].text.c_str() + 1, nullptr, 10);
    else if (args.size() == 3 && args[1].text == "-n")
        count = std::strtol(args[2].text.c_str(), nullptr, 10);
    else if (args.size() != 1)
    {
        errors += "head: usage: head [-n lines]\n";
        return 2;
    }
    std::istringstream lines(input);
    std::string line;
    for (long i = 0; i < count && std::getline(lines, line); ++i)
        output += line + "\n";
    return 0;
}

int ShellInterpreter::Sed(const std::vector<ShellWord>& args, const std::string& input, std::string& output,
                          std::string& errors)
{
    const bool squeeze = args.size() == 3 && args[1].text == "-n" && args[2].text == "s/  */,/gp";
    const bool pad = args.size() == 2 && args[1].text == "s/$/,,,,,,,,,,/";
    if (!squeeze && !pad)
    {
        errors += "sed: -e expression #1, char 1: unknown command\n";
        return 1;
    }
    std::istringstream lines(input);
    std::string line;
    while (std::getline(lines, line))
    {
        if (pad)
        {
            output += line + ",,,,,,,,,,\n";
            continue;
        }
        std::string squeezed;
        bool blank = false;
        for (const char c : line)
        {
            if (c == ' ')
            {
                if (!blank)
                    squeezed += ',';
                blank = true;
                continue;
            }
            blank = false;
            squeezed += c;
        }
        // "p" prints only the lines the substitution changed.
        if (squeezed != line)
            output += squeezed + "\n";
    }
    return 0;
}

bool ShellInterpreter::IsConsoleListing(const std::vector<Command>& pipeline)
{
    return !pipeline.empty() && std::all_of(pipeline.begin(), pipeline.end(),
                                            [](const Command& command)
                                            {
                                                const std::string& name = command.words[0].text;
                                                return command.redirect.empty() &&
                                                       (name == "ls" || name == "head" || name == "sed");
                                            });
}

int ShellInterpreter::Awk(const std::vector<ShellWord>& args, const std::string& input, std::string& output,
                          std::string& errors)
{
    // Only the field print "{print $1","$2 ...}": field numbers and quoted literals.
    const std::string program = args.size() == 2 ? args[1].text : std::string();
    const size_t open = program.find("{print ");
    if (open == std::string::npos || program.back() != '}')
    {
        errors += "awk: syntax error\n";
        return 2;
    }
    struct Piece
    {
        int field = -1;
        std::string literal;
    };
    std::vector<Piece> pieces;
    const std::string body = program.substr(open + 7, program.size() - open - 8);
    for (size_t i = 0; i < body.size();)
    {
        if (body[i] == '$')
        {
            size_t end = i + 1;
            while (end < body.size() && std::isdigit(static_cast<unsigned char>(body[end])))
                ++end;
            pieces.push_back({std::stoi(body.substr(i + 1, end - i - 1)), {}});
            i = end;
        }
        else if (body[i] == '"')
        {
            const size_t end = body.find('"', i + 1);
            if (end == std::string::npos)
            {
                errors += "awk: non-terminated string\n";
                return 2;
            }
            pieces.push_back({-1, body.substr(i + 1, end - i - 1)});
            i = end + 1;
        }
        else if (body[i] == ' ')
            ++i;
        else
        {
            errors += "awk: syntax error\n";
            return 2;
        }
    }
    std::istringstream lines(input);
    std::string line;
    while (std::getline(lines, line))
    {
        std::vector<std::string> fields;
        std::istringstream words(line);
        for (std::string word; words >> word;)
            fields.push_back(word);
        for (const Piece& piece : pieces)
        {
            if (piece.field < 0)
                output += piece.literal;
            else if (piece.field == 0)
                output += line;
            else if (static_cast<size_t>(piece.field) <= fields.size())
                output += fields[piece.field - 1];
        }
        output += "\n";
    }
    return 0;
}
} // namespace partsim
