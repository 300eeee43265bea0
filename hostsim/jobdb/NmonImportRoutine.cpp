// QZKMNMCRT2 (library, collection, mode, path, description, mapping): an nmon file of the
// integrated file system made into a collection's tables NMDB_ (the file's lines),
// NMINTI_ (one row per snapshot), NMISUM_ (its CPU figures) and NMDISK_ (one row per
// snapshot and disk, with the host unit of the disk mapping tables named). Mode 0 makes
// the collection afresh, 1 adds the file's snapshots newer than the collection's end, 2
// adds another file of the same kind. The whole call is one unit: a refused file leaves
// nothing behind.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostLog.h"
#include "HostSql.h"
#include "HostStore.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "NmonFile.h"
#include "QshInterpreter.h"

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace
{
constexpr int kDataFields = 24;
constexpr size_t kMappingEntries = 5;

// Record positions and lengths of the collection's values.
struct RecordField
{
    int position;
    int length;
};
constexpr RecordField kHost{1, 255}, kStart{256, 26}, kDuration{292, 10}, kDescription{557, 50}, kNode{607, 50},
    kUser{657, 20}, kBuild{677, 10}, kLevel{687, 10}, kSerial{697, 10}, kVersion{707, 10}, kCommand{717, 255},
    kDisks{972, 10}, kMapping{1300, 100}, kImportTime{1401, 26}, kImportFile{1427, 500}, kEnd{1954, 26},
    kIntervals{1980, 10};

std::string FieldOf(const std::string& record, RecordField field)
{
    if (record.size() < static_cast<size_t>(field.position))
        return std::string();
    return jobdb::TrimmedBlanks(record.substr(static_cast<size_t>(field.position - 1), static_cast<size_t>(field.length)));
}

void SetField(std::string& record, RecordField field, const std::string& value)
{
    record.resize(std::max<size_t>(record.size(), 1990), ' ');
    std::string cut = value.substr(0, static_cast<size_t>(field.length));
    cut.resize(static_cast<size_t>(field.length), ' ');
    record.replace(static_cast<size_t>(field.position - 1), cut.size(), cut);
}

struct HostUnit
{
    std::string arm, asp, type, path;
};

// A statement prepared once and run for each row.
class RowInsert
{
public:
    RowInsert(sqlite3* db, const std::string& table, int columns)
    {
        std::string marks;
        for (int i = 0; i < columns; ++i)
            marks += i ? ", ?" : "?";
        sqlite3_prepare_v2(db, ("INSERT INTO " + table + " VALUES(" + marks + ")").c_str(), -1, &m_statement,
                           nullptr);
    }
    ~RowInsert() { sqlite3_finalize(m_statement); }
    RowInsert(const RowInsert&) = delete;
    RowInsert& operator=(const RowInsert&) = delete;
    RowInsert& Text(int index, const std::string& value)
    {
        sqlite3_bind_text(m_statement, index, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    RowInsert& Int(int index, int64_t value)
    {
        sqlite3_bind_int64(m_statement, index, value);
        return *this;
    }
    RowInsert& Real(int index, double value)
    {
        sqlite3_bind_double(m_statement, index, value);
        return *this;
    }
    bool Run()
    {
        if (!m_statement)
            return false;
        const int code = sqlite3_step(m_statement);
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        return code == SQLITE_DONE;
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

// The value of the named column of a data line; 0 when the section lacks it.
double ValueOf(const NmonFile& file, const std::vector<std::string>& line, const char* column)
{
    const std::vector<std::string>* names = file.Section(line[0]);
    if (!names)
        return 0;
    for (size_t i = 0; i < names->size(); ++i)
        if ((*names)[i] == column)
            return i + 2 < line.size() ? std::atof(line[i + 2].c_str()) : 0;
    return 0;
}

wire::ErrorReply Refusal(const std::string& text)
{
    return JobDatabase::HostError("38501", -443, "SQL0443", text);
}

const char* const kDiskSections[] = {"DISKBUSY", "DISKREAD", "DISKWRITE", "DISKXFER"};
} // namespace

bool JobDatabase::ImportNmonFile(const NativeRoutine& routine, const HostSqlResult& statement,
                                 const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                 wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    NmonImport request;
    request.library = AsciiUpper(jobdb::TrimmedBlanks(values[0]));
    request.collection = AsciiUpper(jobdb::TrimmedBlanks(values[1]));
    const std::string mode = jobdb::TrimmedBlanks(values[2]);
    request.mode = mode.size() == 1 && mode[0] >= '0' && mode[0] <= '2' ? mode[0] - '0' : -1;
    request.path = jobdb::TrimmedBlanks(values[3]);
    request.description = jobdb::TrimmedBlanks(values[4]);
    request.mapping = values[5];
    int64_t rows = 0;
    if (!ImportNmonCollection(request, rows, error))
        return false;
    reply.affectedRows = rows;
    return true;
}

bool JobDatabase::ImportNmonCollection(const NmonImport& request, int64_t& rows, wire::ErrorReply& error)
{
    const std::string& library = request.library;
    const std::string& collection = request.collection;
    if (!jobdb::IsRoutineObjectName(library) || !HostCatalog::LibraryExists(m_db, library))
    {
        error = Refusal("CPF9810 - Library " + library + " not found.");
        return false;
    }
    if (!jobdb::IsRoutineObjectName(collection))
    {
        error = Refusal("CPF9898 - Collection name " + collection + " is not valid.");
        return false;
    }
    if (request.mode < 0)
    {
        error = Refusal("CPF9898 - The import mode must be 0, 1 or 2.");
        return false;
    }
    std::string local;
    std::string failure;
    std::ifstream in;
    if (QshInterpreter(m_store.IfsRoot()).LocalPath(request.path, local, failure))
        in.open(local, std::ios::binary);
    if (!in)
    {
        error = Refusal("CPFA0A9 - Object not found.  Object is " + request.path + ".");
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    NmonFile file;
    std::string problem;
    if (NmonFile::Parse(content.str(), file, problem) != NmonFile::Fault::None)
    {
        error = Refusal("CPF9898 - File " + request.path + " " + problem + ".");
        return false;
    }

    // The disk mapping tables: library and system name, 20 characters an entry.
    std::map<std::string, HostUnit> units;
    for (size_t entry = 0; entry < kMappingEntries; ++entry)
    {
        const size_t at = entry * 20;
        if (request.mapping.size() < at + 1)
            break;
        const std::string mapLibrary = AsciiUpper(jobdb::TrimmedBlanks(request.mapping.substr(at, 10)));
        const std::string mapFile =
            AsciiUpper(jobdb::TrimmedBlanks(request.mapping.size() > at + 10 ? request.mapping.substr(at + 10, 10) : ""));
        if (mapLibrary.empty())
            break;
        const auto table = HostCatalog::FindFile(m_db, mapLibrary, mapFile);
        if (!table)
        {
            error = Refusal("CPF9812 - File " + mapFile + " in library " + mapLibrary + " not found.");
            return false;
        }
        std::map<std::string, int> columns;
        for (const HostCatalog::HostColumn& column : HostCatalog::Columns(m_db, *table))
            columns.emplace(column.name, static_cast<int>(columns.size()));
        if (!columns.count("VIOSDISK"))
        {
            error = Refusal("CPF9898 - File " + mapLibrary + "/" + mapFile + " is no disk mapping table.");
            return false;
        }
        HostSql mapRows(m_db, ("SELECT * FROM " + table->sqliteName).c_str());
        const auto text = [&](const char* name)
        { return columns.count(name) ? jobdb::TrimmedBlanks(mapRows.Text(columns.at(name))) : std::string(); };
        while (mapRows.Step())
        {
            HostUnit unit{text("DSARM"), text("DSASP"), text("DSTYPE"), text("DSPATH")};
            if (unit.arm.empty())
                unit.arm = text("HOSTDISK");
            units.emplace(text("VIOSDISK"), unit);
        }
    }

    const auto tableName = [&](const char* prefix) { return std::string(prefix) + collection; };
    const bool exists = HostCatalog::FindFile(m_db, library, tableName("NMDB_")).has_value();
    if (request.mode == 1 && !exists)
    {
        error = Refusal("CPF9898 - Collection " + collection + " not found in library " + library + ".");
        return false;
    }
    HostSqlSavepoint unit(m_db, "nmon_import");
    std::string record = exists ? HostCatalog::Comment(m_db, library, tableName("NMDB_"), "", "COMMENT") : std::string();
    bool fresh = !exists || request.mode == 0;
    if (!fresh)
    {
        if (FieldOf(record, kBuild) != jobdb::TrimmedBlanks(file.Header("build").substr(0, 10)) ||
            (request.mode == 1 && FieldOf(record, kHost) != file.Header("host")))
        {
            error = Refusal("CPF9898 - File " + request.path + " holds another kind of data than collection " +
                            collection + ".");
            return false;
        }
    }
    else
    {
        if (exists && !DropNmonTables(library, collection, error))
            return false;
        std::string dataColumns = "DATAID VARCHAR(20), SEQ INTEGER";
        for (int f = 1; f <= kDataFields; ++f)
            dataColumns += ", F" + std::to_string(f) + " VARCHAR(512)";
        const std::string prefix = library + "/";
        if (!RunRoutineSteps(
                {"CREATE TABLE " + prefix + tableName("NMDB_") + " (" + dataColumns + ")",
                 "CREATE TABLE " + prefix + tableName("NMINTI_") +
                     " (INTERVAL INTEGER, SNAPSHOT VARCHAR(10), STARTTIME TIMESTAMP, INTENDSTR TIMESTAMP, "
                     "CPUPCT DECIMAL(7, 2))",
                 "CREATE TABLE " + prefix + tableName("NMISUM_") +
                     " (INTERVAL INTEGER, INTENDSTR TIMESTAMP, INTUSECS BIGINT, USRCPUPCT DECIMAL(7, 2), "
                     "SYSCPUPCT DECIMAL(7, 2), WAITPCT DECIMAL(7, 2), IDLEPCT DECIMAL(7, 2), TOTCPUPCT DECIMAL(7, 2), "
                     "CPUCOUNT INTEGER)",
                 "CREATE TABLE " + prefix + tableName("NMDISK_") +
                     " (INTERVAL INTEGER, INTENDSTR TIMESTAMP, DISK VARCHAR(64), DISKBUSY DECIMAL(15, 2), "
                     "DISKREAD DECIMAL(15, 2), DISKWRITE DECIMAL(15, 2), DISKXFER DECIMAL(15, 2), DSARM VARCHAR(10), "
                     "DSASP VARCHAR(10), DSTYPE VARCHAR(10), DSPATH VARCHAR(64))"},
                "JobDatabase::ImportNmonCollection", error))
            return false;
        record.clear();
    }
    const auto sqliteOf = [&](const char* prefix)
    {
        const auto entry = HostCatalog::FindFile(m_db, library, tableName(prefix));
        return entry ? entry->sqliteName : std::string();
    };
    const std::string dataTable = sqliteOf("NMDB_");
    const std::string intervalTable = sqliteOf("NMINTI_");

    // Where the collection ends: its last interval, line and snapshot time.
    int64_t lastInterval = 0;
    int64_t lastLine = 0;
    std::string lastEnd;
    if (!fresh)
    {
        HostSql ends(m_db, ("SELECT COALESCE(MAX(INTERVAL), 0), COALESCE(MAX(INTENDSTR), '') FROM " + intervalTable).c_str());
        if (ends.Step())
        {
            lastInterval = ends.Int(0);
            lastEnd = ends.Text(1);
        }
        HostSql lines(m_db, ("SELECT COALESCE(MAX(SEQ), 0) FROM " + dataTable).c_str());
        if (lines.Step())
            lastLine = lines.Int(0);
    }

    RowInsert data(m_db, dataTable, 2 + kDataFields);
    RowInsert intervals(m_db, intervalTable, 5);
    RowInsert summary(m_db, sqliteOf("NMISUM_"), 9);
    RowInsert disks(m_db, sqliteOf("NMDISK_"), 11);
    const auto addLine = [&](const std::vector<std::string>& fields)
    {
        data.Text(1, fields[0]).Int(2, ++lastLine);
        for (int f = 1; f <= kDataFields && static_cast<size_t>(f) < fields.size(); ++f)
        {
            std::string value = fields[static_cast<size_t>(f)];
            if (f == kDataFields)
                for (size_t rest = static_cast<size_t>(f) + 1; rest < fields.size(); ++rest)
                    value += "," + fields[rest];
            data.Text(f + 2, value);
        }
        ++rows;
        return data.Run();
    };
    const auto failed = [&]()
    {
        HOSTSIM_LOG(Error, std::string("insert failed: ") + sqlite3_errmsg(m_db), "JobDatabase::ImportNmonCollection");
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    };

    // A fresh collection takes the file's header and definitions; an added file its snapshots.
    if (fresh)
        for (size_t i = 0; i < file.snapshots.front().firstLine; ++i)
            if (!addLine(file.lines[i]))
                return failed();
    const std::vector<std::string>* diskNames = file.Section("DISKBUSY");
    const int interval = file.IntervalSeconds();
    const std::string cpus = file.Header("cpus");
    const int64_t cpuCount = std::atoi(cpus.substr(0, cpus.find(',')).c_str());
    int64_t added = 0;
    std::string firstAdded;
    for (const NmonFile::Snapshot& snapshot : file.snapshots)
    {
        const std::string end = NmonRecord::Timestamp(snapshot.end);
        if (request.mode == 1 && !fresh && end <= lastEnd)
            continue;
        if (firstAdded.empty())
            firstAdded = NmonRecord::Timestamp(snapshot.end - interval);
        const int64_t number = lastInterval + (++added);
        std::map<std::string, const std::vector<std::string>*> lineOf;
        for (size_t i = snapshot.firstLine; i < snapshot.endLine; ++i)
        {
            if (!addLine(file.lines[i]))
                return failed();
            lineOf.emplace(file.lines[i][0], &file.lines[i]);
        }
        const auto cpu = lineOf.find("CPU_ALL");
        double user = 0, system = 0, wait = 0, idle = 0;
        if (cpu != lineOf.end())
        {
            user = ValueOf(file, *cpu->second, "User%");
            system = ValueOf(file, *cpu->second, "Sys%");
            wait = ValueOf(file, *cpu->second, "Wait%");
            idle = ValueOf(file, *cpu->second, "Idle%");
        }
        if (!intervals.Int(1, number)
                 .Text(2, snapshot.tag)
                 .Text(3, NmonRecord::Timestamp(snapshot.end - interval))
                 .Text(4, end)
                 .Real(5, user + system)
                 .Run() ||
            !summary.Int(1, number)
                 .Text(2, end)
                 .Int(3, static_cast<int64_t>(interval) * 1000000)
                 .Real(4, user)
                 .Real(5, system)
                 .Real(6, wait)
                 .Real(7, idle)
                 .Real(8, user + system)
                 .Int(9, cpuCount)
                 .Run())
            return failed();
        rows += 2;
        if (!diskNames)
            continue;
        for (size_t d = 0; d < diskNames->size(); ++d)
        {
            double figures[std::size(kDiskSections)] = {};
            for (size_t s = 0; s < std::size(kDiskSections); ++s)
            {
                const auto line = lineOf.find(kDiskSections[s]);
                if (line != lineOf.end() && d + 2 < line->second->size())
                    figures[s] = std::atof((*line->second)[d + 2].c_str());
            }
            const std::string& disk = (*diskNames)[d];
            const auto mapped = units.find(disk);
            const HostUnit hostUnit = mapped == units.end() ? HostUnit() : mapped->second;
            if (!disks.Int(1, number)
                     .Text(2, end)
                     .Text(3, disk)
                     .Real(4, figures[0])
                     .Real(5, figures[1])
                     .Real(6, figures[2])
                     .Real(7, figures[3])
                     .Text(8, hostUnit.arm)
                     .Text(9, hostUnit.asp)
                     .Text(10, hostUnit.type)
                     .Text(11, hostUnit.path)
                     .Run())
                return failed();
            ++rows;
        }
    }

    // The collection's record.
    std::string mapping = request.mapping.substr(0, 100);
    if (fresh)
    {
        SetField(record, kHost, file.Header("host"));
        SetField(record, kStart, firstAdded);
        SetField(record, kDuration, std::to_string(interval));
        SetField(record, kNode, file.Header("NodeName"));
        SetField(record, kUser, file.Header("user"));
        SetField(record, kBuild, file.Header("build"));
        SetField(record, kLevel, file.Header("AIX").empty() ? file.Header("OS") : file.Header("AIX"));
        SetField(record, kSerial, file.Header("SerialNumber"));
        SetField(record, kVersion, file.Header("version"));
        SetField(record, kCommand, file.Header("command"));
        SetField(record, kDisks, std::to_string(diskNames ? diskNames->size() : 0));
    }
    if (fresh || !request.description.empty())
        SetField(record, kDescription, request.description);
    if (fresh || !jobdb::TrimmedBlanks(mapping).empty())
        SetField(record, kMapping, mapping);
    SetField(record, kImportTime, NmonRecord::Timestamp(HostClock::Now(m_store).toSecsSinceEpoch()));
    SetField(record, kImportFile, request.path);
    if (added > 0)
        SetField(record, kEnd, NmonRecord::Timestamp(file.snapshots.back().end));
    SetField(record, kIntervals, std::to_string(lastInterval + added));
    HostCatalog::SetComment(m_db, library, tableName("NMDB_"), "", "COMMENT", record);
    HostCatalog::SetText(m_db, library, tableName("NMDB_"), "", "nmon data of " + file.Header("host"));
    unit.Release();
    return true;
}
