// setup_fetch: see CMakeLists.txt. VANTREL_BENCH_SETUP_ROWS changes the row count.
#include "BenchPlainFetch.h"
#include "HostSimFixture.h"
#include "InstallerHostSignOn.h"
#include "ODBCDataManager.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSetupApp.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace
{
const char* const kName = "setup_fetch";
constexpr int kInsertBlock = 1000;
constexpr int kWindow = 200;

// The rows go in with parameter arrays of a connection of the bench's own.
bool FillTable(const std::string& connection, int rows)
{
    BenchPlainConnection link(connection);
    bool ok = link.Handle() != SQL_NULL_HDBC;
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    if (ok)
        SQLAllocHandle(SQL_HANDLE_STMT, link.Handle(), &stmt);
    ok = ok &&
         SQL_SUCCEEDED(SQLExecDirect(stmt,
                                     (SQLCHAR*)"CREATE TABLE QGPL/SETUPF (ID INTEGER, JOB VARCHAR(28), CPU DOUBLE, "
                                               "STATE CHAR(4), WAITS INTEGER)",
                                     SQL_NTS)) &&
         SQL_SUCCEEDED(SQLPrepare(stmt, (SQLCHAR*)"INSERT INTO QGPL/SETUPF VALUES(?, ?, ?, ?, ?)", SQL_NTS));
    std::vector<SQLINTEGER> ids(kInsertBlock), waits(kInsertBlock);
    std::vector<double> cpu(kInsertBlock);
    std::vector<char> jobs(kInsertBlock * 29), states(kInsertBlock * 5);
    std::vector<SQLLEN> jobLengths(kInsertBlock), stateLengths(kInsertBlock);
    SQLSetStmtAttr(stmt, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(kInsertBlock), 0);
    SQLBindParameter(stmt, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 10, 0, ids.data(), 0, nullptr);
    SQLBindParameter(stmt, 2, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 28, 0, jobs.data(), 29, jobLengths.data());
    SQLBindParameter(stmt, 3, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, cpu.data(), 0, nullptr);
    SQLBindParameter(stmt, 4, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_CHAR, 4, 0, states.data(), 5, stateLengths.data());
    SQLBindParameter(stmt, 5, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 10, 0, waits.data(), 0, nullptr);
    for (int first = 0; ok && first < rows; first += kInsertBlock)
    {
        for (int r = 0; r < kInsertBlock; ++r)
        {
            const int id = first + r;
            ids[r] = id;
            waits[r] = id % 113;
            cpu[r] = id * 0.25;
            jobLengths[r] = std::snprintf(&jobs[r * 29], 29, "QZDASOINIT/QUSER/%06d", id % 999999);
            stateLengths[r] = std::snprintf(&states[r * 5], 5, "%s", id % 3 ? "RUN" : "DEQW");
        }
        ok = SQL_SUCCEEDED(SQLExecute(stmt));
    }
    if (stmt != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return ok;
}

// The plain way: the same statement on a connection of its own, blocks of the window's rows
// bound as text and read with SQLFetchScroll, each row's texts made; the last row kept.
long PlainLoop(const std::string& connection, const CString& sql, double& seconds, std::vector<CString>& last)
{
    constexpr int kWidth = 64;
    constexpr int kColumns = 5;
    BenchPlainConnection link(connection);
    long rows = -1;
    if (link.Handle() != SQL_NULL_HDBC)
    {
        SQLHSTMT stmt = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, link.Handle(), &stmt);
        std::vector<char> buffers[kColumns];
        std::vector<SQLLEN> lengths[kColumns];
        SQLULEN fetched = 0;
        SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kWindow), 0);
        SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
        const QByteArray text = sql.ToUtf8();
        const auto started = std::chrono::steady_clock::now();
        if (SQL_SUCCEEDED(SQLExecDirect(stmt, (SQLCHAR*)text.constData(), SQL_NTS)))
        {
            for (int c = 0; c < kColumns; ++c)
            {
                buffers[c].resize(kWindow * kWidth);
                lengths[c].resize(kWindow);
                SQLBindCol(stmt, static_cast<SQLUSMALLINT>(c + 1), SQL_C_CHAR, buffers[c].data(), kWidth,
                           lengths[c].data());
            }
            rows = 0;
            while (SQL_SUCCEEDED(SQLFetchScroll(stmt, SQL_FETCH_NEXT, 0)))
            {
                for (SQLULEN r = 0; r < fetched; ++r)
                {
                    std::vector<CString> row;
                    for (int c = 0; c < kColumns; ++c)
                        row.push_back(lengths[c][r] < 0 ? CString()
                                                        : CString(&buffers[c][r * kWidth],
                                                                  static_cast<int>(std::min<SQLLEN>(lengths[c][r],
                                                                                                    kWidth - 1))));
                    last = std::move(row);
                }
                rows += static_cast<long>(fetched);
            }
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        }
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    }
    return rows;
}

// The manager's path: the definition's statement retrieved into the cache (its paging
// clause asks for every row), then windows of the list to the end.
long ThroughManager(const CString& system, const CString& sql, int rows, double& seconds, CString& executed,
                    std::vector<CString>& lastRow)
{
    CODBCDataManager manager(system, nullptr, FALSE);
    CVantrelQueryDefinition definition(sql);
    manager.SetDefinition(&definition);
    if (!manager.CreateConnectionHandles(FALSE))
        return -1;
    const auto started = std::chrono::steady_clock::now();
    if (!manager.RetrieveAllRecordsIntoCache(FALSE, rows) || manager.GetRecordCount() != rows)
        return -1;
    long seen = 0;
    for (int start = 0; start < rows; start += kWindow)
    {
        manager.PrepareCache(start, start + kWindow);
        const int last = std::min(start + kWindow, rows) - 1;
        const std::vector<CString> row = manager.GetCachedRow(last);
        if (row.size() != 5 || row[0] != CString::Formatted("%d", last))
        {
            std::fprintf(stderr, "%s: row %d missing after its window\n", kName, last);
            return -1;
        }
        seen += last - start + 1;
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    executed = manager.GetExecutedSQL();
    lastRow = manager.GetCachedRow(rows - 1);
    return seen;
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const char* rowsText = std::getenv("VANTREL_BENCH_SETUP_ROWS");
    const int rows = rowsText ? std::max(std::atoi(rowsText), kInsertBlock) / kInsertBlock * kInsertBlock : 200000;
    QTemporaryDir logs;
    g_strLogFilePath.Set(CString(logs.filePath(QStringLiteral("debug.log"))));
    HostSimFixture host;
    QString error;
    if (!host.Start(&error))
    {
        std::fprintf(stderr, "%s: host did not start: %s\n", kName, error.toUtf8().constData());
        return 1;
    }
    ScopedHostSignOn signOn([&host](const CString&) { return &host; });
    if (!FillTable(host.DefaultConnectionString(), rows))
    {
        std::fprintf(stderr, "%s: the table could not be filled\n", kName);
        return 1;
    }
    const CString system(host.Settings().systemName);
    const CString sql = "SELECT ID, JOB, CPU, STATE, WAITS FROM QGPL/SETUPF ORDER BY ID";
    double managerSeconds = 0, plainSeconds = 0;
    CString executed;
    std::vector<CString> managerLast, plainLast;
    // A first pass warms the host's files and the process on both sides.
    ThroughManager(system, sql, rows, managerSeconds, executed, managerLast);
    const long managed = ThroughManager(system, sql, rows, managerSeconds, executed, managerLast);
    PlainLoop(host.DefaultConnectionString(), executed, plainSeconds, plainLast);
    const long plainRows = PlainLoop(host.DefaultConnectionString(), executed, plainSeconds, plainLast);
    CVantrelDBConnectionMap::DisconnectAll(CString());
    if (managed != rows || plainRows != rows || plainSeconds <= 0)
    {
        std::fprintf(stderr, "%s: rows %ld through the manager, %ld plain, of %d\n", kName, managed, plainRows, rows);
        return 1;
    }
    // Both ends read the same last row: its key, job and state.
    if (managerLast.size() != 5 || plainLast.size() != 5 || managerLast[0] != plainLast[0] ||
        managerLast[1] != plainLast[1] || managerLast[3] != plainLast[3])
    {
        std::fprintf(stderr, "%s: the last rows differ\n", kName);
        return 1;
    }
    std::printf("%s: %d rows: manager %.3f s, plain %.3f s\n", kName, rows, managerSeconds, plainSeconds);
    std::printf("ratio %.3f\n", managerSeconds / plainSeconds);
    return 0;
}
