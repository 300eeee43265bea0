#pragma once
// The baseline of the cell benchmarks: the statement on an open connection, every cell of
// every row set read as text as a list would show it, the first column's numbers summed
// into the checksum. Seconds of the run and the fetches; -1 when it fails or the row
// count is not the one expected.
#include "OdbcApi.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

inline double BenchPlainCells(SQLHDBC dbc, const char* sql, int columns, int rowSet, int width, long expectedRows,
                              long long& checksum, long long& length)
{
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
    std::vector<std::vector<char>> bound(static_cast<size_t>(columns));
    std::vector<SQLLEN> indicators(static_cast<size_t>(columns * rowSet));
    for (auto& v : bound)
        v.resize(static_cast<size_t>(rowSet * width));
    SQLULEN fetched = 0;
    const auto start = std::chrono::steady_clock::now();
    if (!SQL_SUCCEEDED(SQLExecDirect(stmt, (SQLCHAR*)sql, SQL_NTS)))
    {
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        return -1;
    }
    SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(rowSet)), 0);
    SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
    for (int c = 0; c < columns; ++c)
        SQLBindCol(stmt, static_cast<SQLUSMALLINT>(c + 1), SQL_C_CHAR, bound[c].data(), width, &indicators[c * rowSet]);
    long rows = 0;
    length = 0;
    checksum = 0;
    SQLRETURN rc = SQL_SUCCESS;
    std::string cell;
    while ((rc = SQLFetchScroll(stmt, SQL_FETCH_NEXT, 0)) == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO)
    {
        for (SQLULEN r = 0; r < fetched; ++r)
        {
            checksum += std::atoll(&bound[0][r * width]);
            for (int c = 0; c < columns; ++c)
            {
                const SQLLEN size = indicators[c * rowSet + r];
                cell.assign(&bound[c][r * width], size > 0 ? std::min<size_t>(size, width - 1) : 0);
                length += static_cast<long long>(cell.size());
            }
        }
        rows += static_cast<long>(fetched);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return rows == expectedRows ? seconds : -1;
}
