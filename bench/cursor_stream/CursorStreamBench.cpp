// cursor_stream: the time from SQLExecDirect to the first rowset of a SELECT over
// 5,000,000 rows and of a one-row SELECT over the same table, in one run, through the
// Ferrolink driver and the simulated host; then every row of the large one is fetched and
// the daemon's peak resident memory is read. Prints "ratio <x>" (large / one row; aim at
// most 1.25; each the fastest of 9 runs) and "rss_peak_mb <n>" (aim under 150).
#include "HostSimFixture.h"

#include <QtCore/QCoreApplication>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr long long kRows = 5000000;
constexpr int kKeys = 5000;
constexpr int kRowArray = 256;
constexpr int kRepeats = 9;

struct Odbc
{
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    Odbc()
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
        SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    }
    ~Odbc()
    {
        SQLDisconnect(dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, env);
    }
};

std::string Diag(SQLSMALLINT type, SQLHANDLE handle)
{
    SQLCHAR state[6] = {}, text[512] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    SQLGetDiagRec(type, handle, 1, state, &native, text, sizeof text, &length);
    return std::string(reinterpret_cast<char*>(state)) + " " + reinterpret_cast<char*>(text);
}

bool Run(SQLHDBC dbc, const std::string& sql)
{
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
    const bool ok = SQL_SUCCEEDED(SQLExecDirect(stmt, (SQLCHAR*)sql.c_str(), SQL_NTS));
    if (!ok)
        std::fprintf(stderr, "cursor_stream: %s: %s\n", sql.c_str(), Diag(SQL_HANDLE_STMT, stmt).c_str());
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return ok;
}

// 5,000 keys by a parameter array, then their cross product of 5,000,000 rows.
bool Fill(SQLHDBC dbc)
{
    if (!Run(dbc, "CREATE TABLE QGPL/KEYS (N INTEGER)") ||
        !Run(dbc, "CREATE TABLE QGPL/STREAM (ID INTEGER, A INTEGER, B DOUBLE, T VARCHAR(20))"))
        return false;
    std::vector<SQLINTEGER> keys(kKeys);
    for (int i = 0; i < kKeys; ++i)
        keys[static_cast<size_t>(i)] = i;
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
    SQLSetStmtAttr(stmt, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(kKeys), 0);
    SQLBindParameter(stmt, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 10, 0, keys.data(), 0, nullptr);
    const bool ok = SQL_SUCCEEDED(SQLExecDirect(stmt, (SQLCHAR*)"INSERT INTO QGPL/KEYS VALUES(?)", SQL_NTS));
    if (!ok)
        std::fprintf(stderr, "cursor_stream: keys: %s\n", Diag(SQL_HANDLE_STMT, stmt).c_str());
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return ok && Run(dbc, "INSERT INTO QGPL/STREAM SELECT X.N * " + std::to_string(kKeys) +
                              " + Y.N, Y.N, X.N * 0.5, 'row ' CONCAT CHAR(Y.N) FROM QGPL/KEYS X, QGPL/KEYS Y "
                              "WHERE X.N < " +
                              std::to_string(kRows / kKeys));
}

struct Cursor
{
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLULEN fetched = 0;
    std::vector<SQLINTEGER> ids = std::vector<SQLINTEGER>(kRowArray);
    std::vector<SQLLEN> indicators = std::vector<SQLLEN>(kRowArray);
    explicit Cursor(SQLHDBC dbc) { SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt); }
    ~Cursor() { SQLFreeHandle(SQL_HANDLE_STMT, stmt); }
    // Seconds from the statement to its first rowset; -1 on failure.
    double FirstBlock(const char* sql)
    {
        SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kRowArray), 0);
        SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
        SQLBindCol(stmt, 1, SQL_C_SLONG, ids.data(), 0, indicators.data());
        const auto start = std::chrono::steady_clock::now();
        const bool executed = SQL_SUCCEEDED(SQLExecDirect(stmt, (SQLCHAR*)sql, SQL_NTS));
        if (!executed || !SQL_SUCCEEDED(SQLFetchScroll(stmt, SQL_FETCH_NEXT, 0)) || fetched == 0)
        {
            std::fprintf(stderr, "cursor_stream: %s: %s\n", sql, Diag(SQL_HANDLE_STMT, stmt).c_str());
            return -1;
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    long long Rest()
    {
        long long rows = static_cast<long long>(fetched);
        SQLRETURN rc = SQL_SUCCESS;
        while ((rc = SQLFetchScroll(stmt, SQL_FETCH_NEXT, 0)) == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO)
            rows += static_cast<long long>(fetched);
        return rows;
    }
};

// The fastest of the runs: on a shared machine the others measure its load.
double Fastest(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    HostSimFixture host;
    QString error;
    if (!host.Start(&error))
    {
        std::fprintf(stderr, "cursor_stream: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    Odbc odbc;
    const std::string connect = host.DefaultConnectionString();
    if (!SQL_SUCCEEDED(SQLDriverConnect(odbc.dbc, nullptr, (SQLCHAR*)connect.c_str(), SQL_NTS, nullptr, 0, nullptr,
                                        SQL_DRIVER_NOPROMPT)) ||
        !Fill(odbc.dbc))
    {
        std::fprintf(stderr, "cursor_stream: host set-up failed: %s\n", Diag(SQL_HANDLE_DBC, odbc.dbc).c_str());
        return 1;
    }
    std::vector<double> large, single;
    for (int i = 0; i < kRepeats; ++i)
    {
        Cursor one(odbc.dbc);
        single.push_back(one.FirstBlock("SELECT * FROM QGPL/STREAM FETCH FIRST 1 ROWS ONLY"));
        Cursor all(odbc.dbc);
        large.push_back(all.FirstBlock("SELECT * FROM QGPL/STREAM"));
        if (single.back() <= 0 || large.back() <= 0)
            return 1;
    }
    Cursor all(odbc.dbc);
    if (all.FirstBlock("SELECT * FROM QGPL/STREAM") <= 0)
        return 1;
    const long long rows = all.Rest();
    if (rows != kRows)
    {
        std::fprintf(stderr, "cursor_stream: %lld rows instead of %lld\n", rows, kRows);
        return 1;
    }
    const long long peakKb = host.DaemonPeakResidentKb();
    std::printf("rows %lld row-array %d\n", kRows, kRowArray);
    std::printf("first block: %lld rows %.4f s, one row %.4f s (fastest of %d)\n", kRows, Fastest(large),
                Fastest(single), kRepeats);
    std::printf("ratio %.2f\n", Fastest(large) / Fastest(single));
    std::printf("rss_peak_mb %lld\n", peakKb / 1024);
    std::printf("aim: ratio at most 1.25, rss_peak_mb under 150\n");
    return 0;
}
