#include "DemoPlanCache.h"

#include "CollectionLayouts.h"
#include "DemoSituations.h"
#include "HostCatalog.h"

#include <QtCore/QDateTime>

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

bool AddMonitorFile(sqlite3* db, const std::string& file, const std::string& system, const std::string& filterText,
             uint32_t seed, int64_t first, int64_t last, std::string& error)
{
    const CollectionFileLayout* layout = CollectionLayouts::Find("DBMONFMT");
    const std::string tableName = HostCatalog::TableNameFor("SQLPERF", file);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(tableName);
    if (!layout ||
        !RunDemoStatement(db, "CREATE TABLE " + reference + "(" + CollectionLayouts::ColumnDefinitions(*layout) + ")",
                          {}, error) ||
        !HostCatalog::AddObject(db, {"SQLPERF", file, "", "TABLE", reference, tableName}, error))
        return false;
    HostCatalog::SetText(db, "SQLPERF", file, "", CollectionLayouts::FileText("DBMONFMT"));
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
} // namespace

namespace DemoPlanCache
{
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
