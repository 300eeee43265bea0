// The server library's list of one library's trace collections: one row per member of the
// run information file, its columns under the names the workbench reads, the flags of
// the collections cache (else computed from the files present).
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "TraceCollectionFlags.h"

#include <cstdlib>
#include <iterator>
#include <set>

using jobdb::IsRoutineObjectName;
using jobdb::TrimmedBlanks;

namespace
{
// Output column, and the run information expression it comes from.
const std::pair<const char*, const char*> kTraceListColumns[] = {
    {"MBRNAME", "QRNAME"},       {"QCFTYP", "QCFTYP"},        {"QCFORG", "QCFORG"},       {"COLLDESC", "QRNDSC"},
    {"STARTTOD", "QRSTART"},     {"ENDTOD", "QREND"},         {"QRNTRZ", "QRNTRZ"},       {"CALLJOB", "QRNJOB"},
    {"DFN", "QRNDFN"},           {"FILTER", "QRNFTRN"},       {"EVENTS", "QRNEVT"},       {"EVENTSMISSED", "QRNEVM"},
    {"QRNFTR2", "QRNFTR2"},      {"SYSTNAME", "QRNSYS"},      {"QRNPGS", "QRNPGS"},       {"OSVRM", "QRNOSV"},
    {"DBVRM", "QRNVRM"},         {"QRNTYP", "QRNTYP"},        {"QRNMDL", "QRNMDL"},       {"QRNSER", "QRNSER"},
    {"JOBS", "QRNJOBS"},         {"TASKS", "QRNTSK"},         {"THREADS", "QRNTHD"},      {"QRNDAR", "QRNDAR"},
    {"QRNTTS", "QRNTTS"},        {"QRNTSS", "QRNTSS"},        {"WRAPCOUNT", "QRNWRP"},    {"PMCO", "QRNPMCO"},
    {"QCFRND", "QCFRND"},        {"QCFLAJ", "QCFLAJ"},        {"QCFADD", "QCFADD"},       {"QCFPRF", "QCFPRF"},
    {"COLLSIZE", "NULL"},        {"QRNDSZ", "QRNDSZ"},        {"QRNPMULVL", "QRNPMULVL"}};
} // namespace

bool JobDatabase::ListTraceCollections(const NativeRoutine& routine, const HostSqlResult& statement,
                                       const wire::ParameterSet& parameters, JobCursor& cursor,
                                       wire::ResultReply& reply, wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(TrimmedBlanks(values[0]));
    const long limit = std::strtol(TrimmedBlanks(values[1]).c_str(), nullptr, 10);
    if (!FindRoutineLibrary(m_db, library, error))
        return false;
    std::set<std::string> known;
    for (const auto& column : kTraceListColumns)
        known.insert(column.first);
    known.insert("FLAGS");
    std::string order;
    if (!jobdb::SortClause(values[3], known, order))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - Sort " + values[3] + " not valid.");
        return false;
    }
    std::string failure;
    std::string columns;
    for (const auto& column : kTraceListColumns)
        columns += std::string(columns.empty() ? "" : ", ") + column.first + " VARCHAR(100)";
    if (!HostSqlExec(m_db,
                     ("DROP TABLE IF EXISTS temp.hostsim_gv_list; CREATE TABLE temp.hostsim_gv_list(" + columns +
                      ", FLAGS VARCHAR(200))")
                         .c_str(),
                     failure))
    {
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    const bool cacheExists = HostCatalog::Find(m_db, "QUSRSYS", "QAZKMCOLS", "").has_value();
    const std::string cache = "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QUSRSYS", "QAZKMCOLS"));
    std::string select;
    for (const auto& column : kTraceListColumns)
        select += std::string(select.empty() ? "" : ", ") + column.second;
    for (const HostMember& member : HostMembers::List(m_db, library, "QAYPERUNI"))
    {
        std::string flags;
        if (cacheExists)
        {
            HostSql row(m_db, ("SELECT coalesce(FLAGS, '') FROM " + cache +
                               " WHERE COLTYPE = 'GV' AND LIBNAME = ? AND COLNAME = ?")
                                  .c_str());
            if (row.Bind(1, library).Bind(2, member.name).Step())
                flags = TrimmedBlanks(row.Text(0));
        }
        if (flags.empty())
            flags = TraceCollectionFlags::Compute(m_db, library, member.name);
        std::string marks;
        for (size_t i = 0; i < std::size(kTraceListColumns); ++i)
            marks += "?, ";
        HostSql run(m_db, ("SELECT " + select + " FROM " + member.SqliteName() + " LIMIT 1").c_str());
        if (!run.Step())
            continue;
        HostSql insert(m_db, ("INSERT INTO temp.hostsim_gv_list VALUES(" + marks + "?)").c_str());
        for (size_t i = 0; i < std::size(kTraceListColumns); ++i)
            insert.Bind(static_cast<int>(i) + 1, i == 0 ? member.name : TrimmedBlanks(run.Text(static_cast<int>(i))));
        insert.Bind(static_cast<int>(std::size(kTraceListColumns)) + 1, flags);
        if (!insert.Run())
        {
            error = HostError("58004", -901, "SQL0901", "SQL system error.");
            return false;
        }
    }
    std::string sql = "SELECT * FROM temp.hostsim_gv_list" + order;
    if (limit > 0)
        sql += " LIMIT " + std::to_string(limit);
    return RunSqlite(sql, {}, cursor, reply, error);
}
