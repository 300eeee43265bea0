// The server library's end of a trace collection its collector runs: QZKMGV/ENDGVCOL
// suspends the PEX session (*STOP), starts it again (*RESTART), ends it into the trace
// database files (*CRTDBFILES) or a management collection object (*CRTSVCFILE), or ends
// it without its data (*DELETE); QZKMGV/RSMGVCOL resumes a suspended one. The session
// table QAZKMGVCI of the library follows, and an ended collection's job ends with it.
#include "CommandInterpreter.h"

#include "DemoData.h"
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

#include <QtCore/QDateTime>

#include <sqlite3.h>

#include <algorithm>

namespace
{
constexpr char kCollectorJobName[] = "QZKMGVCOL";
// The event index keeps at most this many records; the run information counts them all.
constexpr int64_t kIndexedEventLimit = 200000;
// A management collection object: a header page and the events' records.
constexpr int64_t kObjectHeaderBytes = 4096;
constexpr int64_t kObjectBytesPerEvent = 64;

std::string CollectorTimestamp(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.zzz000")).toStdString();
}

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

// The trace type of a stored definition: its ADDPEXDFN text names it; a trace by default.
std::string DefinitionType(sqlite3* db, const std::string& definition)
{
    const auto member = HostMembers::Find(db, "QUSRSYS", "QAPEXDFN", HostBytes::TrimRight(definition));
    if (!member)
        return "*TRACE";
    std::string text;
    HostSql records(db, ("SELECT SRCDTA FROM " + member->SqliteName()).c_str());
    while (records.Step())
        text += HostBytes::FromEbcdic(records.Text(0));
    for (const char* type : {"*STATS", "*PROFILE"})
        if (text.find(std::string("TYPE(") + type) != std::string::npos)
            return type;
    return "*TRACE";
}

// The session's data as the trace writes it into the library: its run information and
// its event index.
bool WriteCollectionData(sqlite3* db, const std::string& library, const std::string& collection,
                         const CollectorRow& row, int64_t events, const QDateTime& start, const QDateTime& end,
                         const std::string& systemName, const std::string& release, std::string& error)
{
    std::string run;
    std::string index;
    if (!DemoData::AddCollectionMember(db, library, "QAYPERUNI", collection, row.description, run, error) ||
        !DemoData::AddCollectionMember(db, library, "QAYPETIDX", collection, row.description, index, error))
        return false;
    const std::string job = HostBytes::TrimRight(row.job);
    if (!HostSql(db, ("INSERT INTO " + run +
                      "(QRNAME, QRSTART, QREND, QRNVRM, QRNDESC, QRNJOB, QRNDFN, QRNFTRN, QRNEVT, QRNEVM, QRNFTR2, "
                      "QRNSYS, QRNOSV, QRNDSZ, QRNWRP, QRNTTS, QCFTYP, QCFORG, QCFPRF) VALUES(?, ?, ?, ?, ?, ?, ?, "
                      "'*NONE', ?, 0, 0, ?, ?, ?, 0, 0, ?, '*NONE', '*NONE')")
                         .c_str())
             .Bind(1, collection)
             .Bind(2, CollectorTimestamp(start))
             .Bind(3, CollectorTimestamp(end))
             .Bind(4, release)
             .Bind(5, row.description)
             .Bind(6, job)
             .Bind(7, HostBytes::TrimRight(row.definition))
             .Bind(8, events)
             .Bind(9, systemName)
             .Bind(10, release)
             .Bind(11, events * kObjectBytesPerEvent)
             .Bind(12, DefinitionType(db, row.definition))
             .Run())
    {
        error = sqlite3_errmsg(db);
        return false;
    }
    // The events evenly over the session's time, types 1, 2, 3 and 6 in turn.
    const int64_t indexed = std::min(events, kIndexedEventLimit);
    const int64_t spanMs = std::max<int64_t>(1, start.msecsTo(end));
    if (indexed > 0 &&
        !HostSql(db, ("INSERT INTO " + index +
                      "(QRECN, QTITSP, QTITY, QTISTY, QTIFTC, QTIPRN, QTITIMN) "
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                      "SELECT i, strftime('%Y-%m-%d-%H.%M.%S', (?2 + i * ?3 / ?1) / 1000, 'unixepoch', 'localtime') "
                      "|| '.' || printf('%06d', ((?2 + i * ?3 / ?1) % 1000) * 1000), "
                      "CASE i % 4 WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 3 ELSE 6 END, 1 + (i / 4) % 3, "
                      "zeroblob(8), i % 8, i * ?3 * 1000000 / ?1 FROM n")
                         .c_str())
             .Bind(1, indexed)
             .Bind(2, start.toMSecsSinceEpoch())
             .Bind(3, spanMs)
             .Run())
    {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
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
    const std::string stamp = CollectorTimestamp(now);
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
        if (!WriteCollectionData(m_job.db, library, collection, *row, events, QDateTime::fromSecsSinceEpoch(started),
                                 now, store.SystemValue("SYSNAME"), store.Release(), error))
            return EscapeOutcome("CPF9898", {"Collection " + collection + " data not written: " + error});
        if (HostCatalog::Find(m_job.db, "QUSRSYS", "QAZKMCOLS", "").has_value())
            HostSql(m_job.db, "INSERT INTO \"QUSRSYS/QAZKMCOLS\"(COLTYPE, LIBNAME, COLNAME, COLDESC, SYSNAME, "
                              "SYSOSVRM, STARTTOD, ENDTOD) VALUES('GV', ?, ?, ?, ?, ?, ?, ?)")
                .Bind(1, library)
                .Bind(2, collection)
                .Bind(3, row->description)
                .Bind(4, store.SystemValue("SYSNAME"))
                .Bind(5, store.Release())
                .Bind(6, CollectorTimestamp(QDateTime::fromSecsSinceEpoch(started)))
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
