// QZKMTBDLT and QZKMMBDLT (library, collection): the product's routines that drop a table or
// member statistics collection, its snapshot table and its delta table.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostSqlTranslator.h"
#include "JobCursor.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <string>
#include <vector>

bool JobDatabase::DeleteStatisticsCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                                             const wire::ParameterSet& parameters, JobCursor&,
                                             wire::ResultReply& reply, wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(jobdb::TrimmedBlanks(values[0]));
    const std::string collection = AsciiUpper(jobdb::TrimmedBlanks(values[1]));
    if (!HostCatalog::LibraryExists(m_db, library))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9810 - Library " + library + " not found.");
        return false;
    }
    const std::string prefix = std::string(routine.name) == "QZKMMBDLT" ? "QAZKMDBMB" : "QAZKMDBTB";
    const std::string snapshot = prefix + "SNAP_" + collection;
    if (!HostCatalog::FindFile(m_db, library, snapshot))
    {
        error = HostError("38501", -443, "SQL0443",
                          "CPF9898 - Collection " + collection + " not found in library " + library + ".");
        return false;
    }
    // Through the job's own DROP TABLE: the file goes with its members and catalogue rows.
    int64_t dropped = 0;
    for (const std::string& name : {snapshot, prefix + "_" + collection})
    {
        if (!HostCatalog::FindFile(m_db, library, name))
            continue;
        HostSqlResult translated;
        JobCursor ignored;
        wire::ResultReply done;
        if (!Translate("DROP TABLE " + library + "/" + name, translated, error) ||
            !Run(translated, {}, ignored, done, error))
        {
            HOSTSIM_LOG(Error, "DROP TABLE " + library + "/" + name + " failed",
                        "JobDatabase::DeleteStatisticsCollection");
            return false;
        }
        ++dropped;
    }
    reply.affectedRows = dropped;
    return true;
}
