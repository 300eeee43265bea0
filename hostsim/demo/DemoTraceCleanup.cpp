#include "DemoTraceCleanup.h"

#include "DemoApplication.h"
#include "DemoData.h"
#include "DemoSituations.h"
#include "HostCatalog.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

namespace
{
using DemoTraceCleanup::kLibrary;

// A file of the library; an SQL table is listed as one.
bool AddFile(sqlite3* db, const std::string& name, const std::string& kind, const std::string& create,
             const std::string& text, std::string& error)
{
    if (!DemoApplication::AddLibraryFile(db, kLibrary, name, kind, create, text, error))
        return false;
    if (kind == "TABLE")
        HostCatalog::MarkSqlTable(db, kLibrary, name);
    return true;
}

std::string Reference(const std::string& name)
{
    return "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor(kLibrary, name));
}

struct DemoTable
{
    const char* name;
    const char* text;
    const char* columns;
    const char* rows; // VALUES list
};
const DemoTable kTables[] = {
    {"SMTRMOD", "Trace tool modules", "(MODNAME CHAR(10), CALLS INTEGER)", "('ORDENTRY', 120), ('INVCALC', 48)"},
    {"SMTRSUM", "Trace tool summary", "(JOBNAME CHAR(10), CPUMS INTEGER)", "('QZDASOINIT', 830), ('ORDERS', 412)"},
    {"PAGEOUTS", "Page-outs by job", "(JOBNAME CHAR(10), PAGES INTEGER)", "('ORDERS', 37), ('QZDASOINIT', 5)"},
    {"TASKINFO", "Tasks of the trace", "(TASKID INTEGER, TASKNAME CHAR(16))", "(1, 'ORDERS'), (2, 'QZDASOINIT')"},
    // Tables of the trace's analyses, which QZKMDRPTBL drops by their analyses' filters.
    {"QAZKMGVSOT", "Trace summary of PEXOLD/OLDTRACE", "(JOBNAME CHAR(10), CPUMS INTEGER)", "('ORDERS', 412)"},
    {"QAZKMGVX01", "System trace index", "(TASKID INTEGER)", "(1)"},
    // The user's own file: no trace data, it stays.
    {"NOTES", "Notes on the old traces", "(LINE VARCHAR(80))", "('Traces of the order application')"},
};
} // namespace

namespace DemoTraceCleanup
{
bool Generate(sqlite3* libraries, int64_t now, std::string& error)
{
    if (!HostCatalog::AddLibrary(libraries, kLibrary, "*PROD", "Old trace collections", error))
        return false;
    for (const DemoTable& table : kTables)
        if (!AddFile(libraries, table.name, "TABLE", std::string("CREATE TABLE @") + table.columns, table.text,
                     error) ||
            !RunDemoStatement(libraries, "INSERT INTO " + Reference(table.name) + " VALUES " + table.rows, {}, error))
            return false;
    // A logical file over PAGEOUTS: the cleaner deletes it before the file it is over.
    if (!AddFile(libraries, "PAGEOUTL", "VIEW",
                 "CREATE VIEW @ AS SELECT JOBNAME, PAGES FROM " + Reference("PAGEOUTS") + " WHERE PAGES > 10",
                 "Page-outs of the busy jobs", error) ||
        !RunDemoStatement(libraries, "INSERT INTO hostsim_logical_files(library, name) VALUES(?, 'PAGEOUTL')",
                          {kLibrary}, error))
        return false;
    // One old collection's run information and event index, and the session table.
    std::string reference;
    for (const char* file : {"QAYPERUNI", "QAYPETIDX"})
        if (!DemoData::AddCollectionMember(libraries, kLibrary, file, "OLDTRACE", "Old order entry trace", reference,
                                           error))
            return false;
    const std::string changed =
        QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
    return DemoData::AddCollectionMember(libraries, kLibrary, "QAZKMGVCI", "QAZKMGVCI", "Trace collection sessions",
                                         reference, error) &&
           RunDemoStatement(
               libraries, "INSERT OR REPLACE INTO \"QUSRSYS/QAZKMLIBS\"(COLTYPE, LIBNAME, CHANGED) VALUES('GV', ?, ?)",
               {kLibrary, changed}, error) &&
           RunDemoStatement(libraries, "UPDATE hostsim_objects SET owner = 'ANALYST' WHERE library = ?", {kLibrary},
                            error);
}
} // namespace DemoTraceCleanup
