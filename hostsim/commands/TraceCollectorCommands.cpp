// The server library's start of a trace collection: QZKMGV/STRGVCOL checks the stored
// definition and the library, starts the PEX session named after the collection (held
// back for STNDBY(Y)) with the definition as its problem, submits the collector's job
// QZKMGVCOL that runs it for its duration, and records it in the library's session table
// QAZKMGVCI, the table the workbench lists a library's collections from.
#include "CommandInterpreter.h"

#include "DemoData.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostJobTable.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "HostStore.h"

#include <QtCore/QDateTime>

namespace
{
constexpr int kSessionInProgress = 1;
constexpr int kSessionSuspended = 2;

std::string SessionTimestamp(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.zzz000")).toStdString();
}
} // namespace

// The collector's job on the command's job queue (the server's batch job description's
// when none is given), and the session's job made that job.
std::optional<CommandOutcome> CommandInterpreter::SubmitCollectorJob(const ClCommand& command, std::string& collector)
{
    const std::string collection = command.Value("COLLECTION");
    const std::string library = command.Value("DATALIB");
    std::string queue = "*JOBD";
    if (const std::string name = command.Value("JOBQ"); !name.empty())
    {
        const std::string queueLibrary = command.Value("JOBQLIB").empty() ? "*LIBL" : command.Value("JOBQLIB");
        if (!IsValidName(name) || (!IsValidName(queueLibrary) && queueLibrary != "*LIBL"))
            return ParameterError("CPD0071", {name, "JOBQ"});
        queue = queueLibrary + "/" + name;
    }
    ClCommand submit;
    std::string error;
    if (!ParseClCommand("SBMJOB CMD(CALL PGM(QZKMGV/QZKMGVCOL) PARM('" + collection + "' '" + library +
                            "')) JOB(QZKMGVCOL) JOBD(QZKMGUI/RUZEDUD) JOBQ(" + queue + ")",
                        submit, error))
        return EscapeOutcome("CPF9898", {"Collection " + collection + " not started: " + error});
    CommandOutcome submitted = SubmitJob(submit, &collector);
    if (!submitted.ok)
        return submitted;
    std::string name, user, number;
    HostJobTable::SplitQualified(collector, name, user, number);
    m_job.store->WithState(true,
                           [&](sqlite3* db)
                           {
                               return HostSql(db, "UPDATE pex_sessions SET job_name = ?, job_user = ?, job_number = ? "
                                                  "WHERE name = ?")
                                   .Bind(1, name)
                                   .Bind(2, user)
                                   .Bind(3, number)
                                   .Bind(4, collection)
                                   .Run();
                           });
    return std::nullopt;
}

CommandOutcome CommandInterpreter::TraceCollectorCommand(const ClCommand& command)
{
    const std::string collection = command.Value("COLLECTION");
    const std::string problem = command.Value("PROBLEM");
    const std::string library = command.Value("DATALIB");
    const std::string duration = command.Value("DURATION");
    for (const auto& [value, keyword] :
         {std::pair{collection, "COLLECTION"}, {problem, "PROBLEM"}, {library, "DATALIB"}})
    {
        if (value.empty())
            return ParameterError("CPD0074", {keyword});
        if (!IsValidName(value) || value.size() > 10)
            return ParameterError("CPD0071", {value, keyword});
    }
    if (!duration.empty() && (duration.find_first_not_of("0123456789") != std::string::npos ||
                              std::stoi(duration) < 1 || std::stoi(duration) > 1440))
        return ParameterError("CPD0071", {duration, "DURATION"});
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Performance Explorer not available"});
    if (!HostMembers::Find(m_job.db, "QUSRSYS", "QAPEXDFN", problem))
        return EscapeOutcome("CPF9898", {"PEX definition " + problem + " not found"});
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2110", {library});
    HostStore& store = *m_job.store;
    const QDateTime now = HostClock::Now(store);
    const bool standby = command.Value("STNDBY") == "Y";
    bool exists = false;
    const bool started = store.WithState(
        true,
        [&](sqlite3* db)
        {
            HostSql found(db, "SELECT 1 FROM pex_sessions WHERE name = ?");
            if (found.Bind(1, collection).Step())
            {
                exists = true;
                return true;
            }
            return HostSql(db, "INSERT INTO pex_sessions(name, type, status, reason, events, rate, started, job_name, "
                               "job_user, job_number, definition, pmco) VALUES(?, 1, ?, 0, 0, 10, ?, ?, ?, ?, ?, 0)")
                .Bind(1, collection)
                .Bind(2, standby ? kSessionSuspended : kSessionInProgress)
                .Bind(3, now.toSecsSinceEpoch())
                .Bind(4, HostBytes::TrimRight(m_job.name))
                .Bind(5, HostBytes::TrimRight(m_job.user))
                .Bind(6, m_job.number)
                .Bind(7, problem)
                .Run();
        });
    if (exists)
        return EscapeOutcome("CPFAF01", {collection});
    if (!started)
        return EscapeOutcome("CPF9898", {"Collection " + collection + " not started"});
    // The collector's job runs the session; a session whose job is not submitted goes.
    std::string collector;
    if (const std::optional<CommandOutcome> refused = SubmitCollectorJob(command, collector))
    {
        store.WithState(true, [&](sqlite3* db)
                        { return HostSql(db, "DELETE FROM pex_sessions WHERE name = ?").Bind(1, collection).Run(); });
        return *refused;
    }
    std::string error;
    std::string reference;
    if (const auto member = HostMembers::Find(m_job.db, library, "QAZKMGVCI", "QAZKMGVCI"))
        reference = member->SqliteName();
    else if (!DemoData::AddCollectionMember(m_job.db, library, "QAZKMGVCI", "QAZKMGVCI", "Trace collection sessions",
                                            reference, error))
        return EscapeOutcome("CPF9898", {"Collection " + collection + " not recorded: " + error});
    const std::string job = collector;
    const std::string format = command.Value("CVTPEX") == "N" ? "1" : "0";
    const std::string text = command.Value("TEXT");
    HostSql(m_job.db, ("DELETE FROM " + reference + " WHERE PACNAM = ?").c_str()).Bind(1, collection).Run();
    const bool recorded =
        HostSql(m_job.db,
                ("INSERT INTO " + reference +
                 "(PACNAM, PACSTS, PACJOB, DFNNAM, PACDESC, RSRV2, FLTNAM, APRBTYPF, EPOUTFMT, EPPTY, EPNTHRD, "
                 "PACDUR, PACSZ, PACCPUINT, PACSTANDBY, PACBRKMSG, PACOVRW, PACSTRT, PACRSTRT, PACRSMT, "
                 "PACENDSTRT, PACENDCPLT, PACSYSNAM, PRBTYP) VALUES(?, 'A', ?, ?, ?, ?, ?, "
                 "'00000000000000000000', ?, ?, ?, ?, '', '*DFT', ?, '1', '1', ?, '', '', '', '', ?, '')")
                    .c_str())
            .Bind(1, collection)
            .Bind(2, job)
            .Bind(3, problem)
            .Bind(4, text)
            .Bind(5, command.Value("COLSTS") == "N" ? "*NO" : "*YES")
            .Bind(6, command.Value("PEXFTR"))
            .Bind(7, format)
            .Bind(8, command.Value("ENDPEXPTY"))
            .Bind(9, command.Value("NBRTHD"))
            .Bind(10, duration.empty() ? "5" : duration)
            .Bind(11, standby ? "1" : "0")
            .Bind(12, SessionTimestamp(now))
            .Bind(13, store.SystemValue("SYSNAME"))
            .Run();
    if (!recorded)
        return EscapeOutcome("CPF9898", {"Collection " + collection + " not recorded"});
    return Completed("CPF9897", {"Collection " + collection + " started in library " + library});
}
