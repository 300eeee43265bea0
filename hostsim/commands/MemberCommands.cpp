// The commands on members of physical files: ADDPFM, RMVM, RNMM and CHGPFM (text, media and
// source type).
#include "CommandInterpreter.h"

#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostReferences.h"
#include "HostSql.h"

namespace
{
// A generic name: up to nine valid characters and a closing asterisk.
bool IsGenericName(const std::string& name)
{
    return name.size() >= 2 && name.back() == '*' && IsValidName(name.substr(0, name.size() - 1));
}
} // namespace

std::optional<CommandOutcome> CommandInterpreter::PhysicalFile(const ClCommand& command, const std::string& failure,
                                                               const std::string& member, MemberFile& found)
{
    const ClQualifiedName name = ParseQualifiedName(command.Value("FILE", 0));
    if (name.name.empty())
        return ParameterError("CPD0074", {"FILE"});
    if (!IsValidName(name.name))
        return ParameterError("CPD0071", {name.name, "FILE"});
    const std::string library = FindObject(name, "*FILE");
    const auto entry = library.empty() ? std::nullopt : HostCatalog::FindFile(m_job.db, library, name.name);
    if (!entry || entry->kind != "TABLE")
        return EscapeOutcome(failure, {member, name.name, name.library},
                             {Diagnostic("CPF9812", {name.name, name.library})});
    found = {*entry, library};
    return std::nullopt;
}

CommandOutcome CommandInterpreter::Addpfm(const ClCommand& command)
{
    const std::string member = command.Value("MBR", 1);
    if (member.empty())
        return ParameterError("CPD0074", {"MBR"});
    if (!IsValidName(member))
        return ParameterError("CPD0071", {member, "MBR"});
    MemberFile file;
    if (auto refused = PhysicalFile(command, "CPF7306", member, file))
        return *refused;
    const std::string& library = file.library;
    const std::string& name = file.entry.name;
    if (HostMembers::Find(m_job.db, library, name, member))
        return EscapeOutcome("CPF7306", {member, name, library}, {Diagnostic("CPF5812", {member, name, library})});
    const int maximum = HostMembers::MaxMembers(m_job.db, library, name);
    if (maximum > 0 && static_cast<int>(HostMembers::List(m_job.db, library, name).size()) >= maximum)
        return EscapeOutcome("CPF7306", {member, name, library}, {Diagnostic("CPF3213", {name})});
    std::string error;
    const std::string type = command.Value("SRCTYPE");
    if (!type.empty() && type != "*NONE" && !IsValidName(type))
        return ParameterError("CPD0071", {type, "SRCTYPE"});
    if (!HostMembers::Add(m_job.db, file.entry, member, command.Value("TEXT"), error))
        return EscapeOutcome("CPF7306", {member, name, library}, {Diagnostic("CPF9898", {error})});
    if (const auto added = HostMembers::Find(m_job.db, library, name, member); added && type != "*NONE")
        HostMembers::SetSourceType(m_job.db, *added, type);
    return Completed("CPC7305", {member, name, library});
}

CommandOutcome CommandInterpreter::Rmvm(const ClCommand& command)
{
    const std::string pattern = command.Value("MBR", 1);
    if (pattern.empty())
        return ParameterError("CPD0074", {"MBR"});
    if (!IsValidName(pattern) && !IsGenericName(pattern) && pattern != "*ALL")
        return ParameterError("CPD0071", {pattern, "MBR"});
    MemberFile file;
    if (auto refused = PhysicalFile(command, "CPF7310", pattern, file))
        return *refused;
    const std::string& library = file.library;
    const std::string& name = file.entry.name;
    std::vector<HostMember> matching;
    for (HostMember& member : HostMembers::List(m_job.db, library, name))
        if (HostMembers::Matches(pattern, member.name))
            matching.push_back(std::move(member));
    if (matching.empty())
        return EscapeOutcome("CPF7310", {pattern, name, library}, {Diagnostic("CPF9815", {name, library, pattern})});
    // Nothing goes while an alias reads one of them.
    for (const HostMember& member : matching)
        if (HostMembers::AliasOver(m_job.db, member))
            return EscapeOutcome("CPF7310", {member.name, name, library}, {Diagnostic("CPF3202", {name, library})});
    std::string error;
    CommandOutcome outcome;
    if (!HostSqlExec(m_job.db, "SAVEPOINT rmvm", error))
        return EscapeOutcome("CPF7310", {pattern, name, library}, {Diagnostic("CPF9898", {error})});
    for (const HostMember& member : matching)
    {
        if (!HostMembers::Remove(m_job.db, member, error))
        {
            std::string ignored;
            HostSqlExec(m_job.db, "ROLLBACK TO rmvm; RELEASE rmvm", ignored);
            return EscapeOutcome("CPF7310", {member.name, name, library}, {Diagnostic("CPF9898", {error})});
        }
        outcome.messages.push_back(Completed("CPC7309", {member.name, name, library}).messages.front());
    }
    // A parent's rows go only where no dependent row still refers to them.
    if (HostReferences::Broken(m_job.db, library, name))
    {
        std::string ignored;
        HostSqlExec(m_job.db, "ROLLBACK TO rmvm; RELEASE rmvm", ignored);
        return EscapeOutcome("CPF7310", {pattern, name, library}, {Diagnostic("CPF3220", {name, library})});
    }
    HostSqlExec(m_job.db, "RELEASE rmvm", error);
    return outcome;
}

CommandOutcome CommandInterpreter::Rnmm(const ClCommand& command)
{
    const std::string member = command.Value("MBR", 1);
    const std::string newName = command.Value("NEWMBR", 2);
    if (member.empty() || newName.empty())
        return ParameterError("CPD0074", {member.empty() ? "MBR" : "NEWMBR"});
    for (const auto& [value, keyword] : {std::pair{member, "MBR"}, std::pair{newName, "NEWMBR"}})
        if (!IsValidName(value))
            return ParameterError("CPD0071", {value, keyword});
    MemberFile file;
    if (auto refused = PhysicalFile(command, "CPF3178", member, file))
        return *refused;
    const std::string& library = file.library;
    const std::string& name = file.entry.name;
    const auto found = HostMembers::Find(m_job.db, library, name, member);
    if (!found)
        return EscapeOutcome("CPF3178", {member, name, library}, {Diagnostic("CPF9815", {name, library, member})});
    if (HostMembers::Find(m_job.db, library, name, newName))
        return EscapeOutcome("CPF3178", {member, name, library}, {Diagnostic("CPF5812", {newName, name, library})});
    if (!HostMembers::Rename(m_job.db, *found, newName))
        return EscapeOutcome("CPF3178", {member, name, library});
    return Completed("CPC3201", {member, name, library, newName});
}

CommandOutcome CommandInterpreter::Chgpfm(const ClCommand& command)
{
    const std::string member = command.Value("MBR", 1);
    if (member.empty())
        return ParameterError("CPD0074", {"MBR"});
    if (!IsValidName(member) && member != "*FIRST" && member != "*LAST")
        return ParameterError("CPD0071", {member, "MBR"});
    MemberFile file;
    if (auto refused = PhysicalFile(command, "CPF7304", member, file))
        return *refused;
    const auto found = HostMembers::Find(m_job.db, file.library, file.entry.name, member);
    if (!found)
        return EscapeOutcome("CPF7304", {member, file.entry.name, file.library},
                             {Diagnostic("CPF9815", {file.entry.name, file.library, member})});
    // UNIT: the storage media the member's data prefers.
    const std::string unit = command.Value("UNIT");
    if (!unit.empty() && unit != "*SAME" && unit != "*ANY" && unit != "*SSD")
        return ParameterError("CPD0071", {unit, "UNIT"});
    const std::string type = command.Value("SRCTYPE");
    if (!type.empty() && type != "*SAME" && type != "*NONE" && !IsValidName(type))
        return ParameterError("CPD0071", {type, "SRCTYPE"});
    if (unit == "*ANY" || unit == "*SSD")
        HostMembers::SetMediaPreference(m_job.db, *found, unit == "*SSD" ? 255 : 0);
    if (!type.empty() && type != "*SAME")
        HostMembers::SetSourceType(m_job.db, *found, type == "*NONE" ? std::string() : type);
    if (const ClValue* text = command.Find("TEXT"))
        HostMembers::SetText(m_job.db, *found, text->First() == "*BLANK" ? std::string() : text->First());
    return Completed("CPC7303", {found->name, file.entry.name, file.library});
}
