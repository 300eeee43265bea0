// row_cache: 200,000 rows x 10 columns of the simulated host fetched by the data manager
// into its row cache (column-wise binding, row sets of 200, every cell as display text),
// and the same statement fetched by a plain block-fetch loop over the same connection, in
// one run. Prints "ratio <x>" (manager / plain); each side takes its best of seven runs.
// The plain loop reads the manager's own connection, so that both sides ask the same
// server job and the figure is the client's data path.
#include "BenchFolders.h"
#include "HostBenchRun.h"
#include "HostSimFixture.h"
#include "MessageCore.h"
#include "ODBCConnection.h"
#include "ODBCDataManager.h"
#include "OdbcTestHelpers.h"
#include "SqlTestSupport.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr long kRows = 200000;
constexpr int kRowSet = 200;
constexpr const char* kSelect = "SELECT * FROM QGPL/BENCH";
// Where the plain loop's reads of the numeric cells go, so that they are not left out.
volatile long long g_cellSink = 0;

bool Run(OdbcConnection& odbc, const std::string& sql)
{
    return RunBenchStatement(odbc, sql, "row_cache");
}

// Ten columns of integers, reals and texts, made on the host from a table of digits.
bool FillHost(OdbcConnection& odbc)
{
    return MakeDigitsTable(odbc, "row_cache") &&
           Run(odbc, "CREATE TABLE QGPL/BENCH (ID INTEGER, A INTEGER, B INTEGER, C DOUBLE, D DOUBLE, E VARCHAR(20), "
                     "F VARCHAR(20), G VARCHAR(20), H INTEGER, I DOUBLE)") &&
           Run(odbc, "INSERT INTO QGPL/BENCH SELECT N, N - (N / 97) * 97, N * 3, N * 0.5, N / 7.0, 'text a ' || N, "
                     "'text b ' || N, 'text c ' || N, -N, N * 1.25 FROM (SELECT P.D + 10 * Q.D + 100 * R.D + 1000 * "
                     "S.D + 10000 * T.D + 100000 * U.D AS N FROM QGPL/DIGITS P, QGPL/DIGITS Q, QGPL/DIGITS R, "
                     "QGPL/DIGITS S, QGPL/DIGITS T, QGPL/DIGITS U WHERE U.D < 2) X");
}

// Every row in row sets of 200 into bound column-wise buffers, the texts kept as they
// came; -1 on failure.
double PlainFetch(SQLHDBC dbc, long long& checksum)
{
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
    SQLSetStmtAttr(stmt, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
    std::vector<SQLINTEGER> integers[4];
    std::vector<double> reals[3];
    std::vector<char> bound[3];
    std::vector<SQLLEN> indicators(10 * kRowSet);
    for (auto& v : integers)
        v.resize(kRowSet);
    for (auto& v : reals)
        v.resize(kRowSet);
    for (auto& v : bound)
        v.resize(kRowSet * 21);
    SQLULEN fetched = 0;
    const auto start = std::chrono::steady_clock::now();
    if (!SQL_SUCCEEDED(SQLExecDirect(stmt, (SQLCHAR*)kSelect, SQL_NTS)))
        return -1;
    SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kRowSet), 0);
    SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
    const int integerColumns[] = {1, 2, 3, 9};
    const int realColumns[] = {4, 5, 10};
    for (int i = 0; i < 4; ++i)
        SQLBindCol(stmt, integerColumns[i], SQL_C_SLONG, integers[i].data(), 0,
                   &indicators[(integerColumns[i] - 1) * kRowSet]);
    for (int i = 0; i < 3; ++i)
        SQLBindCol(stmt, realColumns[i], SQL_C_DOUBLE, reals[i].data(), 0, &indicators[(realColumns[i] - 1) * kRowSet]);
    for (int t = 0; t < 3; ++t)
        SQLBindCol(stmt, 6 + t, SQL_C_CHAR, bound[t].data(), 21, &indicators[(5 + t) * kRowSet]);
    long rows = 0;
    long long cells = 0;
    checksum = 0;
    // The texts of each row set in one string, each text ended by a NUL.
    std::vector<std::string> kept;
    size_t keptTexts = 0;
    SQLRETURN rc = SQL_SUCCESS;
    while ((rc = SQLFetchScroll(stmt, SQL_FETCH_NEXT, 0)) == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO)
    {
        // Every cell is read once, as the manager reads it; the first column is compared.
        std::string& texts = kept.emplace_back();
        texts.reserve(fetched * 3 * 21);
        for (SQLULEN r = 0; r < fetched; ++r)
        {
            checksum += integers[0][r];
            for (int i = 1; i < 4; ++i)
                cells += integers[i][r];
            for (const auto& real : reals)
                cells += static_cast<long long>(real[r]);
            for (int t = 0; t < 3; ++t)
            {
                const SQLLEN length = indicators[(5 + t) * kRowSet + r];
                texts.append(&bound[t][r * 21], length > 0 ? std::min<size_t>(length, 20) : 0).push_back('\0');
                ++keptTexts;
            }
        }
        rows += static_cast<long>(fetched);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_cellSink = cells + static_cast<long long>(kept.size());
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return rows == kRows && keptTexts == 3 * static_cast<size_t>(kRows) ? seconds : -1;
}

// The statement run and every row cached as text, with the connection it ran on; -1 on
// failure.
double ManagerFetch(const CString& system, long long& checksum, SQLHDBC& dbc)
{
    SqlOwnerWindow owner;
    CVantrelQueryDefinition definition(system, "", "", "");
    definition.SetSQL(kSelect);
    const auto start = std::chrono::steady_clock::now();
    CODBCDataManager manager(&definition, &owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    if (!manager.HasConnection() || !manager.RunSQL())
    {
        std::fprintf(stderr, "row_cache: no run: %s\n", manager.GetMessageLog().GetString());
        return -1;
    }
    manager.PrepareCache(0, manager.GetRecordCount());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (manager.GetCachedRowCount() != kRows)
    {
        std::fprintf(stderr, "row_cache: %d rows cached\n", manager.GetCachedRowCount());
        return -1;
    }
    dbc = manager.GetConnection() ? manager.GetConnection()->m_conHandle : SQL_NULL_HDBC;
    checksum = 0;
    CString text;
    for (long row = 0; row < kRows; ++row)
    {
        manager.GetCachedText(0, text, row);
        checksum += text.Q().toLongLong();
    }
    return seconds;
}
} // namespace

int main(int argc, char** argv)
{
    const BenchFolders folders;
    if (!folders.IsReady())
        return 2;
    return RunHostBench(argc, argv, "row_cache", FillHost,
                        [](const CString& system)
                        {
                            double plain = 1e9;
                            double manager = 1e9;
                            long long plainSum = 0;
                            long long managerSum = 0;
                            bool ok = true;
                            for (int run = 0; run < 7 && ok; ++run)
                            {
                                // The manager's connection stays in the connection map for the plain loop.
                                SQLHDBC dbc = SQL_NULL_HDBC;
                                const double m = ManagerFetch(system, managerSum, dbc);
                                const double p = dbc ? PlainFetch(dbc, plainSum) : -1;
                                ok = p > 0 && m > 0 && plainSum == managerSum;
                                plain = std::min(plain, p);
                                manager = std::min(manager, m);
                            }
                            if (!ok)
                            {
                                std::fprintf(stderr, "row_cache: the fetches failed or differ\n");
                                return 1;
                            }
                            std::printf("rows %ld columns 10 row-set %d\n", kRows, kRowSet);
                            std::printf("plain %.3f s\nmanager %.3f s\n", plain, manager);
                            std::printf("ratio %.2f\n", manager / plain);
                            return 0;
                        });
}
