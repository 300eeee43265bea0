// DLTDTAQ, DLTUSRIDX, DLTMSGF, DLTAUTL and DLTJRNRCV over the objects the host's SQL services show.
#include "CommandInterpreter.h"
#include "HostJob.h"
#include "ViewedObjects.h"

namespace
{
CommandOutcome DeleteViewedObject(const CommandInterpreter& host, HostJob& job, const ClCommand& command,
                                  const char* keyword, const char* type)
{
    const std::string text = command.Value(keyword, 0);
    if (text.empty())
        return ParameterError("CPD0074", {keyword});
    ClQualifiedName given = ParseQualifiedName(text);
    // An authorization list is always in QSYS.
    if (std::string(type) == "AUTL")
        given.library = "QSYS";
    if (given.library.empty())
        given.library = "*LIBL";
    if (!IsValidName(given.name))
        return ParameterError("CPD0071", {given.name, keyword});
    const std::string library = host.FindObject(given, std::string("*") + type);
    if (!library.empty() && std::string(type) == "JRNRCV" &&
        ViewedObjects::ReceiverAttached(job.db, library, given.name))
        return EscapeOutcome("CPF2114", {given.name, library, type});
    if (library.empty() || !ViewedObjects::Delete(job.db, library, given.name, std::string("*") + type))
        return EscapeOutcome("CPF2105", {given.name, given.library, type});
    return Completed("CPC2191", {given.name, library, type});
}
} // namespace

CommandOutcome CommandInterpreter::Dltdtaq(const ClCommand& command)
{
    return DeleteViewedObject(*this, m_job, command, "DTAQ", "DTAQ");
}

CommandOutcome CommandInterpreter::Dltusridx(const ClCommand& command)
{
    return DeleteViewedObject(*this, m_job, command, "USRIDX", "USRIDX");
}

CommandOutcome CommandInterpreter::Dltmsgf(const ClCommand& command)
{
    return DeleteViewedObject(*this, m_job, command, "MSGF", "MSGF");
}

CommandOutcome CommandInterpreter::Dltautl(const ClCommand& command)
{
    return DeleteViewedObject(*this, m_job, command, "AUTL", "AUTL");
}

CommandOutcome CommandInterpreter::Dltjrnrcv(const ClCommand& command)
{
    return DeleteViewedObject(*this, m_job, command, "JRNRCV", "JRNRCV");
}
