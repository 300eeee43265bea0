// ADDPEXDFN and RMVPEXDFN, ADDPEXFTR and RMVPEXFTR: the trace facility's stored
// definitions and filters, members of QUSRSYS/QAPEXDFN and QUSRSYS/QAPEXFTR. A refused
// parameter stores nothing; unknown keywords are refused by the keyword rules.
#include "CommandInterpreter.h"

#include "HostBytes.h"
#include "HostMembers.h"
#include "PexDefinitionLayout.h"
#include "PexStoredMembers.h"

#include <cstdlib>
#include <regex>

namespace
{
constexpr int kMostStorage = 4000000;

bool PexOneOf(const std::string& value, std::initializer_list<const char*> allowed)
{
    if (value.empty())
        return true;
    for (const char* each : allowed)
        if (value == each)
            return true;
    return false;
}

int IndexOf(const std::string& value, std::initializer_list<const char*> allowed)
{
    int index = 0;
    for (const char* each : allowed)
    {
        if (value == each)
            return index;
        ++index;
    }
    return 0;
}

std::string Unquoted(std::string text)
{
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'')
        text = text.substr(1, text.size() - 2);
    return text;
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size())
    {
        while (at < text.size() && text[at] == ' ')
            ++at;
        if (at >= text.size())
            break;
        size_t end = at;
        if (text[at] == '\'')
        {
            end = text.find('\'', at + 1);
            end = end == std::string::npos ? text.size() : end + 1;
        }
        else
            while (end < text.size() && text[end] != ' ')
                ++end;
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::string PexUpper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The parenthesised items of a filter list: "(A B) (C D)" gives "A B" and "C D".
std::vector<std::string> Items(const std::string& text)
{
    std::vector<std::string> items;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '(' && depth++ == 0)
            start = i + 1;
        else if (text[i] == ')' && --depth == 0)
            items.push_back(text.substr(start, i - start));
    return items;
}

// A filter parameter's relation and its list: "*EQ ((A) (B))" gives "*EQ" and "(A) (B)".
bool RelationAndList(const std::string& raw, std::string& relation, std::string& list)
{
    const size_t blank = raw.find(' ');
    if (blank == std::string::npos)
        return false;
    relation = PexUpper(raw.substr(0, blank));
    const std::vector<std::string> outer = Items(raw.substr(blank + 1));
    if ((relation != "*EQ" && relation != "*NE") || outer.size() != 1)
        return false;
    list = outer.front();
    return true;
}

std::string Number(const std::string& value, std::initializer_list<std::pair<const char*, const char*>> names)
{
    for (const auto& [name, number] : names)
        if (PexUpper(value) == name)
            return number;
    return value;
}
} // namespace

CommandOutcome CommandInterpreter::Addpexdfn(const ClCommand& command)
{
    const std::string name = command.Value("DFN", 0);
    if (name.empty())
        return ParameterError("CPD0074", {"DFN"});
    if (!IsValidName(name) || name.size() > 10)
        return ParameterError("CPD0071", {name, "DFN"});
    const std::string type = command.Value("TYPE").empty() ? std::string("*TRACE") : command.Value("TYPE");
    if (!PexOneOf(type, {"*STATS", "*PROFILE", "*TRACE"}))
        return ParameterError("CPD0071", {type, "TYPE"});
    PexDefinitionLayout::Body body;
    body.type = IndexOf(type, {"*STATS", "*PROFILE", "*TRACE"});
    if (const std::string storage = command.Value("MAXSTG"); !storage.empty())
    {
        const long value = std::atol(storage.c_str());
        if (!std::regex_match(storage, std::regex("[0-9]+")) || value < 1 || value > kMostStorage)
            return ParameterError("CPD0071", {storage, "MAXSTG"});
        body.maxStorage = static_cast<int>(value);
    }
    if (const ClValue* interval = command.Find("INTERVAL"))
    {
        const std::string first = interval->First();
        if (first != "*NONE")
        {
            const double milliseconds = std::atof(first.c_str());
            if (!std::regex_match(first, std::regex("[0-9]+(\\.[0-9]+)?")) || milliseconds < 0.1 ||
                milliseconds > 1000)
                return ParameterError("CPD0071", {first, "INTERVAL"});
            body.intervalMicroseconds = static_cast<int>(milliseconds * 1000 + 0.5);
        }
        else
            body.intervalMicroseconds = 0;
        const std::string mode = interval->elements.size() > 1 ? interval->elements[1] : std::string();
        if (!PexOneOf(mode, {"*FIXED", "*VARY"}))
            return ParameterError("CPD0071", {mode, "INTERVAL"});
        body.vary = mode == "*VARY";
    }
    struct Choice
    {
        const char* keyword;
        std::initializer_list<const char*> values;
    };
    for (const Choice& choice : {Choice{"TRCFULL", {"*STOPTRC", "*WRAP"}}, Choice{"ADDTHDOPT", {"*ALL", "*NEW", "*CURRENT"}},
                                 Choice{"LSTALLJOB", {"*NO", "*YES"}}, Choice{"DTAORG", {"*FLAT", "*HIER"}},
                                 Choice{"SLTEVT", {"*NO", "*YES"}}})
        if (!PexOneOf(command.Value(choice.keyword), choice.values))
            return ParameterError("CPD0071", {command.Value(choice.keyword), choice.keyword});
    body.wrap = command.Value("TRCFULL") == "*WRAP";
    body.addThreads = IndexOf(command.Value("ADDTHDOPT"), {"*ALL", "*NEW", "*CURRENT"});
    body.listAllJobs = command.Value("LSTALLJOB") == "*YES";
    body.dataOrganisation = command.Value("DTAORG") == "*HIER";
    if (HostMembers::Find(m_job.db, "QUSRSYS", "QAPEXDFN", name))
        return EscapeOutcome("CPF7306", {name, "QAPEXDFN", "QUSRSYS"},
                             {Diagnostic("CPF5812", {name, "QAPEXDFN", "QUSRSYS"})});
    // The host keeps the command as it was given, parameter by parameter.
    std::string stored = "ADDPEXDFN DFN(" + name + ")";
    for (const auto& [keyword, value] : command.keywords)
        if (keyword != "DFN")
            stored += " " + keyword + "(" + value.raw + ")";
    const std::string description = command.Value("TEXT");
    const auto records = PexDefinitionLayout::TextMember(stored, name, HostBytes::TrimRight(m_job.ActingUser()),
                                                         description, body, m_job.CodePage());
    std::string error;
    if (!PexStoredMembers::AddDefinition(m_job.db, name, description, records, error))
        return EscapeOutcome("CPF7306", {name, "QAPEXDFN", "QUSRSYS"}, {Diagnostic("CPF9898", {error})});
    return Completed("CPC7305", {name, "QAPEXDFN", "QUSRSYS"});
}

CommandOutcome CommandInterpreter::Addpexftr(const ClCommand& command)
{
    const std::string name = command.Value("FTR", 0);
    if (name.empty())
        return ParameterError("CPD0074", {"FTR"});
    if (!IsValidName(name) || name.size() > 10)
        return ParameterError("CPD0071", {name, "FTR"});
    std::vector<PexStoredMembers::FilterRow> rows;
    auto program = [](const char* kind, const std::string& relation, const std::string& item, bool trigger,
                      PexStoredMembers::FilterRow& row)
    {
        const std::vector<std::string> words = Words(item);
        const size_t slash = words.empty() ? std::string::npos : words[0].find('/');
        if (slash == std::string::npos || words.size() < (trigger ? 5u : 4u))
            return false;
        row = {{"QFTFTRTYP", kind},
               {"QFTCMF", relation},
               {"QFTPLB", PexUpper(words[0].substr(0, slash))},
               {"QFTPPG", PexUpper(words[0].substr(slash + 1))},
               {"QFTPMO", PexUpper(words[1])},
               {"QFTCF1", Unquoted(words[2])},
               {"QFTPTY", PexUpper(words[3])},
               {"QFTTRGTYP", trigger ? PexUpper(words[4]) : std::string()}};
        return true;
    };
    if (const ClValue* trigger = command.Find("PGMTRG"))
    {
        PexStoredMembers::FilterRow row;
        if (!program("PTR", "*EQ", trigger->raw, true, row))
            return ParameterError("CPD0071", {trigger->raw, "PGMTRG"});
        rows.push_back(row);
    }
    struct Group
    {
        const char* keyword;
        const char* kind;
    };
    for (const Group& group : {Group{"PGMFTR", "PGM"}, Group{"JVAFTR", "JVA"}, Group{"PATHFTR", "IFS"},
                               Group{"MEMFTR", "MEM"}, Group{"DSKFTR", "DSK"}, Group{"ASPFTR", "ASP"},
                               Group{"IPFTR", "IP"}})
    {
        const ClValue* value = command.Find(group.keyword);
        if (!value)
            continue;
        std::string relation;
        std::string list;
        if (!RelationAndList(value->raw, relation, list))
            return ParameterError("CPD0071", {value->raw, group.keyword});
        const std::string kind = group.kind;
        const bool single = kind == "MEM" || kind == "DSK" || kind == "ASP";
        const std::vector<std::string> items = single ? Words(list) : Items(list);
        for (const std::string& item : items)
        {
            PexStoredMembers::FilterRow row{{"QFTFTRTYP", kind}, {"QFTCMF", relation}};
            const std::vector<std::string> words = Words(item);
            bool valid = !words.empty();
            if (kind == "PGM")
                valid = program("PGM", relation, item, false, row);
            else if (single || kind == "IFS")
                row["QFTCF1"] = Unquoted(item);
            else if (kind == "JVA" && words.size() == 3)
                row.insert({{"QFTJVP", words[0]}, {"QFTJVC", words[1]}, {"QFTCF1", words[2]}});
            else if (kind == "IP" && words.size() == 6)
                row.insert({{"QFTIAF", Number(words[0], {{"*INET", "2"}, {"*INET6", "24"}, {"*UNIX", "99"}})},
                            {"QFTICT", Number(words[1], {{"*STREAM", "1"}, {"*DGRAM", "2"}, {"*RAW", "3"},
                                                         {"*SEQPACKET", "5"}})},
                            {"QFTILI", words[2]}, {"QFTIRI", words[3]},
                            {"QFTILP", Number(words[4], {{"*ALL", "0"}})},
                            {"QFTIRP", Number(words[5], {{"*ALL", "0"}})}});
            else
                valid = false;
            if (!valid)
                return ParameterError("CPD0071", {item, group.keyword});
            rows.push_back(row);
        }
    }
    if (HostMembers::Find(m_job.db, "QUSRSYS", "QAPEXFTR", name))
        return EscapeOutcome("CPF7306", {name, "QAPEXFTR", "QUSRSYS"},
                             {Diagnostic("CPF5812", {name, "QAPEXFTR", "QUSRSYS"})});
    std::string error;
    if (!PexStoredMembers::AddFilter(m_job.db, name, command.Value("TEXT"), rows, error))
        return EscapeOutcome("CPF7306", {name, "QAPEXFTR", "QUSRSYS"}, {Diagnostic("CPF9898", {error})});
    return Completed("CPC7305", {name, "QAPEXFTR", "QUSRSYS"});
}

namespace
{
CommandOutcome RemoveStored(sqlite3* db, const std::string& file, const std::string& name)
{
    const auto member = HostMembers::Find(db, "QUSRSYS", file, name);
    if (!member || member->name != name)
        return EscapeOutcome("CPF7310", {name, file, "QUSRSYS"}, {Diagnostic("CPF9815", {file, "QUSRSYS", name})});
    std::string error;
    if (HostMembers::AliasOver(db, *member))
        return EscapeOutcome("CPF7310", {name, file, "QUSRSYS"}, {Diagnostic("CPF3202", {file, "QUSRSYS"})});
    if (!HostMembers::Remove(db, *member, error))
        return EscapeOutcome("CPF7310", {name, file, "QUSRSYS"}, {Diagnostic("CPF9898", {error})});
    return Completed("CPC7309", {name, file, "QUSRSYS"});
}
} // namespace

CommandOutcome CommandInterpreter::Rmvpexdfn(const ClCommand& command)
{
    const std::string name = command.Value("DFN", 0);
    if (name.empty())
        return ParameterError("CPD0074", {"DFN"});
    if (!IsValidName(name) || name.size() > 10)
        return ParameterError("CPD0071", {name, "DFN"});
    return RemoveStored(m_job.db, "QAPEXDFN", name);
}

CommandOutcome CommandInterpreter::Rmvpexftr(const ClCommand& command)
{
    const std::string name = command.Value("FTR", 0);
    if (name.empty())
        return ParameterError("CPD0074", {"FTR"});
    if (!IsValidName(name) || name.size() > 10)
        return ParameterError("CPD0071", {name, "FTR"});
    return RemoveStored(m_job.db, "QAPEXFTR", name);
}
