#pragma once
// Small helpers of the driver tests: handles that free themselves and diagnostics.
// The driver manager's API beside the Windows types, whichever a test includes first.
#include "OdbcApi.h"

#include <string>
#include <vector>

struct OdbcDiag
{
    std::string state;
    SQLINTEGER native = 0;
    std::string text;
};

inline OdbcDiag FirstDiag(SQLSMALLINT type, SQLHANDLE handle)
{
    SQLCHAR state[6] = {};
    SQLCHAR text[1024] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    OdbcDiag diag;
    if (SQL_SUCCEEDED(SQLGetDiagRec(type, handle, 1, state, &native, text, sizeof text, &length)))
        diag = {reinterpret_cast<char*>(state), native, reinterpret_cast<char*>(text)};
    return diag;
}

class OdbcConnection
{
public:
    OdbcConnection()
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
        SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    }
    ~OdbcConnection()
    {
        SQLDisconnect(dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, env);
    }
    SQLRETURN Connect(const std::string& text)
    {
        return SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())), SQL_NTS,
                                nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    }
    OdbcDiag Diag() const { return FirstDiag(SQL_HANDLE_DBC, dbc); }
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
};

class OdbcStatement
{
public:
    explicit OdbcStatement(SQLHDBC dbc) { SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt); }
    ~OdbcStatement()
    {
        if (stmt)
            SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    }
    SQLRETURN Exec(const std::string& sql)
    {
        return SQLExecDirect(stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS);
    }
    OdbcDiag Diag() const { return FirstDiag(SQL_HANDLE_STMT, stmt); }
    SQLHSTMT stmt = SQL_NULL_HSTMT;
};

// Statements on a connection of their own, for a suite's tables; the first failure's
// statement and text in `error`.
inline bool RunStatements(const std::string& connectionString, const std::vector<std::string>& statements,
                          std::string& error)
{
    OdbcConnection connection;
    if (!SQL_SUCCEEDED(connection.Connect(connectionString)))
    {
        error = connection.Diag().text;
        return false;
    }
    for (const std::string& sql : statements)
    {
        OdbcStatement statement(connection.dbc);
        if (!SQL_SUCCEEDED(statement.Exec(sql)))
        {
            error = sql + ": " + statement.Diag().text;
            return false;
        }
    }
    return true;
}

using OdbcRows = std::vector<std::vector<std::string>>;

// The rows of a statement on a connection, each value as the driver gives it in text and
// NULL as "null"; a statement that fails gives the one row "error: <its diagnostic>".
inline OdbcRows FetchRows(SQLHDBC dbc, const std::string& sql)
{
    OdbcRows rows;
    OdbcStatement statement(dbc);
    const SQLRETURN rc = statement.Exec(sql);
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
    {
        rows.push_back({"error: " + statement.Diag().text});
        return rows;
    }
    SQLSMALLINT columns = 0;
    SQLNumResultCols(statement.stmt, &columns);
    while (columns > 0 && SQL_SUCCEEDED(SQLFetch(statement.stmt)))
    {
        std::vector<std::string> row;
        for (SQLSMALLINT c = 1; c <= columns; ++c)
        {
            // A long value comes in parts: each call gives the next one.
            std::string value;
            char part[1024] = {};
            SQLLEN length = 0;
            SQLRETURN got;
            while (SQL_SUCCEEDED(
                got = SQLGetData(statement.stmt, static_cast<SQLUSMALLINT>(c), SQL_C_CHAR, part, sizeof part, &length)))
            {
                if (length == SQL_NULL_DATA)
                {
                    value = "null";
                    break;
                }
                value += part;
                if (got == SQL_SUCCESS)
                    break;
            }
            row.push_back(value);
        }
        rows.push_back(row);
    }
    return rows;
}

// Empty when the statement ran (or found no rows), else its diagnostic; with its SQLSTATE
// in front when asked.
inline std::string ExecError(SQLHDBC dbc, const std::string& sql, bool withState = false)
{
    OdbcStatement statement(dbc);
    const SQLRETURN rc = statement.Exec(sql);
    if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA)
        return std::string();
    const OdbcDiag diag = statement.Diag();
    return withState ? diag.state + " " + diag.text : diag.text;
}

// The rows as "a,b;c,d", or "ERROR <diagnostic>" for a statement that fails.
inline std::string RowsText(SQLHDBC dbc, const std::string& sql)
{
    const OdbcRows rows = FetchRows(dbc, sql);
    if (rows.size() == 1 && rows[0].size() == 1 && rows[0][0].rfind("error: ", 0) == 0)
        return "ERROR " + rows[0][0].substr(7);
    std::string text;
    for (const auto& row : rows)
    {
        if (!text.empty())
            text += ";";
        for (size_t c = 0; c < row.size(); ++c)
            text += (c > 0 ? "," : "") + row[c];
    }
    return text;
}
