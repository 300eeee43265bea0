// The server library's plan-cache extract: it runs the extract statement it is given, which
// must create the target table it names, and records the new table in the snapshot
// directory QUSRSYS/QAUGDBPMD2 with its system and first and last times.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <string>
#include <vector>

using jobdb::IsRoutineObjectName;

namespace
{
std::string TrimPlanCacheText(const std::string& text)
{
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// The directory row of the new table, its dates and times taken from its own rows.
std::string SnapshotDirectoryInsert(const std::string& library, const std::string& table, const std::string& name,
                            const std::string& method)
{
    const std::string source = library + "/" + table;
    auto part = [&](const char* aggregate, const char* start, const char* length)
    { return std::string("SUBSTR(CHAR(") + aggregate + "(QQTIME)), " + start + ", " + length + ")"; };
    auto date = [&](const char* aggregate)
    { return part(aggregate, "1", "4") + " CONCAT " + part(aggregate, "6", "2") + " CONCAT " + part(aggregate, "9", "2"); };
    auto time = [&](const char* aggregate)
    {
        return part(aggregate, "12", "2") + " CONCAT " + part(aggregate, "15", "2") + " CONCAT " +
               part(aggregate, "18", "2");
    };
    std::string quotedName = name;
    for (size_t at = quotedName.find('\''); at != std::string::npos; at = quotedName.find('\'', at + 2))
        quotedName.insert(at, "'");
    return "INSERT INTO QUSRSYS/QAUGDBPMD2 (NAME_00001, SAVED00001, SAVE_00001, FREE_00001, DATA_00001, DATE_00001, "
           "TIME_00001, DATE_00002, TIME_00002) SELECT '" +
           quotedName + "', '" + table + "', '" + library + "', '" + method + "', MAX(QQSYS), " + date("MIN") + ", " +
           time("MIN") + ", " + date("MAX") + ", " + time("MAX") + " FROM " + source;
}
} // namespace

bool JobDatabase::ExtractPlanCache(const NativeRoutine& routine, const HostSqlResult& statement,
                                   const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                   wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string source = AsciiUpper(TrimPlanCacheText(values[0]));
    const std::string library = AsciiUpper(TrimPlanCacheText(values[1]));
    const std::string table = AsciiUpper(TrimPlanCacheText(values[2]));
    const std::string name = TrimPlanCacheText(values[3]);
    const std::string extract = TrimPlanCacheText(values[4]);
    const bool monitor = TrimPlanCacheText(values[5]) == "1";
    const size_t slash = source.find('/');
    if (slash == std::string::npos || !IsRoutineObjectName(source.substr(0, slash)) ||
        !IsRoutineObjectName(source.substr(slash + 1)) || !IsRoutineObjectName(library) ||
        !IsRoutineObjectName(table) || name.empty())
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - The source, target or name is not valid.");
        return false;
    }
    if (!HostCatalog::Find(m_db, source.substr(0, slash), source.substr(slash + 1), ""))
    {
        error = HostError("38501", -443, "SQL0443",
                          "CPF9812 - File " + source.substr(slash + 1) + " in library " + source.substr(0, slash) +
                              " not found.");
        return false;
    }
    // The statement is the caller's to write, but it must make the table it names.
    const std::string expected = "CREATE TABLE " + library + "/" + table + " AS (";
    if (AsciiUpper(extract.substr(0, expected.size())) != expected)
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - The extract statement does not create " + library +
                                                         "/" + table + ".");
        return false;
    }
    for (const std::string& step : {extract, SnapshotDirectoryInsert(library, table, name, monitor ? "STRDBMON" : "PLAN")})
    {
        HostSqlResult translated;
        JobCursor ignored;
        wire::ResultReply done;
        if (!Translate(step, translated, error) || !Run(translated, {}, ignored, done, error))
        {
            HOSTSIM_LOG(Error, "QZKMPCSPT3 step failed: " + step.substr(0, 200), "JobDatabase::ExtractPlanCache");
            return false;
        }
    }
    reply.affectedRows = 1;
    return true;
}
