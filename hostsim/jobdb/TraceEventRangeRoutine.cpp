// The server library's trace analysis QZKMGVEVTS(library, collection, start, end, range
// size): the collection's events between two timestamps counted by type and subtype into
// <library>/QAZKMGVEVT, one set of rows per collection, replaced by each run.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <string>
#include <vector>

namespace
{
constexpr const char* kOutputTable = "QAZKMGVEVT";

struct EventCount
{
    int64_t type = 0;
    int64_t subtype = 0;
    int64_t events = 0;
};
} // namespace

bool JobDatabase::SummariseTraceEventRange(const NativeRoutine& routine, const HostSqlResult& statement,
                                           const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                           wire::ErrorReply& error)
{
    TraceRangeCall call;
    if (!ReadTraceRangeCall(routine, statement, parameters, 2, call, error))
        return false;
    const std::string& library = call.library;
    const std::string& collection = call.collection;
    const std::string& start = call.start;
    const std::string& end = call.end;
    const std::string rangeSize = jobdb::TrimmedBlanks(call.values[4]);
    auto refuse = [&](const std::string& text)
    {
        error = HostError("38501", -443, "SQL0443", text);
        return false;
    };
    if (!jobdb::IsRangeSizeText(rangeSize))
        return refuse("CPF9898 - Range size " + rangeSize + " not valid.");
    const auto index = HostMembers::Find(m_db, library, "QAYPETIDX", collection);
    if (!index)
        return refuse("CPF3C26 - Trace collection " + collection + " not found in library " + library + ".");

    std::vector<EventCount> counts;
    {
        HostSql count(m_db, ("SELECT QTITY, QTISTY, COUNT(*) FROM " + index->SqliteName() +
                             " WHERE QTITSP BETWEEN ? AND ? GROUP BY QTITY, QTISTY ORDER BY QTITY, QTISTY")
                                .c_str());
        count.Bind(1, start).Bind(2, end);
        while (count.Step())
            counts.push_back({count.Int(0), count.Int(1), count.Int(2)});
    }
    // The timestamps were checked above: they go into the statements as they are.
    std::vector<std::string> rows;
    for (const EventCount& row : counts)
        rows.push_back(std::to_string(row.type) + ", " + std::to_string(row.subtype) + ", " +
                       std::to_string(row.events) + ", '" + start + "', '" + end + "', " + rangeSize);
    if (!ReplaceCollectionRows(call, kOutputTable,
                               "COLNAME CHAR(10) NOT NULL, QTITY SMALLINT, QTISTY SMALLINT, EVENTS INTEGER, "
                               "STARTTS CHAR(26), ENDTS CHAR(26), RANGESIZE INTEGER",
                               rows, "JobDatabase::SummariseTraceEventRange", error))
        return false;
    reply.affectedRows = static_cast<int64_t>(counts.size());
    return true;
}
