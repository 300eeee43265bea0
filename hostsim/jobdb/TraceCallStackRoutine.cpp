// The server library's trace analysis QZKMGVSTK1(library, collection, options, start, end,
// reserved): the collection's events with a call stack between two timestamps counted by
// stack into <library>/QAZKMGVSTK, one set of rows per collection, replaced by each run. The
// seven options (Y or N, a grouping digit, then five Y or N) are kept with the rows.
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
constexpr const char* kStackOutputTable = "QAZKMGVSTK";
constexpr int kStackKeyCount = 16;

struct StackCount
{
    std::string stack;
    int64_t depth = 0;
    int64_t events = 0;
    int64_t first = 0;
};

bool AreStackOptions(const std::string& options)
{
    if (options.size() != 7 || options[1] < '0' || options[1] > '3')
        return false;
    for (size_t i = 0; i < options.size(); ++i)
        if (i != 1 && options[i] != 'Y' && options[i] != 'N')
            return false;
    return true;
}
} // namespace

bool JobDatabase::SummariseTraceCallStacks(const NativeRoutine& routine, const HostSqlResult& statement,
                                           const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                           wire::ErrorReply& error)
{
    TraceRangeCall call;
    if (!ReadTraceRangeCall(routine, statement, parameters, 3, call, error))
        return false;
    const std::string& library = call.library;
    const std::string& collection = call.collection;
    const std::string options = AsciiUpper(jobdb::TrimmedBlanks(call.values[2]));
    auto refuse = [&](const std::string& text)
    {
        error = HostError("38501", -443, "SQL0443", text);
        return false;
    };
    if (!AreStackOptions(options))
        return refuse("CPF9898 - Call stack options " + options + " not valid.");
    const auto index = HostMembers::Find(m_db, library, "QAYPETIDX", collection);
    const auto stacks = HostMembers::Find(m_db, library, "QAYPEIAD", collection);
    if (!index || !stacks)
        return refuse("CPF3C26 - Trace collection " + collection + " has no call stacks in library " + library + ".");

    std::string key;
    std::string depth;
    for (int i = 1; i <= kStackKeyCount; ++i)
    {
        const std::string column = "S.QIAKEY" + std::to_string(i);
        key += (i > 1 ? " || " : "") + std::string("hex(") + column + ")";
        depth += (i > 1 ? " + " : "") + std::string("(CASE WHEN ") + column + " = zeroblob(8) THEN 0 ELSE 1 END)";
    }
    std::vector<StackCount> counts;
    {
        HostSql count(m_db, ("SELECT " + key + ", " + depth + ", COUNT(*), MIN(S.QRECN) FROM " + stacks->SqliteName() +
                             " S JOIN " + index->SqliteName() +
                             " T ON T.QRECN = S.QRECN WHERE T.QTITSP BETWEEN ? AND ? GROUP BY 1, 2 ORDER BY 3 DESC, 4")
                                .c_str());
        count.Bind(1, call.start).Bind(2, call.end);
        while (count.Step())
            counts.push_back({count.Text(0), count.Int(1), count.Int(2), count.Int(3)});
    }
    // The options and timestamps were checked above; a stack is hexadecimal digits.
    std::vector<std::string> rows;
    for (const StackCount& row : counts)
        rows.push_back("'" + row.stack + "', " + std::to_string(row.depth) + ", " + std::to_string(row.events) + ", " +
                       std::to_string(row.first) + ", '" + options + "', '" + call.start + "', '" + call.end + "'");
    if (!ReplaceCollectionRows(call, kStackOutputTable,
                               "COLNAME CHAR(10) NOT NULL, STACKKEY VARCHAR(256), DEPTH SMALLINT, EVENTS INTEGER, "
                               "FIRSTREC INTEGER, OPTIONS CHAR(7), STARTTS CHAR(26), ENDTS CHAR(26)",
                               rows, "JobDatabase::SummariseTraceCallStacks", error))
        return false;
    reply.affectedRows = static_cast<int64_t>(counts.size());
    return true;
}
