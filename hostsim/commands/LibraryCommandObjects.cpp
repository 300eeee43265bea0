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
        // The library's programs are the host's own code, which no clear removes.
        if (HostCatalog::LibraryExists(m_job.db, library))
        {
            for (const HostObjectInfo& object : HostObjectDirectory::List(m_job, library, "*ALL", "*ALL"))
                if (object.library == library && object.type != "*PGM" && object.type != "*SRVPGM" &&
                    object.type != "*LIB")
                    return false;
            return true;
        }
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
        // The base server library: its data areas and output queue. A profile of its own
        // (QVANTREL(*YES)) is not made by this host and is refused.
        {"QZKMIBA",
         [&]() -> CommandOutcome
         {
             if (command.Value("QVANTREL") == "*YES")
                 return ParameterError("CPD0043", {"QVANTREL"});
             if (!installLibrary("QZKMGUI", "Vantrel base server library"))
                 return Unsuccessful(step);
             const std::string release = m_job.store ? m_job.store->Release() : std::string();
             for (const std::string& area :
                  {"QSYS/CRTDTAARA DTAARA(QZKMGUI/QZKMVRM) TYPE(*CHAR) LEN(100) VALUE('" + release + "')",
                   std::string("QSYS/CRTDTAARA DTAARA(QZKMGUI/QZKMBLDLVL) TYPE(*DEC) LEN(9 0) VALUE(20220715)"),
                   std::string("QSYS/CRTDTAARA DTAARA(QZKMGUI/QZKMCKQSYS) TYPE(*CHAR) LEN(1) VALUE('0')"),
                   std::string("QSYS/CRTDTAARA DTAARA(QZKMGUI/QZKMJOBQ) TYPE(*CHAR) LEN(100)")})
             {
                 step = Run(area);
                 if (!step.ok)
                     return Unsuccessful(step);
             }
             const bool queued = m_job.store && m_job.store->WithState(
                 true,
                 [](sqlite3* db)
                 {
                     return HostSql(db, "INSERT OR REPLACE INTO output_queues(library, name, text) VALUES('QZKMGUI', "
                                        "'VANTREL', 'Vantrel reports')")
                         .Run();
                 });
             if (!queued)
                 return Unsuccessful();
             HostObjectDirectory::NoteCreated(*m_job.store, "QZKMGUI", "VANTREL", "*OUTQ");
             return {};
         }},
        // The base library's job queue, subsystem, routing entry and pool, named in its
        // data area QZKMJOBQ.
        {"QZKMISBS",
         [&]() -> CommandOutcome
         {
             const ClQualifiedName queue = ParseQualifiedName(command.Value("JOBQ"));
             const ClQualifiedName subsystem = ParseQualifiedName(command.Value("SBSD"));
             const std::string pool = command.Value("POOLID");
             if (queue.name.empty() || subsystem.name.empty() || pool.empty() ||
                 !HostCatalog::LibraryExists(m_job.db, "QZKMGUI"))
                 return Unsuccessful();
             const std::string queueName = queue.library + "/" + queue.name;
             const std::string subsystemName = subsystem.library + "/" + subsystem.name;
             if (command.Value("CRTJOBQ") == "*YES" && FindObject(queue, "*JOBQ").empty())
                 if (step = Run("QSYS/CRTJOBQ JOBQ(" + queueName + ")"); !step.ok)
                     return Unsuccessful(step);
             if (command.Value("CRTSBSD") == "*YES" && FindObject(subsystem, "*SBSD").empty())
                 if (step = Run("QSYS/CRTSBSD SBSD(" + subsystemName + ") POOLS((" + pool + " *BASE))"); !step.ok)
                     return Unsuccessful(step);
             // The routing entry also when the subsystem was there before (the installer makes
             // it first); one the subsystem has already (CPF1691) is kept.
             if (!FindObject(subsystem, "*SBSD").empty())
                 if (step = Run("QSYS/ADDRTGE SBSD(" + subsystemName + ") SEQNBR(10) CMPVAL(*ANY) PGM(QSYS/QCMD) "
                                "POOLID(" + pool + ")");
                     !step.ok && step.messageId != "CPF1691")
                     return Unsuccessful(step);
             std::string names = subsystem.library + std::string(10 - std::min<size_t>(10, subsystem.library.size()), ' ') +
                                 subsystem.name + std::string(10 - std::min<size_t>(10, subsystem.name.size()), ' ') +
                                 queue.library + std::string(10 - std::min<size_t>(10, queue.library.size()), ' ') +
                                 queue.name;
             step = Run("QSYS/CHGDTAARA DTAARA(QZKMGUI/QZKMJOBQ *ALL) VALUE('" + names + "')");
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
