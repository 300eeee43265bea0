#include "DemoData.h"
#include "DemoUserCatalogues.h"

#include "CollectionLayouts.h"
#include "DemoJobWaitIndexes.h"
#include "DemoJobWaitSummary.h"
#include "DemoRows.h"
#include "DemoRunTables.h"
#include "DemoSearchTables.h"
#include "DemoSituations.h"
#include "DemoTraceDefinitions.h"
#include "JobWaitDefinitionFile.h"
#include "DemoPlanCache.h"
#include "DemoSourceFiles.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "SystemCollectionFlags.h"
#include "TraceCollectionFlags.h"
#include "DiskCollectionFlags.h"
#include "JobWaitCollectionFlags.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <cstdio>
#include <random>
#include <vector>

namespace
{
// Plants the conditions of the kind's situations into a collection.
using SituationPlanter = bool (*)(sqlite3* db, const std::string& library, const DemoCollection& collection,
                                  std::string& error);

struct CollectionKind
{
    const char* code; // the component code the collections cache records
    const char* runFile;
    std::vector<const char*> files; // the collector's files, the run file first
    SituationPlanter plant = nullptr;
};

const CollectionKind kSystem{"CS",
                             "QAPMCONF",
                             {"QAPMCONF", "QAPMSYSTEM", "QAPMJOBMI", "QAPMJOBOS", "QAPMJOBWT", "QAPMJOBWTD",
                              "QAPMJOBWTG", "QAPMDISK", "QAPMPOOLB", "QAPMISUM", "QAPMHDWR", "QAPMJVM"},
                            &DemoSituations::PlantSystem};
const CollectionKind kJobWait{
    "VK",
    "QAPYVKRUNI",
    {"QAPYVKRUNI", "QAPYVKINTI", "QAPYVKTDE", "QAPYVKSTS", "QAPYVKSTK", "QAPYVKPROC", "QAPYVKSQL", "QAPYVKPRC",
     "QAPYVKSYS", "QAPYVKBKT", "QAPYVKIJVS", "QAPYVKIJVT", "QAPYVKIJVM", "QAPYVKSQLH", "QAPYVKSQLP", "QAPYVKSQLO"},
    &DemoSituations::PlantJobWait};
const CollectionKind kDisk{
    "QX",
    "QAPYQXRUNI",
    {"QAPYQXRUNI", "QAPYQXINTI", "QAPYQXSTAT", "QAPYQXTRC", "QAPYQXHDWR", "QAPYQXOBJR", "QAPYQXPGMR", "QAPYQXTDER"}};
const CollectionKind kTrace{"GV", "QAYPERUNI", {"QAYPERUNI", "QAYPETIDX", "QAYPEEVENT", "QAYPELMET", "QAYPEDASD", "QAYPEIAD"}};

struct DemoLibrary
{
    const char* name;
    const char* text;
    const char* owner;
    std::vector<const CollectionKind*> kinds;
    int firstAgeDays; // how long ago the newest collection ended
    bool cached;      // the collections cache knows the library's collections
    // The newest collection holds the situations of its kind; the other libraries' none.
    bool situations = false;
};

// The libraries and what they hold; the seed varies counts, times and texts within them.
const std::vector<DemoLibrary>& Libraries()
{
    static const std::vector<DemoLibrary> libraries = {
        {"QPFRDATA", "Collection Services data", "QSYS", {&kSystem}, 0, true, true},
        {"CSHIST", "System collections of last year", "PERFADM", {&kSystem}, 420, true},
        {"VKDATA1", "Job-wait collections", "PERFADM", {&kJobWait}, 2, true, true},
        {"MIXEDLIB", "Month-end analysis", "ANALYST", {&kJobWait, &kSystem}, 9, true},
        {"QXDISK", "Disk collections", "PERFADM", {&kDisk}, 30, true},
        {"PEXDATA", "Trace collections", "ANALYST", {&kTrace}, 5, true},
        {"NEWCOLS", "Collections not yet cached", "ANALYST", {&kSystem}, 1, false},
        {"USERLIB", "Application library", "APPOWNER", {}, 0, false},
    };
    return libraries;
}

const char* const kDescriptions[] = {"*BLANK",    "Peak hours",    "Batch window",
                                     "Month end", "After upgrade", "Nightly run"};

std::string TimestampText(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
}

// A system collection is named after its start: "Q", day of the year and the time.
std::string SystemCollectionName(int64_t start)
{
    const QDateTime value = QDateTime::fromSecsSinceEpoch(start);
    char name[48];
    std::snprintf(name, sizeof name, "Q%03d%02d%02d%02d", value.date().dayOfYear(), value.time().hour(),
                  value.time().minute(), value.time().second());
    return name;
}

// The release a collection was made on: older collections partly on the release before.
std::string CollectionRelease(const std::string& hostRelease, int ageDays, std::mt19937& random)
{
    if (ageDays < 180 || hostRelease.size() != 6 || hostRelease[3] <= '1' || random() % 2 == 0)
        return hostRelease;
    std::string older = hostRelease;
    older[3] = static_cast<char>(older[3] - 1);
    return older;
}

// The collector's file in the library, made with its layout the first time.
bool EnsureFile(sqlite3* db, const std::string& library, const char* file, std::string& error)
{
    if (HostCatalog::Find(db, library, file, ""))
        return true;
    const CollectionFileLayout* layout = CollectionLayouts::Find(file);
    if (!layout)
    {
        error = std::string("no layout for ") + file;
        return false;
    }
    const std::string table = HostCatalog::TableNameFor(library, file);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    if (!RunDemoStatement(db, "CREATE TABLE " + reference + "(" + CollectionLayouts::ColumnDefinitions(*layout) + ")", {}, error) ||
        !HostCatalog::AddObject(db, {library, file, "", "TABLE", reference, table}, error))
        return false;
    // The file's text and each column's text and heading say what it holds, as the
    // collector's file describes it.
    HostCatalog::SetText(db, library, file, "", CollectionLayouts::FileText(file));
    for (const LayoutColumn& column : layout->columns)
    {
        std::string text = column.meaning;
        if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
            text[0] = static_cast<char>(text[0] - 'a' + 'A');
        HostCatalog::SetText(db, library, file, column.name, text.substr(0, 50));
        HostCatalog::SetComment(db, library, file, column.name, "HEADING", text.substr(0, 60));
    }
    // The collector's files have no member of their own until a collection writes one.
    const auto first = HostMembers::Find(db, library, file, "*FIRST");
    return !first || HostMembers::Remove(db, *first, error);
}

// The member of the collection in the file; its table as a statement names it.
bool AddMember(sqlite3* db, const std::string& library, const char* file, const std::string& member,
               const std::string& text, std::string& reference, std::string& error)
{
    if (!EnsureFile(db, library, file, error))
        return false;
    const auto entry = HostCatalog::Find(db, library, file, "");
    if (!entry || !HostMembers::Add(db, *entry, member, text, error))
        return false;
    reference = HostMembers::Find(db, library, file, member)->SqliteName();
    return true;
}

// The files a system collection has: one collection lacks a critical file, one the
// optional ones.
bool SystemFilePresent(const DemoCollection& collection, const std::string& file)
{
    if (collection.lacksCritical && file == "QAPMJOBWTG")
        return false;
    if (collection.lacksOptional && (file == "QAPMISUM" || file == "QAPMPOOLB" || file == "QAPMHDWR"))
        return false;
    return true;
}

bool DiskFilePresent(const DemoCollection& collection, const std::string& file)
{
    // A *STATS collection has no trace files.
    static const char* const traceFiles[] = {"QAPYQXTRC", "QAPYQXOBJR", "QAPYQXPGMR", "QAPYQXTDER"};
    if (collection.diskType != "*STATS")
        return true;
    for (const char* trace : traceFiles)
        if (file == trace)
            return false;
    return true;
}

// The flags text the server library's functions compute from the files present.
std::string Flags(sqlite3* db, const std::string& library, const CollectionKind& kind,
                  const DemoCollection& collection)
{
    if (&kind == &kSystem)
        return SystemCollectionFlags::Compute(db, library, collection.name);
    if (&kind == &kTrace)
        return TraceCollectionFlags::Compute(db, library, collection.name);
    if (&kind == &kDisk)
        return DiskCollectionFlags::Compute(db, library, collection.name);
    if (&kind == &kJobWait)
        return JobWaitCollectionFlags::Compute(db, library, collection.name);
    return std::string(22, '0');
}

// The summary's rows from the collection's own files: the interval file's sums as they
// stand, the general figures of each interval; the other tables empty.
std::string SummarySelect(sqlite3* db, const std::string& library, const std::string& prefix,
                          const std::string& collection)
{
    auto member = [&](const char* file)
    {
        const auto found = HostMembers::Find(db, library, file, collection);
        return found ? found->SqliteName() : std::string();
    };
    if (prefix == "QAZKMCSISUM_")
        return member("QAPMISUM").empty() ? std::string() : "SELECT * FROM " + member("QAPMISUM");
    if (prefix != "QAZKMCSINTSUM_" || member("QAPMSYSTEM").empty())
        return std::string();
    const std::string pool = member("QAPMPOOLB");
    return "SELECT S.INTNUM AS INTERVAL, S.DTETIM AS ISTARTTOD, S.INTSEC * 1000000 AS AVGINTDUR, "
           "CASE WHEN S.SYSCTA > 0 THEN round(100.0 * S.SYSPTU / S.SYSCTA, 2) ELSE 0 END AS PCTTOTCPU, "
           "S.SYSNPRC AS VP, " +
           (pool.empty() ? std::string("NULL AS MCHPOOLFLT FROM ") + member("QAPMSYSTEM") + " S"
                         : "CASE WHEN S.INTSEC > 0 THEN round(1.0 * (P.PODBF + P.PONDBF) / S.INTSEC, 1) ELSE 0 END AS "
                           "MCHPOOLFLT FROM " +
                               member("QAPMSYSTEM") + " S LEFT OUTER JOIN " + pool +
                               " P ON P.INTNUM = S.INTNUM AND P.POOL = 1") +
           " ORDER BY 1";
}

// The tables the collection summary leaves; the flags function finds them by name.
bool AddSummaryTables(sqlite3* db, const std::string& library, const std::string& collection, std::string& error)
{
    for (const SystemCollectionFlags::SummaryTable& summary : SystemCollectionFlags::SummaryTables())
    {
        const std::string name = summary.prefix + collection;
        const std::string table = HostCatalog::TableNameFor(library, name);
        const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
        const std::string select = SummarySelect(db, library, summary.prefix, collection);
        if (select.empty() && summary.position == SystemCollectionFlags::kNoPosition)
            continue;
        if (!RunDemoStatement(db,
                              "CREATE TABLE " + reference +
                                  (select.empty() ? "(INTNUM DECIMAL(5, 0), VALUE DECIMAL(15, 3))" : " AS " + select),
                              {}, error) ||
            !HostCatalog::AddObject(db, {library, name, "", "TABLE", reference, table}, error))
            return false;
        HostCatalog::MarkSqlTable(db, library, name);
    }
    // The summary ran the situation analysis too (its index says so); it found none here.
    return DemoSituations::AddQuietSystemAnalysis(db, library, collection, error);
}

bool AddCollection(sqlite3* db, const DemoLibrary& library, const CollectionKind& kind,
                   const DemoCollection& collection, const DemoDataOptions& options, std::string& error)
{
    for (const char* file : kind.files)
    {
        if ((&kind == &kSystem && !SystemFilePresent(collection, file)) ||
            (&kind == &kDisk && !DiskFilePresent(collection, file)))
            continue;
        std::string reference;
        if (!AddMember(db, library.name, file, collection.name, collection.description, reference, error))
            return false;
        // The collector writes the rows at once: the member's counts are taken afterwards.
        const auto member = HostMembers::Find(db, library.name, file, collection.name);
        if (!member || !HostMembers::SuspendCounting(db, *member, error) ||
            !DemoRows::Fill(db, file, reference, collection, error) || !HostMembers::ResumeCounting(db, *member, error))
            return false;
        if (&kind == &kJobWait && !DemoJobWaitIndexes::AddIntervalTaskKey(db, member->sqliteTable, error))
            return false;
        // The collector made the member when the collection started and wrote it until it ended.
        const int64_t changed = collection.running ? options.now : collection.end;
        if (!RunDemoStatement(db, "UPDATE hostsim_members SET created = ?, changed = ? WHERE library = ? AND file = ? AND member = ?",
                 {std::to_string(collection.start), std::to_string(std::max(changed, collection.start)), library.name,
                  file, collection.name},
                 error))
            return false;
    }
    if (collection.summarised &&
        !(&kind == &kJobWait ? DemoJobWaitSummary::Add(db, library.name, collection.name, error)
                             : AddSummaryTables(db, library.name, collection.name, error)))
        return false;
    if (!library.cached)
        return true;
    const std::string start = TimestampText(collection.start);
    const std::string end = collection.running ? std::string() : TimestampText(collection.end);
    return RunDemoStatement(db,
               "INSERT INTO \"QUSRSYS/QAZKMCOLS\"(COLTYPE, LIBNAME, COLNAME, COLDESC, FLAGS, SYSNAME, SYSOSVRM, "
               "STARTTOD, ENDTOD) VALUES(?, ?, ?, ?, ?, ?, ?, ?, NULLIF(?, ''))",
               {kind.code, library.name, collection.name, collection.description, Flags(db, library.name, kind, collection),
                options.systemName, collection.release, start, end},
               error) &&
           RunDemoStatement(db, "INSERT OR REPLACE INTO \"QUSRSYS/QAZKMLIBS\"(COLTYPE, LIBNAME, CHANGED) VALUES(?, ?, ?)",
               {kind.code, library.name, TimestampText(options.now)}, error);
}

// A member of a definition file with its rows, each the values of the file's columns.
bool AddDefinitionMember(sqlite3* db, const char* file, const std::string& member, const std::string& text,
                         const std::string& insert, const std::vector<std::vector<std::string>>& rows,
                         std::string& error)
{
    std::string reference;
    if (!AddMember(db, "QUSRSYS", file, member, text, reference, error))
        return false;
    const auto entry = HostMembers::Find(db, "QUSRSYS", file, member);
    if (!entry || !HostMembers::SuspendCounting(db, *entry, error))
        return false;
    for (const auto& row : rows)
        if (!RunDemoStatement(db, "INSERT INTO " + reference + insert, row, error))
            return false;
    return HostMembers::ResumeCounting(db, *entry, error);
}

// The job-wait collector's supplied definitions (their names begin with Q) and three of the
// analyst's, one without text and VKDFT, which the job-wait monitors run; the demo
// collections were started from Q10SEC.
bool AddJobWaitDefinitions(sqlite3* db, std::string& error)
{
    // The supplied definitions first, as the product ships them, then the user's own.
    return JobWaitDefinitionFile::RestoreSupplied(db, "730", error) &&
           JobWaitDefinitionFile::AddStandard(db, "NIGHTJOBS", "Nightly batch jobs", 730, " COLITV(30)", error) &&
           JobWaitDefinitionFile::AddStandard(db, "UNTITLED", "*BLANK", 730, " COLITV(15)", error) &&
           JobWaitDefinitionFile::AddStandard(db, "VKDFT", "Job-wait monitor collections", 730, " COLITV(60)", error);
}

// The wizards' saved definitions of the disk-wait, trace and job-wait collections.
bool AddDefinitions(sqlite3* db, const std::string& release, std::string& error)
{
    // One definition without text, one whose command is longer than the list shows.
    std::string longCommand = "QSYS/ADDQXDFN DFN(WIDEUNITS) TEXT('Every unit by number') TYPE(*TRACE) COLITV(30) "
                              "ASP(1 2 3) DSKUNIT(";
    for (int unit = 1; unit <= 60; ++unit)
        longCommand += (unit == 1 ? "" : " ") + std::to_string(unit);
    longCommand += ") POOLID(*ALL) OBJINF(*RESIDENT) COLCOND(*NONE) COLRNG(*QTIME 10 20) FRCRCD(*CALC) "
                   "TOASPTHLD(*SYSTEM) SYSASPTHLD(*SYSTEM) ";
    return AddDefinitionMember(db, "QAPYQXDFN", "QAPYQXDFN", "Disk-wait collection definitions",
                               "(QXDFNNAME, QXDFNDESCR, QXDFNVERS, QXDFNCMD) VALUES(?, ?, ?, ?)",
                               {{"NIGHTLY", "Nightly batch", "1",
                                 "QSYS/ADDQXDFN DFN(NIGHTLY) TEXT('Nightly batch') TYPE(*STATS) COLITV(*DYN) ASP(*ALL) "
                                 "DSKUNIT(*ALL) POOLID(*ALL) FRCRCD(*ITVEND) TOASPTHLD(*SYSTEM) SYSASPTHLD(*SYSTEM) "},
                                {"DISKRESP", "Disk response times", "1",
                                 "QSYS/ADDQXDFN DFN(DISKRESP) TEXT('Disk response times') TYPE(*ALL) COLITV(60) "
                                 "ASP(*SYS) DSKUNIT(1 2) POOLID(2) OBJINF(*ALL) COLCOND(*RESPTIME *GT 50) "
                                 "COLRNG(*NONE) FRCRCD(*CALC) TOASPTHLD(80) SYSASPTHLD(90) "},
                                {"UNTITLED", "*BLANK", "1",
                                 "QSYS/ADDQXDFN DFN(UNTITLED) TEXT('*BLANK') TYPE(*STATS) COLITV(*DYN) ASP(*ALL) "
                                 "DSKUNIT(*ALL) POOLID(*ALL) FRCRCD(*ITVEND) TOASPTHLD(*SYSTEM) SYSASPTHLD(*SYSTEM) "},
                                {"WIDEUNITS", "Every unit by number", "1", longCommand}},
                               error) &&
           DemoTraceDefinitions::Add(db, release, error) && AddJobWaitDefinitions(db, error);
}

// The job summary tables and index the analysis routines leave for a system collection,
// named as the SQL tables folder's Delete selects them.
bool AddAnalysisOutput(sqlite3* db, const std::string& library, const std::string& collection, std::string& error)
{
    const std::string summary = "QAZKMCSJ_" + collection;
    const std::string table = HostCatalog::TableNameFor(library, summary);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    const std::string index = HostCatalog::TableNameFor(library, "QAZKMCSX_" + collection);
    const std::string indexReference = "main." + HostCatalog::QuoteIdentifier(index);
    if (!RunDemoStatement(db,
                          "CREATE TABLE " + reference +
                              "(JBNAME CHAR(10), JBUSER CHAR(10), JBNBR CHAR(6), CPUSECONDS DECIMAL(15, 3))",
                          {}, error) ||
        !HostCatalog::AddObject(db, {library, summary, "", "TABLE", reference, table}, error) ||
        !RunDemoStatement(db, "CREATE INDEX " + indexReference + " ON " + HostCatalog::QuoteIdentifier(table) +
                                  "(JBNAME, JBUSER, JBNBR)",
                          {}, error) ||
        !HostCatalog::AddObject(db, {library, "QAZKMCSX_" + collection, "", "INDEX", indexReference, index}, error))
        return false;
    HostCatalog::MarkSqlTable(db, library, summary);
    return true;
}

// The collector's graph history: QPFRHIST with disk summaries of versions 3 and 5, and a
// second library whose disk summary file is empty.
bool AddGraphHistory(sqlite3* db, int64_t now, std::string& error)
{
    struct HistoryLibrary
    {
        const char* name;
        const char* text;
        std::vector<const char*> diskVersions;
    };
    const HistoryLibrary libraries[] = {{"QPFRHIST", "Collection Services graph history", {"3", "5", "5"}},
                                        {"HIST2", "Graph history of the test partition", {}}};
    const char* const files[] = {"QAPMHMSYS", "QAPMHMDSK", "QAPMHBKTD", "QAPMHCONF", "QAPMHDSYS"};
    for (const HistoryLibrary& library : libraries)
    {
        if (!HostCatalog::AddLibrary(db, library.name, "*PROD", library.text, error))
            return false;
        std::map<std::string, std::string> references;
        for (const char* file : files)
            if (!AddMember(db, library.name, file, file, CollectionLayouts::FileText(file), references[file], error))
                return false;
        for (int day = 1; day <= 3; ++day)
        {
            const std::string date = TimestampText(now - int64_t{86400} * day);
            if (!RunDemoStatement(db, "INSERT INTO " + references["QAPMHMSYS"] + "(SMDATE, SMCPUU, SMINTS) VALUES(?, ?, ?)",
                                  {date, std::to_string(40 + 7 * day), "96"}, error) ||
                !RunDemoStatement(db, "INSERT INTO " + references["QAPMHDSYS"] + "(SMDATE, SMCPUU) VALUES(?, ?)",
                                  {date, std::to_string(35 + 9 * day)}, error))
                return false;
        }
        int day = 0;
        for (const char* version : library.diskVersions)
            if (!RunDemoStatement(db, "INSERT INTO " + references["QAPMHMDSK"] + "(SMDATE, SMDBDD, SMDSKU) VALUES(?, ?, ?)",
                                  {TimestampText(now - int64_t{86400} * ++day), version, "22.5"}, error))
                return false;
        if (!RunDemoStatement(db, "INSERT INTO " + references["QAPMHBKTD"] + "(HBBKT, HBDESC) VALUES(1, 'Dispatched CPU')", {}, error) ||
            !RunDemoStatement(db, "INSERT INTO " + references["QAPMHCONF"] + "(GKEY, GRES) VALUES('R', 'V7R5M0')", {}, error))
            return false;
    }
    return true;
}

// The cached flags of every system collection as the flags function computes them now.
bool RefreshSystemFlags(sqlite3* db, std::string& error)
{
    std::vector<std::pair<std::string, std::string>> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT LIBNAME, COLNAME FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = 'CS'", -1,
                           &statement, nullptr) != SQLITE_OK)
    {
        error = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
        return false;
    }
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                          reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    sqlite3_finalize(statement);
    for (const auto& [library, collection] : rows)
        if (!RunDemoStatement(db,
                              "UPDATE \"QUSRSYS/QAZKMCOLS\" SET FLAGS = ? WHERE COLTYPE = 'CS' AND LIBNAME = ? AND "
                              "COLNAME = ?",
                              {SystemCollectionFlags::Compute(db, library, collection), library, collection}, error))
            return false;
    return true;
}

// A plain SQL table of the library, listed in the catalogue.
bool AddTable(sqlite3* db, const std::string& library, const std::string& file, const std::string& columns,
              std::string& error)
{
    const std::string table = HostCatalog::TableNameFor(library, file);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    return RunDemoStatement(db, "CREATE TABLE " + reference + "(" + columns + ")", {}, error) &&
           HostCatalog::AddObject(db, {library, file, "", "TABLE", reference, table}, error);
}

// Library SQLPERF: a plan-cache snapshot and a database monitor file, each with its row in
// the snapshots' summary table, recorded before the system and times were known.
bool AddSqlPerformanceData(sqlite3* db, const DemoDataOptions& options, std::string& error)
{
    if (!HostCatalog::AddLibrary(db, "SQLPERF", "*PROD", "SQL performance data", error) ||
        !AddTable(db, "QUSRSYS", "QAUGDBPMD2",
                  "SAVED00001 VARCHAR(10), SAVE_00001 VARCHAR(10), DATA_00001 VARCHAR(8), DATE_00001 CHAR(8), "
                  "TIME_00001 CHAR(6), DATE_00002 CHAR(8), TIME_00002 CHAR(6), NAME_00001 VARCHAR(30), "
                  "FREE_00001 VARCHAR(10), CREAT00001 VARCHAR(10) DEFAULT '', MEMOR00001 VARCHAR(10) DEFAULT '', "
                  // The host answers to the columns' long names as well.
                  "\"Created by\" VARCHAR(10) GENERATED ALWAYS AS (CREAT00001) VIRTUAL, "
                  "\"Name\" VARCHAR(30) GENERATED ALWAYS AS (NAME_00001) VIRTUAL, "
                  "\"Saved Data Files\" VARCHAR(10) GENERATED ALWAYS AS (SAVED00001) VIRTUAL, "
                  "\"Save Library\" VARCHAR(10) GENERATED ALWAYS AS (SAVE_00001) VIRTUAL, "
                  "\"Free Storage Method\" VARCHAR(10) GENERATED ALWAYS AS (FREE_00001) VIRTUAL",
                  error))
        return false;
    // The executions fall in the period of the newest ended job-wait collection of the
    // collections database, so the two can be linked; without one, two hours ending a day
    // before now.
    int64_t first = options.now - 86400 - 3 * 3600;
    int64_t last = options.now - 86400 - 3600;
    sqlite3_stmt* period = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT STARTTOD, ENDTOD FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = 'VK' AND ENDTOD IS NOT "
                           "NULL ORDER BY STARTTOD DESC LIMIT 1",
                           -1, &period, nullptr) == SQLITE_OK &&
        sqlite3_step(period) == SQLITE_ROW)
    {
        auto seconds = [&](int column)
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(period, column));
            return text ? QDateTime::fromString(QString::fromUtf8(text).left(19), QStringLiteral("yyyy-MM-dd-HH.mm.ss"))
                              .toSecsSinceEpoch()
                        : int64_t{0};
        };
        const int64_t start = seconds(0);
        const int64_t end = seconds(1);
        if (start > 0 && end > start + 120)
        {
            first = start + 60;
            last = end - 60;
        }
    }
    sqlite3_finalize(period);
    period = nullptr;
    std::string linked;
    if (sqlite3_prepare_v2(db,
                           "SELECT LIBNAME, COLNAME FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = 'VK' AND ENDTOD IS NOT "
                           "NULL ORDER BY STARTTOD DESC LIMIT 1",
                           -1, &period, nullptr) == SQLITE_OK &&
        sqlite3_step(period) == SQLITE_ROW)
    {
        const auto* library = reinterpret_cast<const char*>(sqlite3_column_text(period, 0));
        const auto* member = reinterpret_cast<const char*>(sqlite3_column_text(period, 1));
        if (library && member)
            linked = std::string(library) + "/" + member;
    }
    sqlite3_finalize(period);
    if (!DemoPlanCache::Generate(db, options.systemName, options.seed, first, last, error))
        return false;
    DemoPlanCache::RecordedOptions recorded;
    recorded.now = options.now;
    recorded.linkedCollection = linked;
    recorded.extraSnapshots = options.recordedSnapshots;
    if (!DemoPlanCache::AddRecorded(db, options.systemName, options.seed, first, last, recorded, error))
        return false;
    // The linked collection's link table names the snapshot, and its flags say so.
    if (const size_t slash = linked.find('/'); slash != std::string::npos)
    {
        const std::string library = linked.substr(0, slash);
        const std::string member = linked.substr(slash + 1);
        const std::string link = "QAZKMVKPC_" + member;
        const std::string reference =
            "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor(library, link));
        if (!AddTable(db, library, link, "TBL CHAR(30), SNAPSHOT CHAR(30), QROHASH VARCHAR(2500)", error) ||
            !RunDemoStatement(db, "INSERT INTO " + reference + "(TBL, SNAPSHOT, QROHASH) VALUES(?, ?, '')",
                              {"SQLPERF/PCSNAP2", "Nightly plan cache 2"}, error) ||
            !RunDemoStatement(db,
                              "UPDATE \"QUSRSYS/QAZKMCOLS\" SET FLAGS = ? WHERE LIBNAME = ? AND COLNAME = ? AND "
                              "COLTYPE = 'VK'",
                              {JobWaitCollectionFlags::Compute(db, library, member), library, member}, error))
            return false;
    }
    for (const char* file : {"PCSNAP1", "DBMON1"})
        if (!RunDemoStatement(db,
                              "INSERT INTO \"QUSRSYS/QAUGDBPMD2\"(SAVED00001, SAVE_00001, NAME_00001, FREE_00001) "
                              "VALUES(?, 'SQLPERF', ?, ?)",
                              {file, std::string(file) == "PCSNAP1" ? "Demo plan cache" : "Demo monitor",
                               std::string(file) == "PCSNAP1" ? "PLAN" : "STRDBMON"},
                              error))
            return false;
    return true;
}

// An ended job-wait collection of the library apart from the counted collections (whose noise
// follows their place), of intervals ending that many days ago, on the host's release.
DemoCollection OlderJobWait(const DemoLibrary& library, const DemoDataOptions& options, int ordinal, int ageDays,
                            int intervalSeconds, int intervals)
{
    DemoCollection collection;
    collection.seed = options.seed;
    collection.ordinal = ordinal;
    collection.systemName = options.systemName;
    collection.intervalSeconds = intervalSeconds;
    collection.intervals = intervals;
    collection.end = options.now - static_cast<int64_t>(ageDays) * 86400;
    collection.start = collection.end - static_cast<int64_t>(intervals) * intervalSeconds;
    collection.release = options.release;
    collection.library = library.name;
    return collection;
}

// An ended job-wait collection of a day's intervals, older than the library's others, with
// its summary tables.
bool AddSummarisedJobWait(sqlite3* db, const DemoLibrary& library, const DemoDataOptions& options, int ageDays,
                          std::string& error)
{
    DemoCollection summarised = OlderJobWait(library, options, 1000, ageDays, 900, 96);
    summarised.description = "Month end";
    summarised.name = std::string("VK") + library.name[0] + "SUM1";
    summarised.summarised = true;
    return AddCollection(db, library, kJobWait, summarised, options, error);
}

// An ended job-wait collection of ordinary data type (neither call stacks nor signatures),
// older than the summarised one: its row menu offers the analyses.
bool AddOrdinaryJobWait(sqlite3* db, const DemoLibrary& library, const DemoDataOptions& options, int ageDays,
                        std::string& error)
{
    DemoCollection ordinary = OlderJobWait(library, options, 1001, ageDays + 2, 300, 24);
    ordinary.description = "Workload analysis";
    ordinary.name = "VKWORK1";
    ordinary.dataType = "N";
    return AddCollection(db, library, kJobWait, ordinary, options, error);
}

// The collections of the demo's job-wait monitor M (and MX01, which is not its) and of the
// disk monitor QXMON, named after them with a three-digit suffix; apart from the counted
// collections.
bool AddMonitorCollections(sqlite3* db, const DemoLibrary& library, const CollectionKind& kind,
                           const DemoDataOptions& options, std::string& error)
{
    struct MonitorCollection
    {
        const char* library;
        const CollectionKind* kind;
        const char* name;
        int ageDays;
        bool sampledCollector; // M's collector job (DemoMonitors) among its threads
    };
    const MonitorCollection collections[] = {{"VKDATA1", &kJobWait, "M006", 41, true},
                                             {"VKDATA1", &kJobWait, "M007", 40, true},
                                             {"VKDATA1", &kJobWait, "MX01", 42, false},
                                             {"QXDISK", &kDisk, "QXMON004", 81, false},
                                             {"QXDISK", &kDisk, "QXMON005", 80, false}};
    // Older than the library's others, and in the collections cache with their flags as the
    // collector's own collections are.
    int ordinal = 2000;
    for (const MonitorCollection& made : collections)
    {
        if (made.library != std::string(library.name) || made.kind != &kind)
            continue;
        DemoCollection collection;
        collection.seed = options.seed;
        collection.ordinal = ++ordinal;
        collection.systemName = options.systemName;
        collection.intervalSeconds = 300;
        collection.intervals = 48;
        collection.end = options.now - static_cast<int64_t>(made.ageDays) * 86400;
        collection.start = collection.end - int64_t{48} * 300;
        collection.release = options.release;
        collection.description = "Monitor collection";
        collection.name = made.name;
        collection.library = library.name;
        if (made.sampledCollector)
        {
            collection.collectorName = "QZKMVKMON";
            collection.collectorUser = "QSECOFR";
            collection.collectorNumber = "000101";
        }
        if (!AddCollection(db, library, kind, collection, options, error))
            return false;
    }
    return true;
}

bool Fill(sqlite3* db, const DemoDataOptions& options, std::string& error)
{
    if (!AddDefinitions(db, options.release, error) || !DemoUserCatalogues::Add(db, error))
        return false;
    // The job-wait, disk and trace collectors' model files in QSYS, without members: a
    // collection library must have their layouts, and a library for copied data is made
    // of their duplicates. The system collector's files are made by its server routine.
    for (const CollectionFileLayout& layout : CollectionLayouts::Files())
        if (const std::string kind = layout.kind; (kind == "VK" || kind == "QX" || kind == "GV") &&
                                                  !DemoData::EnsureCollectionFile(db, "QSYS", layout.file, error))
            return false;
    std::mt19937 random(options.seed);
    std::string currentSystemCollection;
    int ordinal = 0;
    for (const DemoLibrary& library : Libraries())
    {
        if (!HostCatalog::AddLibrary(db, library.name, "*PROD", library.text, error) ||
            !RunDemoStatement(db, "UPDATE hostsim_libraries SET owner = ? WHERE name = ?", {library.owner, library.name}, error))
            return false;
        std::vector<std::string> systemCollections;
        for (const CollectionKind* kind : library.kinds)
        {
            const int count = 1 + static_cast<int>(random() % 3);
            int ageDays = library.firstAgeDays;
            for (int i = 0; i < count; ++i)
            {
                DemoCollection collection;
                collection.seed = options.seed;
                collection.ordinal = ++ordinal;
                collection.systemName = options.systemName;
                collection.intervalSeconds = random() % 2 == 0 ? 300 : 900;
                collection.intervals = 96 + static_cast<int>(random() % 200);
                // The newest collection of the default library is still running and ends now;
                // so is the newest of the job-wait library with situations.
                collection.running =
                    i == 0 && (library.firstAgeDays == 0 || (kind == &kJobWait && library.situations) || kind == &kDisk);
                collection.end = options.now - static_cast<int64_t>(ageDays) * 86400;
                if (collection.running && kind == &kSystem && options.jobRows > 0)
                    DemoRows::SizeForJobRows(collection, options.jobRows);
                // The job-wait and disk files hold a row set per interval for at most this many:
                // the run ends with the last of them.
                if (kind == &kJobWait || kind == &kDisk)
                    collection.intervals = std::min(collection.intervals, DemoRows::kMostIntervalRows);
                if (kind == &kJobWait && library.situations && i == 0 && options.jobWaitIntervals > 0 &&
                    options.jobWaitThreads > 0)
                {
                    collection.intervals = options.jobWaitIntervals;
                    collection.threads = options.jobWaitThreads;
                }
                collection.start =
                    collection.end - static_cast<int64_t>(collection.intervals) * collection.intervalSeconds;
                collection.release = CollectionRelease(options.release, ageDays, random);
                collection.description = kDescriptions[random() % (sizeof kDescriptions / sizeof *kDescriptions)];
                collection.name = kind == &kSystem ? SystemCollectionName(collection.start)
                                                   : std::string(kind->code) + library.name[0] + std::to_string(i + 1) +
                                                         std::to_string(random() % 1000);
                collection.library = library.name;
                // The oldest collection of last year lost its idle-wait file.
                collection.lacksCritical = std::string(library.name) == "CSHIST" && i == count - 1;
                collection.lacksOptional = std::string(library.name) == "MIXEDLIB" && kind == &kSystem && i == 0;
                collection.diskType = i % 2 == 0 ? "*STATS" : "*ALL";
                // The default library's second system collection has been summarised.
                collection.summarised = kind == &kSystem && std::string(library.name) == "QPFRDATA" && i == 1;
                if (kind == &kDisk && count == 1 && i == 0)
                    collection.diskType = "*STATS";
                if (!AddCollection(db, library, *kind, collection, options, error))
                    return false;
                if (library.situations && i == 0 && kind == &kSystem &&
                    !DemoRunTables::AddJobAnalysis(db, library.name, collection, error))
                    return false;
                if (library.situations && i == 0 && kind->plant &&
                    !kind->plant(db, library.name, collection, error))
                    return false;
                if (library.situations && i == 0 && kind == &kSystem && !DemoRunTables::Add(db, library.name, collection, error))
                    return false;
                if (collection.running && kind == &kSystem)
                    currentSystemCollection = collection.name;
                if (kind == &kSystem)
                    systemCollections.push_back(collection.name);
                ageDays += 1 + static_cast<int>(random() % 10);
            }
            // The job-wait library with situations keeps an older collection that has been
            // summarised. It takes nothing of the seed's sequence, so the others stay as they are.
            if (kind == &kJobWait && library.situations &&
                (!AddSummarisedJobWait(db, library, options, ageDays, error) ||
                 !AddOrdinaryJobWait(db, library, options, ageDays, error)))
                return false;
            if (options.monitorCollections && !AddMonitorCollections(db, library, *kind, options, error))
                return false;
            // A disk library keeps one collection of each type.
            if (kind == &kDisk && count == 1)
            {
                DemoCollection extra;
                extra.seed = options.seed;
                extra.ordinal = ++ordinal;
                extra.systemName = options.systemName;
                extra.intervalSeconds = 300;
                extra.intervals = 96;
                extra.end = options.now - static_cast<int64_t>(ageDays) * 86400;
                extra.start = extra.end - 96 * 300;
                extra.release = options.release;
                extra.description = "Disk trace";
                extra.name = std::string("QXQ2") + std::to_string(random() % 1000);
                extra.diskType = "*ALL";
                extra.library = library.name;
                if (!AddCollection(db, library, *kind, extra, options, error))
                    return false;
            }
        }
        // The default library's two newest system collections have been analysed.
        if (std::string(library.name) == "QPFRDATA")
            for (size_t k = 0; k < std::min<size_t>(2, systemCollections.size()); ++k)
                if (!AddAnalysisOutput(db, library.name, systemCollections[k], error))
                    return false;
        if (std::string(library.name) == "USERLIB" && !DemoSourceFiles::Add(db, library.name, options.now, error))
            return false;
        if (!RunDemoStatement(db, "UPDATE hostsim_objects SET owner = ? WHERE library = ?", {library.owner, library.name}, error))
            return false;
    }
    // The Unicode components the disk mapping needs.
    if (!HostCatalog::AddLibrary(db, "QICU", "*PROD", "International Components for Unicode", error))
        return false;
    if (!AddGraphHistory(db, options.now, error) || !RefreshSystemFlags(db, error) ||
        !AddSqlPerformanceData(db, options, error) || !DemoSearchTables::Add(db, options.now, error))
        return false;
    if (!currentSystemCollection.empty() &&
        !RunDemoStatement(db, "UPDATE \"QSYS2/COLLECTION_SERVICES_INFO\" SET CURCOL_LIB = 'QPFRDATA', CURCOL = ?",
             {currentSystemCollection}, error))
        return false;
    return true;
}
} // namespace

namespace DemoData
{
bool EnsureCollectionFile(sqlite3* db, const std::string& library, const char* file, std::string& error)
{
    return EnsureFile(db, library, file, error);
}

bool AddCollectorMember(sqlite3* db, const std::string& library, const std::string& file, const std::string& member,
                        const std::string& text, std::string& reference, std::string& error)
{
    return AddMember(db, library, file.c_str(), member, text, reference, error);
}

bool AddCollectionMember(sqlite3* db, const std::string& library, const std::string& file,
                         const DemoCollection& collection, std::string& error)
{
    std::string reference;
    if (!AddMember(db, library, file.c_str(), collection.name, collection.description, reference, error))
        return false;
    const auto member = HostMembers::Find(db, library, file, collection.name);
    DemoCollection placed = collection;
    placed.library = library;
    return member && HostMembers::SuspendCounting(db, *member, error) &&
           DemoRows::Fill(db, file, reference, placed, error) && HostMembers::ResumeCounting(db, *member, error);
}

const std::vector<const char*>& JobWaitCollectionFiles()
{
    return kJobWait.files;
}

bool Generate(sqlite3* db, const DemoDataOptions& given, std::string& error)
{
    DemoDataOptions options = given;
    if (options.now == 0)
        options.now = QDateTime::currentSecsSinceEpoch();
    if (!RunDemoStatement(db, "BEGIN", {}, error))
        return false;
    if (Fill(db, options, error) && RunDemoStatement(db, "COMMIT", {}, error))
        return true;
    std::string ignored;
    RunDemoStatement(db, "ROLLBACK", {}, ignored);
    return false;
}
} // namespace DemoData

namespace DemoData
{
bool AddCollectionMember(sqlite3* db, const std::string& library, const char* file, const std::string& member,
                         const std::string& text, std::string& reference, std::string& error)
{
    return AddMember(db, library, file, member, text, reference, error);
}
} // namespace DemoData

namespace DemoData
{
std::string UtcTimestamp(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
        .toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000"))
        .toStdString();
}
} // namespace DemoData
