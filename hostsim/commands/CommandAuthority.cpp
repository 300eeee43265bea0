// The authority the object and file commands need, as SQL needs it: a library whose
// public authority is *EXCLUDE keeps out every user but its owner and those granted
// authority to it (CPF2182), and a private *EXCLUDE keeps its user out of the object
// (CPF2189). Checked before the command runs, so a refused command changes nothing.
#include "CommandInterpreter.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostObjectDirectory.h"

#include <map>
#include <vector>

namespace
{
// A parameter that names what the command works on: "*LIB" a library by name, "+" the
// library a new object goes to, "@" an object of the command's OBJTYPE, else an object
// of that type.
struct Target
{
    const char* keyword;
    int position;
    const char* type;
};

const std::map<std::string, std::vector<Target>>& Targets()
{
    static const std::map<std::string, std::vector<Target>> targets = {
        {"CHKOBJ", {{"OBJ", 0, "@"}}},
        {"DLTLIB", {{"LIB", 0, "*LIB"}}},
        {"DLTF", {{"FILE", 0, "*FILE"}}},
        {"CRTPF", {{"FILE", 0, "+"}}},
        {"CRTSRCPF", {{"FILE", 0, "+"}}},
        {"ADDPFM", {{"FILE", 0, "*FILE"}}},
        {"RMVM", {{"FILE", 0, "*FILE"}}},
        {"RNMM", {{"FILE", 0, "*FILE"}}},
        {"CHGPFM", {{"FILE", 0, "*FILE"}}},
        {"CHGPF", {{"FILE", 0, "*FILE"}}},
        {"CRTDTAARA", {{"DTAARA", 0, "+"}}},
        {"CHGDTAARA", {{"DTAARA", 0, "*DTAARA"}}},
        {"DLTDTAARA", {{"DTAARA", 0, "*DTAARA"}}},
        {"CPYSPLF", {{"TOFILE", 1, "*FILE"}}},
        {"CPYTOIMPF", {{"FROMFILE", 0, "*FILE"}}},
        {"CRTDUPOBJ", {{"FROMLIB", 1, "*LIB"}, {"TOLIB", 3, "*LIB"}}},
        {"MOVOBJ", {{"OBJ", 0, "@"}, {"TOLIB", 2, "*LIB"}}},
        {"RNMOBJ", {{"OBJ", 0, "@"}}},
        {"CHGOBJD", {{"OBJ", 0, "@"}}},
        {"GRTOBJAUT", {{"OBJ", 0, "@"}}},
        {"RVKOBJAUT", {{"OBJ", 0, "@"}}},
        {"CHGOBJOWN", {{"OBJ", 0, "@"}}},
        {"CRTSAVF", {{"FILE", 0, "+"}}},
        {"CLRSAVF", {{"FILE", 0, "*FILE"}}},
        {"SAVLIB", {{"LIB", 0, "*LIB"}, {"SAVF", -1, "*FILE"}}},
        {"SAVOBJ", {{"LIB", 1, "*LIB"}, {"SAVF", -1, "*FILE"}}},
        {"RSTLIB", {{"SAVLIB", 0, "*LIB"}, {"RSTLIB", -1, "*LIB"}, {"SAVF", -1, "*FILE"}}},
        {"RSTOBJ", {{"SAVLIB", 1, "*LIB"}, {"RSTLIB", -1, "*LIB"}, {"SAVF", -1, "*FILE"}}},
        {"RUNSQLSTM", {{"SRCFILE", -1, "*FILE"}}},
    };
    return targets;
}

bool IsSpecialValue(const std::string& value)
{
    return value.empty() || value[0] == '*';
}
} // namespace

std::optional<CommandOutcome> CommandInterpreter::RefuseUnauthorized(const ClCommand& command) const
{
    const auto targets = Targets().find(command.name);
    const std::string user = HostBytes::TrimRight(m_job.ActingUser());
    if (targets == Targets().end() || !m_job.store || user.empty())
        return std::nullopt;
    for (const Target& target : targets->second)
    {
        const std::string value = command.Value(target.keyword, target.position);
        const std::string type = target.type;
        if (type == "*LIB")
        {
            if (!IsSpecialValue(value) && HostCatalog::ExcludedFromLibrary(*m_job.store, m_job.db, value, user))
                return EscapeOutcome("CPF2182", {value});
            continue;
        }
        const ClQualifiedName name = ParseQualifiedName(value);
        if (IsSpecialValue(name.name))
            continue;
        const std::string objectType = type == "@" ? command.Value("OBJTYPE", 1) : type;
        if (type == "+" || objectType == "*LIB")
        {
            const std::string library = objectType == "*LIB" ? name.name
                                        : name.library == "*LIBL" || name.library == "*CURLIB" ? "QGPL"
                                                                                                : name.library;
            if (HostCatalog::ExcludedFromLibrary(*m_job.store, m_job.db, library, user))
                return EscapeOutcome("CPF2182", {library});
            continue;
        }
        if (!IsKnownObjectType(objectType))
            continue;
        // Not found: the command gives its own answer.
        const std::string library = FindObject(name, objectType);
        if (library.empty())
            continue;
        if (HostCatalog::ExcludedFromLibrary(*m_job.store, m_job.db, library, user))
            return EscapeOutcome("CPF2182", {library});
        if (HostObjectDirectory::PrivateAuthority(*m_job.store, library, name.name, objectType, user) == "*EXCLUDE")
            return EscapeOutcome("CPF2189", {name.name, library, objectType.substr(1)});
    }
    // A duplicate is a copy of what it duplicates: the original's own exclusion holds.
    if (command.name == "CRTDUPOBJ")
    {
        const std::string object = command.Value("OBJ", 0);
        const std::string library = command.Value("FROMLIB", 1);
        const ClValue* types = command.Find("OBJTYPE");
        if (!types && command.positional.size() > 2)
            types = &command.positional[2];
        if (types && !IsSpecialValue(object) && object.back() != '*' && !IsSpecialValue(library))
            for (const std::string& type : types->elements)
                if (HostObjectDirectory::PrivateAuthority(*m_job.store, library, object, type, user) == "*EXCLUDE")
                    return EscapeOutcome("CPF2189", {object, library, type.substr(1)});
    }
    return std::nullopt;
}
