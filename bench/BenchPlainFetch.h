#pragma once
// The baseline of the listing benchmarks: every row of a statement through the driver, a
// row array at a time, bound as text. Fetch returns the rows read (-1 when it cannot run);
// seconds: the run and the fetches, not the connect.
#include "CString.h"
#include "OdbcApi.h"

#include <chrono>
#include <string>
#include <vector>

// One connection of the driver that fetches statement after statement.
class BenchPlainConnection
{
public:
    explicit BenchPlainConnection(const std::string& connection)
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_env);
        SQLSetEnvAttr(m_env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, m_env, &m_dbc);
        m_connected = SQL_SUCCEEDED(SQLDriverConnect(m_dbc, nullptr, (SQLCHAR*)connection.c_str(), SQL_NTS, nullptr,
                                                     0, nullptr, SQL_DRIVER_NOPROMPT));
    }
    ~BenchPlainConnection()
    {
        if (m_connected)
            SQLDisconnect(m_dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, m_env);
    }
    BenchPlainConnection(const BenchPlainConnection&) = delete;
    BenchPlainConnection& operator=(const BenchPlainConnection&) = delete;
    // The connection handle for a bench's own statements; null when it did not connect.
    SQLHDBC Handle() const { return m_connected ? m_dbc : SQL_NULL_HDBC; }

    long Fetch(const CString& sql, double& seconds)
    {
        constexpr SQLULEN kRowArray = 100;
        constexpr int kColumnWidth = 128;
        if (!m_connected)
            return -1;
        SQLHSTMT stmt = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &stmt);
        long rows = -1;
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
        return rows;
    }

private:
    SQLHENV m_env = SQL_NULL_HENV;
    SQLHDBC m_dbc = SQL_NULL_HDBC;
    bool m_connected = false;
};

inline long BenchPlainFetch(const std::string& connection, const CString& sql, double& seconds)
{
    BenchPlainConnection plain(connection);
    return plain.Fetch(sql, seconds);
}
