#include "DemoNmonData.h"

#include "DemoSituations.h"
#include "HostCatalog.h"
#include "HostSql.h"
#include "NmonFile.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace
{
const char* const kLibrary = "NMON";

std::string Insert(const std::string& library, const std::string& name, int values)
{
    std::string marks;
    for (int i = 0; i < values; ++i)
        marks += i ? ", ?" : "?";
    return "INSERT INTO main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor(library, name)) +
           " VALUES(" + marks + ")";
}

std::string HostTimestamp(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
}

bool AddCollection(sqlite3* db, const std::string& name, int64_t imported, int disks,
                   const std::vector<std::string>& extraIds, const std::string& mapping, std::string& error)
{
    const int64_t start = imported - 6 * 3600;
    const int64_t end = start + 4 * 3600;
    // One NMDB_ row per nmon line: its data id and fields.
    std::string columns = "DATAID VARCHAR(20), SEQ INTEGER";
    for (int f = 1; f <= 12; ++f)
        columns += ", F" + std::to_string(f) + " VARCHAR(100)";
    if (!AddDemoSqlTable(db, kLibrary, "NMDB_" + name, columns, "nmon data of LP01", error))
        return false;
    std::vector<std::vector<std::string>> lines = {
        {"AAA", "1", "host", "LP01"},
        {"CPU_ALL", "2", "CPU Total LP01", "User%", "Sys%", "Wait%", "Idle%"},
        {"DISKBUSY", "3", "Disk %Busy LP01"},
        {"NET", "4", "Network I/O LP01", "en0-read-KB/s", "en0-write-KB/s"},
        {"AAA", "5", "interval", "300"}};
    for (int d = 0; d < disks; ++d)
        lines[2].push_back("hdisk" + std::to_string(d));
    for (const std::string& id : extraIds)
        lines.push_back({id, std::to_string(lines.size() + 1), id + " LP01"});
    // Each snapshot's disk busy and network lines, tagged T0001 on as nmon writes them.
    for (int interval = 1; interval <= 48; ++interval)
    {
        char tag[8];
        std::snprintf(tag, sizeof tag, "T%04d", interval);
        std::vector<std::string> busy = {"DISKBUSY", std::to_string(lines.size() + 1), tag};
        for (int d = 0; d < disks; ++d)
            busy.push_back(std::to_string((interval * 3 + d * 5) % 60) + ".0");
        lines.push_back(busy);
        lines.push_back({"NET", std::to_string(lines.size() + 1), tag, std::to_string(200 + interval * 7 % 90) + ".5",
                         std::to_string(80 + interval * 5 % 40) + ".5"});
    }
    for (std::vector<std::string> line : lines)
    {
        line.resize(14);
        if (!RunDemoStatement(db, Insert(kLibrary, "NMDB_" + name, 14), line, error))
            return false;
    }
    const std::string record =
        NmonRecord::Make({{1, "LP01"},
                                     {292, "300"},
                                     {557, "LP01 daily collection " + name},
                                     {607, "lp01"},
                                     {657, "root"},
                                     {677, "16f"},
                                     {687, "7.3.1.1"},
                                     {697, "78AB12C"},
                                     {707, "16f"},
                                     {717, "nmon -f -s 300 -c 48"},
                                     {972, std::to_string(disks)},
                                     {982, "1"},
                                     {992, "4"},
                                     {1002, "2"},
                                     {1012, "0"},
                                     {1300, mapping},
                                     {1401, HostTimestamp(imported)},
                                     {1427, "/nmon/in/lp01_" + name + ".nmon"},
                                     {1927, "A"},
                                     {1928, HostTimestamp(start)},
                                     {1954, HostTimestamp(end)},
                                     {1980, "48"}});
    HostCatalog::SetComment(db, kLibrary, "NMDB_" + name, "", "COMMENT", record);
    const struct
    {
        const char* prefix;
        const char* columns;
        const char* text;
    } analysis[] = {{"NMINTI_", "INTERVAL INTEGER, STARTTIME TIMESTAMP, CPUPCT DECIMAL(5, 2)", "nmon intervals"},
                    // The summary and disk tables as the host's import makes them.
                    {"NMISUM_",
                     "INTERVAL INTEGER, INTENDSTR TIMESTAMP, INTUSECS BIGINT, USRCPUPCT DECIMAL(7, 2), SYSCPUPCT "
                     "DECIMAL(7, 2), WAITPCT DECIMAL(7, 2), IDLEPCT DECIMAL(7, 2), TOTCPUPCT DECIMAL(7, 2), CPUCOUNT "
                     "INTEGER",
                     "nmon interval summary"},
                    {"NMDISK_",
                     "INTERVAL INTEGER, INTENDSTR TIMESTAMP, DISK VARCHAR(64), DISKBUSY DECIMAL(15, 2), DISKREAD "
                     "DECIMAL(15, 2), DISKWRITE DECIMAL(15, 2), DISKXFER DECIMAL(15, 2), DSARM VARCHAR(10), DSASP "
                     "VARCHAR(10), DSTYPE VARCHAR(10), DSPATH VARCHAR(64)",
                     "nmon disks"}};
    for (const auto& table : analysis)
        if (!AddDemoSqlTable(db, kLibrary, table.prefix + name, table.columns, table.text, error))
            return false;
    for (int interval = 1; interval <= 48; ++interval)
    {
        const std::string ended = HostTimestamp(start + interval * 300);
        if (!RunDemoStatement(db, Insert(kLibrary, "NMINTI_" + name, 3),
                              {std::to_string(interval), HostTimestamp(start + (interval - 1) * 300),
                               std::to_string(20 + interval % 30) + ".50"},
                              error))
            return false;
        // CPU percentages that add up to 100; the disks' KB/s and transfers per second.
        const int user = 10 + interval * 7 % 30;
        const int system = 5 + interval % 10;
        const int wait = interval % 3;
        if (!RunDemoStatement(db, Insert(kLibrary, "NMISUM_" + name, 9),
                              {std::to_string(interval), ended, "300000000", std::to_string(user),
                               std::to_string(system), std::to_string(wait),
                               std::to_string(100 - user - system - wait), std::to_string(user + system), "4"},
                              error))
            return false;
        for (int d = 0; d < disks; ++d)
            if (!RunDemoStatement(db, Insert(kLibrary, "NMDISK_" + name, 11),
                                  {std::to_string(interval), ended, "hdisk" + std::to_string(d),
                                   std::to_string((interval * 3 + d * 5) % 60), std::to_string(100 + (interval * 13 + d * 29) % 400),
                                   std::to_string(50 + (interval * 11 + d * 17) % 200),
                                   std::to_string(20 + (interval + d * 7) % 80), "", "", "", ""},
                                  error))
                return false;
    }
    return true;
}

bool AddMonitoredDirectories(sqlite3* db, std::string& error)
{
    if (!AddDemoSqlTable(db, "QUSRSYS", "QAZKMDIRMN",
                  "DIRECTORY VARCHAR(256), FILEPREFIX VARCHAR(20), TARGETLIB VARCHAR(10), TARGETPREFIX VARCHAR(10), "
                  "IFSDAYS VARCHAR(5), DBDAYS VARCHAR(5), MAPFILES VARCHAR(100), IMPORTMODE VARCHAR(10)",
                  "Monitored nmon directories", error))
        return false;
    const std::vector<std::vector<std::string>> rows = {
        {"/nmon/in", "lp01_", "NMON", "LP01DAILY", "7", "30", "", "*DAILY"},
        {"/nmon/vios/", "vios1_", "NMON2", "VIO", "14", "60", "QAZKMCORR_DEMO", "*NORMAL"}};
    for (const auto& row : rows)
        if (!RunDemoStatement(db, Insert("QUSRSYS", "QAZKMDIRMN", 8), row, error))
            return false;
    return true;
}

bool AddMapping(sqlite3* db, std::string& error)
{
    if (!AddDemoSqlTable(db, kLibrary, "QAZKMCORR_DEMO",
                  "HOSTDISK VARCHAR(20), VIOSNAME VARCHAR(20), VIOSDISK VARCHAR(20), PVID VARCHAR(32), "
                  "DSARM VARCHAR(10), DSASP VARCHAR(10), DSTYPE VARCHAR(10), DSPATH VARCHAR(64)",
                  "Pellor to Halvos disk mapping", error))
        return false;
    if (!RunDemoStatement(db, Insert(kLibrary, "QAZKMCORR_DEMO", 8),
                          {"DD001", "VIOS1", "hdisk2", "00f6db0a8c5b4e21", "DD001", "1", "4328", "U9009.42A.78AB12C-P1-C2"},
                          error))
        return false;
    // The builder job (name, user, number) and its progress space (name, library).
    HostCatalog::SetComment(db, kLibrary, "QAZKMCORR_DEMO", "", "COMMENT",
                            "QZKMDSKMAPQUSER     000417QZKMMAPSPCQTEMP     ");
    return true;
}
} // namespace

namespace DemoNmonData
{
std::string FileText(const FileShape& shape)
{
    unsigned state = shape.seed * 2654435761u + 1;
    const auto draw = [&state](int low, int high)
    {
        state = state * 1103515245u + 12345u;
        return low + static_cast<int>((state >> 8) % static_cast<unsigned>(high - low + 1));
    };
    const QDateTime first = QDateTime::fromSecsSinceEpoch(shape.start, Qt::UTC);
    const auto date = [](const QDateTime& at)
    { return QLocale::c().toString(at, QStringLiteral("dd-MMM-yyyy")).toUpper().toStdString(); };
    const auto clock = [](const QDateTime& at) { return at.toString(QStringLiteral("HH:mm:ss")).toStdString(); };
    std::string text;
    const auto line = [&text](const std::string& content) { text += content + "\n"; };
    line("AAA,progname,nmon");
    line("AAA,command,nmon -f -s " + std::to_string(shape.interval) + " -c " + std::to_string(shape.snapshots));
    line("AAA,version,16f");
    line("AAA,build," + shape.build);
    line("AAA,disks_per_line,150");
    line("AAA,host," + shape.host);
    line("AAA,user,root");
    line("AAA,AIX,7.3.1.1");
    line("AAA,runname," + shape.host);
    line("AAA,time," + clock(first));
    line("AAA,date," + date(first));
    line("AAA,interval," + std::to_string(shape.interval));
    line("AAA,snapshots," + std::to_string(shape.snapshots));
    line("AAA,cpus,4,4");
    line("AAA,SerialNumber,78AB12C");
    line("AAA,NodeName," + QString::fromStdString(shape.host).toLower().toStdString());
    line("BBBP,000,lsconf,\"System Model: IBM,9009-42A\"");
    line("CPU_ALL,CPU Total " + shape.host + ",User%,Sys%,Wait%,Idle%,Busy,PhysicalCPUs");
    line("MEM,Memory " + shape.host + ",Real Free %,Virtual free %,Real free(MB),Virtual free(MB),Real total(MB)");
    std::string names;
    for (int d = 0; d < shape.disks; ++d)
        names += ",hdisk" + std::to_string(d);
    line("DISKBUSY,Disk %Busy " + shape.host + names);
    line("DISKREAD,Disk Read KB/s " + shape.host + names);
    line("DISKWRITE,Disk Write KB/s " + shape.host + names);
    line("DISKXFER,Disk transfers per second " + shape.host + names);
    for (int s = 1; s <= shape.snapshots; ++s)
    {
        const QDateTime at = first.addSecs(static_cast<int64_t>(s) * shape.interval);
        char tag[16];
        std::snprintf(tag, sizeof tag, "T%04d", s);
        line(std::string("ZZZZ,") + tag + "," + clock(at) + "," + date(at));
        const int user = draw(5, 60);
        const int system = draw(2, 20);
        const int wait = draw(0, 5);
        line(std::string("CPU_ALL,") + tag + "," + std::to_string(user) + ".0," + std::to_string(system) + ".0," +
             std::to_string(wait) + ".0," + std::to_string(100 - user - system - wait) + ".0,,4");
        line(std::string("MEM,") + tag + "," + std::to_string(draw(5, 40)) + ".0,80.0,2048.0,4096.0,16384.0");
        for (const char* section : {"DISKBUSY", "DISKREAD", "DISKWRITE", "DISKXFER"})
        {
            std::string values = std::string(section) + "," + tag;
            for (int d = 0; d < shape.disks; ++d)
                values += "," + std::to_string(draw(0, 900)) + "." + std::to_string(draw(0, 9));
            line(values);
        }
    }
    return text;
}

std::string FileName(const FileShape& shape)
{
    const QDateTime first = QDateTime::fromSecsSinceEpoch(shape.start, Qt::UTC);
    return QString::fromStdString(shape.host).toLower().toStdString() + "_" +
           first.toString(QStringLiteral("yyMMdd_HHmm")).toStdString() + ".nmon";
}

bool Generate(sqlite3* state, sqlite3* db, const std::string& ifsRoot, int64_t now, std::string& error)
{
    // LP01's files of the last three days, a day each from midnight.
    std::error_code failed;
    std::filesystem::create_directories(ifsRoot + "/nmon/lp01", failed);
    for (int day = 3; day >= 1; --day)
    {
        FileShape shape;
        shape.start = (now / 86400 - day) * 86400;
        shape.snapshots = 24;
        shape.seed = static_cast<unsigned>(day);
        std::ofstream out(ifsRoot + "/nmon/lp01/" + FileName(shape), std::ios::binary);
        out << FileText(shape);
        if (!out)
        {
            error = "cannot write the demo nmon files";
            return false;
        }
    }
    // The mapping's builder ran two days ago and has ended: its spooled output remains.
    const QDateTime entered = QDateTime::fromSecsSinceEpoch(now - 2 * 86400);
    if (!HostSql(state, "INSERT OR IGNORE INTO jobs(name, user, number, type, subsystem, status, current_user, entered) "
                        "VALUES('QZKMDSKMAP', 'QUSER', '000417', 'B', 'QBATCH    QSYS', '*OUTQ', 'QUSER', ?)")
             .Bind(1, "1" + entered.toString(QStringLiteral("yyMMddHHmmss")).toStdString())
             .Run())
    {
        error = "cannot add the disk mapping job";
        return false;
    }
    // The directory monitor ran as job 000418 and has ended; its data area still names it.
    if (!HostSql(state, "INSERT OR IGNORE INTO jobs(name, user, number, type, subsystem, status, current_user, entered) "
                        "VALUES('QZKMDIRMON', 'QUSER', '000418', 'B', 'QBATCH    QSYS', '*OUTQ', 'QUSER', ?)")
             .Bind(1, "1" + entered.toString(QStringLiteral("yyMMddHHmmss")).toStdString())
             .Run() ||
        !HostSql(state, "INSERT OR REPLACE INTO data_areas(library, name, type, length, decimals, value, text) "
                        "VALUES('QUSRSYS', 'QZKMDIRMON', '*CHAR', 27, 0, 'A000418QUSER     QZKMDIRMON', "
                        "'Directory monitor job')")
             .Run())
    {
        error = "cannot add the directory monitor job";
        return false;
    }
    if (!HostCatalog::AddLibrary(db, kLibrary, "*PROD", "Imported nmon data", error))
        return false;
    // The data ids beyond the basic ones tell the report versions each collection supports.
    const struct
    {
        const char* name;
        int daysAgo;
        int disks;
        std::vector<std::string> extraIds;
        const char* mapping;
    } collections[] = {{"C001", 3, 3, {}, ""},
                       {"C002", 2, 4, {"TOP", "PROC", "PCPU01"}, ""},
                       {"C003", 1, 2, {"SCPU01", "BBBL", "MEMNEW"}, "NMON/QAZKMCORR_DEMO"}};
    for (const auto& collection : collections)
        if (!AddCollection(db, collection.name, now - collection.daysAgo * 86400, collection.disks,
                           collection.extraIds, collection.mapping, error))
            return false;
    // What an import left of collection XC001: its intervals, no data table. An unescaped
    // "_" in a name pattern would take it for one of C001's tables.
    if (!AddDemoSqlTable(db, kLibrary, "NMINTI_XC001", "INTERVAL INTEGER, STARTTIME TIMESTAMP, CPUPCT DECIMAL(5, 2)",
                  "nmon intervals", error))
        return false;
    return AddMonitoredDirectories(db, error) && AddMapping(db, error);
}
} // namespace DemoNmonData
