// Whole libraries: emptied of their objects, copied with their objects into another, and
// their type and text changed.
#include "CommandInterpreter.h"

#include "HostCatalog.h"
#include "HostLog.h"
#include "HostObjectDirectory.h"
#include "HostSql.h"

CommandOutcome CommandInterpreter::Clrlib(const ClCommand& command)
{
    const std::string library = command.Value("LIB", 0);
    if (library.empty())
        return ParameterError("CPD0074", {"LIB"});
    if (!IsValidName(library))
        return ParameterError("CPD0071", {library, "LIB"});
    if (IsSystemLibrary(library))
        return EscapeOutcome("CPF9898", {"Library " + library + " cannot be cleared"});
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2110", {library});
    std::string failure;
    if (!HostCatalog::ClearLibrary(m_job.db, library, failure))
    {
        HOSTSIM_LOG(Error, "CLRLIB " + library + ": " + failure, "CommandInterpreter::Clrlib");
        return EscapeOutcome("CPF9898", {"Library " + library + " not cleared"});
    }
    ForgetLibraryObjects(library);
    return Completed("CPC2103", {library});
}

CommandOutcome CommandInterpreter::Cpylib(const ClCommand& command)
{
    const std::string from = command.Value("FROMLIB", 0);
    const std::string to = command.Value("TOLIB", 1);
    if (from.empty() || to.empty())
        return ParameterError("CPD0074", {from.empty() ? "FROMLIB" : "TOLIB"});
    for (const auto& [keyword, name] : {std::pair<const char*, std::string>{"FROMLIB", from}, {"TOLIB", to}})
        if (!IsValidName(name))
            return ParameterError("CPD0071", {name, keyword});
    std::string create = command.Value("CRTLIB");
    if (create.empty())
        create = "*YES";
    if (create != "*YES" && create != "*NO")
        return ParameterError("CPD0071", {create, "CRTLIB"});
    if (!HostCatalog::LibraryExists(m_job.db, from))
        return EscapeOutcome("CPF2110", {from});
    if (to == from || IsSystemLibrary(to))
        return ParameterError("CPD0071", {to, "TOLIB"});
    const bool exists = HostCatalog::LibraryExists(m_job.db, to);
    if (create == "*YES" && exists)
        return EscapeOutcome("CPF2111", {to});
    if (create == "*NO" && !exists)
        return EscapeOutcome("CPF2110", {to});
    if (create == "*YES")
    {
        const CommandOutcome created = Run("QSYS/CRTLIB LIB(" + to + ")");
        if (!created.ok)
            return created;
    }
    // An empty library copies nothing and is still copied.
    if (HostObjectDirectory::List(m_job, from, "*ALL", "*ALL").empty())
        return Completed("CPC2109", {from, to});
    const CommandOutcome copied =
        Run("QSYS/CRTDUPOBJ OBJ(*ALL) FROMLIB(" + from + ") OBJTYPE(*ALL) TOLIB(" + to + ") DATA(*YES)");
    if (!copied.ok)
        return copied;
    return Completed("CPC2109", {from, to});
}

CommandOutcome CommandInterpreter::Chglib(const ClCommand& command)
{
    const std::string library = command.Value("LIB", 0);
    if (library.empty())
        return ParameterError("CPD0074", {"LIB"});
    if (!IsValidName(library))
        return ParameterError("CPD0071", {library, "LIB"});
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2110", {library});
    const std::string type = command.Value("TYPE", 1);
    if (!type.empty() && type != "*SAME" && type != "*PROD" && type != "*TEST")
        return ParameterError("CPD0071", {type, "TYPE"});
    if (!type.empty() && type != "*SAME" &&
        !HostSql(m_job.db, "UPDATE hostsim_libraries SET type = ? WHERE name = ?")
             .Bind(1, type)
             .Bind(2, library)
             .Run())
        return EscapeOutcome("CPF9898", {"Library " + library + " not changed"});
    if (const ClValue* given = command.Find("TEXT"); given && given->First() != "*SAME")
    {
        const std::string text = given->First() == "*BLANK" ? std::string() : given->First().substr(0, 50);
        if (!HostSql(m_job.db, "UPDATE hostsim_libraries SET text = ? WHERE name = ?").Bind(1, text).Bind(2, library).Run())
            return EscapeOutcome("CPF9898", {"Library " + library + " not changed"});
    }
    if (m_job.store)
        HostObjectDirectory::NoteChanged(*m_job.store, "QSYS", library, "*LIB");
    return Completed("CPC2198", {library, "QSYS", "LIB"});
}
