#pragma once
// What the narrow and the wide ODBC functions of libfklodbc.so share.
#include "ConnectionString.h"
#include "DriverConnection.h"
#include "DriverStatement.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <mutex>
#include <string>

#define FKL_EXPORT extern "C" __attribute__((visibility("default")))

inline std::string Text(const SQLCHAR* text, SQLINTEGER length)
{
    if (!text)
        return {};
    if (length == SQL_NTS)
        return reinterpret_cast<const char*>(text);
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(std::max<SQLINTEGER>(length, 0)));
}

inline auto* Env(SQLHANDLE handle)
{
    return static_cast<DriverEnvironment*>(handle);
}
inline auto* Dbc(SQLHANDLE handle)
{
    return static_cast<DriverConnection*>(handle);
}
inline auto* Stmt(SQLHANDLE handle)
{
    return static_cast<DriverStatement*>(handle);
}
inline auto* Desc(SQLHANDLE handle)
{
    return static_cast<DriverDescriptor*>(handle);
}

// Runs a statement call under the statement's lock with fresh diagnostics.
template <typename Call> SQLRETURN OnStatement(SQLHSTMT handle, Call call)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    DriverStatement* statement = Stmt(handle);
    std::lock_guard<std::mutex> guard(statement->lock);
    statement->diagnostics.Clear();
    return statement->diagnostics.Finish(call(*statement));
}

template <typename Call> SQLRETURN OnConnection(SQLHDBC handle, Call call)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    DriverConnection* connection = Dbc(handle);
    std::lock_guard<std::mutex> guard(connection->lock);
    connection->diagnostics.Clear();
    return connection->diagnostics.Finish(call(*connection));
}

// A descriptor call under the lock of the descriptor (a statement's own: the statement's).
template <typename Call> SQLRETURN OnDescriptor(SQLHDESC handle, Call call)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    DriverDescriptor* descriptor = Desc(handle);
    std::lock_guard<std::mutex> guard(descriptor->Lock());
    descriptor->diagnostics.Clear();
    return descriptor->diagnostics.Finish(call(*descriptor));
}

// SQLGetDescRec with its name in the form.
inline SQLRETURN GetDescRecAs(SQLHDESC handle, SQLSMALLINT record, SQLPOINTER name, SQLSMALLINT nameLength,
                              SQLSMALLINT* nameOut, SQLSMALLINT* type, SQLSMALLINT* subType, SQLLEN* length,
                              SQLSMALLINT* precision, SQLSMALLINT* scale, SQLSMALLINT* nullable, TextForm form)
{
    return OnDescriptor(handle,
                        [&](DriverDescriptor& descriptor)
                        {
                            return descriptor.GetRec(record, name, nameLength, nameOut, type, subType, length,
                                                     precision, scale, nullable, form);
                        });
}

// The diagnostics of a handle of the type, and the row count SQL_DIAG_ROW_COUNT gives;
// null for a type that has none.
inline const DriverDiagnostics* DiagnosticsOf(SQLSMALLINT type, SQLHANDLE handle, SQLLEN* rowCount = nullptr)
{
    if (rowCount)
        *rowCount = type == SQL_HANDLE_STMT ? Stmt(handle)->DiagRowCount() : 0;
    switch (type)
    {
    case SQL_HANDLE_ENV:
        return &Env(handle)->diagnostics;
    case SQL_HANDLE_DBC:
        return &Dbc(handle)->diagnostics;
    case SQL_HANDLE_STMT:
        return &Stmt(handle)->diagnostics;
    case SQL_HANDLE_DESC:
        return &Desc(handle)->diagnostics;
    default:
        return nullptr;
    }
}

// The data source's keywords from odbc.ini for the keywords the string does not give.
void AddDataSource(ConnectionString& settings, const std::string& dsn);
// SQLDriverConnect: connects and gives the string back in the form.
SQLRETURN DriverConnectAs(SQLHDBC handle, const std::string& text, SQLPOINTER out, SQLSMALLINT outLength,
                          SQLSMALLINT* outWritten, TextForm form);
