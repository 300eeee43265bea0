// CHGPF: the file-level attributes of a physical file; this host keeps only the storage
// media preference (UNIT), which every member of the file takes.
#include "CommandInterpreter.h"

#include "HostCatalog.h"
#include "HostMembers.h"

CommandOutcome CommandInterpreter::Chgpf(const ClCommand& command)
{
    const ClQualifiedName name = ParseQualifiedName(command.Value("FILE", 0));
    if (name.name.empty())
        return ParameterError("CPD0074", {"FILE"});
    if (!IsValidName(name.name))
        return ParameterError("CPD0071", {name.name, "FILE"});
    const std::string unit = command.Value("UNIT");
    if (!unit.empty() && unit != "*SAME" && unit != "*ANY" && unit != "*SSD")
        return ParameterError("CPD0071", {unit, "UNIT"});
    const std::string library = FindObject(name, "*FILE");
    const auto entry = library.empty() ? std::nullopt : HostCatalog::FindFile(m_job.db, library, name.name);
    if (!entry || entry->kind != "TABLE")
        return EscapeOutcome("CPF7332", {name.name, name.library}, {Diagnostic("CPF9812", {name.name, name.library})});
    if (unit == "*ANY" || unit == "*SSD")
        for (const HostMember& member : HostMembers::List(m_job.db, library, entry->name))
            HostMembers::SetMediaPreference(m_job.db, member, unit == "*SSD" ? 255 : 0);
    return Completed("CPC7331", {entry->name, library});
}
