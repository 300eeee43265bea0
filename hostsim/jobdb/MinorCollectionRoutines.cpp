// QZKMJVDLT and QZKMSTDLT (library, collection): the product's routines that delete a JVM
// collection (every QAZKMJVM table of its job) and a temporary-storage collection (its two
// tables and its run-information row).
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostSqlTranslator.h"
#include "JobCursor.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <string>
#include <vector>

namespace
{
// A collection name as the routines take it: the characters of an object name, up to 30.
bool IsCollectionName(const std::string& name)
{
    if (name.empty() || name.size() > 30)
        return false;
    for (const char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#' || c == '@'))
            return false;
    return true;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
} // namespace

bool JobDatabase::DeleteMinorCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                                        const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                        wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(jobdb::TrimmedBlanks(values[0]));
    const std::string collection = AsciiUpper(jobdb::TrimmedBlanks(values[1]));
    if (!FindRoutineLibrary(m_db, library, error))
        return false;
    const auto notFound = [&]
    {
        error = HostError("38501", -443, "SQL0443",
                          "CPF9898 - Collection " + collection + " not found in library " + library + ".");
        return false;
    };
    if (!IsCollectionName(collection))
        return notFound();
    const bool jvm = std::string(routine.name) == "QZKMJVDLT";
    std::vector<std::string> tables;
    const std::string runFile = "QAZKMSYSTMPSTGRUNI";
    bool runRow = false;
    if (jvm)
    {
        // The main table and every analysis table of the same job.
        if (!HostCatalog::FindFile(m_db, library, "QAZKMJVMGC_" + collection))
            return notFound();
        std::vector<std::string> names;
        jobdb::SelectNames(m_db, "QSYS2/SYSTABLES", "TABLE_NAME", "TABLE_SCHEMA", library,
                           "TABLE_NAME LIKE 'QAZKMJVM%'", names);
        for (const std::string& name : names)
            if (EndsWith(name, "_" + collection))
                tables.push_back(name);
    }
    else
    {
        for (const std::string& name : {"QAZKMSYSTMPSTG_" + collection, "QAZKMSYSTMPSTGSNAP_" + collection})
            if (HostCatalog::FindFile(m_db, library, name))
                tables.push_back(name);
        runRow = HostCatalog::FindFile(m_db, library, runFile).has_value();
        if (tables.empty() && !runRow)
            return notFound();
    }
    const auto run = [this, &error](const std::string& sql)
    {
        HostSqlResult translated;
        JobCursor ignored;
        wire::ResultReply done;
        if (Translate(sql, translated, error) && Run(translated, {}, ignored, done, error))
            return true;
        HOSTSIM_LOG(Error, sql + " failed", "JobDatabase::DeleteMinorCollection");
        return false;
    };
    // Through the job's own statements: a file goes with its members and catalogue rows.
    for (const std::string& table : tables)
        if (!run("DROP TABLE " + library + "/" + table))
            return false;
    if (runRow && !run("DELETE FROM " + library + "/" + runFile + " WHERE COLNAME = '" + collection + "'"))
        return false;
    reply.affectedRows = static_cast<int64_t>(tables.size());
    return true;
}
