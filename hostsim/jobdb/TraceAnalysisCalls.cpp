// What the server library's trace analyses over a time range share: reading and checking
// their collection and range, and replacing their rows of the collection in their table.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

bool JobDatabase::ReadTraceRangeCall(const NativeRoutine& routine, const HostSqlResult& statement,
                                     const wire::ParameterSet& parameters, size_t startAt, TraceRangeCall& call,
                                     wire::ErrorReply& error)
{
    if (!RoutineArguments(routine, statement, parameters, call.values, error))
        return false;
    if (call.values.size() < startAt + 2)
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - The analysis has no time range.");
        return false;
    }
    call.library = AsciiUpper(jobdb::TrimmedBlanks(call.values[0]));
    call.collection = AsciiUpper(jobdb::TrimmedBlanks(call.values[1]));
    call.start = jobdb::TrimmedBlanks(call.values[startAt]);
    call.end = jobdb::TrimmedBlanks(call.values[startAt + 1]);
    std::string refusal = jobdb::SplitNameRefusal(m_db, {call.library}, {call.collection});
    if (refusal.empty())
        refusal = jobdb::SplitRangeRefusal("Time", call.start, call.end, jobdb::TraceTimestamp);
    if (refusal.empty())
        return true;
    error = HostError("38501", -443, "SQL0443", refusal);
    return false;
}

bool JobDatabase::ReplaceCollectionRows(const TraceRangeCall& call, const std::string& table,
                                        const std::string& columns, const std::vector<std::string>& rows,
                                        const char* method, wire::ErrorReply& error)
{
    // The library and collection were checked as object names: they go into the statements.
    const std::string qualified = call.library + "/" + table;
    std::vector<std::string> steps;
    if (!HostCatalog::Find(m_db, call.library, table, "").has_value())
        steps.push_back("CREATE TABLE " + qualified + " (" + columns + ")");
    steps.push_back("DELETE FROM " + qualified + " WHERE COLNAME = '" + call.collection + "'");
    for (const std::string& row : rows)
        steps.push_back("INSERT INTO " + qualified + " VALUES('" + call.collection + "', " + row + ")");
    return RunRoutineSteps(steps, method, error);
}
