#include "DemoRunTables.h"

#include "AnalysisComments.h"
#include "DemoSituations.h"
#include "HostCatalog.h"
#include "HostMembers.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

namespace
{
struct RunTableRow
{
    int number;
    int64_t secondsAfterEnd; // when the run altered its table
    const char* comment;
};

// A field of the job selection the run's long comment carries, padded to its width.
std::string SelectionField(const std::string& text, size_t width)
{
    std::string field = text.substr(0, width);
    field.resize(width, ' ');
    return field;
}

std::string SelectionTime(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc())
        .toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000"))
        .toStdString();
}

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

bool AddJobAnalysis(sqlite3* db, const std::string& library, const DemoCollection& collection, std::string& error)
{
    // The job analysis of the payroll jobs: its comment lists the collection with its release
    // ("Collections:" and two blanks, where the listing statement reads the list from) and the
    // run's job selection in fixed fields.
    const std::string selection = "QAZKMCSAJ_" + collection.name;
    const std::string& vrm = collection.release;
    if (!AddDemoSqlTable(db, library, selection, "JBNAME CHAR(10), JBUSER CHAR(10), JBNBR CHAR(6), JBCPU BIGINT",
                         "Job analysis of the payroll jobs", error))
        return false;
    // The selection's fields stand in the comment's field of 900 characters and again as the run's
    // parameter text after it.
    const std::string fields = SelectionField("PAY%", 300) + SelectionField("*ALL", 100) +
                               SelectionField("QBATCH", 100) + SelectionTime(collection.start) +
                               SelectionTime(collection.end) + SelectionField("0.5", 10) + SelectionField("10", 10);
    HostCatalog::SetComment(db, library, selection, "", "COMMENT",
                            AnalysisComments::Text(library, collection.name, vrm, SelectionField(fields, 900) + fields));
    return true;
}
} // namespace DemoRunTables
