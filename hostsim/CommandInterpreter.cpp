#include "CommandInterpreter.h"

#include "HostCatalog.h"
#include "HostLog.h"
#include "HostMessages.h"
#include "HostStore.h"
#include "QshInterpreter.h"

#include <cctype>

namespace
{
struct HostProgram
{
    const char* library;
    const char* name;
};

const HostProgram kPrograms[] = {
    {"QSYS", "QCMDEXC"},     {"QSYS", "QUSRJOBI"},   {"QSYS", "QMHRTVM"},       {"QSYS", "QUSROBJD"},
    {"QZKMGUI", "INITJOB2"}, {"QZKMGUI", "INITJOB"}, {"QZKMGUI", "CHKINSTALL"}, {"QZKMGUI", "QZKMRUNSQ2"},
};

// Libraries every host needs; they are never deleted.
const char* const kSystemLibraries[] = {"QSYS", "QSYS2", "SYSKVD", "QUSRSYS", "QGPL", "QTEMP"};

bool IsValidName(const std::string& name)
{
    if (name.empty() || name.size() > 10)
        return false;
    const auto first = static_cast<unsigned char>(name[0]);
    if (!std::isalpha(first) && name[0] != '$' && name[0] != '#' && name[0] != '@')
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '$' && c != '#' && c != '@' && c != '_' && c != '.')
            return false;
    return true;
}

wire::HostMessageRecord Diagnostic(const std::string& id, const std::vector<std::string>& values)
{
    return HostMessages::Make(id, wire::kMessageDiagnostic, values);
}

CommandOutcome Completed(const std::string& id, const std::vector<std::string>& values)
{
    CommandOutcome outcome;
    outcome.messages.push_back(HostMessages::Make(id, wire::kMessageCompletion, values));
    return outcome;
}

// The host's answer to a command whose parameters are wrong: the diagnostic, then CPF0006.
CommandOutcome ParameterError(const std::string& id, const std::vector<std::string>& values)
{
    return EscapeOutcome("CPF0006", {}, {Diagnostic(id, values)});
}
} // namespace

CommandOutcome EscapeOutcome(const std::string& id, const std::vector<std::string>& values,
                             std::vector<wire::HostMessageRecord> diagnostics)
{
    CommandOutcome outcome;
    outcome.ok = false;
    outcome.messages = std::move(diagnostics);
    outcome.messages.push_back(HostMessages::Make(id, wire::kMessageEscape, values));
    outcome.messageId = outcome.messages.back().id;
    outcome.text = outcome.messages.back().text;
    return outcome;
}

bool CommandInterpreter::IsHostProgram(const std::string& library, const std::string& program)
{
    for (const HostProgram& known : kPrograms)
        if (library == known.library && program == known.name)
            return true;
    return false;
}

std::string CommandInterpreter::FindObject(const ClQualifiedName& name, const std::string& type) const
{
    if (type == "*LIB")
    {
        const bool inQsys = name.library == "*LIBL" || name.library == "QSYS";
        return inQsys && HostCatalog::LibraryExists(m_job.db, name.name) ? "QSYS" : std::string();
    }
    std::vector<std::string> libraries;
    if (name.library == "*LIBL" || name.library == "*CURLIB")
        libraries = m_job.libraryList;
    else
        libraries.push_back(name.library);
    for (const std::string& library : libraries)
    {
        if (!HostCatalog::LibraryExists(m_job.db, library) && library != "QTEMP")
            continue;
        if (type == "*PGM" && IsHostProgram(library, name.name))
            return library;
        if (type == "*FILE" && HostCatalog::Find(m_job.db, library, name.name, ""))
            return library;
    }
    return {};
}

CommandOutcome CommandInterpreter::Run(const std::string& text)
{
    ClCommand command;
    std::string error;
    if (!ParseClCommand(text, command, error))
    {
        HOSTSIM_LOG(Info, "command does not parse: " + error, "CommandInterpreter::Run");
        return EscapeOutcome("CPF0006", {});
    }
    if (!command.library.empty() && command.library != "QSYS" && command.library != "*LIBL")
        return ParameterError("CPD0030", {command.name, command.library});
    if (command.name == "CRTLIB")
        return Crtlib(command);
    if (command.name == "DLTLIB")
        return Dltlib(command);
    if (command.name == "CHKOBJ")
        return Chkobj(command);
    if (command.name == "CALL")
        return Call(command);
    if (command.name == "QSH" || command.name == "STRQSH")
        return Qsh(command);
    if (command.name == "CHGUSRPRF")
        return Chgusrprf(command);
    if (command.name == "SNDPGMMSG")
        return Sndpgmmsg(command);
    return ParameterError("CPD0030", {command.name, command.library.empty() ? "*LIBL" : command.library});
}

CommandOutcome CommandInterpreter::Crtlib(const ClCommand& command)
{
    const std::string library = command.Value("LIB", 0);
    if (library.empty())
        return ParameterError("CPD0074", {"LIB"});
    if (!IsValidName(library))
        return ParameterError("CPD0071", {library, "LIB"});
    if (HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2111", {library});
    std::string type = command.Value("TYPE", 1);
    if (type.empty())
        type = "*PROD";
    if (type != "*PROD" && type != "*TEST")
        return ParameterError("CPD0071", {type, "TYPE"});
    std::string failure;
    if (!HostCatalog::AddLibrary(m_job.db, library, type, command.Value("TEXT", 3), failure))
    {
        HOSTSIM_LOG(Error, "CRTLIB " + library + ": " + failure, "CommandInterpreter::Crtlib");
        return EscapeOutcome("CPF9898", {"Library " + library + " not created"});
    }
    return Completed("CPC2102", {library});
}

CommandOutcome CommandInterpreter::Dltlib(const ClCommand& command)
{
    const std::string library = command.Value("LIB", 0);
    if (library.empty())
        return ParameterError("CPD0074", {"LIB"});
    for (const char* system : kSystemLibraries)
        if (library == system)
            return EscapeOutcome("CPF9898", {"Library " + library + " cannot be deleted"});
    std::string failure;
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2110", {library});
    if (!HostCatalog::RemoveLibrary(m_job.db, library, failure))
    {
        HOSTSIM_LOG(Error, "DLTLIB " + library + ": " + failure, "CommandInterpreter::Dltlib");
        return EscapeOutcome("CPF9898", {"Library " + library + " not deleted"});
    }
    return Completed("CPC2194", {library});
}

CommandOutcome CommandInterpreter::Chkobj(const ClCommand& command)
{
    const std::string object = command.Value("OBJ", 0);
    const std::string type = command.Value("OBJTYPE", 1);
    if (object.empty())
        return ParameterError("CPD0074", {"OBJ"});
    if (type.empty())
        return ParameterError("CPD0074", {"OBJTYPE"});
    if (type != "*LIB" && type != "*PGM" && type != "*FILE")
        return ParameterError("CPD0071", {type, "OBJTYPE"});
    const ClQualifiedName name = ParseQualifiedName(object);
    if (!FindObject(name, type).empty())
        return {};
    if (type != "*LIB" && name.library != "*LIBL" && name.library != "*CURLIB" &&
        !HostCatalog::LibraryExists(m_job.db, name.library))
        return EscapeOutcome("CPF9810", {name.library});
    return EscapeOutcome("CPF9801", {name.name, type == "*LIB" ? "QSYS" : name.library});
}

CommandOutcome CommandInterpreter::Call(const ClCommand& command)
{
    const ClQualifiedName program = ParseQualifiedName(command.Value("PGM", 0));
    if (program.name.empty())
        return ParameterError("CPD0074", {"PGM"});
    const std::string library = FindObject(program, "*PGM");
    if (library.empty())
        return EscapeOutcome("CPF0001", {"CALL"}, {Diagnostic("CPD0170", {program.name, program.library})});
    if (library == "QZKMGUI" && program.name == "INITJOB")
    {
        // Reports the job the way the client reads it: an escape message whose text
        // starts with the qualified job name.
        return EscapeOutcome("CPF9898", {m_job.Qualified() + " initialised, CCSID " + std::to_string(m_job.ccsid)});
    }
    return EscapeOutcome("CPF0001", {"CALL"}, {Diagnostic("CPD0071", {"*PGM " + program.name, "PGM"})});
}

CommandOutcome CommandInterpreter::Qsh(const ClCommand& command)
{
    const ClValue* value = command.Find("CMD");
    if (!value && !command.positional.empty())
        value = &command.positional.front();
    if (!value || value->elements.empty())
        return ParameterError("CPD0074", {"CMD"});
    std::string line;
    for (const std::string& element : value->elements)
        line += (line.empty() ? "" : " ") + element;
    QshInterpreter shell(m_job.store ? m_job.store->IfsRoot() : std::string());
    const QshOutcome outcome = m_job.store ? shell.Run(line) : QshOutcome{1, "no file system"};
    if (outcome.exitStatus == 0)
        return Completed("QSH0005", {"0"});
    HOSTSIM_LOG(Info, "QSH command failed: " + outcome.error, "CommandInterpreter::Qsh");
    return EscapeOutcome("QSH0005", {std::to_string(outcome.exitStatus)}, {Diagnostic("QSH0010", {outcome.error})});
}

CommandOutcome CommandInterpreter::Chgusrprf(const ClCommand& command)
{
    const std::string profile = command.Value("USRPRF", 0);
    if (profile.empty())
        return ParameterError("CPD0074", {"USRPRF"});
    if (!m_job.store || !m_job.store->ProfileExists(profile))
        return EscapeOutcome("CPF2204", {profile});
    // Server jobs run without security administrator authority.
    return EscapeOutcome("CPF2217", {profile});
}

CommandOutcome CommandInterpreter::Sndpgmmsg(const ClCommand& command)
{
    const std::string type = command.Value("MSGTYPE");
    std::string id = command.Value("MSGID");
    const std::string data = command.Value("MSGDTA", 0);
    if (id.empty())
        id = "CPF9898";
    if (type == "*ESCAPE")
        return EscapeOutcome(id, {data});
    CommandOutcome outcome;
    outcome.messages.push_back(HostMessages::Make(id, wire::kMessageInformational, {data}));
    return outcome;
}
