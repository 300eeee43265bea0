// The server library's end of a trace collection its collector runs: QZKMGV/ENDGVCOL
// suspends the PEX session (*STOP), starts it again (*RESTART), ends it into the trace
// database files (*CRTDBFILES) or a management collection object (*CRTSVCFILE), or ends
// it without its data (*DELETE); QZKMGV/RSMGVCOL resumes a suspended one. The session
// table QAZKMGVCI of the library follows, and an ended collection's job ends with it.
#include "CommandInterpreter.h"

#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostJobControl.h"
#include "HostJobTable.h"
#include "HostMembers.h"
#include "HostObjectDirectory.h"
#include "HostSql.h"
#include "HostStore.h"
#include "PexManagementCollections.h"
#include "TraceCollectionFiles.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

#include <algorithm>

namespace
{
constexpr char kCollectorJobName[] = "QZKMGVCOL";
// A management collection object: a header page and the events' records.
constexpr int64_t kObjectHeaderBytes = 4096;
constexpr int64_t kObjectBytesPerEvent = TraceCollectionFiles::kBytesPerEvent;

// The session-table row of a collection, as the collector keeps it.
struct CollectorRow
{
    std::string table; // the member's SQLite name
    std::string status;
    std::string job;
    std::string definition;
    std::string description;
    std::string started;
};

std::optional<CollectorRow> FindCollectorRow(sqlite3* db, const std::string& library, const std::string& collection)
{
    const auto member = HostMembers::Find(db, library, "QAZKMGVCI", "QAZKMGVCI");
    if (!member)
        return std::nullopt;
    HostSql row(db, ("SELECT PACSTS, PACJOB, DFNNAM, PACDESC, PACSTRT FROM " + member->SqliteName() +
                     " WHERE PACNAM = ? ORDER BY PACSTRT DESC")
                        .c_str());
    if (!row.Bind(1, collection).Step())
        return std::nullopt;
    return CollectorRow{member->SqliteName(), HostBytes::TrimRight(row.Text(0)), row.Text(1), row.Text(2), row.Text(3),
                        row.Text(4)};
}

} // namespace

CommandOutcome CommandInterpreter::TraceCollectorEndCommand(const ClCommand& command)
{
    const bool resume = command.name == "RSMGVCOL";
    const std::string collection = command.Value("COLNAME");
    const std::string library = command.Value("DATALIB");
    const std::string option = command.Value("DATAOPT");
    for (const auto& [value, keyword] : {std::pair{collection, "COLNAME"}, {library, "DATALIB"}})
    {
        if (value.empty())
            return ParameterError("CPD0074", {keyword});
        if (!IsValidName(value) || value.size() > 10)
            return ParameterError("CPD0071", {value, keyword});
    }
    static const char* const kEndOptions[] = {"*STOP", "*RESTART", "*CRTDBFILES", "*CRTSVCFILE", "*DELETE"};
    if (!resume && option.empty())
        return ParameterError("CPD0074", {"DATAOPT"});
    if (resume ? !option.empty() && option != "*RESUME"
               : std::none_of(std::begin(kEndOptions), std::end(kEndOptions),
                              [&](const char* known) { return option == known; }))
        return ParameterError("CPD0071", {option, "DATAOPT"});
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Performance Explorer not available"});
    HostStore& store = *m_job.store;
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2110", {library});
    if (HostCatalog::ExcludedFromLibrary(store, m_job.db, library, HostBytes::TrimRight(m_job.ActingUser())))
        return EscapeOutcome("CPF2182", {library});
    const std::optional<CollectorRow> row = FindCollectorRow(m_job.db, library, collection);
    if (!row)
        return EscapeOutcome("CPF9898", {"Collection " + collection + " not found in library " + library});
    // Being ended ("0", "1"): the ending job holds the collection.
    if (row->status == "0" || row->status == "1")
        return EscapeOutcome("CPF1002", {collection});
    if (row->status == "C" || row->status == "E" || row->status == "9")
        return EscapeOutcome("CPF9898", {"Collection " + collection + " in library " + library + " is not active"});

    const QDateTime now = HostClock::Now(store);
    const std::string stamp = TraceCollectionFiles::Timestamp(now);
    const auto setColumn = [&](const char* column, const std::string& value)
    {
        return HostSql(m_job.db, ("UPDATE " + row->table + " SET " + column + " = ? WHERE PACNAM = ?").c_str())
            .Bind(1, value)
            .Bind(2, collection)
            .Run();
    };
    if (resume || option == "*STOP")
    {
        CommandOutcome outcome = resume ? ResumePex(collection) : SuspendPex(collection);
        if (outcome.ok && resume)
            setColumn("PACRSMT", stamp);
        return outcome;
    }

    // The session's events up to now, and its start.
    bool found = false;
    int64_t events = 0;
    int64_t started = 0;
    const int64_t seconds = now.toSecsSinceEpoch();
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql session(db, "SELECT events + CASE status WHEN 1 THEN rate * MAX(0, ? - started) "
                                            "ELSE 0 END, started FROM pex_sessions WHERE name = ?");
                        found = session.Bind(1, seconds).Bind(2, collection).Step();
                        if (found)
                            events = session.Int(0), started = session.Int(1);
                        return true;
                    });
    if (!found)
        return EscapeOutcome("CPFAF02", {collection});

    if (option == "*RESTART")
    {
        store.WithState(true,
                        [&](sqlite3* db)
                        {
                            return HostSql(db, "UPDATE pex_sessions SET status = 1, reason = 0, events = 0, "
                                               "started = ? WHERE name = ?")
                                .Bind(1, seconds)
                                .Bind(2, collection)
                                .Run();
                        });
        setColumn("PACRSTRT", stamp);
        return Completed("CPF9897", {"Collection " + collection + " restarted in library " + library});
    }

    std::string error;
    if (option == "*CRTDBFILES")
    {
        if (HostMembers::Find(m_job.db, library, "QAYPERUNI", collection))
            return EscapeOutcome("CPF7306", {collection, "QAYPERUNI", library});
        setColumn("PACENDSTRT", stamp);
        const TraceCollectionFiles::RunFacts facts{row->job, row->definition, row->description};
        if (!TraceCollectionFiles::Write(m_job.db, library, collection, facts, events,
                                         QDateTime::fromSecsSinceEpoch(started), now, store.SystemValue("SYSNAME"),
                                         store.Release(), error))
            return EscapeOutcome("CPF9898", {"Collection " + collection + " data not written: " + error});
        if (HostCatalog::Find(m_job.db, "QUSRSYS", "QAZKMCOLS", "").has_value())
            HostSql(m_job.db, "INSERT INTO \"QUSRSYS/QAZKMCOLS\"(COLTYPE, LIBNAME, COLNAME, COLDESC, SYSNAME, "
                              "SYSOSVRM, STARTTOD, ENDTOD) VALUES('GV', ?, ?, ?, ?, ?, ?, ?)")
                .Bind(1, library)
                .Bind(2, collection)
                .Bind(3, row->description)
                .Bind(4, store.SystemValue("SYSNAME"))
                .Bind(5, store.Release())
                .Bind(6, TraceCollectionFiles::Timestamp(QDateTime::fromSecsSinceEpoch(started)))
                .Bind(7, stamp)
                .Run();
    }
    else if (option == "*CRTSVCFILE")
    {
        setColumn("PACENDSTRT", stamp);
        const bool kept = store.WithState(true,
                                          [&](sqlite3* db)
                                          {
                                              return PexManagementCollections::Put(
                                                  db, library, collection, row->description.substr(0, 50),
                                                  kObjectHeaderBytes + events * kObjectBytesPerEvent, error);
                                          });
        if (!kept)
            return EscapeOutcome("CPF9898", {"Collection " + collection + " data not kept: " + error});
        HostObjectDirectory::NoteCreated(store, library, collection, "*MGTCOL");
    }
    // The session ends; its data stays only in what was written above.
    store.WithState(true, [&](sqlite3* db)
                    { return HostSql(db, "DELETE FROM pex_sessions WHERE name = ?").Bind(1, collection).Run(); });
    if (option == "*DELETE")
        HostSql(m_job.db, ("DELETE FROM " + row->table + " WHERE PACNAM = ?").c_str()).Bind(1, collection).Run();
    else
    {
        setColumn("EPOUTFMT", option == "*CRTDBFILES" ? "0" : "1");
        setColumn("PACENDCPLT", stamp);
        setColumn("PACSTS", "C");
    }
    // The collector's job ends with its collection; a caller's own job does not.
    std::string name, user, number;
    const std::string qualified = row->job.substr(0, 26);
    if (HostJobTable::SplitQualified(qualified, name, user, number) && name == kCollectorJobName &&
        qualified != m_job.Qualified())
    {
        // A running collector sees its session gone and ends before the controlled end's delay.
        constexpr int kCollectorEndDelaySeconds = 30;
        HostJobControl* control = store.JobControl();
        if (!control || !control->EndBatchJob(qualified, false, kCollectorEndDelaySeconds))
            HostJobTable::End(store, qualified, 0, std::string());
    }
    return Completed("CPF9897", {"Collection " + collection + (option == "*DELETE" ? " ended and deleted" : " ended") +
                                 " in library " + library});
}
