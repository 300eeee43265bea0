// "LIB/CMD ...": a command object of a library other than QSYS, run through the host
// program the object names. The product's setup libraries carry their install
// commands this way; a command whose program the host does not have ends in an escape.
#include "CommandInterpreter.h"
#include "HostCatalog.h"
#include "HostJob.h"
#include "HostMessages.h"
#include "HostObjectDirectory.h"
#include "HostSql.h"
#include "HostStore.h"

#include <sqlite3.h>

#include <functional>
#include <map>

namespace
{
// The install program's end after a step failed: that step's messages, then its own escape.
CommandOutcome Unsuccessful(const CommandOutcome& step = {})
{
    return EscapeOutcome("CPF9898", {"UNSUCCESSFUL"}, step.messages);
}
} // namespace

std::optional<std::string> CommandInterpreter::LibraryCommandProgram(const std::string& library,
                                                                     const std::string& name) const
{
    if (!m_job.store)
        return std::nullopt;
    std::optional<std::string> program;
    m_job.store->WithState(false,
                           [&](sqlite3* db)
                           {
                               HostSql row(db, "SELECT program_library, program FROM command_objects WHERE "
                                               "library = ?1 AND name = ?2");
                               row.Bind(1, library).Bind(2, name);
                               if (row.Step())
                                   program = row.Text(0) + "/" + row.Text(1);
                               return true;
                           });
    return program;
}

CommandOutcome CommandInterpreter::RunLibraryCommand(const ClCommand& command, const std::string& program)
{
    // A product library the install program fills: made when missing, refused while it
    // still holds objects of an earlier install.
    CommandOutcome step;
    const auto installLibrary = [this, &step](const std::string& library, const std::string& text) -> bool
    {
        if (HostCatalog::LibraryExists(m_job.db, library))
            return HostObjectDirectory::List(m_job, library, "*ALL", "*ALL").empty();
        step = Run("QSYS/CRTLIB " + library + " TEXT('" + text + "')");
        return step.ok;
    };
    using Program = std::function<CommandOutcome()>;
    const std::map<std::string, Program> programs = {
        // The job-wait collector's library with the monitors' ASP limit.
        {"QZKMIVK",
         [&]() -> CommandOutcome
         {
             if (!installLibrary("ROVADEZ", "Vantrel job-wait collector"))
                 return Unsuccessful(step);
             Run("QSYS/DLTDTAARA DTAARA(ROVADEZ/QMONASPLMT)");
             step = Run("QSYS/CRTDTAARA DTAARA(ROVADEZ/QMONASPLMT) TYPE(*CHAR) LEN(2) VALUE('90') "
                        "TEXT('ASP limit for monitors')");
             return step.ok ? CommandOutcome{} : Unsuccessful(step);
         }},
        // The trace analysis library.
        {"QZKMIGV",
         [&]() -> CommandOutcome
         {
             return installLibrary("QZKMGV", "Vantrel trace analysis") ? CommandOutcome{} : Unsuccessful(step);
         }},
    };
    const size_t slash = program.find('/');
    const std::string name = slash == std::string::npos ? program : program.substr(slash + 1);
    const auto found = programs.find(name);
    if (found == programs.end())
        return EscapeOutcome("CPF0001", {command.name},
                             {Diagnostic("CPD0170", {name, slash == std::string::npos ? "*LIBL" : program.substr(0, slash)})});
    return found->second();
}
