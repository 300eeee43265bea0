// The command line of a management console: its listings (lssyscfg, lshwres, lslic, lstovk,
// lslparutil) answer from the console's state, its changes (chlparutil, chsyscfg) change it.
// mkauthkeys adds or removes a public key of the console's authorized_keys (what its SSH
// server reads); viosvrcmd runs an administrator's command on a Pellor partition.
#include "ConsoleState.h"
#include "ShellInterpreter.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

namespace partsim
{
namespace fs = std::filesystem;

namespace
{
const char* const kConsoleCommandNames[] = {"lssyscfg",   "lshwres",    "lslic",   "lstovk",
                                            "lslparutil", "chlparutil", "chsyscfg", "mkauthkeys", "viosvrcmd"};
// The options that take a value; the others are flags.
const char* const kValuedOptions[] = {"-r", "-m", "-F", "--level", "--rsubtype", "-t", "-s", "-i", "-p", "--filter",
                                      "-a", "-c"};
const char* const kSampleRates[] = {"0", "30", "60", "300", "900", "1800", "3600", "7200"};

struct ConsoleArgs
{
    std::map<std::string, std::string> values;
    std::vector<std::string> flags;
};

bool ParseConsoleArgs(const std::vector<ShellWord>& args, ConsoleArgs& parsed)
{
    for (size_t i = 1; i < args.size(); ++i)
    {
        const std::string& word = args[i].text;
        if (word.size() < 2 || word[0] != '-')
            return false;
        if (std::none_of(std::begin(kValuedOptions), std::end(kValuedOptions),
                         [&](const char* option) { return word == option; }))
        {
            parsed.flags.push_back(word);
            continue;
        }
        if (i + 1 >= args.size() || parsed.values.count(word))
            return false;
        parsed.values[word] = args[++i].text;
    }
    return true;
}

std::string ConsoleUsage(const std::string& name)
{
    return "An invalid parameter was entered or a required parameter is missing. Check the command help (" + name +
           " --help) for the correct syntax.\n";
}

std::vector<std::string> SplitConsoleList(const std::string& list)
{
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= list.size())
    {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos)
            comma = list.size();
        if (comma > start)
            items.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

// The record's line, or the -F attributes' values separated by commas.
std::string ConsoleOutputLine(const std::string& line, const std::string& fields)
{
    if (fields.empty())
        return line + "\n";
    const ConsoleAttributes attributes = ParseConsoleLine(line);
    std::string text;
    bool first = true;
    for (const std::string& field : SplitConsoleList(fields))
    {
        const std::string value = ConsoleValue(attributes, field);
        text += (first ? "" : ",") + (value.find(',') != std::string::npos ? "\"" + value + "\"" : value);
        first = false;
    }
    return text + "\n";
}

const ConsoleRecord* FindManagedSystem(const std::vector<ConsoleRecord>& records, const std::string& system)
{
    for (const ConsoleRecord& record : records)
        if (record.resource == "sys" && record.system == system)
            return &record;
    return nullptr;
}

// The resource of an lshwres listing; "" when the options name none.
std::string HardwareResource(const ConsoleArgs& parsed)
{
    const auto value = [&](const char* option)
    {
        const auto found = parsed.values.find(option);
        return found == parsed.values.end() ? std::string() : found->second;
    };
    const std::string resource = value("-r");
    const std::string level = value("--level");
    const std::string subtype = value("--rsubtype");
    if ((resource == "mem" || resource == "proc") && (level == "sys" || level == "lpar"))
        return resource + level;
    if (resource == "mempool" || resource == "procpool")
        return resource;
    if (resource == "io" && subtype == "slot")
        return "slot";
    if (resource == "virtualio" && subtype == "vswitch")
        return "vswitch";
    if (resource == "virtualio" && subtype == "scsi" && (level.empty() || level == "lpar"))
        return "vscsi";
    if (resource == "virtualio" && (subtype == "fc" || subtype == "eth") && level == "lpar")
        return subtype == "fc" ? "vfc" : "veth";
    return std::string();
}
// One public-key line: its type, its base64 body and an optional comment.
bool IsPublicKeyLine(const std::string& key)
{
    std::istringstream words(key);
    std::string type;
    std::string body;
    if (!(words >> type >> body) || (type != "ssh-rsa" && type != "ssh-ed25519"))
        return false;
    if (key.find_first_of("\r\n") != std::string::npos || body.size() < 16)
        return false;
    return std::all_of(body.begin(), body.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '='; });
}

// The type and body of a key line: a comment does not tell two keys apart.
std::string KeyIdentity(const std::string& key)
{
    std::istringstream words(key);
    std::string type;
    std::string body;
    words >> type >> body;
    return type + " " + body;
}
} // namespace

int ShellInterpreter::AuthorizedKeys(const std::string& add, const std::string& remove, std::string& errors)
{
    const std::string& key = add.empty() ? remove : add;
    if (!IsPublicKeyLine(key))
    {
        errors += "HSCL350B The key is not a valid SSH public key.\n";
        return 1;
    }
    const fs::path file = m_state / m_system.name / "authorized_keys";
    std::vector<std::string> kept;
    bool present = false;
    {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line))
        {
            if (!line.empty() && KeyIdentity(line) == KeyIdentity(key))
            {
                present = true;
                if (!remove.empty())
                    continue;
            }
            kept.push_back(line);
        }
    }
    if (!add.empty() && !present)
        kept.push_back(key);
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& line : kept)
        out << line << "\n";
    out.close();
    if (!out)
    {
        errors += "HSCL350C The authorized keys cannot be saved.\n";
        return 1;
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    return 0;
}

int ShellInterpreter::PellorCommand(const std::vector<ConsoleRecord>& records, const std::string& system,
                                    const std::string& partition, const std::string& command, std::string& output,
                                    std::string& errors)
{
    const ConsoleRecord* lpar = nullptr;
    for (const ConsoleRecord& record : records)
        if (record.resource == "lpar" && record.system == system &&
            ConsoleValue(ParseConsoleLine(record.line), "name") == partition)
            lpar = &record;
    if (!lpar)
    {
        errors += "HSCL8015 The partition " + partition + " was not found.\n";
        return 1;
    }
    const ConsoleAttributes attributes = ParseConsoleLine(lpar->line);
    if (ConsoleValue(attributes, "lpar_env") != "pellorserver")
    {
        errors += "HSCL2970 The partition " + partition + " is not a Pellor server partition.\n";
        return 1;
    }
    const std::optional<SystemState> pellor = ReadSystem(m_state, partition);
    if (ConsoleValue(attributes, "state") != "Running" || !pellor || pellor->type != "Pellor")
    {
        errors += "HSCL2971 The partition " + partition + " cannot be reached.\n";
        return 1;
    }
    // The administrator's command, as its restricted shell takes it.
    ShellInterpreter administrator(m_state, *pellor, true);
    const std::string line = command.rfind("ioscli ", 0) == 0 ? command : "ioscli " + command;
    return administrator.RunLine(line, output, errors);
}

bool ShellInterpreter::IsConsoleCommand(const std::string& name) const
{
    return m_system.type == "Tovk" &&
           std::any_of(std::begin(kConsoleCommandNames), std::end(kConsoleCommandNames),
                       [&](const char* command) { return name == command; });
}

int ShellInterpreter::ConsoleCommand(const std::vector<ShellWord>& args, std::string& output, std::string& errors)
{
    const std::string& name = args[0].text;
    ConsoleArgs parsed;
    // lstovk takes one flag of its own (its -r is one of them).
    if (name == "lstovk")
        for (size_t i = 1; i < args.size(); ++i)
            parsed.flags.push_back(args[i].text);
    if (name != "lstovk" && !ParseConsoleArgs(args, parsed))
    {
        errors += ConsoleUsage(name);
        return 1;
    }
    // Read afresh: another session or a test may have changed it.
    std::optional<std::vector<ConsoleRecord>> records = ReadConsole(m_state, m_system.name);
    if (!records)
    {
        errors += "HSCL0001 The console's configuration cannot be read.\n";
        return 1;
    }
    const auto value = [&](const char* option)
    {
        const auto found = parsed.values.find(option);
        return found == parsed.values.end() ? std::string() : found->second;
    };
    const std::string system = value("-m");
    const std::string fields = value("-F");
    const ConsoleRecord* managed = system.empty() ? nullptr : FindManagedSystem(*records, system);
    if (!system.empty() && !managed)
    {
        errors += "HSCL8012 The managed system " + system + " was not found.\n";
        return 1;
    }
    const std::string state = managed ? ConsoleValue(ParseConsoleLine(managed->line), "state") : std::string();
    const bool reachable = state == "Operating" || state == "Standby";
    const auto list = [&](const std::string& resource, bool forAll)
    {
        std::string text;
        for (const ConsoleRecord& record : *records)
            if (record.resource == resource && (forAll ? system.empty() || record.system == system
                                                       : record.system == system))
                text += ConsoleOutputLine(record.line, fields);
        output += text.empty() ? "No results were found.\n" : text;
        return 0;
    };
    const auto notReachable = [&]
    {
        errors += "HSCL0DB4 The managed system " + system + " is in the " + state +
                  " state, which is not valid for this operation.\n";
        return 1;
    };

    if (name == "mkauthkeys")
    {
        const std::string add = value("-a");
        const std::string remove = value("-r");
        if (add.empty() == remove.empty() || !parsed.flags.empty())
        {
            errors += ConsoleUsage(name);
            return 1;
        }
        return AuthorizedKeys(add, remove, errors);
    }
    if (name == "viosvrcmd")
    {
        const std::string partition = value("-p");
        const std::string command = value("-c");
        if (system.empty() || partition.empty() || command.empty())
        {
            errors += ConsoleUsage(name);
            return 1;
        }
        return reachable ? PellorCommand(*records, system, partition, command, output, errors) : notReachable();
    }
    if (name == "lstovk")
    {
        if (parsed.flags.size() != 1 || parsed.flags[0].size() != 2 || parsed.flags[0][0] != '-')
        {
            errors += ConsoleUsage(name);
            return 1;
        }
        for (const ConsoleRecord& record : *records)
            if (record.resource == "lstovk" + parsed.flags[0])
            {
                output += record.line + "\n";
                return 0;
            }
        errors += ConsoleUsage(name);
        return 1;
    }
    if (name == "lssyscfg")
    {
        const std::string resource = value("-r");
        if (resource == "sys")
            return list("sys", true);
        if (resource != "lpar" || system.empty())
        {
            errors += ConsoleUsage(name);
            return 1;
        }
        return reachable ? list("lpar", false) : notReachable();
    }
    if (name == "lshwres")
    {
        const std::string resource = HardwareResource(parsed);
        if (resource.empty() || system.empty())
        {
            errors += ConsoleUsage(name);
            return 1;
        }
        return reachable ? list(resource, false) : notReachable();
    }
    if (name == "lslic")
    {
        if (value("-t") != "syspower" || system.empty())
        {
            errors += ConsoleUsage(name);
            return 1;
        }
        return reachable ? list("syspower", false) : notReachable();
    }
    if (name == "lslparutil")
    {
        if (value("-r") != "config")
        {
            errors += ConsoleUsage(name);
            return 1;
        }
        return list("util", true);
    }
    if (name == "chlparutil")
    {
        const std::string rate = value("-s");
        if (value("-r") != "config" || rate.empty())
        {
            errors += ConsoleUsage(name);
            return 1;
        }
        if (std::none_of(std::begin(kSampleRates), std::end(kSampleRates), [&](const char* valid) { return rate == valid; }))
        {
            errors += "HSCL3505 The sample rate " + rate +
                      " is not valid. The valid sample rates are 0, 30, 60, 300, 900, 1800, 3600 and 7200.\n";
            return 1;
        }
        for (ConsoleRecord& record : *records)
            if (record.resource == "util" && (system.empty() || record.system == system))
            {
                ConsoleAttributes attributes = ParseConsoleLine(record.line);
                for (auto& [key, current] : attributes)
                    if (key == "sample_rate")
                        current = rate;
                record.line = FormatConsoleLine(attributes);
            }
        if (!WriteConsole(m_state, m_system.name, *records))
        {
            errors += "HSCL0002 The console's configuration cannot be saved.\n";
            return 1;
        }
        return 0;
    }
    // chsyscfg -r lpar -m SYSTEM -i "lpar_id=N,allow_perf_collection=0|1"
    const ConsoleAttributes changes = ParseConsoleLine(value("-i"));
    if (value("-r") != "lpar" || system.empty() || changes.empty())
    {
        errors += ConsoleUsage(name);
        return 1;
    }
    if (!reachable)
        return notReachable();
    const std::string id = ConsoleValue(changes, "lpar_id");
    const std::string lparName = ConsoleValue(changes, "name");
    ConsoleRecord* lpar = nullptr;
    for (ConsoleRecord& record : *records)
    {
        const ConsoleAttributes attributes = ParseConsoleLine(record.line);
        if (record.resource == "lpar" && record.system == system &&
            ((!id.empty() && ConsoleValue(attributes, "lpar_id") == id) ||
             (id.empty() && !lparName.empty() && ConsoleValue(attributes, "name") == lparName)))
            lpar = &record;
    }
    if (!lpar)
    {
        errors += "HSCL8015 The partition " + (id.empty() ? lparName : "with ID " + id) + " was not found.\n";
        return 1;
    }
    ConsoleAttributes attributes = ParseConsoleLine(lpar->line);
    for (const auto& [key, wanted] : changes)
    {
        if (key == "lpar_id" || key == "name")
            continue;
        if (key != "allow_perf_collection")
        {
            errors += "HSCL1030 The attribute " + key + " cannot be changed with this command.\n";
            return 1;
        }
        if (wanted != "0" && wanted != "1")
        {
            errors += "HSCL1031 The value " + wanted + " of " + key + " is not valid.\n";
            return 1;
        }
        for (auto& [current, text] : attributes)
            if (current == key)
                text = wanted;
    }
    lpar->line = FormatConsoleLine(attributes);
    if (!WriteConsole(m_state, m_system.name, *records))
    {
        errors += "HSCL0002 The console's configuration cannot be saved.\n";
        return 1;
    }
    return 0;
}
} // namespace partsim
