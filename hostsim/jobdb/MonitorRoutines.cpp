// The server library's monitor routines: the list of every collector's monitors with the
// status of each monitor's job, the deletion of one monitor by collector, the list of the
// transfer definitions the monitors send collections by, and the table functions that
// give the job of the collection a monitor writes now.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostJobTable.h"
#include "HostLog.h"
#include "HostSql.h"
#include "HostJob.h"
#include "HostSqlTranslator.h"
#include "HostStore.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "MonitorTables.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <cctype>
#include <mutex>
#include <set>
#include <sstream>

namespace
{
const char* const kMonitorColumns =
    "MONITOR VARCHAR(10) NOT NULL, COLTYPE CHAR(2) NOT NULL, LIB VARCHAR(10) NOT NULL, DFNNAME VARCHAR(10), "
    "COLNS INTEGER, MAXSIZE INTEGER, STRGAP INTEGER, STATUS CHAR(1), STARTTIME TIMESTAMP, COLLJOB CHAR(26), "
    "ACTIVEIDX VARCHAR(10), \"DESC\" VARCHAR(50), SYSTEMCOUNT INTEGER, DTAOPT VARCHAR(10), RES2 VARCHAR(10), "
    "STROVRLAP INTEGER, RES1 VARCHAR(10)";
// The columns of one collector's monitor file QUSRSYS/QAZKM<code>M2, in the file's order.
const char* const kCollectorMonitorColumns = "MONITOR, LIB, DFNNAME, COLNS, STRGAP, STATUS, STARTTIME, COLLJOB, "
                                             "\"DESC\", ACTIVEIDX, STROVRLAP, MAXSIZE, RES1, RES2";
const char* const kScheduleCommandColumns = "ENTRY CHAR(6) NOT NULL, COMMAND VARCHAR(3000)";
const char* const kTransferDefinitionColumns =
    "DFN VARCHAR(10) NOT NULL, TEXT VARCHAR(50), RMTSYSTEM VARCHAR(255), PORT VARCHAR(7), SECCNN VARCHAR(10), "
    "TGTRLS VARCHAR(8), TGTLIB VARCHAR(10), COLOFFSET VARCHAR(4), DLTLOCAL VARCHAR(4), DTACPR VARCHAR(7), "
    "CHGTIME VARCHAR(26), LOGOUTPUT VARCHAR(10), FUNCTION VARCHAR(10), USR VARCHAR(50), APPID VARCHAR(132), "
    "CMD8 VARCHAR(900), CMD9 VARCHAR(900), CMD10 VARCHAR(900), CMD18 VARCHAR(900), CMD19 VARCHAR(900), "
    "CMD20 VARCHAR(900), METHOD INTEGER";
const char* const kSaveFileColumns =
    "SAVFNAME VARCHAR(10) NOT NULL, LIB VARCHAR(10) NOT NULL, SAVEDLIB VARCHAR(10), CMDSTR VARCHAR(1000)";

std::string Trim(const std::string& text)
{
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// The list's columns a sort may name.
const std::set<std::string>& MonitorListColumns()
{
    static const std::set<std::string> columns = {
        "MONITOR", "COLTYPE", "LIB",  "DFNNAME",     "COLNS",  "MAXSIZE", "STRGAP",       "STATUS",
        "STARTTIME", "COLLJOB", "ACTIVEIDX", "DESC", "SYSTEMCOUNT", "DTAOPT", "RES2", "STROVRLAP", "RES1",
        "V_JOB_STATUS", "V_ACTIVE_JOB_STATUS"};
    return columns;
}

struct JobState
{
    std::string status;       // *ACTIVE, *OUTQ, *JOBQ ...; "" for no such job
    std::string activeStatus; // RUN, MSGW, DLYW ... of an active job, else ""
};

JobState FindJobState(HostStore& store, const std::string& qualified)
{
    JobState state;
    std::string name;
    std::string user;
    std::string number;
    if (!HostJobTable::SplitQualified(qualified, name, user, number))
        return state;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql job(db, "SELECT j.status, coalesce(w.state, 'RUN') FROM jobs j LEFT JOIN "
                                        "job_wait_states w ON w.name = j.name AND w.user = j.user AND "
                                        "w.number = j.number WHERE j.name = ? AND j.user = ? AND j.number = ?");
                        if (job.Bind(1, name).Bind(2, user).Bind(3, number).Step())
                        {
                            state.status = job.Text(0);
                            if (state.status == "*ACTIVE")
                                state.activeStatus = job.Text(1);
                            // A held monitor's job waits held: the list reports it as held.
                            if (state.activeStatus == "HLD")
                                state.status = "*HELD";
                        }
                        return true;
                    });
    return state;
}
// QZKMVKTF, QZKMQXTF2 and QZKMGVTF2 (library, member): the collector's collection the
// monitor of that library writes as that member, with its job's status; no row for a
// member no monitor writes now.
bool ActiveCollectionJob(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable,
                         const std::string& collector, std::string& failure)
{
    sqlite3* db = job.db;
    std::string library;
    std::string member;
    if (call.arguments.size() != 2 || !TableFunctionArgumentValue(db, call.arguments[0], library) ||
        !TableFunctionArgumentValue(db, call.arguments[1], member))
    {
        failure = "SQL0440: The function takes a library and a member.";
        return false;
    }
    library = AsciiUpper(Trim(library));
    member = AsciiUpper(Trim(member));
    if (!HostSqlExec(db,
                     ("DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable +
                      "(JOBSTATUS VARCHAR(10))")
                         .c_str(),
                     failure))
        return false;
    const std::string table = "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QUSRSYS", "QAZKMMON"));
    std::string monitorJob;
    {
        HostSql found(db, ("SELECT COLLJOB FROM " + table +
                           " WHERE COLTYPE = ? AND LIB = ? AND trim(MONITOR) || trim(ACTIVEIDX) = ? AND STATUS <> 'C'")
                              .c_str());
        if (!found.Bind(1, collector).Bind(2, library).Bind(3, member).Step())
            return true;
        monitorJob = found.Text(0);
    }
    const JobState state = FindJobState(*job.store, monitorJob);
    if (state.status.empty())
        return true;
    HostSql insert(db, ("INSERT INTO " + tempTable + " VALUES(?)").c_str());
    if (!insert.Bind(1, state.status).Run())
    {
        failure = sqlite3_errmsg(db);
        return false;
    }
    return true;
}
} // namespace

namespace MonitorTables
{
void RegisterActiveCollectionFunctions()
{
    static std::once_flag registered;
    std::call_once(registered,
                   []
                   {
                       for (const auto& [name, collector] :
                            {std::pair<const char*, const char*>{"QZKMGUI/QZKMVKTF", "VK"},
                             {"QZKMGUI/QZKMQXTF2", "QX"},
                             {"QZKMGUI/QZKMGVTF2", "GV"}})
                       {
                           const std::string code = collector;
                           HostTableFunctions()[name] = [code](HostJob& job, const HostTableFunctionCall& call,
                                                               const std::string& tempTable, std::string& failure)
                           { return ActiveCollectionJob(job, call, tempTable, code, failure); };
                       }
                   });
}

bool Create(sqlite3* db, std::string& error)
{
    for (const auto& [library, table, columns] :
         {std::tuple<const char*, const char*, const char*>{"QUSRSYS", "QAZKMMON", kMonitorColumns},
          {"QGPL", "QAZKMJBSCD", kScheduleCommandColumns}, {"QUSRSYS", "QAZKMSF1", kSaveFileColumns},
          {"QUSRSYS", "QAZKMXDFN", kTransferDefinitionColumns}})
    {
        const std::string name = HostCatalog::TableNameFor(library, table);
        const std::string sql =
            "CREATE TABLE IF NOT EXISTS main." + HostCatalog::QuoteIdentifier(name) + "(" + columns + ")";
        if (!HostSqlExec(db, sql.c_str(), error) ||
            !HostCatalog::AddObject(
                db, {library, table, "", "TABLE", "main." + HostCatalog::QuoteIdentifier(name), name}, error))
            return false;
    }
    return CreateCollectorFiles(db, error);
}

bool CreateCollectorFiles(sqlite3* db, std::string& error)
{
    // Trigger bodies name their tables unqualified, in the trigger's own schema.
    const std::string store = HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QUSRSYS", "QAZKMMON"));
    for (const char* code : {"VK", "QX", "GV"})
    {
        const std::string file = std::string("QAZKM") + code + "M2";
        if (HostCatalog::Find(db, "QUSRSYS", file, ""))
            continue;
        const std::string name = HostCatalog::TableNameFor("QUSRSYS", file);
        const std::string bare = HostCatalog::QuoteIdentifier(name);
        const std::string view = "main." + bare;
        const std::string quotedCode = std::string("'") + code + "'";
        // What is written to the file is written to the monitor store, under the file's collector.
        const std::string sql =
            "CREATE VIEW " + view + " AS SELECT " + kCollectorMonitorColumns + " FROM main." + store + " WHERE COLTYPE = " +
            quotedCode + ";" + "CREATE TRIGGER main." + HostCatalog::QuoteIdentifier(name + "#I") + " INSTEAD OF INSERT ON " +
            bare + " BEGIN INSERT INTO " + store + "(" + kCollectorMonitorColumns +
            ", COLTYPE, SYSTEMCOUNT) VALUES(NEW.MONITOR, NEW.LIB, NEW.DFNNAME, NEW.COLNS, NEW.STRGAP, NEW.STATUS, "
            "NEW.STARTTIME, NEW.COLLJOB, NEW.\"DESC\", NEW.ACTIVEIDX, NEW.STROVRLAP, NEW.MAXSIZE, NEW.RES1, NEW.RES2, " +
            quotedCode + ", 1); END;" + "CREATE TRIGGER main." + HostCatalog::QuoteIdentifier(name + "#U") +
            " INSTEAD OF UPDATE ON " + bare + " BEGIN UPDATE " + store +
            " SET MONITOR = NEW.MONITOR, LIB = NEW.LIB, DFNNAME = NEW.DFNNAME, COLNS = NEW.COLNS, STRGAP = NEW.STRGAP, "
            "STATUS = NEW.STATUS, STARTTIME = NEW.STARTTIME, COLLJOB = NEW.COLLJOB, \"DESC\" = NEW.\"DESC\", "
            "ACTIVEIDX = NEW.ACTIVEIDX, STROVRLAP = NEW.STROVRLAP, MAXSIZE = NEW.MAXSIZE, RES1 = NEW.RES1, "
            "RES2 = NEW.RES2 WHERE COLTYPE = " + quotedCode + " AND MONITOR = OLD.MONITOR AND LIB = OLD.LIB; END;" +
            "CREATE TRIGGER main." + HostCatalog::QuoteIdentifier(name + "#D") + " INSTEAD OF DELETE ON " + bare +
            " BEGIN DELETE FROM " + store + " WHERE COLTYPE = " + quotedCode +
            " AND MONITOR = OLD.MONITOR AND LIB = OLD.LIB; END;";
        if (!HostSqlExec(db, sql.c_str(), error) ||
            !HostCatalog::AddObject(db, {"QUSRSYS", file, "", "VIEW", view, name}, error))
            return false;
    }
    return true;
}

bool EndMonitor(sqlite3* db, HostStore& store, const std::string& collector, const std::string& name, bool immediate,
                std::string& message)
{
    const std::string table = "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QUSRSYS", "QAZKMMON"));
    std::string job;
    std::string status;
    {
        HostSql found(db, ("SELECT COLLJOB, STATUS FROM " + table + " WHERE COLTYPE = ? AND MONITOR = ?").c_str());
        if (!found.Bind(1, collector).Bind(2, name).Step())
        {
            message = "CPF9898 - Monitor " + name + " of type " + collector + " not found.";
            return false;
        }
        job = found.Text(0);
        status = found.Text(1);
    }
    const bool jobActive = FindJobState(store, job).status == "*ACTIVE";
    if (status == "C" && !jobActive)
    {
        message = "CPF9898 - Monitor " + name + " of type " + collector + " is not active.";
        return false;
    }
    if (!HostSql(db, ("UPDATE " + table + " SET STATUS = 'C' WHERE COLTYPE = ? AND MONITOR = ?").c_str())
             .Bind(1, collector)
             .Bind(2, name)
             .Run())
    {
        message = "CPF9898 - Monitor " + name + " not ended.";
        return false;
    }
    if (immediate && jobActive)
        HostJobTable::End(store, job, 0, "Monitor " + name + " ended.");
    return true;
}
} // namespace MonitorTables

bool JobDatabase::ListMonitors(const NativeRoutine& routine, const HostSqlResult& statement,
                               const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                               wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    std::string order;
    // A blank sort keeps the monitors in the order they were made.
    if (!jobdb::SortClause(values[0], MonitorListColumns(), order))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - Sort " + values[0] + " not valid.");
        return false;
    }
    // The list is made afresh in the job's own temporary table, the job states read now.
    std::string failure;
    const std::string columns = std::string(kMonitorColumns) + ", V_JOB_STATUS VARCHAR(10), "
                                                               "V_ACTIVE_JOB_STATUS VARCHAR(4)";
    if (!HostSqlExec(m_db, ("DROP TABLE IF EXISTS temp.hostsim_monitor_list; CREATE TABLE temp.hostsim_monitor_list(" +
                            columns + ")")
                               .c_str(),
                     failure))
    {
        HOSTSIM_LOG(Error, "monitor list not made: " + failure, "JobDatabase::ListMonitors");
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    const std::string source = "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QUSRSYS", "QAZKMMON"));
    const std::string copy = "INSERT INTO temp.hostsim_monitor_list SELECT *, NULL, NULL FROM " + source;
    if (!HostSqlExec(m_db, copy.c_str(), failure))
    {
        error = HostError("42704", -204, "SQL0204", "QAZKMMON in QUSRSYS type *FILE not found.");
        return false;
    }
    std::vector<std::pair<int64_t, std::string>> jobs;
    {
        HostSql rows(m_db, "SELECT rowid, COLLJOB FROM temp.hostsim_monitor_list");
        while (rows.Step())
            jobs.emplace_back(rows.Int(0), rows.Text(1));
    }
    for (const auto& [row, job] : jobs)
    {
        const JobState state = FindJobState(m_store, job);
        HostSql(m_db, "UPDATE temp.hostsim_monitor_list SET V_JOB_STATUS = ?, V_ACTIVE_JOB_STATUS = ? WHERE rowid = ?")
            .Bind(1, state.status)
            .Bind(2, state.activeStatus)
            .Bind(3, row)
            .Run();
    }
    return RunSqlite("SELECT * FROM temp.hostsim_monitor_list" + order, {}, cursor, reply, error);
}

bool JobDatabase::EndMonitor(const NativeRoutine& routine, const HostSqlResult& statement,
                             const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                             wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string option = AsciiUpper(Trim(values[1]));
    if (option != "*IMMED" && option != "*DELAYED")
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - Option " + option + " not valid.");
        return false;
    }
    std::string message;
    if (!MonitorTables::EndMonitor(m_db, m_store, routine.collector, AsciiUpper(Trim(values[0])), option == "*IMMED",
                                   message))
    {
        error = HostError("38501", -443, "SQL0443", message);
        return false;
    }
    reply.affectedRows = 0;
    return true;
}

bool JobDatabase::DeleteMonitor(const NativeRoutine& routine, const HostSqlResult& statement,
                                const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string name = AsciiUpper(Trim(values[0]));
    const std::string table = "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QUSRSYS", "QAZKMMON"));
    std::string job;
    {
        HostSql found(m_db, ("SELECT COLLJOB FROM " + table + " WHERE COLTYPE = ? AND MONITOR = ?").c_str());
        if (!found.Bind(1, routine.collector).Bind(2, name).Step())
        {
            error = HostError("38501", -443, "SQL0443",
                              "CPF9898 - Monitor " + name + " of type " + routine.collector + " not found.");
            return false;
        }
        job = found.Text(0);
    }
    // The monitor's job ends with it.
    if (FindJobState(m_store, job).status == "*ACTIVE")
        HostJobTable::End(m_store, job, 0, "Monitor " + name + " deleted.");
    if (!HostSql(m_db, ("DELETE FROM " + table + " WHERE COLTYPE = ? AND MONITOR = ?").c_str())
             .Bind(1, routine.collector)
             .Bind(2, name)
             .Run())
    {
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    reply.affectedRows = 0;
    return true;
}

bool JobDatabase::ListTransferDefinitions(const NativeRoutine& routine, const HostSqlResult& statement,
                                          const wire::ParameterSet& parameters, JobCursor& cursor,
                                          wire::ResultReply& reply, wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    static const std::set<std::string> columns = {
        "DFN",      "TEXT",   "RMTSYSTEM", "PORT",      "SECCNN",   "TGTRLS", "TGTLIB", "COLOFFSET",
        "DLTLOCAL", "DTACPR", "CHGTIME",   "LOGOUTPUT", "FUNCTION", "USR",    "APPID",  "METHOD"};
    std::string order;
    if (!jobdb::SortClause(values[0], columns, order))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - Sort " + values[0] + " not valid.");
        return false;
    }
    const std::string table = "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QUSRSYS", "QAZKMXDFN"));
    return RunSqlite("SELECT * FROM " + table + (order.empty() ? std::string(" ORDER BY \"DFN\"") : order), {}, cursor,
                     reply, error);
}
