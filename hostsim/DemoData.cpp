#include "DemoData.h"

#include "HostCalendar.h"
#include "HostCatalog.h"

#include <sqlite3.h>

#include <cstdio>
#include <random>
#include <vector>

namespace
{
struct CollectionKind
{
    const char* code;     // the component code the collections cache records
    const char* keyTable; // the collector's file that marks a library as holding collections
    const char* columns;
};

const CollectionKind kSystem{"CS", "QAPMCONF", "GKEY CHAR(2), GRES VARCHAR(10), GDES VARCHAR(100)"};
const CollectionKind kJobWait{"VK", "QAPYVKRUNI",
                              "COLNAME VARCHAR(10), STARTTOD TIMESTAMP, ENDTOD TIMESTAMP, OSVRM CHAR(6)"};
const CollectionKind kDisk{"QX", "QAPYQXRUNI",
                           "COLNAME VARCHAR(10), STARTTOD TIMESTAMP, ENDTOD TIMESTAMP, RIOSVRM CHAR(6)"};
const CollectionKind kTrace{"GV", "QAYPERUNI",
                            "QRNAME VARCHAR(10), QRSTART TIMESTAMP, QREND TIMESTAMP, QRNVRM CHAR(6)"};

struct DemoLibrary
{
    const char* name;
    const char* text;
    const char* owner;
    std::vector<const CollectionKind*> kinds;
    int firstAgeDays; // how long ago the newest collection ended
    bool cached;      // the collections cache knows the library's collections
};

// The libraries and what they hold; the seed varies counts, times and texts within them.
const std::vector<DemoLibrary>& Libraries()
{
    static const std::vector<DemoLibrary> libraries = {
        {"QPFRDATA", "Collection Services data", "QSYS", {&kSystem}, 0, true},
        {"CSHIST", "System collections of last year", "PERFADM", {&kSystem}, 420, true},
        {"VKDATA1", "Job-wait collections", "PERFADM", {&kJobWait}, 2, true},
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

struct Statement
{
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

bool Run(sqlite3* db, const std::string& sql, const std::vector<std::string>& values, std::string& error)
{
    Statement statement;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement.handle, nullptr) != SQLITE_OK)
    {
        error = sqlite3_errmsg(db);
        return false;
    }
    for (size_t i = 0; i < values.size(); ++i)
        sqlite3_bind_text(statement.handle, static_cast<int>(i) + 1, values[i].c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement.handle) != SQLITE_DONE)
    {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

std::string DaysAgo(int days, int hours)
{
    HostCalendar time = HostCalendar::Now();
    time.microsecond = 0;
    time.Add(-days, HostCalendar::Unit::Days);
    time.Add(-hours, HostCalendar::Unit::Hours);
    return time.TimestampText().toStdString();
}

// A system collection is named after its start: "Q", day of the year and the time.
std::string SystemCollectionName(const std::string& start)
{
    HostCalendar value;
    HostCalendar::Parse(QString::fromStdString(start), value);
    HostCalendar january = value;
    january.month = 1;
    january.day = 1;
    const int day = static_cast<int>(value.DayNumber() - january.DayNumber()) + 1;
    char name[48];
    std::snprintf(name, sizeof name, "Q%03d%02d%02d%02d", day, value.hour, value.minute, value.second);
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

bool AddKeyTable(sqlite3* db, const DemoLibrary& library, const CollectionKind& kind, std::string& error)
{
    const std::string table = HostCatalog::TableNameFor(library.name, kind.keyTable);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    return Run(db, "CREATE TABLE IF NOT EXISTS " + reference + "(" + kind.columns + ")", {}, error) &&
           HostCatalog::AddObject(db, {library.name, kind.keyTable, "", "TABLE", reference, table}, error);
}

bool AddCollection(sqlite3* db, const DemoLibrary& library, const CollectionKind& kind, const std::string& name,
                   const std::string& start, const std::string& end, const std::string& release,
                   const std::string& description, const DemoDataOptions& options, std::string& error)
{
    const std::string reference =
        "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor(library.name, kind.keyTable));
    const bool system = &kind == &kSystem;
    if (!Run(db, "INSERT INTO " + reference + " VALUES(?, ?, ?" + (system ? ")" : ", ?)"),
             system ? std::vector<std::string>{"ID", name, description}
                    : std::vector<std::string>{name, start, end, release},
             error))
        return false;
    if (!library.cached)
        return true;
    const std::string flags = end.empty() ? "A" : "C";
    return Run(db,
               "INSERT INTO \"QUSRSYS/QAZKMCOLS\"(COLTYPE, LIBNAME, COLNAME, COLDESC, FLAGS, SYSNAME, SYSOSVRM, "
               "STARTTOD, ENDTOD) VALUES(?, ?, ?, ?, ?, ?, ?, ?, NULLIF(?, ''))",
               {kind.code, library.name, name, description, flags, options.systemName, release, start, end}, error) &&
           Run(db, "INSERT OR REPLACE INTO \"QUSRSYS/QAZKMLIBS\"(COLTYPE, LIBNAME, CHANGED) VALUES(?, ?, ?)",
               {kind.code, library.name, DaysAgo(0, 0)}, error);
}
} // namespace

namespace DemoData
{
namespace
{
bool Fill(sqlite3* db, const DemoDataOptions& options, std::string& error)
{
    std::mt19937 random(options.seed);
    std::string currentSystemCollection;
    for (const DemoLibrary& library : Libraries())
    {
        if (!HostCatalog::AddLibrary(db, library.name, "*PROD", library.text, error) ||
            !Run(db, "UPDATE hostsim_libraries SET owner = ? WHERE name = ?", {library.owner, library.name}, error))
            return false;
        for (const CollectionKind* kind : library.kinds)
        {
            if (!AddKeyTable(db, library, *kind, error))
                return false;
            const int count = 1 + static_cast<int>(random() % 3);
            int ageDays = library.firstAgeDays;
            for (int i = 0; i < count; ++i)
            {
                const int hours = 1 + static_cast<int>(random() % 20);
                // The newest collection of the default library is still running.
                const bool running = library.firstAgeDays == 0 && i == 0;
                const std::string end = running ? std::string() : DaysAgo(ageDays, 0);
                const std::string start = DaysAgo(ageDays, hours);
                const std::string name = kind == &kSystem ? SystemCollectionName(start)
                                                          : std::string(kind->code) + library.name[0] +
                                                                std::to_string(i + 1) + std::to_string(random() % 1000);
                const std::string release = CollectionRelease(options.release, ageDays, random);
                const std::string description =
                    kDescriptions[random() % (sizeof kDescriptions / sizeof *kDescriptions)];
                if (!AddCollection(db, library, *kind, name, start, end, release, description, options, error))
                    return false;
                if (running)
                    currentSystemCollection = name;
                ageDays += 1 + static_cast<int>(random() % 10);
            }
        }
        if (!Run(db, "UPDATE hostsim_objects SET owner = ? WHERE library = ?", {library.owner, library.name}, error))
            return false;
    }
    if (!currentSystemCollection.empty() &&
        !Run(db, "UPDATE \"QSYS2/COLLECTION_SERVICES_INFO\" SET CURCOL_LIB = 'QPFRDATA', CURCOL = ?",
             {currentSystemCollection}, error))
        return false;
    return true;
}
} // namespace

bool Generate(sqlite3* db, const DemoDataOptions& options, std::string& error)
{
    if (!Run(db, "BEGIN", {}, error))
        return false;
    if (Fill(db, options, error) && Run(db, "COMMIT", {}, error))
        return true;
    std::string ignored;
    Run(db, "ROLLBACK", {}, ignored);
    return false;
}
} // namespace DemoData
