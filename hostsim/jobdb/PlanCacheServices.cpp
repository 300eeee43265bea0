// The QSYS2 plan-cache services of a database server job: the size threshold, clearing the
// cache, dumping it into a snapshot table of the database monitor format, recorded in
// the monitor catalogue with its system and times still empty, and its analysis: one
// HEADING, VALUE and VALUE_UNITS row per fact of the cache in a table of the caller's.
#include "AsciiText.h"
#include "CollectionLayouts.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "HostStore.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "PlanCacheState.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace
{
constexpr const char* kPlanCache = "main.hostsim_plan_cache";

std::string PlanTimestamp(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
}

std::string PlanTrimmed(const std::string& text)
{
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}
// The analysis rows of the plan cache as it stands: its threshold, statements, runs, time,
// jobs and the period of its runs.
bool WriteAnalysis(sqlite3* db, const std::string& reference)
{
    if (sqlite3_exec(db, ("CREATE TABLE " + reference + "(HEADING VARCHAR(100), VALUE VARCHAR(100), " +
                          "VALUE_UNITS VARCHAR(30))").c_str(),
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    HostSql size(db, "SELECT megabytes FROM main.hostsim_plan_cache_size");
    const std::string threshold = size.Step() && size.Int(0) > 0 ? std::to_string(size.Int(0)) : "*AUTO";
    HostSql facts(db, (std::string("SELECT COUNT(*), COALESCE(SUM(runs), 0), COALESCE(SUM(total_ms), 0), ") +
                       "COUNT(DISTINCT number), MIN(first_run), MAX(last_run) FROM " + kPlanCache)
                          .c_str());
    if (!facts.Step())
        return false;
    const auto time = [&](int column)
    { return facts.Text(column).empty() ? std::string() : PlanTimestamp(facts.Int(column)); };
    const std::vector<std::array<std::string, 3>> rows = {
        {"Plan cache size threshold", threshold, threshold == "*AUTO" ? "" : "MB"},
        {"Number of plans", std::to_string(facts.Int(0)), "statements"},
        {"Number of runs", std::to_string(facts.Int(1)), "runs"},
        {"Total run time", std::to_string(facts.Int(2)), "milliseconds"},
        {"Number of jobs", std::to_string(facts.Int(3)), "jobs"},
        {"First run", time(4), ""},
        {"Last run", time(5), ""}};
    // A statement per row: a statement once run takes no new values.
    const std::string insert = "INSERT INTO " + reference + " VALUES(?, ?, ?)";
    for (const auto& row : rows)
        if (!HostSql(db, insert.c_str()).Bind(1, row[0]).Bind(2, row[1]).Bind(3, row[2]).Run())
            return false;
    return true;
}
} // namespace

namespace PlanCacheState
{
bool Ensure(sqlite3* db)
{
    return sqlite3_exec(db,
                        "CREATE TABLE IF NOT EXISTS main.hostsim_plan_cache(statement TEXT NOT NULL, hash TEXT, "
                        "job TEXT, user TEXT, number TEXT, current_user TEXT, first_run INTEGER, last_run INTEGER, "
                        "runs INTEGER, total_ms INTEGER); "
                        "CREATE TABLE IF NOT EXISTS main.hostsim_plan_cache_size(megabytes INTEGER NOT NULL)",
                        nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Add(sqlite3* db, const Entry& entry)
{
    if (!Ensure(db))
        return false;
    HostSql insert(db, "INSERT INTO main.hostsim_plan_cache VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    return insert.Bind(1, entry.text)
        .Bind(2, entry.hash)
        .Bind(3, entry.job)
        .Bind(4, entry.user)
        .Bind(5, entry.number)
        .Bind(6, entry.currentUser)
        .Bind(7, entry.firstRun)
        .Bind(8, entry.lastRun)
        .Bind(9, entry.runs)
        .Bind(10, entry.totalMs)
        .Run();
}
} // namespace PlanCacheState

bool JobDatabase::RunPlanCacheService(const HostSqlResult& statement, const wire::ParameterSet& parameters,
                                      wire::ResultReply& reply, wire::ErrorReply& error, bool& handled)
{
    const std::string library = AsciiUpper(jobdb::Std(statement.call.library));
    const std::string procedure = AsciiUpper(jobdb::Std(statement.call.procedure));
    handled = (library.empty() || library == "QSYS2") &&
              (procedure == "CHANGE_PLAN_CACHE_SIZE" || procedure == "CLEAR_PLAN_CACHE" ||
               procedure == "DUMP_PLAN_CACHE" || procedure == "ANALYZE_PLAN_CACHE");
    if (!handled)
        return false;
    // The analysis reads its options, library and table; the filters after them match all.
    const bool analysis = procedure == "ANALYZE_PLAN_CACHE";
    const size_t wanted = procedure == "CLEAR_PLAN_CACHE" ? 0 : procedure == "DUMP_PLAN_CACHE" ? 2 : analysis ? 3 : 1;
    std::vector<std::string> values(wanted);
    bool given = analysis ? statement.call.arguments.size() >= wanted : statement.call.arguments.size() == wanted;
    for (size_t i = 0; given && i < wanted; ++i)
        given = ArgumentValue(statement, i, parameters, values[i]);
    if (!given)
    {
        error = HostError("42884", -440, "SQL0440",
                          "Routine " + procedure + " in QSYS2 not found with specified parameters.");
        return false;
    }
    if (!PlanCacheState::Ensure(m_db))
    {
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    reply.affectedRows = 0;
    if (procedure == "CHANGE_PLAN_CACHE_SIZE")
    {
        char* end = nullptr;
        const std::string text = PlanTrimmed(values[0]);
        const long size = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || size < 0)
        {
            error = HostError("38501", -443, "SQL0443", "CPF9898 - Plan cache size " + text + " not valid.");
            return false;
        }
        HostSql(m_db, "DELETE FROM main.hostsim_plan_cache_size").Run();
        return HostSql(m_db, "INSERT INTO main.hostsim_plan_cache_size VALUES(?)").Bind(1, int64_t{size}).Run();
    }
    // The cache holds the server jobs' runs so far: clearing forgets them too, the analysis
    // and the dump read them once their names are found good.
    if (procedure == "CLEAR_PLAN_CACHE")
    {
        PlanCacheState::DropNotedRuns(m_db);
        return HostSql(m_db, (std::string("DELETE FROM ") + kPlanCache).c_str()).Run();
    }
    if (analysis)
    {
        const std::string library = AsciiUpper(PlanTrimmed(values[1]));
        const std::string table = AsciiUpper(PlanTrimmed(values[2]));
        if (PlanTrimmed(values[0]).empty() || !jobdb::IsRoutineObjectName(library) ||
            !jobdb::IsRoutineObjectName(table))
        {
            error = HostError("38501", -443, "SQL0443", "CPF9898 - The library or table name is not valid.");
            return false;
        }
        std::string reference;
        if (library == "QTEMP")
            reference = "qtemp." + HostCatalog::QuoteIdentifier(table);
        else if (!HostCatalog::LibraryExists(m_db, library))
        {
            error = HostError("42704", -204, "SQL0204", library + " in *LIBL type *LIB not found.");
            return false;
        }
        else
            reference = "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor(library, table));
        const bool exists = library == "QTEMP"
                                ? HostSql(m_db, "SELECT 1 FROM qtemp.sqlite_master WHERE name = ?").Bind(1, table).Step()
                                : HostCatalog::Find(m_db, library, table, "").has_value();
        if (exists)
        {
            error = HostError("42710", -601, "SQL0601", table + " in " + library + " type *FILE already exists.");
            return false;
        }
        std::string failure;
        if (!PlanCacheState::TakeNotedRuns(m_db) || !WriteAnalysis(m_db, reference) ||
            (library != "QTEMP" &&
             !HostCatalog::AddObject(m_db, {library, table, "", "TABLE", reference,
                                            HostCatalog::TableNameFor(library, table)},
                                     failure)))
        {
            HOSTSIM_LOG(Error, "plan cache analysis not written: " + failure, "JobDatabase::RunPlanCacheService");
            error = HostError("58004", -901, "SQL0901", "SQL system error.");
            return false;
        }
        return true;
    }

    const std::string target = AsciiUpper(PlanTrimmed(values[0]));
    const std::string table = AsciiUpper(PlanTrimmed(values[1]));
    if (!jobdb::IsRoutineObjectName(target) || !jobdb::IsRoutineObjectName(table))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - The library or table name is not valid.");
        return false;
    }
    // QTEMP holds the job's own dump, which ends with the job.
    const bool temporary = target == "QTEMP";
    if (!temporary && !HostCatalog::LibraryExists(m_db, target))
    {
        error = HostError("42704", -204, "SQL0204", target + " in *LIBL type *LIB not found.");
        return false;
    }
    if (!PlanCacheState::TakeNotedRuns(m_db))
    {
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    // A table of that name is replaced.
    if (temporary)
        sqlite3_exec(m_db, ("DROP TABLE IF EXISTS qtemp." + HostCatalog::QuoteIdentifier(table)).c_str(), nullptr,
                     nullptr, nullptr);
    else if (const auto existing = HostCatalog::Find(m_db, target, table, ""))
    {
        sqlite3_exec(m_db, ("DROP TABLE IF EXISTS " + existing->sqliteName).c_str(), nullptr, nullptr, nullptr);
        HostCatalog::RemoveObject(m_db, target, table);
    }
    const CollectionFileLayout* layout = CollectionLayouts::Find("DBMONFMT");
    const std::string tableName = HostCatalog::TableNameFor(target, table);
    const std::string reference = temporary ? "qtemp." + HostCatalog::QuoteIdentifier(table)
                                            : "main." + HostCatalog::QuoteIdentifier(tableName);
    std::string failure;
    if (!layout ||
        sqlite3_exec(m_db, ("CREATE TABLE " + reference + "(" + CollectionLayouts::ColumnDefinitions(*layout) + ")").c_str(),
                     nullptr, nullptr, nullptr) != SQLITE_OK ||
        (!temporary && !HostCatalog::AddObject(m_db, {target, table, "", "TABLE", reference, tableName}, failure)))
    {
        HOSTSIM_LOG(Error, "plan cache dump table not made: " + failure, "JobDatabase::RunPlanCacheService");
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    if (!temporary)
        HostCatalog::SetText(m_db, target, table, "", "PLAN CACHE");
    const std::string system = AsciiUpper(m_store.SystemName());
    HostSql entries(m_db, "SELECT statement, hash, job, user, number, current_user, last_run, runs, total_ms "
                          "FROM main.hostsim_plan_cache ORDER BY last_run, rowid");
    const std::string insert = "INSERT INTO " + reference +
                               "(QQRID, QQTIME, QQSYS, QQRDBN, QQJOB, QQUSER, QQJNUM, QQUCNT, QQ1000L, QQC21, QVC102, "
                               "QQI4, QQC83, QQC301) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    while (entries.Step())
    {
        const int64_t runs = entries.Int(7);
        const std::string hash = entries.Text(1);
        for (const int kind : {1000, 3014})
        {
            // A statement per row: a statement once run takes no new values.
            HostSql row(m_db, insert.c_str());
            row.Bind(1, int64_t{kind}).Bind(2, PlanTimestamp(entries.Int(6))).Bind(3, system).Bind(4, system);
            row.Bind(5, entries.Text(2)).Bind(6, entries.Text(3)).Bind(7, entries.Text(4)).Bind(8, runs);
            row.Bind(9, kind == 1000 ? entries.Text(0) : std::string());
            row.Bind(10, kind == 1000 ? entries.Text(0).substr(0, 2) : std::string());
            row.Bind(11, entries.Text(5)).Bind(12, runs > 0 ? entries.Int(8) / runs : int64_t{0});
            row.Bind(13, kind == 3014 ? hash : std::string()).Bind(14, kind == 3014 ? hash : std::string());
            if (!row.Run())
            {
                error = HostError("58004", -901, "SQL0901", "SQL system error.");
                return false;
            }
        }
    }
    // The monitor catalogue's record, its system and times left for the caller's fix-up.
    HostSql record(m_db, "INSERT INTO \"QUSRSYS/QAUGDBPMD2\"(NAME_00001, SAVED00001, SAVE_00001, FREE_00001, "
                         "CREAT00001) VALUES(?, ?, ?, 'PLAN', ?)");
    if (HostCatalog::Find(m_db, "QUSRSYS", "QAUGDBPMD2", ""))
        record.Bind(1, table)
            .Bind(2, table)
            .Bind(3, target)
            .Bind(4, m_jobName.size() >= 20 ? PlanTrimmed(m_jobName.substr(10, 10)) : std::string())
            .Run();
    return true;
}
