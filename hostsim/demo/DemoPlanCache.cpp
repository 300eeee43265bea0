#include "DemoPlanCache.h"

#include "CollectionLayouts.h"
#include "DemoSituations.h"
#include "HostCatalog.h"
#include "PlanCacheState.h"

#include <QtCore/QDateTime>

#include <cstdio>
#include <random>
#include <vector>

namespace
{
// clang-format off
const DemoPlanCache::Statement kPlanCacheStatements[] = {
    {"ORDENTRY", "SELECT ORDNO, TOTAL FROM APPLIB/ORDERS WHERE CUSTNO = : H AND STATUS = : H", "1042, 'OPEN'",
     "5A17C0DE", "APPLIB/ORDERS", ""},
    {"STOCKUPD", "UPDATE APPLIB/STOCK SET QTY = QTY - ? WHERE ITEM = ?", "3,'A-100'", "3C2B9E41", "", ""},
    {"CUSTRPT", "SELECT COUNT(*) FROM APPLIB/CUSTOMERS", "", "F00BA12", "", "APPLIB/CUSTOMERS"},
    {"AUDITPGM", "INSERT INTO APPLIB/AUDITLOG VALUES(: H, : H, CURRENT TIMESTAMP)", "'ANALYST', 'LOGIN'",
     "7D44E1A9", "", ""},
    {"ORDRPT", "SELECT * FROM APPLIB/ORDERS O JOIN APPLIB/CUSTOMERS C ON O.CUSTNO = C.CUSTNO WHERE C.REGION = ?",
     "'NORTH'", "1B9F0C37", "APPLIB/CUSTOMERS", "APPLIB/ORDERS"},
};
// clang-format on

struct PlanCacheJob
{
    const char* name;
    const char* user;
    const char* number;
    const char* currentUser;
};
const PlanCacheJob kPlanCacheJobs[] = {
    {"QZDASOINIT", "QUSER", "104221", "ANALYST"}, {"QZDASOINIT", "QUSER", "104222", "PERFADM"},
    {"ORDENTRY", "ANALYST", "200311", "ANALYST"}, {"NIGHTLY", "QPGMR", "300452", "QPGMR"},
    {"QZDASOINIT", "QUSER", "104223", "QUSER"},
};

std::string MonitorTimestamp(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
}

std::string RightAligned(const std::string& text, size_t width)
{
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

class PlanCacheMonitorFile
{
public:
    PlanCacheMonitorFile(sqlite3* db, const std::string& table, const std::string& system) : m_db(db), m_table(table), m_system(system) {}

    // One row: its kind, time, job and counter, then the columns of its own.
    bool Row(int kind, int64_t time, const PlanCacheJob& job, int counter,
             const std::vector<std::pair<const char*, std::string>>& own, std::string& error)
    {
        std::string columns = "QQRID, QQTIME, QQSYS, QQRDBN, QQJOB, QQUSER, QQJNUM, QQUCNT";
        std::string markers = "?, ?, ?, ?, ?, ?, ?, ?";
        std::vector<std::string> values = {std::to_string(kind), MonitorTimestamp(time), m_system, m_system, job.name,
                                           job.user, job.number, std::to_string(counter)};
        for (const auto& [column, value] : own)
        {
            columns += std::string(", ") + column;
            markers += ", ?";
            values.push_back(value);
        }
        return RunDemoStatement(m_db, "INSERT INTO " + m_table + "(" + columns + ") VALUES(" + markers + ")", values,
                                error);
    }

private:
    sqlite3* m_db;
    std::string m_table;
    std::string m_system;
};

std::pair<std::string, std::string> SplitQualified(const std::string& qualified)
{
    const size_t slash = qualified.find('/');
    return {qualified.substr(0, slash), qualified.substr(slash + 1)};
}

// An empty table of the database monitor format in the library.
bool AddMonitorTable(sqlite3* db, const std::string& library, const std::string& file, std::string& tableName,
                     std::string& error)
{
    const CollectionFileLayout* layout = CollectionLayouts::Find("DBMONFMT");
    tableName = HostCatalog::TableNameFor(library, file);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(tableName);
    if (!layout ||
        !RunDemoStatement(db, "CREATE TABLE " + reference + "(" + CollectionLayouts::ColumnDefinitions(*layout) + ")",
                          {}, error) ||
        !HostCatalog::AddObject(db, {library, file, "", "TABLE", reference, tableName}, error))
        return false;
    return true;
}

bool AddMonitorFile(sqlite3* db, const std::string& file, const std::string& system, const std::string& filterText,
             uint32_t seed, int64_t first, int64_t last, std::string& error, const std::string& library = "SQLPERF")
{
    const CollectionFileLayout* layout = CollectionLayouts::Find("DBMONFMT");
    const std::string tableName = HostCatalog::TableNameFor(library, file);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(tableName);
    if (!layout ||
        !RunDemoStatement(db, "CREATE TABLE " + reference + "(" + CollectionLayouts::ColumnDefinitions(*layout) + ")",
                          {}, error) ||
        !HostCatalog::AddObject(db, {library, file, "", "TABLE", reference, tableName}, error))
        return false;
    HostCatalog::SetText(db, library, file, "", CollectionLayouts::FileText("DBMONFMT"));
    PlanCacheMonitorFile rows(db, HostCatalog::QuoteIdentifier(tableName), system);
    std::mt19937 random(seed);
    constexpr int kExecutions = 40;
    if (!rows.Row(3018, first, kPlanCacheJobs[0], 0, {{"QQ1000L", filterText}}, error))
        return false;
    for (int i = 0; i < kExecutions; ++i)
    {
        const DemoPlanCache::Statement& statement = kPlanCacheStatements[i % std::size(kPlanCacheStatements)];
        const PlanCacheJob& job = kPlanCacheJobs[random() % std::size(kPlanCacheJobs)];
        const int counter = i + 1;
        const int64_t time = first + (last - first) * i / (kExecutions - 1);
        const std::string hash = statement.hash;
        if (!rows.Row(1000, time, job, counter,
                      {{"QQ1000L", statement.text},
                       {"QQC21", std::string(statement.text).substr(0, 2)},
                       {"QVC102", job.currentUser},
                       {"QQC103", statement.program},
                       {"QQI4", std::to_string(5 + random() % 900)},
                       {"QQI5", std::to_string(random() % 200)}},
                      error) ||
            (*statement.values && !rows.Row(3010, time, job, counter, {{"QQ1000", statement.values}}, error)) ||
            !rows.Row(3014, time, job, counter, {{"QQC83", RightAligned(hash, 8)}, {"QQC301", RightAligned(hash, 8)}}, error) ||
            !rows.Row(3006, time, job, counter, {}, error) || !rows.Row(3019, time, job, counter, {}, error))
            return false;
        if (*statement.indexAdvice)
        {
            const auto [library, table] = SplitQualified(statement.indexAdvice);
            if (!rows.Row(3020, time, job, counter,
                          {{"QQPTLN", library}, {"QVPTBL", table}, {"QQPTMN", table}, {"QQIDXA", "Y"},
                           {"QQIDXD", "CUSTNO, STATUS"}},
                          error))
                return false;
        }
        if (*statement.statsAdvice)
        {
            const auto [library, table] = SplitQualified(statement.statsAdvice);
            if (!rows.Row(3015, time, job, counter, {{"QQPTLN", library}, {"QVPTBL", table}, {"QQPTMN", table}},
                          error))
                return false;
        }
    }
    return true;
}
// The catalogue's date and time texts of a moment: eight and six digits.
std::pair<std::string, std::string> CatalogueDateTime(int64_t seconds)
{
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(seconds);
    return {moment.toString(QStringLiteral("yyyyMMdd")).toStdString(),
            moment.toString(QStringLiteral("HHmmss")).toStdString()};
}

struct CatalogueRow
{
    const char* library;
    std::string table;
    std::string name;
    const char* method;
    const char* creator;
    const char* pool;
    int64_t start;
    int64_t end;
};

bool AddCatalogueRow(sqlite3* db, const std::string& system, const CatalogueRow& row, std::string& error)
{
    const auto [startDate, startTime] = CatalogueDateTime(row.start);
    const auto [endDate, endTime] = CatalogueDateTime(row.end);
    return RunDemoStatement(db,
                            "INSERT INTO \"QUSRSYS/QAUGDBPMD2\"(SAVED00001, SAVE_00001, NAME_00001, FREE_00001, "
                            "DATA_00001, DATE_00001, TIME_00001, DATE_00002, TIME_00002, CREAT00001, MEMOR00001) "
                            "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                            {row.table, row.library, row.name, row.method, system, startDate, startTime, endDate,
                             endTime, row.creator, row.pool},
                            error);
}
} // namespace

namespace DemoPlanCache
{
bool AddRecorded(sqlite3* db, const std::string& systemName, uint32_t seed, int64_t first, int64_t last,
                 const RecordedOptions& options, std::string& error)
{
    const int64_t now = options.now > 0 ? options.now : QDateTime::currentSecsSinceEpoch();
    const int64_t middle = first + (last - first) / 2;
    const int64_t oldEnd = now - 400 * 86400;
    if (!AddMonitorFile(db, "PCSNAP2", systemName, "PLAN CACHE: *ALL", seed + 2, first, last, error) ||
        !AddMonitorFile(db, "PCOLD1", systemName, "PLAN CACHE: *ALL", seed + 3, oldEnd - 7200, oldEnd, error) ||
        !AddMonitorFile(db, "DBMON2", systemName, "STRDBMON: JOB(*ALL)", seed + 4, first, last, error))
        return false;
    HostCatalog::SetText(db, "SQLPERF", "PCSNAP2", "", "Nightly plan cache");
    HostCatalog::SetText(db, "SQLPERF", "PCOLD1", "", "Last year's plan cache");
    HostCatalog::SetText(db, "SQLPERF", "DBMON2", "", "Order entry monitor");
    if (!options.linkedCollection.empty())
        HostCatalog::SetComment(db, "SQLPERF", "PCSNAP2", "", "COMMENT", "VK: " + options.linkedCollection);
    const CatalogueRow rows[] = {
        // One table, two records: the list shows it once, from the first start to the last end.
        {"SQLPERF", "PCSNAP2", "Nightly plan cache", "PLAN", "PERFADM", "", first, middle},
        {"SQLPERF", "PCSNAP2", "Nightly plan cache 2", "PLAN", "PERFADM", "", middle, last},
        {"SQLPERF", "PCOLD1", "Last year's plan cache", "PLAN", "QPGMR", "", oldEnd - 7200, oldEnd},
        {"SQLPERF", "DBMON2", "Order entry monitor", "STRDBMON", "ANALYST", "", first, last},
        // What the lists pass over.
        {"SQLPERF", "DBMON2", "QDBPM", "STRDBMON", "QSYS", "", first, last},
        {"SQLPERF", "DBMON2", "Event monitor", "STRDBMON", "ANALYST", "EVENT", first, last},
        {"QTEMP", "PCTEMP1", "Temporary plan cache", "PLAN", "ANALYST", "", first, last},
        {"SQLPERF", "PCGONE1", "Dropped plan cache", "PLAN", "ANALYST", "", first, last},
        // Older than every listed one, so that a list cut at its limit still reaches the others.
        {"APPQSYS", "PCSYSLIB", "Plan cache in a system library", "PLAN", "ANALYST", "", oldEnd - 86400,
         oldEnd - 79200},
    };
    for (const CatalogueRow& row : rows)
        if (!AddCatalogueRow(db, systemName, row, error))
            return false;
    // Monitor-format tables nobody recorded, for the import; a recorded one in a library
    // whose name holds QSYS, which the lists leave out.
    std::string tableName;
    if (!AddMonitorTable(db, "SQLPERF", "DBMONX", tableName, error) ||
        !AddMonitorTable(db, "APPQSYS", "PCSYSLIB", tableName, error) ||
        !RunDemoStatement(db, "CREATE TABLE main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("SQLPERF", "NOTMON")) +
                                  "(ITEM CHAR(10), QTY INTEGER)",
                          {}, error) ||
        !HostCatalog::AddObject(db, {"SQLPERF", "NOTMON", "", "TABLE",
                                     "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("SQLPERF", "NOTMON")),
                                     HostCatalog::TableNameFor("SQLPERF", "NOTMON")},
                                error))
        return false;
    // The host's live plan cache: the demo jobs' statements, each prepared once and run often.
    int index = 0;
    for (const DemoPlanCache::Statement& statement : kPlanCacheStatements)
    {
        const PlanCacheJob& job = kPlanCacheJobs[index % std::size(kPlanCacheJobs)];
        PlanCacheState::Entry entry{statement.text, statement.hash, job.name, job.user, job.number, job.currentUser,
                                    first + 60 * index, last - 60 * index, 12 + 7 * index, (12 + 7 * index) * 35};
        if (!PlanCacheState::Add(db, entry))
        {
            error = "the plan cache could not be seeded";
            return false;
        }
        ++index;
    }
    for (int i = 1; i <= options.extraSnapshots; ++i)
    {
        char file[16];
        std::snprintf(file, sizeof(file), "PCB%05d", i);
        const int64_t end = last - 60LL * i;
        if (!AddMonitorTable(db, "SQLPERF", file, tableName, error) ||
            !AddCatalogueRow(db, systemName,
                             {"SQLPERF", file, std::string("Recorded snapshot ") + file, "PLAN", "PERFADM", "",
                              end - 3600, end},
                             error))
            return false;
    }
    return true;
}

const Statement* Statements(int& count)
{
    count = static_cast<int>(std::size(kPlanCacheStatements));
    return kPlanCacheStatements;
}

bool Generate(sqlite3* db, const std::string& systemName, uint32_t seed, int64_t first, int64_t last,
              std::string& error)
{
    return AddMonitorFile(db, "PCSNAP1", systemName, "PLAN CACHE: *ALL", seed, first, last, error) &&
           AddMonitorFile(db, "DBMON1", systemName, "STRDBMON: JOB(*ALL)", seed + 1, first, last, error);
}
} // namespace DemoPlanCache
