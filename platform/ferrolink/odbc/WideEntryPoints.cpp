// The W functions that unixODBC calls for a Unicode application: UTF-16 text in and out,
// converted at the edge; the calls themselves are the narrow functions' own.
#include "EntryPoints.h"
#include "WideText.h"

#include <sqlucode.h>

#include <initializer_list>
#include <tuple>

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC's SQLWCHAR is a UTF-16 unit");

namespace
{
// Input text counted in characters or SQL_NTS; false for another negative count or an
// unpaired surrogate.
bool WideIn(const SQLWCHAR* text, SQLINTEGER length, std::string& out)
{
    out.clear();
    if (!text)
        return true;
    size_t count = 0;
    if (length == SQL_NTS)
        while (text[count] != 0)
            ++count;
    else if (length >= 0)
        count = static_cast<size_t>(length);
    else
        return false;
    return FromUtf16(reinterpret_cast<const char16_t*>(text), count, out);
}

template <typename Handle> SQLRETURN RefuseText(Handle* handle)
{
    std::lock_guard<std::mutex> guard(handle->lock);
    handle->diagnostics.Clear();
    handle->diagnostics.AddDriver("HY090", 0, "Invalid string or buffer length.");
    return handle->diagnostics.Finish(SQL_ERROR);
}

// Reads every input text of a call; the first bad one refuses the call on the handle.
template <typename Handle> bool ReadAll(Handle* handle, SQLRETURN& rc,
                                        std::initializer_list<std::tuple<const SQLWCHAR*, SQLINTEGER, std::string*>> texts)
{
    for (const auto& [text, length, out] : texts)
        if (!WideIn(text, length, *out))
        {
            rc = RefuseText(handle);
            return false;
        }
    return true;
}
} // namespace

FKL_EXPORT SQLRETURN SQLConnectW(SQLHDBC handle, SQLWCHAR* dsn, SQLSMALLINT dsnLength, SQLWCHAR* user,
                                 SQLSMALLINT userLength, SQLWCHAR* password, SQLSMALLINT passwordLength)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    std::string source, uid, pwd;
    SQLRETURN rc = SQL_ERROR;
    if (!ReadAll(Dbc(handle), rc, {{dsn, dsnLength, &source}, {user, userLength, &uid}, {password, passwordLength, &pwd}}))
        return rc;
    auto bytes = [](std::string& text) { return reinterpret_cast<SQLCHAR*>(text.data()); };
    auto length = [](const std::string& text) { return static_cast<SQLSMALLINT>(std::min<size_t>(text.size(), 32767)); };
    return SQLConnect(handle, bytes(source), length(source), bytes(uid), length(uid), bytes(pwd), length(pwd));
}

FKL_EXPORT SQLRETURN SQLDriverConnectW(SQLHDBC handle, SQLHWND, SQLWCHAR* in, SQLSMALLINT inLength, SQLWCHAR* out,
                                       SQLSMALLINT outLength, SQLSMALLINT* outWritten, SQLUSMALLINT)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    std::string text;
    SQLRETURN rc = SQL_ERROR;
    if (!ReadAll(Dbc(handle), rc, {{in, inLength, &text}}))
        return rc;
    return DriverConnectAs(handle, text, out, outLength, outWritten, TextForm::WideChars);
}

FKL_EXPORT SQLRETURN SQLGetInfoW(SQLHDBC handle, SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT length,
                                 SQLSMALLINT* outLength)
{
    return OnConnection(handle, [&](DriverConnection& connection)
                        { return connection.GetInfo(type, value, length, outLength, TextForm::WideBytes); });
}

FKL_EXPORT SQLRETURN SQLSetConnectAttrW(SQLHDBC handle, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length)
{
    return OnConnection(handle, [&](DriverConnection& connection)
                        { return connection.SetAttribute(attribute, value, length); });
}

FKL_EXPORT SQLRETURN SQLGetConnectAttrW(SQLHDBC handle, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length,
                                        SQLINTEGER* outLength)
{
    return OnConnection(handle, [&](DriverConnection& connection)
                        { return connection.GetAttribute(attribute, value, length, outLength, TextForm::WideBytes); });
}

FKL_EXPORT SQLRETURN SQLSetStmtAttrW(SQLHSTMT handle, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length)
{
    return OnStatement(handle,
                       [&](DriverStatement& statement) { return statement.SetAttribute(attribute, value, length); });
}

FKL_EXPORT SQLRETURN SQLGetStmtAttrW(SQLHSTMT handle, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length,
                                     SQLINTEGER* outLength)
{
    return OnStatement(handle, [&](DriverStatement& statement)
                       { return statement.GetAttribute(attribute, value, length, outLength); });
}

namespace
{
// A statement function of one text: the text read, then the call on the statement.
template <typename Call> SQLRETURN OnStatementText(SQLHSTMT handle, SQLWCHAR* text, SQLINTEGER length, const Call& call)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    std::string read;
    SQLRETURN rc = SQL_ERROR;
    if (!ReadAll(Stmt(handle), rc, {{text, length, &read}}))
        return rc;
    return OnStatement(handle, [&](DriverStatement& statement) { return call(statement, read); });
}
} // namespace

FKL_EXPORT SQLRETURN SQLExecDirectW(SQLHSTMT handle, SQLWCHAR* text, SQLINTEGER length)
{
    return OnStatementText(handle, text, length,
                           [](DriverStatement& statement, const std::string& sql) { return statement.ExecDirect(sql); });
}

FKL_EXPORT SQLRETURN SQLPrepareW(SQLHSTMT handle, SQLWCHAR* text, SQLINTEGER length)
{
    return OnStatementText(handle, text, length,
                           [](DriverStatement& statement, const std::string& sql) { return statement.Prepare(sql); });
}

FKL_EXPORT SQLRETURN SQLDescribeColW(SQLHSTMT handle, SQLUSMALLINT column, SQLWCHAR* name, SQLSMALLINT nameLength,
                                     SQLSMALLINT* nameOut, SQLSMALLINT* type, SQLULEN* size, SQLSMALLINT* digits,
                                     SQLSMALLINT* nullable)
{
    return OnStatement(handle,
                       [&](DriverStatement& statement) {
                           return statement.DescribeCol(column, name, nameLength, nameOut, type, size, digits,
                                                        nullable, TextForm::WideChars);
                       });
}

FKL_EXPORT SQLRETURN SQLColAttributeW(SQLHSTMT handle, SQLUSMALLINT column, SQLUSMALLINT field, SQLPOINTER text,
                                      SQLSMALLINT textLength, SQLSMALLINT* textOut, SQLLEN* number)
{
    return OnStatement(handle,
                       [&](DriverStatement& statement) {
                           return statement.ColAttribute(column, field, text, textLength, textOut, number,
                                                         TextForm::WideBytes);
                       });
}

FKL_EXPORT SQLRETURN SQLTablesW(SQLHSTMT handle, SQLWCHAR* catalog, SQLSMALLINT catalogLength, SQLWCHAR* schema,
                                SQLSMALLINT schemaLength, SQLWCHAR* table, SQLSMALLINT tableLength, SQLWCHAR* types,
                                SQLSMALLINT typesLength)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    std::string catalogue, library, file, kinds;
    SQLRETURN rc = SQL_ERROR;
    if (!ReadAll(Stmt(handle), rc,
                 {{catalog, catalogLength, &catalogue},
                  {schema, schemaLength, &library},
                  {table, tableLength, &file},
                  {types, typesLength, &kinds}}))
        return rc;
    return OnStatement(handle,
                       [&](DriverStatement& statement) { return statement.Tables(catalogue, library, file, kinds); });
}

FKL_EXPORT SQLRETURN SQLColumnsW(SQLHSTMT handle, SQLWCHAR* catalog, SQLSMALLINT catalogLength, SQLWCHAR* schema,
                                 SQLSMALLINT schemaLength, SQLWCHAR* table, SQLSMALLINT tableLength, SQLWCHAR* column,
                                 SQLSMALLINT columnLength)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    std::string ignored, library, file, name;
    SQLRETURN rc = SQL_ERROR;
    if (!ReadAll(Stmt(handle), rc,
                 {{catalog, catalogLength, &ignored},
                  {schema, schemaLength, &library},
                  {table, tableLength, &file},
                  {column, columnLength, &name}}))
        return rc;
    return OnStatement(handle, [&](DriverStatement& statement) { return statement.Columns(library, file, name); });
}

FKL_EXPORT SQLRETURN SQLNativeSqlW(SQLHDBC handle, SQLWCHAR* in, SQLINTEGER inLength, SQLWCHAR* out,
                                   SQLINTEGER outLength, SQLINTEGER* outWritten)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    std::string text;
    SQLRETURN rc = SQL_ERROR;
    if (!ReadAll(Dbc(handle), rc, {{in, inLength, &text}}))
        return rc;
    return OnConnection(handle, [&](DriverConnection& connection)
                        { return connection.NativeSql(text, out, outLength, outWritten, TextForm::WideChars); });
}

FKL_EXPORT SQLRETURN SQLSetCursorNameW(SQLHSTMT handle, SQLWCHAR* name, SQLSMALLINT length)
{
    return OnStatementText(handle, name, length, [](DriverStatement& statement, const std::string& text)
                           { return statement.SetCursorName(text); });
}

FKL_EXPORT SQLRETURN SQLGetCursorNameW(SQLHSTMT handle, SQLWCHAR* name, SQLSMALLINT length, SQLSMALLINT* outLength)
{
    return OnStatement(handle, [&](DriverStatement& statement)
                       { return statement.GetCursorName(name, length, outLength, TextForm::WideChars); });
}

FKL_EXPORT SQLRETURN SQLGetTypeInfoW(SQLHSTMT handle, SQLSMALLINT dataType)
{
    return OnStatement(handle, [&](DriverStatement& statement) { return statement.GetTypeInfo(dataType); });
}

// A catalogue function of a schema and a name, its catalogue ignored: the texts read,
// then the call on the statement.
namespace
{
template <typename Call>
SQLRETURN OnSchemaAndName(SQLHSTMT handle, SQLWCHAR* catalog, SQLSMALLINT catalogLength, SQLWCHAR* schema,
                          SQLSMALLINT schemaLength, SQLWCHAR* name, SQLSMALLINT nameLength, const Call& call)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    std::string ignored, library, object;
    SQLRETURN rc = SQL_ERROR;
    if (!ReadAll(Stmt(handle), rc,
                 {{catalog, catalogLength, &ignored}, {schema, schemaLength, &library}, {name, nameLength, &object}}))
        return rc;
    return OnStatement(handle, [&](DriverStatement& statement) { return call(statement, library, object); });
}
} // namespace

FKL_EXPORT SQLRETURN SQLProcedureColumnsW(SQLHSTMT handle, SQLWCHAR* catalog, SQLSMALLINT catalogLength,
                                          SQLWCHAR* schema, SQLSMALLINT schemaLength, SQLWCHAR* procedure,
                                          SQLSMALLINT procedureLength, SQLWCHAR* column, SQLSMALLINT columnLength)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    std::string name;
    SQLRETURN rc = SQL_ERROR;
    if (!ReadAll(Stmt(handle), rc, {{column, columnLength, &name}}))
        return rc;
    return OnSchemaAndName(handle, catalog, catalogLength, schema, schemaLength, procedure, procedureLength,
                           [&name](DriverStatement& statement, const std::string& library, const std::string& routine)
                           { return statement.ProcedureColumns(library, routine, name); });
}

FKL_EXPORT SQLRETURN SQLPrimaryKeysW(SQLHSTMT handle, SQLWCHAR* catalog, SQLSMALLINT catalogLength, SQLWCHAR* schema,
                                     SQLSMALLINT schemaLength, SQLWCHAR* table, SQLSMALLINT tableLength)
{
    return OnSchemaAndName(handle, catalog, catalogLength, schema, schemaLength, table, tableLength,
                           [](DriverStatement& statement, const std::string& library, const std::string& file)
                           { return statement.PrimaryKeys(library, file); });
}

FKL_EXPORT SQLRETURN SQLForeignKeysW(SQLHSTMT handle, SQLWCHAR* pkCatalog, SQLSMALLINT pkCatalogLength,
                                     SQLWCHAR* pkSchema, SQLSMALLINT pkSchemaLength, SQLWCHAR* pkTable,
                                     SQLSMALLINT pkTableLength, SQLWCHAR* fkCatalog, SQLSMALLINT fkCatalogLength,
                                     SQLWCHAR* fkSchema, SQLSMALLINT fkSchemaLength, SQLWCHAR* fkTable,
                                     SQLSMALLINT fkTableLength)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    std::string ignored, fkLibrary, fkFile;
    SQLRETURN rc = SQL_ERROR;
    if (!ReadAll(Stmt(handle), rc,
                 {{fkCatalog, fkCatalogLength, &ignored},
                  {fkSchema, fkSchemaLength, &fkLibrary},
                  {fkTable, fkTableLength, &fkFile}}))
        return rc;
    return OnSchemaAndName(handle, pkCatalog, pkCatalogLength, pkSchema, pkSchemaLength, pkTable, pkTableLength,
                           [&](DriverStatement& statement, const std::string& library, const std::string& file)
                           { return statement.ForeignKeys(library, file, fkLibrary, fkFile); });
}

FKL_EXPORT SQLRETURN SQLStatisticsW(SQLHSTMT handle, SQLWCHAR* catalog, SQLSMALLINT catalogLength, SQLWCHAR* schema,
                                    SQLSMALLINT schemaLength, SQLWCHAR* table, SQLSMALLINT tableLength,
                                    SQLUSMALLINT unique, SQLUSMALLINT)
{
    return OnSchemaAndName(handle, catalog, catalogLength, schema, schemaLength, table, tableLength,
                           [unique](DriverStatement& statement, const std::string& library, const std::string& file)
                           { return statement.Statistics(library, file, unique); });
}

FKL_EXPORT SQLRETURN SQLSpecialColumnsW(SQLHSTMT handle, SQLUSMALLINT identifier, SQLWCHAR* catalog,
                                        SQLSMALLINT catalogLength, SQLWCHAR* schema, SQLSMALLINT schemaLength,
                                        SQLWCHAR* table, SQLSMALLINT tableLength, SQLUSMALLINT, SQLUSMALLINT)
{
    return OnSchemaAndName(handle, catalog, catalogLength, schema, schemaLength, table, tableLength,
                           [identifier](DriverStatement& statement, const std::string& library, const std::string& file)
                           { return statement.SpecialColumns(identifier, library, file); });
}

FKL_EXPORT SQLRETURN SQLProceduresW(SQLHSTMT handle, SQLWCHAR* catalog, SQLSMALLINT catalogLength, SQLWCHAR* schema,
                                    SQLSMALLINT schemaLength, SQLWCHAR* procedure, SQLSMALLINT procedureLength)
{
    return OnSchemaAndName(handle, catalog, catalogLength, schema, schemaLength, procedure, procedureLength,
                           [](DriverStatement& statement, const std::string& library, const std::string& name)
                           { return statement.Procedures(library, name); });
}

FKL_EXPORT SQLRETURN SQLGetDiagRecW(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT record, SQLWCHAR* state,
                                    SQLINTEGER* native, SQLWCHAR* text, SQLSMALLINT length, SQLSMALLINT* textLength)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    const DriverDiagnostics* diagnostics = DiagnosticsOf(type, handle);
    return diagnostics ? diagnostics->GetRec(record, state, native, text, length, textLength, TextForm::WideChars)
                       : SQL_ERROR;
}

FKL_EXPORT SQLRETURN SQLGetDiagFieldW(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT record, SQLSMALLINT field,
                                      SQLPOINTER value, SQLSMALLINT length, SQLSMALLINT* outLength)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    SQLLEN rowCount = 0;
    const DriverDiagnostics* diagnostics = DiagnosticsOf(type, handle, &rowCount);
    return diagnostics ? diagnostics->GetField(record, field, value, length, outLength, rowCount, TextForm::WideBytes)
                       : SQL_ERROR;
}

FKL_EXPORT SQLRETURN SQLGetDescFieldW(SQLHDESC handle, SQLSMALLINT record, SQLSMALLINT field, SQLPOINTER value,
                                      SQLINTEGER length, SQLINTEGER* outLength)
{
    return OnDescriptor(handle, [&](DriverDescriptor& descriptor)
                        { return descriptor.GetField(record, field, value, length, outLength, TextForm::WideBytes); });
}

FKL_EXPORT SQLRETURN SQLSetDescFieldW(SQLHDESC handle, SQLSMALLINT record, SQLSMALLINT field, SQLPOINTER value,
                                      SQLINTEGER length)
{
    if (!handle)
        return SQL_INVALID_HANDLE;
    if (field != SQL_DESC_NAME)
        return SQLSetDescField(handle, record, field, value, length);
    // The one text field: its length counts bytes.
    std::string name;
    if (!WideIn(static_cast<const SQLWCHAR*>(value), length == SQL_NTS ? SQL_NTS : length / 2, name))
        return OnDescriptor(handle,
                            [](DriverDescriptor& descriptor)
                            {
                                descriptor.diagnostics.AddDriver("HY090", 0, "Invalid string or buffer length.");
                                return SQL_ERROR;
                            });
    return SQLSetDescField(handle, record, field, name.data(), static_cast<SQLINTEGER>(name.size()));
}

FKL_EXPORT SQLRETURN SQLGetDescRecW(SQLHDESC handle, SQLSMALLINT record, SQLWCHAR* name, SQLSMALLINT nameLength,
                                    SQLSMALLINT* nameOut, SQLSMALLINT* type, SQLSMALLINT* subType, SQLLEN* length,
                                    SQLSMALLINT* precision, SQLSMALLINT* scale, SQLSMALLINT* nullable)
{
    return GetDescRecAs(handle, record, name, nameLength, nameOut, type, subType, length, precision, scale, nullable,
                        TextForm::WideChars);
}
