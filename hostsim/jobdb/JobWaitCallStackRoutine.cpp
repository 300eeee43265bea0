// The server library's job-wait analysis QZKMVKSTKA(library, collection, levels, options,
// start, end): the call stacks the collector took in the intervals that overlap the time
// range, cut to their outermost <levels> call levels and counted by cut stack into
// <library>/QAZKMVKSTK, one set of rows per collection, replaced by each run. The options
// (two Y or N, a grouping digit, then digits) are kept with the rows.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <string>
#include <vector>

namespace
{
constexpr const char* kCallStackTable = "QAZKMVKSTK";
constexpr int kMostLevels = 50;
// One call level of QAPYVKSTK's STACK is 32 bytes.
constexpr int kLevelBytes = 32;

struct CutStack
{
    std::string stack;
    int64_t levels = 0;
    int64_t stacks = 0;
    int64_t tasks = 0;
    int64_t firstInterval = 0;
};

bool AreCallStackOptions(const std::string& options)
{
    if (options.size() < 4 || options.size() > 10)
        return false;
    for (size_t i = 0; i < options.size(); ++i)
    {
        const char c = options[i];
        if (i < 2 ? c != 'Y' && c != 'N' : c < '0' || c > '9')
            return false;
    }
    return options[2] <= '3';
}

// Whole number 1..50, else 0.
int CallLevels(const std::string& text)
{
    if (text.empty() || text.size() > 2)
        return 0;
    int value = 0;
    for (const char c : text)
    {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= kMostLevels ? value : 0;
}
} // namespace

bool JobDatabase::SummariseJobWaitCallStacks(const NativeRoutine& routine, const HostSqlResult& statement,
                                             const wire::ParameterSet& parameters, JobCursor&,
                                             wire::ResultReply& reply, wire::ErrorReply& error)
{
    TraceRangeCall call;
    if (!ReadTraceRangeCall(routine, statement, parameters, 4, call, error))
        return false;
    auto refuse = [&](const std::string& text)
    {
        error = HostError("38501", -443, "SQL0443", text);
        return false;
    };
    const std::string levelText = jobdb::TrimmedBlanks(call.values[2]);
    const int levels = CallLevels(levelText);
    if (levels == 0)
        return refuse("CPF9898 - Call levels " + levelText + " not valid.");
    const std::string options = AsciiUpper(jobdb::TrimmedBlanks(call.values[3]));
    if (!AreCallStackOptions(options))
        return refuse("CPF9898 - Call stack options " + options + " not valid.");
    const auto stacks = HostMembers::Find(m_db, call.library, "QAPYVKSTK", call.collection);
    const auto intervals = HostMembers::Find(m_db, call.library, "QAPYVKINTI", call.collection);
    if (!stacks || !intervals)
        return refuse("CPF9815 - Member " + call.collection + " file " + (stacks ? "QAPYVKINTI" : "QAPYVKSTK") +
                      " in library " + call.library + " not found.");

    const std::string cut = "substr(S.STACK, 1, " + std::to_string(levels * kLevelBytes) + ")";
    std::vector<CutStack> counts;
    {
        HostSql count(m_db, ("SELECT hex(" + cut + "), min(S.NUMFRAMES, " + std::to_string(levels) +
                             "), COUNT(*), COUNT(DISTINCT S.TASKCOUNT), MIN(S.INTERVAL) FROM " + stacks->SqliteName() +
                             " S JOIN " + intervals->SqliteName() +
                             " I ON I.INTERVAL = S.INTERVAL WHERE I.INTEND >= ? AND I.INTSTART <= ? "
                             "GROUP BY 1, 2 ORDER BY 3 DESC, 5, 1")
                                .c_str());
        count.Bind(1, call.start).Bind(2, call.end);
        while (count.Step())
            counts.push_back({count.Text(0), count.Int(1), count.Int(2), count.Int(3), count.Int(4)});
    }
    // The options and timestamps were checked above; a stack is hexadecimal digits.
    std::vector<std::string> rows;
    for (const CutStack& row : counts)
        rows.push_back("'" + row.stack + "', " + std::to_string(row.levels) + ", " + std::to_string(row.stacks) +
                       ", " + std::to_string(row.tasks) + ", " + std::to_string(row.firstInterval) + ", '" + options +
                       "', '" + call.start + "', '" + call.end + "'");
    if (!ReplaceCollectionRows(call, kCallStackTable,
                               "COLNAME CHAR(10) NOT NULL, STACKKEY VARCHAR(3200), LEVELS SMALLINT, STACKS INTEGER, "
                               "TASKS INTEGER, FIRSTINT INTEGER, OPTIONS CHAR(10), STARTTS CHAR(26), ENDTS CHAR(26)",
                               rows, "JobDatabase::SummariseJobWaitCallStacks", error))
        return false;
    reply.affectedRows = static_cast<int64_t>(counts.size());
    return true;
}
