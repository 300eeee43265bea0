#include "DemoMinorCollections.h"

#include "DemoSituations.h"
#include "FenzorMemoryFiles.h"
#include "HostCatalog.h"

#include <QtCore/QDateTime>

#include <cstdio>
#include <vector>

namespace
{
// The table was made and last changed at that time; its rows are written before, as their
// inserts change it too.
bool SetChanged(sqlite3* db, const std::string& library, const std::string& name, int64_t changed, std::string& error)
{
    const std::string when = std::to_string(changed);
    return RunDemoStatement(db, "UPDATE hostsim_members SET created = ?, changed = ? WHERE library = ? AND file = ?",
                            {when, when, library, name}, error);
}

std::string Reference(const std::string& library, const std::string& name)
{
    return "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor(library, name));
}

std::string HostTimestamp(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
}

bool AddJvmCollections(sqlite3* db, int64_t now, std::string& error)
{
    const std::string library = "JVMDATA";
    if (!HostCatalog::AddLibrary(db, library, "*PROD", "JVM garbage collection data", error))
        return false;
    const std::string columns = "GCCYCLE INTEGER, GCSTART TIMESTAMP, GCDURMS DECIMAL(11, 3), HEAPBEFORE BIGINT, "
                                "HEAPAFTER BIGINT";
    struct Jvm
    {
        const char* table;
        int64_t age;
        int cycles;
    };
    // The oldest names a job and user but no number.
    const Jvm jvms[] = {{"QAZKMJVMGC_WEBSRV01_QEJBSVR_481516", 3 * 86400, 24},
                        {"QAZKMJVMGC_ORDAPI_APPUSER_234500", 3600, 12},
                        {"QAZKMJVMGC_NIGHTLYGC_QSYS", 5 * 86400, 6}};
    for (const Jvm& jvm : jvms)
    {
        const int64_t changed = now - jvm.age;
        if (!AddDemoSqlTable(db, library, jvm.table, columns, "Garbage collection cycles", error))
            return false;
        for (int cycle = 1; cycle <= jvm.cycles; ++cycle)
        {
            const int64_t heap = 512LL * 1024 * 1024 + cycle * 7340032LL;
            if (!RunDemoStatement(db, "INSERT INTO " + Reference(library, jvm.table) + " VALUES(?, ?, ?, ?, ?)",
                                  {std::to_string(cycle), HostTimestamp(changed - (jvm.cycles - cycle) * 300),
                                   std::to_string(40 + cycle * 3) + ".250", std::to_string(heap),
                                   std::to_string(heap / 3)},
                                  error))
                return false;
        }
        if (!SetChanged(db, library, jvm.table, changed, error))
            return false;
    }
    // The raw cycles of the first JVM: an input of the analysis, not a collection; and a
    // heap analysis of the same job, which its delete takes too.
    const std::string raw = "QAZKMJVMGCRAW_WEBSRV01_QEJBSVR_481516";
    const std::string heap = "QAZKMJVMHEAP_WEBSRV01_QEJBSVR_481516";
    return AddDemoSqlTable(db, library, raw, columns, "Raw garbage collection data", error) &&
           SetChanged(db, library, raw, now - 3 * 86400 - 60, error) &&
           AddDemoSqlTable(db, library, heap, "GCCYCLE INTEGER, HEAPUSEDPCT DECIMAL(5, 2)", "Heap use by cycle", error) &&
           SetChanged(db, library, heap, now - 3 * 86400 + 60, error);
}

bool AddTmpStgCollections(sqlite3* db, int64_t now, std::string& error)
{
    const std::string library = "TMPSTGDATA";
    if (!HostCatalog::AddLibrary(db, library, "*PROD", "Temporary storage collections", error) ||
        !AddDemoSqlTable(db, library, "QAZKMSYSTMPSTGRUNI",
                       "COLNAME CHAR(10), CRTTIME TIMESTAMP, INTERVALS INTEGER, INTERVALDURATION INTEGER, "
                       "CREATEDBY CHAR(10)",
                       "Temporary storage collections", error))
        return false;
    struct Collection
    {
        const char* name;
        int64_t age;
        int intervals;
        int seconds;
        const char* user;
    };
    const Collection collections[] = {{"TS0101", 2 * 86400, 48, 300, "QSECOFR"}, {"TS0102", 7200, 12, 90, "VANTDEMO"}};
    for (const Collection& c : collections)
    {
        const int64_t created = now - c.age;
        const std::string name = c.name;
        if (!RunDemoStatement(
                db, "INSERT INTO " + Reference(library, "QAZKMSYSTMPSTGRUNI") + " VALUES(?, ?, ?, ?, ?)",
                {name, HostTimestamp(created), std::to_string(c.intervals), std::to_string(c.seconds), c.user},
                error) ||
            !AddDemoSqlTable(db, library, "QAZKMSYSTMPSTG_" + name,
                           "INTNUM INTEGER, INTERVALTIME TIMESTAMP, JOBNAME CHAR(28), TMPSTGMB DECIMAL(15, 3)",
                           "Temporary storage by job", error) ||
            !AddDemoSqlTable(db, library, "QAZKMSYSTMPSTGSNAP_" + name,
                           "INTNUM INTEGER, INTERVALTIME TIMESTAMP, SYSTMPSTGMB DECIMAL(15, 3)",
                           "Temporary storage of the system", error))
            return false;
        const char* const jobs[] = {"123456/QUSER/QZDASOINIT", "234567/APPUSER/ORDAPI", "345678/QSYS/QDBSRV01"};
        for (int interval = 1; interval <= c.intervals; ++interval)
        {
            const std::string time = HostTimestamp(created + interval * c.seconds);
            for (int job = 0; job < 3; ++job)
                if (!RunDemoStatement(
                        db, "INSERT INTO " + Reference(library, "QAZKMSYSTMPSTG_" + name) + " VALUES(?, ?, ?, ?)",
                        {std::to_string(interval), time, jobs[job],
                         std::to_string(20 + job * 35 + interval % 7) + ".500"},
                        error))
                    return false;
            if (!RunDemoStatement(
                    db, "INSERT INTO " + Reference(library, "QAZKMSYSTMPSTGSNAP_" + name) + " VALUES(?, ?, ?)",
                    {std::to_string(interval), time, std::to_string(4096 + interval * 12) + ".000"}, error))
                return false;
        }
        const int64_t ended = created + c.intervals * c.seconds;
        if (!SetChanged(db, library, "QAZKMSYSTMPSTG_" + name, ended, error) ||
            !SetChanged(db, library, "QAZKMSYSTMPSTGSNAP_" + name, ended, error))
            return false;
    }
    return SetChanged(db, library, "QAZKMSYSTMPSTGRUNI", now - 3600, error);
}

// Library FZLIB: memory collections of a job that ended, one that failed, two done (one
// without its release, one of 7.4) and a run row whose member is gone; FZNORI holds a
// collection without its run-information file, FZEMPTY a dump file without members.
bool AddFenzorCollections(sqlite3* db, int64_t now, std::string& error)
{
    namespace FZ = FenzorMemoryFiles;
    const std::string library = "FZLIB";
    if (!HostCatalog::AddLibrary(db, library, "*PROD", "Memory page collections", error) ||
        !FZ::EnsureFiles(db, library, error))
        return false;
    struct Collection
    {
        const char* member;
        const char* release;
        const char* status;
        int intervals;
        const char* job;
        bool held;
    };
    const Collection collections[] = {{"MEM01", "750", "R", 10, "QWCHMEM   QSECOFR   000901", true},
                                      {"MEM02", "750", "E", 6, "QWCHMEM   QSECOFR   000902", true},
                                      {"MEM03", "0", "D", 4, "QWCHMEM   VANTDEMO  000903", true},
                                      {"MEM04", "740", "D", 3, "QWCHMEM   VANTDEMO  000904", true},
                                      {"GONE01", "750", "D", 2, "QWCHMEM   VANTDEMO  000905", false}};
    const std::vector<FZ::Pool> pools = {{1, "*MACHINE", 131072}, {2, "*BASE", 524288}, {3, "*INTERACT", 65536}};
    int64_t start = now - 5 * 86400;
    for (const Collection& c : collections)
    {
        start += 3600;
        const FZ::RunRow row{c.member, HostTimestamp(start), c.release, std::string("Pages of ") + c.member,
                             c.status, c.intervals, c.intervals, 30, 10000, c.job, "HALVOS01"};
        if (!FZ::WriteRunRow(db, library, row, error))
            return false;
        if (!c.held)
            continue;
        if (!FZ::ResetMember(db, library, c.member, error))
            return false;
        for (int interval = 1; interval <= c.intervals; ++interval)
            if (!FZ::WriteInterval(db, library, c.member, interval, HostTimestamp(start + interval * 30), pools,
                                   10000, error))
                return false;
    }
    return HostCatalog::AddLibrary(db, "FZNORI", "*PROD", "Memory pages without run information", error) &&
           FZ::EnsureDataFile(db, "FZNORI", error) && FZ::ResetMember(db, "FZNORI", "MEM01", error) &&
           HostCatalog::AddLibrary(db, "FZEMPTY", "*PROD", "Memory dump file without collections", error) &&
           FZ::EnsureDataFile(db, "FZEMPTY", error);
}
} // namespace

namespace DemoMinorCollections
{
// The workstation watcher's monthly tables as an import library holds them: snapshots of
// March 2025, processes of April 2025 (three applications of two users) and a table whose
// name only ends like a month.
bool AddWatcherTables(sqlite3* db, std::string& error)
{
    const std::string library = "HSKLLIB";
    if (!HostCatalog::AddLibrary(db, library, "*PROD", "Workstation watcher tables", error))
        return false;
    const std::string snapshots = "SYSTEM CHAR(255), CURTIME TIMESTAMP, INTERVAL INT, CPUPCT DOUBLE, MEMPCT DOUBLE, "
                                  "COMMITPCT DOUBLE, DISKPCT DOUBLE, DISKRD DOUBLE, DISKWRT DOUBLE, DISKQLEN DOUBLE";
    const std::string details =
        "SYSTEM CHAR(255), CURTIME TIMESTAMP, INTERVAL INT, PID BIGINT, THREADS BIGINT, PPID BIGINT, SESSIONID BIGINT, "
        "APPNAME CHAR(64), USERNAME CHAR(128), CPUPCT DOUBLE, CPUSEC DOUBLE, READS BIGINT, READBYTES BIGINT, WRITES "
        "BIGINT, WRITEBYTES BIGINT, OTHERS BIGINT, OTHERBYTES BIGINT, WRKSETSZ BIGINT, PGFILUSE BIGINT, DELTAWRKSETSZ "
        "BIGINT, DELTAPGFILUSE BIGINT, FAULTS BIGINT";
    if (!AddDemoSqlTable(db, library, "HSKLSUM_2025_03", snapshots, "Hoskel snapshots", error) ||
        !AddDemoSqlTable(db, library, "HSKLDTL_2025_04", details, "Hoskel process details", error) ||
        !AddDemoSqlTable(db, library, "HSKLX_2025_01", "SYSTEM CHAR(255), NOTE CHAR(64)", "Hoskel notes", error))
        return false;
    for (int n = 1; n <= 30; ++n)
    {
        char time[32];
        std::snprintf(time, sizeof time, "2025-03-14-09.%02d.%02d.000000", n / 6, (n % 6) * 10);
        if (!RunDemoStatement(db, "INSERT INTO " + Reference(library, "HSKLSUM_2025_03") +
                                      " VALUES('DEMOPC', ?, ?, ?, ?, ?, ?, 1.5, 2.5, 0.25)",
                              {time, std::to_string(n), std::to_string(10 + n % 40), std::to_string(55 + n % 9),
                               std::to_string(40 + n % 7), std::to_string(n % 15)},
                              error))
            return false;
    }
    struct Process
    {
        int pid;
        const char* application;
        const char* user;
    };
    const Process processes[] = {{4120, "vantrel.exe", "ANALYST"},
                                 {5230, "excel.exe", "ANALYST"},
                                 {6340, "backup_agent.exe", "\\SYSTEM"}};
    for (int minute = 0; minute < 10; ++minute)
        for (const Process& process : processes)
        {
            char time[32];
            std::snprintf(time, sizeof time, "2025-04-02-14.%02d.00.000000", minute);
            const int cpu = process.pid % 7 + minute;
            if (!RunDemoStatement(db, "INSERT INTO " + Reference(library, "HSKLDTL_2025_04") +
                                          " VALUES('DEMOPC', ?, ?, ?, 12, 800, 1, ?, ?, ?, ?, 40, 81920, 12, 40960, 3, "
                                          "1024, 52428800, 41943040, 0, 0, 150)",
                                  {time, std::to_string(minute + 1), std::to_string(process.pid), process.application,
                                   process.user, std::to_string(cpu) + ".50", std::to_string(cpu * 6) + ".00"},
                                  error))
                return false;
        }
    return true;
}

bool Generate(sqlite3* db, int64_t now, std::string& error)
{
    return AddJvmCollections(db, now, error) && AddTmpStgCollections(db, now, error) &&
           AddFenzorCollections(db, now, error) && AddWatcherTables(db, error);
}

bool GenerateJvmCollections(sqlite3* db, int count, int64_t now, std::string& error)
{
    const std::string library = "JVMMANY";
    if (!HostCatalog::AddLibrary(db, library, "*PROD", "Many JVM collections", error) ||
        !RunDemoStatement(db, "BEGIN", {}, error))
        return false;
    for (int i = 1; i <= count; ++i)
    {
        char name[64];
        std::snprintf(name, sizeof name, "QAZKMJVMGC_JOB%05d_APPUSER_%06d", i, 100000 + i);
        // A minute apart, the first the newest.
        if (!AddDemoSqlTable(db, library, name, "GCCYCLE INTEGER, GCSTART TIMESTAMP, GCDURMS DECIMAL(11, 3)",
                           "Garbage collection cycles", error) ||
            !SetChanged(db, library, name, now - 60LL * i, error))
        {
            std::string ignored;
            RunDemoStatement(db, "ROLLBACK", {}, ignored);
            return false;
        }
    }
    return RunDemoStatement(db, "COMMIT", {}, error);
}
} // namespace DemoMinorCollections
