#include "DemoRunTables.h"

#include "DemoSituations.h"
#include "HostCatalog.h"
#include "HostMembers.h"

namespace
{
struct RunTableRow
{
    int number;
    int64_t secondsAfterEnd; // when the run altered its table
    const char* comment;
};

const RunTableRow kRuns[] = {
    {1, 600, "Job summary of all jobs"},
    {3, 7200, "Job summary after the batch window"},
};
} // namespace

namespace DemoRunTables
{
bool Add(sqlite3* db, const std::string& library, const DemoCollection& collection, std::string& error)
{
    const auto jobs = HostMembers::Find(db, library, "QAPMJOBMI", collection.name);
    if (!jobs)
    {
        error = "no QAPMJOBMI member " + collection.name;
        return false;
    }
    for (const RunTableRow& run : kRuns)
    {
        const std::string name = "QAZKMCSJ_" + collection.name + "_" + std::to_string(run.number);
        const std::string table = HostCatalog::TableNameFor(library, name);
        const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
        if (!RunDemoStatement(db,
                              "CREATE TABLE " + reference +
                                  "(JBNAME CHAR(10), JBUSER CHAR(10), JBNBR CHAR(6), INTERVALS INTEGER, JBCPU BIGINT)",
                              {}, error) ||
            !HostCatalog::AddObject(db, {library, name, "", "TABLE", reference, table}, error))
            return false;
        const auto member = HostMembers::Find(db, library, name, "*FIRST");
        const std::string rows = member ? member->SqliteName() : reference;
        const std::string altered = std::to_string(collection.end + run.secondsAfterEnd);
        if (!RunDemoStatement(db,
                              "INSERT INTO " + rows +
                                  "(JBNAME, JBUSER, JBNBR, INTERVALS, JBCPU) SELECT JBNAME, JBUSER, JBNBR, "
                                  "COUNT(*), SUM(JBCPU) FROM " + jobs->SqliteName() +
                                  " GROUP BY JBNAME, JBUSER, JBNBR",
                              {}, error) ||
            !RunDemoStatement(db, "UPDATE hostsim_members SET created = ?, changed = ? WHERE library = ? AND file = ?",
                              {altered, altered, library, name}, error))
            return false;
        HostCatalog::SetComment(db, library, name, "", "COMMENT", run.comment);
        // The analysis queries over the table have asked for an index on the job.
        if (!RunDemoStatement(db,
                              "INSERT INTO \"QSYS2/SYSIXADV\"(TABLE_NAME, TABLE_SCHEMA, SYSTEM_TABLE_NAME, "
                              "SYSTEM_TABLE_SCHEMA, KEY_COLUMNS_ADVISED, TIMES_ADVISED, INDEX_TYPE, LAST_ADVISED) "
                              "VALUES(?, ?, substr(?, 1, 10), ?, 'JBNAME, JBUSER, JBNBR', 3, 'RADIX', "
                              "datetime(?, 'unixepoch'))",
                              {name, library, name, library, altered}, error))
            return false;
    }
    // The collections cache's lookups by library have asked for an index too.
    return RunDemoStatement(db,
                            "INSERT INTO \"QSYS2/SYSIXADV\"(TABLE_NAME, TABLE_SCHEMA, SYSTEM_TABLE_NAME, "
                            "SYSTEM_TABLE_SCHEMA, KEY_COLUMNS_ADVISED, TIMES_ADVISED, INDEX_TYPE, LAST_ADVISED) "
                            "VALUES('QAZKMCOLS', 'QUSRSYS', 'QAZKMCOLS', 'QUSRSYS', 'LIBNAME, COLTYPE', 12, 'RADIX', "
                            "datetime(?, 'unixepoch'))",
                            {std::to_string(collection.end)}, error);
}
} // namespace DemoRunTables
