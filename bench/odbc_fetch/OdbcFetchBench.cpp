// odbc_fetch: block fetch (row array 256) of 200,000 rows x 10 columns through the
// Ferrolink driver from the simulated host, and of the same rows through the SQLite3
// ODBC driver in-process, in one run. Prints "ratio <x>" (ours / in-process).
#include "HostSimFixture.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr int kRows = 200000;
constexpr int kRowArray = 256;
constexpr int kInsertBlock = 1000;
constexpr const char* kSqliteDriver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";
constexpr const char* kCreate =
    "CREATE TABLE %s (ID INTEGER, A INTEGER, B INTEGER, C DOUBLE, D DOUBLE, E VARCHAR(20), F VARCHAR(20), "
    "G VARCHAR(20), H INTEGER, I DOUBLE)";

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
    bool Connect(const std::string& text)
    {
        return SQL_SUCCEEDED(SQLDriverConnect(dbc, nullptr, (SQLCHAR*)text.c_str(), SQL_NTS, nullptr, 0, nullptr,
                                              SQL_DRIVER_NOPROMPT));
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

// Rows of the table, column-wise for a parameter array or as one row for SQLite.
struct Block
{
    std::vector<SQLINTEGER> integers[4];
    std::vector<double> reals[3];
    std::vector<char> texts[3];
    std::vector<SQLLEN> lengths[3];
    explicit Block(int rows)
    {
        for (auto& v : integers)
            v.resize(rows);
        for (auto& v : reals)
            v.resize(rows);
        for (int i = 0; i < 3; ++i)
        {
            texts[i].resize(static_cast<size_t>(rows) * 21);
            lengths[i].resize(rows);
        }
    }
    void Fill(int first, int rows)
    {
        for (int r = 0; r < rows; ++r)
        {
            const int id = first + r;
            integers[0][r] = id;
            integers[1][r] = id % 97;
            integers[2][r] = id * 3;
            integers[3][r] = -id;
            reals[0][r] = id * 0.5;
            reals[1][r] = id / 7.0;
            reals[2][r] = id * 1.25;
            for (int t = 0; t < 3; ++t)
                lengths[t][r] = std::snprintf(&texts[t][r * 21], 21, "text %c %d", 'a' + t, id);
        }
    }
};

bool FillHost(SQLHDBC dbc)
{
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
    char create[512];
    std::snprintf(create, sizeof create, kCreate, "QGPL/BENCH");
    bool ok = SQL_SUCCEEDED(SQLExecDirect(stmt, (SQLCHAR*)create, SQL_NTS)) &&
              SQL_SUCCEEDED(SQLPrepare(stmt, (SQLCHAR*)"INSERT INTO QGPL/BENCH VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                       SQL_NTS));
    Block block(kInsertBlock);
    SQLSetStmtAttr(stmt, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(kInsertBlock), 0);
    auto bindInteger = [&](SQLUSMALLINT n, std::vector<SQLINTEGER>& v) {
        SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 10, 0, v.data(), 0, nullptr);
    };
    auto bindReal = [&](SQLUSMALLINT n, std::vector<double>& v) {
        SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, v.data(), 0, nullptr);
    };
    auto bindText = [&](SQLUSMALLINT n, int t) {
        SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 20, 0, block.texts[t].data(), 21,
                         block.lengths[t].data());
    };
    bindInteger(1, block.integers[0]);
    bindInteger(2, block.integers[1]);
    bindInteger(3, block.integers[2]);
    bindReal(4, block.reals[0]);
    bindReal(5, block.reals[1]);
    bindText(6, 0);
    bindText(7, 1);
    bindText(8, 2);
    bindInteger(9, block.integers[3]);
    bindReal(10, block.reals[2]);
    for (int first = 0; ok && first < kRows; first += kInsertBlock)
    {
        block.Fill(first, kInsertBlock);
        ok = SQL_SUCCEEDED(SQLExecute(stmt));
    }
    if (!ok)
        std::fprintf(stderr, "odbc_fetch: host fill failed: %s\n", Diag(SQL_HANDLE_STMT, stmt).c_str());
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return ok;
}

bool FillSqlite(const std::string& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
        return false;
    char create[512];
    std::snprintf(create, sizeof create, kCreate, "BENCH");
    bool ok = sqlite3_exec(db, create, nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO BENCH VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &insert, nullptr) ==
                   SQLITE_OK;
    Block block(1);
    for (int id = 0; ok && id < kRows; ++id)
    {
        block.Fill(id, 1);
        sqlite3_bind_int(insert, 1, block.integers[0][0]);
        sqlite3_bind_int(insert, 2, block.integers[1][0]);
        sqlite3_bind_int(insert, 3, block.integers[2][0]);
        sqlite3_bind_double(insert, 4, block.reals[0][0]);
        sqlite3_bind_double(insert, 5, block.reals[1][0]);
        for (int t = 0; t < 3; ++t)
            sqlite3_bind_text(insert, 6 + t, block.texts[t].data(), static_cast<int>(block.lengths[t][0]), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 9, block.integers[3][0]);
        sqlite3_bind_double(insert, 10, block.reals[2][0]);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Fetches every row in rowsets of 256 into bound column-wise arrays; -1 on failure.
double FetchAll(SQLHDBC dbc, const char* sql, bool scrollable, long long& checksum)
{
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
    if (scrollable)
        SQLSetStmtAttr(stmt, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
    Block block(kRowArray);
    std::vector<SQLLEN> indicators(10 * kRowArray);
    SQLULEN fetched = 0;
    const auto start = std::chrono::steady_clock::now();
    if (!SQL_SUCCEEDED(SQLExecDirect(stmt, (SQLCHAR*)sql, SQL_NTS)))
    {
        std::fprintf(stderr, "odbc_fetch: %s\n", Diag(SQL_HANDLE_STMT, stmt).c_str());
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        return -1;
    }
    SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kRowArray), 0);
    SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
    const int integerColumns[] = {1, 2, 3, 9};
    const int realColumns[] = {4, 5, 10};
    for (int i = 0; i < 4; ++i)
        SQLBindCol(stmt, integerColumns[i], SQL_C_SLONG, block.integers[i].data(), 0,
                   &indicators[(integerColumns[i] - 1) * kRowArray]);
    for (int i = 0; i < 3; ++i)
        SQLBindCol(stmt, realColumns[i], SQL_C_DOUBLE, block.reals[i].data(), 0,
                   &indicators[(realColumns[i] - 1) * kRowArray]);
    for (int t = 0; t < 3; ++t)
        SQLBindCol(stmt, 6 + t, SQL_C_CHAR, block.texts[t].data(), 21, &indicators[(5 + t) * kRowArray]);
    long long rows = 0;
    checksum = 0;
    SQLRETURN rc = SQL_SUCCESS;
    while ((rc = SQLFetchScroll(stmt, SQL_FETCH_NEXT, 0)) == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO)
    {
        for (SQLULEN r = 0; r < fetched; ++r)
            checksum += block.integers[0][r] + block.texts[2][r * 21 + 7];
        rows += static_cast<long long>(fetched);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    if (rows != kRows)
    {
        std::fprintf(stderr, "odbc_fetch: %lld rows instead of %d\n", rows, kRows);
        return -1;
    }
    return seconds;
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    HostSimFixture host;
    QString error;
    if (!host.Start(&error))
    {
        std::fprintf(stderr, "odbc_fetch: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    Odbc ours;
    if (!ours.Connect(host.DefaultConnectionString()) || !FillHost(ours.dbc))
    {
        std::fprintf(stderr, "odbc_fetch: host set-up failed: %s\n", Diag(SQL_HANDLE_DBC, ours.dbc).c_str());
        return 1;
    }
    QTemporaryDir folder;
    const std::string file = folder.path().toStdString() + "/bench.db";
    Odbc local;
    if (!FillSqlite(file) || !local.Connect(std::string("Driver=") + kSqliteDriver + ";Database=" + file))
    {
        std::fprintf(stderr, "odbc_fetch: SQLite set-up failed\n");
        return 1;
    }
    long long oursSum = 0, localSum = 0;
    const double oursSeconds = FetchAll(ours.dbc, "SELECT * FROM QGPL/BENCH", true, oursSum);
    const double localSeconds = FetchAll(local.dbc, "SELECT * FROM BENCH", false, localSum);
    if (oursSeconds < 0 || localSeconds <= 0 || oursSum != localSum)
    {
        std::fprintf(stderr, "odbc_fetch: the fetches failed or differ\n");
        return 1;
    }
    std::printf("rows %d columns 10 row-array %d\n", kRows, kRowArray);
    std::printf("ours %.3f s\nin-process %.3f s\n", oursSeconds, localSeconds);
    std::printf("ratio %.2f\n", oursSeconds / localSeconds);
    return 0;
}
