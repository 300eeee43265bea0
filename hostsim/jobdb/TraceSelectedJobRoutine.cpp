// The server library's trace analysis QZKMGVSH2(library, collection, task count, job key):
// the events one chosen job's thread or task recorded, counted by type and subtype into
// <library>/QAZKMGVSHJ; a run replaces the rows of its collection and task count.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <string>
#include <vector>

namespace
{
constexpr const char* kSelectedJobTable = "QAZKMGVSHJ";
constexpr size_t kJobKeyLength = 58;

struct TaskEventCount
{
    int64_t type = 0;
    int64_t subtype = 0;
    int64_t events = 0;
};

bool IsTaskCount(const std::string& text)
{
    return text.size() == 16 && text.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

// A job key holds host names, digits and blanks only: it goes into the rows as it is.
bool IsJobKey(const std::string& text)
{
    return !text.empty() && text.size() <= kJobKeyLength &&
           text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789$#@_. ") == std::string::npos;
}
} // namespace

bool JobDatabase::SummariseTraceSelectedJob(const NativeRoutine& routine, const HostSqlResult& statement,
                                            const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                            wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(jobdb::TrimmedBlanks(values[0]));
    const std::string collection = AsciiUpper(jobdb::TrimmedBlanks(values[1]));
    const std::string taskCount = AsciiUpper(jobdb::TrimmedBlanks(values[2]));
    const std::string jobKey = AsciiUpper(values[3]);
    auto refuse = [&](const std::string& text)
    {
        error = HostError("38501", -443, "SQL0443", text);
        return false;
    };
    if (std::string refusal = jobdb::SplitNameRefusal(m_db, {library}, {collection}); !refusal.empty())
        return refuse(refusal);
    if (!IsTaskCount(taskCount))
        return refuse("CPF9898 - Task count " + taskCount + " not valid.");
    if (!IsJobKey(jobKey))
        return refuse("CPF9898 - Job key not valid.");
    const auto index = HostMembers::Find(m_db, library, "QAYPETIDX", collection);
    if (!index)
        return refuse("CPF3C26 - Trace collection " + collection + " not found in library " + library + ".");

    std::vector<TaskEventCount> counts;
    {
        HostSql count(m_db, ("SELECT QTITY, QTISTY, COUNT(*) FROM " + index->SqliteName() +
                             " WHERE hex(QTIFTC) = ? GROUP BY QTITY, QTISTY ORDER BY QTITY, QTISTY")
                                .c_str());
        count.Bind(1, taskCount);
        while (count.Step())
            counts.push_back({count.Int(0), count.Int(1), count.Int(2)});
    }
    // Every value was checked above: they go into the statements as they are.
    const std::string table = library + "/" + kSelectedJobTable;
    std::vector<std::string> steps;
    if (!HostCatalog::Find(m_db, library, kSelectedJobTable, "").has_value())
        steps.push_back("CREATE TABLE " + table +
                        " (COLNAME CHAR(10) NOT NULL, TASKCOUNT CHAR(16) NOT NULL, JOBKEY CHAR(58), QTITY SMALLINT, "
                        "QTISTY SMALLINT, EVENTS INTEGER)");
    steps.push_back("DELETE FROM " + table + " WHERE COLNAME = '" + collection + "' AND TASKCOUNT = '" + taskCount +
                    "'");
    for (const TaskEventCount& row : counts)
        steps.push_back("INSERT INTO " + table + " VALUES('" + collection + "', '" + taskCount + "', '" + jobKey +
                        "', " + std::to_string(row.type) + ", " + std::to_string(row.subtype) + ", " +
                        std::to_string(row.events) + ")");
    if (!RunRoutineSteps(steps, "JobDatabase::SummariseTraceSelectedJob", error))
        return false;
    reply.affectedRows = static_cast<int64_t>(counts.size());
    return true;
}
