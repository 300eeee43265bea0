#pragma once
// The baseline of the listing benchmarks: every row of a statement through the driver, a
// row array at a time, bound as text. Returns the rows read (-1 when it cannot run);
// seconds: the run and the fetches, not the connect.
#include "CString.h"
#include "OdbcApi.h"

#include <chrono>
#include <string>
#include <vector>

inline long BenchPlainFetch(const std::string& connection, const CString& sql, double& seconds)
{
    constexpr SQLULEN kRowArray = 100;
    constexpr int kColumnWidth = 128;
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    long rows = -1;
    if (SQL_SUCCEEDED(SQLDriverConnect(dbc, nullptr, (SQLCHAR*)connection.c_str(), SQL_NTS, nullptr, 0, nullptr,
                                       SQL_DRIVER_NOPROMPT)))
    {
        SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
        const QByteArray text = sql.Q().toUtf8();
        const auto started = std::chrono::steady_clock::now();
        if (SQL_SUCCEEDED(SQLExecDirect(stmt, (SQLCHAR*)text.constData(), SQL_NTS)))
        {
            SQLSMALLINT columns = 0;
            SQLNumResultCols(stmt, &columns);
            std::vector<std::vector<char>> buffers(static_cast<size_t>(columns));
            std::vector<std::vector<SQLLEN>> lengths(static_cast<size_t>(columns));
            SQLULEN fetched = 0;
            SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kRowArray), 0);
            SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
            for (SQLSMALLINT c = 0; c < columns; ++c)
            {
                buffers[c].resize(kRowArray * kColumnWidth);
                lengths[c].resize(kRowArray);
                SQLBindCol(stmt, static_cast<SQLUSMALLINT>(c + 1), SQL_C_CHAR, buffers[c].data(), kColumnWidth,
                           lengths[c].data());
            }
            rows = 0;
            while (SQL_SUCCEEDED(SQLFetchScroll(stmt, SQL_FETCH_NEXT, 0)))
                rows += static_cast<long>(fetched);
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        }
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        SQLDisconnect(dbc);
    }
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return rows;
}
