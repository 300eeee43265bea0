// The ODBC functions that libfklodbc.so exports to the driver manager. Each locks its
// handle, clears the handle's diagnostics and hands the call to the handle's class;
// SQLCancel alone takes no lock, so that it reaches a call that runs.
#include "EntryPoints.h"

#include <odbcinst.h>

#include <cstring>

namespace
{
const SQLUSMALLINT kFunctions[] = {
    SQL_API_SQLALLOCHANDLE,   SQL_API_SQLFREEHANDLE,     SQL_API_SQLSETENVATTR,       SQL_API_SQLGETENVATTR,
    SQL_API_SQLCONNECT,       SQL_API_SQLDRIVERCONNECT,  SQL_API_SQLDISCONNECT,       SQL_API_SQLGETINFO,
    SQL_API_SQLGETFUNCTIONS,  SQL_API_SQLSETCONNECTATTR, SQL_API_SQLGETCONNECTATTR,   SQL_API_SQLEXECDIRECT,
    SQL_API_SQLPREPARE,       SQL_API_SQLEXECUTE,        SQL_API_SQLNUMRESULTCOLS,    SQL_API_SQLNUMPARAMS,
    SQL_API_SQLDESCRIBECOL,   SQL_API_SQLCOLATTRIBUTE,   SQL_API_SQLBINDCOL,          SQL_API_SQLFETCH,
    SQL_API_SQLFETCHSCROLL,   SQL_API_SQLGETDATA,        SQL_API_SQLSETSTMTATTR,      SQL_API_SQLGETSTMTATTR,
    SQL_API_SQLBINDPARAMETER, SQL_API_SQLROWCOUNT,       SQL_API_SQLMORERESULTS,      SQL_API_SQLFREESTMT,
    SQL_API_SQLCANCEL,        SQL_API_SQLCLOSECURSOR,    SQL_API_SQLGETDIAGREC,       SQL_API_SQLGETDIAGFIELD,
    SQL_API_SQLTABLES,        SQL_API_SQLCOLUMNS,        SQL_API_SQLENDTRAN,          SQL_API_SQLGETTYPEINFO,
    SQL_API_SQLPRIMARYKEYS,   SQL_API_SQLSTATISTICS,     SQL_API_SQLSPECIALCOLUMNS,   SQL_API_SQLPROCEDURES,
    SQL_API_SQLNATIVESQL,     SQL_API_SQLSETCURSORNAME,  SQL_API_SQLGETCURSORNAME,    SQL_API_SQLPARAMDATA,
    SQL_API_SQLPUTDATA,       SQL_API_SQLGETDESCFIELD,   SQL_API_SQLSETDESCFIELD,     SQL_API_SQLGETDESCREC,
    SQL_API_SQLSETDESCREC,    SQL_API_SQLCOPYDESC,       SQL_API_SQLPROCEDURECOLUMNS, SQL_API_SQLDESCRIBEPARAM,
    SQL_API_SQLFOREIGNKEYS,
};
} // namespace

// The data source's keywords from odbc.ini for the keywords the string does not give.
void AddDataSource(ConnectionString& settings, const std::string& dsn)
{
    static const char* const keywords[] = {"SYSTEM",    "UID",        "PWD",       "SIGNON",    "SSL", "DATABASE",
                                           "NAMING",    "DBQ",        "CMT",       "DFT",       "DEC", "BITDATA",
                                           "TRANSLATE", "EXTCOLINFO", "BLOCKSIZE", "BLOCKFETCH"};
    for (const char* keyword : keywords)
    {
        if (settings.Has(keyword))
            continue;
        char value[1024] = {};
        const int length = SQLGetPrivateProfileString(dsn.c_str(), keyword, "", value, sizeof value, "odbc.ini");
        if (length > 0)
            settings.Set(keyword, value);
    }
}

SQLRETURN DriverConnectAs(SQLHDBC handle, const std::string& text, SQLPOINTER out, SQLSMALLINT outLength,
                          SQLSMALLINT* outWritten, TextForm form)
{
    return OnConnection(handle,
                        [&](DriverConnection& connection) -> SQLRETURN
                        {
                            ConnectionString settings = ConnectionString::Parse(text);
                            if (settings.Has("DSN"))
                                AddDataSource(settings, settings.Get("DSN"));
                            const SQLRETURN rc = connection.Connect(settings);
                            if (SQL_SUCCEEDED(rc) && CopyText(text, out, outLength, outWritten, form) && out)
                            {
                                connection.diagnostics.AddDriver("01004", 0, "String data, right truncated.");
                                return SQL_SUCCESS_WITH_INFO;
                            }
                            return rc;
                        });
}

FKL_EXPORT SQLRETURN SQLAllocHandle(SQLSMALLINT type, SQLHANDLE input, SQLHANDLE* output)
{
    if (!output)
        return SQL_ERROR;
    switch (type)
    {
    case SQL_HANDLE_ENV:
        *output = new DriverEnvironment;
        return SQL_SUCCESS;
    case SQL_HANDLE_DBC:
        if (!input)
            return SQL_INVALID_HANDLE;
        *output = new DriverConnection(*Env(input));
        return SQL_SUCCESS;
    case SQL_HANDLE_STMT:
    case SQL_HANDLE_DESC:
    {
        // A statement or a descriptor of the application's: only on an open connection.
        if (!input)
            return SQL_INVALID_HANDLE;
        DriverConnection* connection = Dbc(input);
        std::lock_guard<std::mutex> guard(connection->lock);
        connection->diagnostics.Clear();
        if (!connection->IsConnected())
        {
            connection->diagnostics.AddDriver("08003", 0, "Connection not open.");
            *output = SQL_NULL_HANDLE;
            return connection->diagnostics.Finish(SQL_ERROR);
        }
        if (type == SQL_HANDLE_STMT)
            *output = new DriverStatement(*connection);
        else
            *output = new DriverDescriptor(*connection, DescriptorKind::AppRow);
        return SQL_SUCCESS;
    }
    default:
        return SQL_ERROR;
    }
}

FKL_EXPORT SQLRETURN SQLFreeHandle(SQLSMALLINT type, SQLHANDLE handle)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    switch (type)
    {
    case SQL_HANDLE_ENV:
        delete Env(handle);
        return SQL_SUCCESS;
    case SQL_HANDLE_DBC:
        delete Dbc(handle);
        return SQL_SUCCESS;
    case SQL_HANDLE_STMT:
    {
        DriverStatement* statement = Stmt(handle);
        {
            std::lock_guard<std::mutex> guard(statement->lock);
            statement->CloseCursor(false);
        }
        delete statement;
        return SQL_SUCCESS;
    }
    case SQL_HANDLE_DESC:
    {
        DriverDescriptor* descriptor = Desc(handle);
        if (descriptor->Owner())
        {
            std::lock_guard<std::mutex> guard(descriptor->Lock());
            descriptor->diagnostics.Clear();
            descriptor->diagnostics.AddDriver("HY017", 0,
                                              "Invalid use of an automatically allocated descriptor handle.");
            return descriptor->diagnostics.Finish(SQL_ERROR);
        }
        // Its statements go back to their own descriptors.
        descriptor->Connection().ForgetDescriptor(descriptor);
        delete descriptor;
        return SQL_SUCCESS;
    }
    default:
        return SQL_ERROR;
    }
}

FKL_EXPORT SQLRETURN SQLSetEnvAttr(SQLHENV handle, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    if (attribute == SQL_ATTR_ODBC_VERSION)
        Env(handle)->odbcVersion = static_cast<SQLINTEGER>(reinterpret_cast<intptr_t>(value));
    return SQL_SUCCESS;
}

FKL_EXPORT SQLRETURN SQLGetEnvAttr(SQLHENV handle, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER,
                                   SQLINTEGER* outLength)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    SQLINTEGER number = 0;
    if (attribute == SQL_ATTR_ODBC_VERSION)
        number = Env(handle)->odbcVersion;
    else if (attribute == SQL_ATTR_OUTPUT_NTS)
        number = SQL_TRUE;
    if (value)
        *static_cast<SQLINTEGER*>(value) = number;
    if (outLength)
        *outLength = sizeof number;
    return SQL_SUCCESS;
}

FKL_EXPORT SQLRETURN SQLConnect(SQLHDBC handle, SQLCHAR* dsn, SQLSMALLINT dsnLength, SQLCHAR* user,
                                SQLSMALLINT userLength, SQLCHAR* password, SQLSMALLINT passwordLength)
{
    return OnConnection(handle,
                        [&](DriverConnection& connection)
                        {
                            ConnectionString settings;
                            if (user && Text(user, userLength).size())
                                settings.Set("UID", Text(user, userLength));
                            if (password && Text(password, passwordLength).size())
                                settings.Set("PWD", Text(password, passwordLength));
                            AddDataSource(settings, Text(dsn, dsnLength));
                            return connection.Connect(settings);
                        });
}

FKL_EXPORT SQLRETURN SQLDriverConnect(SQLHDBC handle, SQLHWND, SQLCHAR* in, SQLSMALLINT inLength, SQLCHAR* out,
                                      SQLSMALLINT outLength, SQLSMALLINT* outWritten, SQLUSMALLINT)
{
    return DriverConnectAs(handle, Text(in, inLength), out, outLength, outWritten, TextForm::Narrow);
}

FKL_EXPORT SQLRETURN SQLDisconnect(SQLHDBC handle)
{
    return OnConnection(handle, [](DriverConnection& connection) { return connection.Disconnect(); });
}

FKL_EXPORT SQLRETURN SQLGetInfo(SQLHDBC handle, SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT length,
                                SQLSMALLINT* outLength)
{
    return OnConnection(handle, [&](DriverConnection& connection)
                        { return connection.GetInfo(type, value, length, outLength); });
}

FKL_EXPORT SQLRETURN SQLGetFunctions(SQLHDBC handle, SQLUSMALLINT function, SQLUSMALLINT* supported)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    if (!supported)
        return SQL_ERROR;
    if (function == SQL_API_ODBC3_ALL_FUNCTIONS)
    {
        std::memset(supported, 0, sizeof(SQLUSMALLINT) * SQL_API_ODBC3_ALL_FUNCTIONS_SIZE);
        for (SQLUSMALLINT id : kFunctions)
            supported[id >> 4] |= static_cast<SQLUSMALLINT>(1 << (id & 0xF));
        return SQL_SUCCESS;
    }
    if (function == SQL_API_ALL_FUNCTIONS)
    {
        std::memset(supported, 0, sizeof(SQLUSMALLINT) * 100);
        for (SQLUSMALLINT id : kFunctions)
            if (id < 100)
                supported[id] = SQL_TRUE;
        return SQL_SUCCESS;
    }
    *supported = SQL_FALSE;
    for (SQLUSMALLINT id : kFunctions)
        if (id == function)
            *supported = SQL_TRUE;
    return SQL_SUCCESS;
}

FKL_EXPORT SQLRETURN SQLSetConnectAttr(SQLHDBC handle, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length)
{
    return OnConnection(handle, [&](DriverConnection& connection)
                        { return connection.SetAttribute(attribute, value, length); });
}

FKL_EXPORT SQLRETURN SQLGetConnectAttr(SQLHDBC handle, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length,
                                       SQLINTEGER* outLength)
{
    return OnConnection(handle, [&](DriverConnection& connection)
                        { return connection.GetAttribute(attribute, value, length, outLength); });
}

FKL_EXPORT SQLRETURN SQLEndTran(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT completion)
{
    if (type == SQL_HANDLE_DBC)
        return OnConnection(handle,
                            [&](DriverConnection& connection) { return connection.EndTransaction(completion); });
    // The environment keeps no list of its connections: each connection ends its own unit.
    return type == SQL_HANDLE_ENV ? SQL_ERROR : SQL_INVALID_HANDLE;
}

FKL_EXPORT SQLRETURN SQLExecDirect(SQLHSTMT handle, SQLCHAR* text, SQLINTEGER length)
{
    return OnStatement(handle, [&](DriverStatement& statement) { return statement.ExecDirect(Text(text, length)); });
}

FKL_EXPORT SQLRETURN SQLPrepare(SQLHSTMT handle, SQLCHAR* text, SQLINTEGER length)
{
    return OnStatement(handle, [&](DriverStatement& statement) { return statement.Prepare(Text(text, length)); });
}

FKL_EXPORT SQLRETURN SQLExecute(SQLHSTMT handle)
{
    return OnStatement(handle, [](DriverStatement& statement) { return statement.Execute(); });
}

FKL_EXPORT SQLRETURN SQLNumResultCols(SQLHSTMT handle, SQLSMALLINT* count)
{
    return OnStatement(handle, [&](DriverStatement& statement) { return statement.NumResultCols(count); });
}

FKL_EXPORT SQLRETURN SQLNumParams(SQLHSTMT handle, SQLSMALLINT* count)
{
    return OnStatement(handle, [&](DriverStatement& statement) { return statement.NumParams(count); });
}

FKL_EXPORT SQLRETURN SQLDescribeParam(SQLHSTMT handle, SQLUSMALLINT number, SQLSMALLINT* type, SQLULEN* size,
                                      SQLSMALLINT* digits, SQLSMALLINT* nullable)
{
    return OnStatement(handle, [&](DriverStatement& statement)
                       { return statement.DescribeParam(number, type, size, digits, nullable); });
}

FKL_EXPORT SQLRETURN SQLDescribeCol(SQLHSTMT handle, SQLUSMALLINT column, SQLCHAR* name, SQLSMALLINT nameLength,
                                    SQLSMALLINT* nameOut, SQLSMALLINT* type, SQLULEN* size, SQLSMALLINT* digits,
                                    SQLSMALLINT* nullable)
{
    return OnStatement(
        handle, [&](DriverStatement& statement)
        { return statement.DescribeCol(column, name, nameLength, nameOut, type, size, digits, nullable); });
}

FKL_EXPORT SQLRETURN SQLColAttribute(SQLHSTMT handle, SQLUSMALLINT column, SQLUSMALLINT field, SQLPOINTER text,
                                     SQLSMALLINT textLength, SQLSMALLINT* textOut, SQLLEN* number)
{
    return OnStatement(handle, [&](DriverStatement& statement)
                       { return statement.ColAttribute(column, field, text, textLength, textOut, number); });
}

FKL_EXPORT SQLRETURN SQLBindCol(SQLHSTMT handle, SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER data,
                                SQLLEN bufferLength, SQLLEN* indicator)
{
    return OnStatement(handle, [&](DriverStatement& statement)
                       { return statement.BindCol(column, cType, data, bufferLength, indicator); });
}

FKL_EXPORT SQLRETURN SQLBindParameter(SQLHSTMT handle, SQLUSMALLINT number, SQLSMALLINT ioType, SQLSMALLINT cType,
                                      SQLSMALLINT sqlType, SQLULEN size, SQLSMALLINT digits, SQLPOINTER data,
                                      SQLLEN bufferLength, SQLLEN* indicator)
{
    return OnStatement(handle,
                       [&](DriverStatement& statement) {
                           return statement.BindParameter(number, ioType, cType, sqlType, size, digits, data,
                                                          bufferLength, indicator);
                       });
}

FKL_EXPORT SQLRETURN SQLFetch(SQLHSTMT handle)
{
    return OnStatement(handle, [](DriverStatement& statement) { return statement.FetchScroll(SQL_FETCH_NEXT, 0); });
}

FKL_EXPORT SQLRETURN SQLFetchScroll(SQLHSTMT handle, SQLSMALLINT orientation, SQLLEN offset)
{
    return OnStatement(handle, [&](DriverStatement& statement) { return statement.FetchScroll(orientation, offset); });
}

FKL_EXPORT SQLRETURN SQLGetData(SQLHSTMT handle, SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER data,
                                SQLLEN bufferLength, SQLLEN* indicator)
{
    return OnStatement(handle, [&](DriverStatement& statement)
                       { return statement.GetData(column, cType, data, bufferLength, indicator); });
}

FKL_EXPORT SQLRETURN SQLSetStmtAttr(SQLHSTMT handle, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length)
{
    return OnStatement(handle,
                       [&](DriverStatement& statement) { return statement.SetAttribute(attribute, value, length); });
}

FKL_EXPORT SQLRETURN SQLGetStmtAttr(SQLHSTMT handle, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length,
                                    SQLINTEGER* outLength)
{
    return OnStatement(handle, [&](DriverStatement& statement)
                       { return statement.GetAttribute(attribute, value, length, outLength); });
}

FKL_EXPORT SQLRETURN SQLRowCount(SQLHSTMT handle, SQLLEN* count)
{
    return OnStatement(handle, [&](DriverStatement& statement) { return statement.RowCount(count); });
}

FKL_EXPORT SQLRETURN SQLMoreResults(SQLHSTMT handle)
{
    return OnStatement(handle, [](DriverStatement& statement) { return statement.MoreResults(); });
}

FKL_EXPORT SQLRETURN SQLFreeStmt(SQLHSTMT handle, SQLUSMALLINT option)
{
    if (option == SQL_DROP)
        return SQLFreeHandle(SQL_HANDLE_STMT, handle);
    return OnStatement(handle, [&](DriverStatement& statement) { return statement.FreeStmt(option); });
}

FKL_EXPORT SQLRETURN SQLCloseCursor(SQLHSTMT handle)
{
    return OnStatement(handle, [](DriverStatement& statement) { return statement.CloseCursor(true); });
}

FKL_EXPORT SQLRETURN SQLCancel(SQLHSTMT handle)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    Stmt(handle)->Cancel();
    return SQL_SUCCESS;
}

FKL_EXPORT SQLRETURN SQLTables(SQLHSTMT handle, SQLCHAR* catalog, SQLSMALLINT catalogLength, SQLCHAR* schema,
                               SQLSMALLINT schemaLength, SQLCHAR* table, SQLSMALLINT tableLength, SQLCHAR* types,
                               SQLSMALLINT typesLength)
{
    return OnStatement(handle,
                       [&](DriverStatement& statement)
                       {
                           return statement.Tables(Text(catalog, catalogLength), Text(schema, schemaLength),
                                                   Text(table, tableLength), Text(types, typesLength));
                       });
}

FKL_EXPORT SQLRETURN SQLNativeSql(SQLHDBC handle, SQLCHAR* in, SQLINTEGER inLength, SQLCHAR* out, SQLINTEGER outLength,
                                  SQLINTEGER* outWritten)
{
    return OnConnection(handle, [&](DriverConnection& connection)
                        { return connection.NativeSql(Text(in, inLength), out, outLength, outWritten); });
}

FKL_EXPORT SQLRETURN SQLSetCursorName(SQLHSTMT handle, SQLCHAR* name, SQLSMALLINT length)
{
    return OnStatement(handle, [&](DriverStatement& statement) { return statement.SetCursorName(Text(name, length)); });
}

FKL_EXPORT SQLRETURN SQLGetCursorName(SQLHSTMT handle, SQLCHAR* name, SQLSMALLINT length, SQLSMALLINT* outLength)
{
    return OnStatement(handle,
                       [&](DriverStatement& statement) { return statement.GetCursorName(name, length, outLength); });
}

FKL_EXPORT SQLRETURN SQLParamData(SQLHSTMT handle, SQLPOINTER* token)
{
    return OnStatement(handle, [&](DriverStatement& statement) { return statement.ParamData(token); });
}

FKL_EXPORT SQLRETURN SQLPutData(SQLHSTMT handle, SQLPOINTER data, SQLLEN length)
{
    return OnStatement(handle, [&](DriverStatement& statement) { return statement.PutData(data, length); });
}

FKL_EXPORT SQLRETURN SQLGetTypeInfo(SQLHSTMT handle, SQLSMALLINT dataType)
{
    return OnStatement(handle, [&](DriverStatement& statement) { return statement.GetTypeInfo(dataType); });
}

FKL_EXPORT SQLRETURN SQLPrimaryKeys(SQLHSTMT handle, SQLCHAR*, SQLSMALLINT, SQLCHAR* schema, SQLSMALLINT schemaLength,
                                    SQLCHAR* table, SQLSMALLINT tableLength)
{
    return OnStatement(handle, [&](DriverStatement& statement)
                       { return statement.PrimaryKeys(Text(schema, schemaLength), Text(table, tableLength)); });
}

FKL_EXPORT SQLRETURN SQLForeignKeys(SQLHSTMT handle, SQLCHAR*, SQLSMALLINT, SQLCHAR* pkSchema,
                                    SQLSMALLINT pkSchemaLength, SQLCHAR* pkTable, SQLSMALLINT pkTableLength, SQLCHAR*,
                                    SQLSMALLINT, SQLCHAR* fkSchema, SQLSMALLINT fkSchemaLength, SQLCHAR* fkTable,
                                    SQLSMALLINT fkTableLength)
{
    return OnStatement(handle,
                       [&](DriverStatement& statement)
                       {
                           return statement.ForeignKeys(Text(pkSchema, pkSchemaLength), Text(pkTable, pkTableLength),
                                                        Text(fkSchema, fkSchemaLength), Text(fkTable, fkTableLength));
                       });
}

FKL_EXPORT SQLRETURN SQLStatistics(SQLHSTMT handle, SQLCHAR*, SQLSMALLINT, SQLCHAR* schema, SQLSMALLINT schemaLength,
                                   SQLCHAR* table, SQLSMALLINT tableLength, SQLUSMALLINT unique, SQLUSMALLINT)
{
    return OnStatement(handle,
                       [&](DriverStatement& statement)
                       { return statement.Statistics(Text(schema, schemaLength), Text(table, tableLength), unique); });
}

FKL_EXPORT SQLRETURN SQLSpecialColumns(SQLHSTMT handle, SQLUSMALLINT identifier, SQLCHAR*, SQLSMALLINT,
                                       SQLCHAR* schema, SQLSMALLINT schemaLength, SQLCHAR* table,
                                       SQLSMALLINT tableLength, SQLUSMALLINT, SQLUSMALLINT)
{
    return OnStatement(handle,
                       [&](DriverStatement& statement) {
                           return statement.SpecialColumns(identifier, Text(schema, schemaLength),
                                                           Text(table, tableLength));
                       });
}

FKL_EXPORT SQLRETURN SQLProcedures(SQLHSTMT handle, SQLCHAR*, SQLSMALLINT, SQLCHAR* schema, SQLSMALLINT schemaLength,
                                   SQLCHAR* procedure, SQLSMALLINT procedureLength)
{
    return OnStatement(handle, [&](DriverStatement& statement)
                       { return statement.Procedures(Text(schema, schemaLength), Text(procedure, procedureLength)); });
}

FKL_EXPORT SQLRETURN SQLProcedureColumns(SQLHSTMT handle, SQLCHAR*, SQLSMALLINT, SQLCHAR* schema,
                                         SQLSMALLINT schemaLength, SQLCHAR* procedure, SQLSMALLINT procedureLength,
                                         SQLCHAR* column, SQLSMALLINT columnLength)
{
    return OnStatement(handle,
                       [&](DriverStatement& statement)
                       {
                           return statement.ProcedureColumns(Text(schema, schemaLength),
                                                             Text(procedure, procedureLength),
                                                             Text(column, columnLength));
                       });
}

FKL_EXPORT SQLRETURN SQLColumns(SQLHSTMT handle, SQLCHAR*, SQLSMALLINT, SQLCHAR* schema, SQLSMALLINT schemaLength,
                                SQLCHAR* table, SQLSMALLINT tableLength, SQLCHAR* column, SQLSMALLINT columnLength)
{
    return OnStatement(handle,
                       [&](DriverStatement& statement) {
                           return statement.Columns(Text(schema, schemaLength), Text(table, tableLength),
                                                    Text(column, columnLength));
                       });
}

FKL_EXPORT SQLRETURN SQLGetDiagRec(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT record, SQLCHAR* state,
                                   SQLINTEGER* native, SQLCHAR* text, SQLSMALLINT length, SQLSMALLINT* textLength)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    const DriverDiagnostics* diagnostics = DiagnosticsOf(type, handle);
    return diagnostics ? diagnostics->GetRec(record, state, native, text, length, textLength) : SQL_ERROR;
}

FKL_EXPORT SQLRETURN SQLGetDiagField(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT record, SQLSMALLINT field,
                                     SQLPOINTER value, SQLSMALLINT length, SQLSMALLINT* outLength)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    SQLLEN rowCount = 0;
    const DriverDiagnostics* diagnostics = DiagnosticsOf(type, handle, &rowCount);
    return diagnostics ? diagnostics->GetField(record, field, value, length, outLength, rowCount) : SQL_ERROR;
}

FKL_EXPORT SQLRETURN SQLGetDescField(SQLHDESC handle, SQLSMALLINT record, SQLSMALLINT field, SQLPOINTER value,
                                     SQLINTEGER length, SQLINTEGER* outLength)
{
    return OnDescriptor(handle, [&](DriverDescriptor& descriptor)
                        { return descriptor.GetField(record, field, value, length, outLength); });
}

FKL_EXPORT SQLRETURN SQLSetDescField(SQLHDESC handle, SQLSMALLINT record, SQLSMALLINT field, SQLPOINTER value,
                                     SQLINTEGER length)
{
    return OnDescriptor(handle, [&](DriverDescriptor& descriptor)
                        { return descriptor.SetField(record, field, value, length); });
}

FKL_EXPORT SQLRETURN SQLGetDescRec(SQLHDESC handle, SQLSMALLINT record, SQLCHAR* name, SQLSMALLINT nameLength,
                                   SQLSMALLINT* nameOut, SQLSMALLINT* type, SQLSMALLINT* subType, SQLLEN* length,
                                   SQLSMALLINT* precision, SQLSMALLINT* scale, SQLSMALLINT* nullable)
{
    return GetDescRecAs(handle, record, name, nameLength, nameOut, type, subType, length, precision, scale, nullable,
                        TextForm::Narrow);
}

FKL_EXPORT SQLRETURN SQLSetDescRec(SQLHDESC handle, SQLSMALLINT record, SQLSMALLINT type, SQLSMALLINT subType,
                                   SQLLEN length, SQLSMALLINT precision, SQLSMALLINT scale, SQLPOINTER data,
                                   SQLLEN* octetLength, SQLLEN* indicator)
{
    return OnDescriptor(handle,
                        [&](DriverDescriptor& descriptor)
                        {
                            return descriptor.SetRec(record, type, subType, length, precision, scale, data,
                                                     octetLength, indicator);
                        });
}

FKL_EXPORT SQLRETURN SQLCopyDesc(SQLHDESC source, SQLHDESC target)
{
    if (!source || !target)
        return SQL_INVALID_HANDLE;
    DriverDescriptor& from = *Desc(source);
    DriverDescriptor& to = *Desc(target);
    auto copy = [&]
    {
        to.diagnostics.Clear();
        return to.diagnostics.Finish(to.CopyFrom(from));
    };
    // A statement's own descriptors share its lock.
    if (&from.Lock() == &to.Lock())
    {
        std::lock_guard<std::mutex> guard(to.Lock());
        return copy();
    }
    std::scoped_lock guard(from.Lock(), to.Lock());
    return copy();
}
