// DriverStatement: statement attributes and the catalogue functions.
#include "DriverStatement.h"

#include "CellConversion.h"

#include <algorithm>
#include <cstring>
#include <limits>

SQLRETURN DriverStatement::SetAttribute(SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER)
{
    const auto number = static_cast<SQLULEN>(reinterpret_cast<uintptr_t>(value));
    switch (attribute)
    {
    case SQL_ATTR_ROW_ARRAY_SIZE:
    case SQL_ROWSET_SIZE:
        if (number == 0)
        {
            diagnostics.AddDriver("HY024", 0, "Invalid attribute value.");
            return SQL_ERROR;
        }
        m_rowArraySize = number;
        return SQL_SUCCESS;
    case SQL_ATTR_ROWS_FETCHED_PTR:
        m_rowsFetched = static_cast<SQLULEN*>(value);
        return SQL_SUCCESS;
    case SQL_ATTR_ROW_STATUS_PTR:
        m_rowStatus = static_cast<SQLUSMALLINT*>(value);
        return SQL_SUCCESS;
    case SQL_ATTR_ROW_BIND_TYPE:
        m_rowBindType = number;
        return SQL_SUCCESS;
    case SQL_ATTR_ROW_BIND_OFFSET_PTR:
        m_bindOffset = static_cast<SQLLEN*>(value);
        return SQL_SUCCESS;
    case SQL_ATTR_PARAMSET_SIZE:
        m_paramsetSize = std::max<SQLULEN>(number, 1);
        return SQL_SUCCESS;
    case SQL_ATTR_PARAMS_PROCESSED_PTR:
        m_paramsProcessed = static_cast<SQLULEN*>(value);
        return SQL_SUCCESS;
    case SQL_ATTR_PARAM_STATUS_PTR:
        m_paramStatus = static_cast<SQLUSMALLINT*>(value);
        return SQL_SUCCESS;
    case SQL_ATTR_PARAM_BIND_TYPE:
        m_paramBindType = number;
        return SQL_SUCCESS;
    case SQL_ATTR_CURSOR_TYPE:
        m_cursorType = number == SQL_CURSOR_FORWARD_ONLY ? SQL_CURSOR_FORWARD_ONLY : SQL_CURSOR_STATIC;
        if (number != m_cursorType)
            diagnostics.AddDriver("01S02", 0, "Option value changed: the cursor is static.");
        return number != m_cursorType ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
    case SQL_ATTR_CURSOR_SCROLLABLE:
        m_scrollable = number;
        if (number == SQL_SCROLLABLE)
            m_cursorType = SQL_CURSOR_STATIC;
        return SQL_SUCCESS;
    case SQL_ATTR_CONCURRENCY:
        if (number != SQL_CONCUR_READ_ONLY)
        {
            diagnostics.AddDriver("01S02", 0, "Option value changed: the cursor is read-only.");
            return SQL_SUCCESS_WITH_INFO;
        }
        return SQL_SUCCESS;
    case SQL_ATTR_MAX_ROWS:
        m_maxRows = number;
        return SQL_SUCCESS;
    case SQL_ATTR_QUERY_TIMEOUT:
        m_queryTimeout = number;
        return SQL_SUCCESS;
    case SQL_ATTR_CURSOR_SENSITIVITY:
    case SQL_ATTR_NOSCAN:
    case SQL_ATTR_RETRIEVE_DATA:
    case SQL_ATTR_USE_BOOKMARKS:
    case SQL_ATTR_MAX_LENGTH:
    case SQL_ATTR_ASYNC_ENABLE:
        return SQL_SUCCESS;
    default:
        diagnostics.AddDriver("HY092", 0, "Invalid attribute/option identifier.");
        return SQL_ERROR;
    }
}

SQLRETURN DriverStatement::GetAttribute(SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER, SQLINTEGER* outLength)
{
    auto put = [&](SQLULEN number)
    {
        if (value)
            *static_cast<SQLULEN*>(value) = number;
        if (outLength)
            *outLength = sizeof number;
        return SQL_SUCCESS;
    };
    auto putPointer = [&](void* pointer)
    {
        if (value)
            *static_cast<void**>(value) = pointer;
        if (outLength)
            *outLength = sizeof pointer;
        return SQL_SUCCESS;
    };
    switch (attribute)
    {
    case kAttrSyntaxErrorOffset:
        // 1-based character offset of the token the host refused; 0 when there is none.
        if (value)
            *static_cast<SQLINTEGER*>(value) = static_cast<SQLINTEGER>(m_syntaxOffset);
        if (outLength)
            *outLength = sizeof(SQLINTEGER);
        return SQL_SUCCESS;
    case SQL_ATTR_ROW_ARRAY_SIZE:
    case SQL_ROWSET_SIZE:
        return put(m_rowArraySize);
    case SQL_ATTR_ROWS_FETCHED_PTR:
        return putPointer(m_rowsFetched);
    case SQL_ATTR_ROW_STATUS_PTR:
        return putPointer(m_rowStatus);
    case SQL_ATTR_ROW_BIND_TYPE:
        return put(m_rowBindType);
    case SQL_ATTR_PARAMSET_SIZE:
        return put(m_paramsetSize);
    case SQL_ATTR_CURSOR_TYPE:
        return put(m_cursorType);
    case SQL_ATTR_CURSOR_SCROLLABLE:
        return put(m_scrollable);
    case SQL_ATTR_CONCURRENCY:
        return put(SQL_CONCUR_READ_ONLY);
    case SQL_ATTR_MAX_ROWS:
        return put(m_maxRows);
    case SQL_ATTR_QUERY_TIMEOUT:
        return put(m_queryTimeout);
    case SQL_ATTR_ROW_NUMBER:
        return put(m_rowsetStart >= 0 && m_rowsetStart < m_totalRows ? static_cast<SQLULEN>(m_rowsetStart + 1) : 0);
    case SQL_ATTR_CURSOR_SENSITIVITY:
        return put(SQL_INSENSITIVE);
    case SQL_ATTR_ASYNC_ENABLE:
    case SQL_ATTR_USE_BOOKMARKS:
    case SQL_ATTR_NOSCAN:
    case SQL_ATTR_MAX_LENGTH:
        return put(0);
    case SQL_ATTR_RETRIEVE_DATA:
        return put(SQL_RD_ON);
    default:
        diagnostics.AddDriver("HY092", 0, "Invalid attribute/option identifier.");
        return SQL_ERROR;
    }
}

SQLRETURN DriverStatement::Tables(const std::string& schema, const std::string& table, const std::string& types)
{
    const char* catalog = m_connection.SystemNaming() ? "QSYS2/SYSTABLES" : "QSYS2.SYSTABLES";
    std::string sql = std::string("SELECT CAST(NULL AS VARCHAR(128)) AS TABLE_CAT, TABLE_SCHEMA AS TABLE_SCHEM, "
                                  "TABLE_NAME, CASE TABLE_TYPE WHEN 'T' THEN 'TABLE' WHEN 'V' THEN 'VIEW' WHEN 'A' "
                                  "THEN 'ALIAS' ELSE 'SYSTEM TABLE' END AS TABLE_TYPE, TABLE_TEXT AS REMARKS FROM ") +
                      catalog + " WHERE TABLE_SCHEMA LIKE ? AND TABLE_NAME LIKE ?";
    (void)types;
    std::string schemaPattern = schema.empty() ? "%" : schema;
    std::string tablePattern = table.empty() ? "%" : table;
    auto savedParameters = std::move(m_parameters);
    const SQLULEN savedSize = m_paramsetSize;
    m_paramsetSize = 1;
    SQLLEN lengths[2] = {SQL_NTS, SQL_NTS};
    m_parameters.clear();
    m_parameters[1] = Parameter{SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, schemaPattern.data(), 0, &lengths[0]};
    m_parameters[2] = Parameter{SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, tablePattern.data(), 0, &lengths[1]};
    const SQLRETURN rc = ExecDirect(sql + " ORDER BY 4, 2, 3");
    m_parameters = std::move(savedParameters);
    m_paramsetSize = savedSize;
    return rc;
}

SQLRETURN DriverStatement::Columns(const std::string& schema, const std::string& table, const std::string& column)
{
    const char* catalog = m_connection.SystemNaming() ? "QSYS2/SYSCOLUMNS" : "QSYS2.SYSCOLUMNS";
    const std::string sql = std::string("SELECT CAST(NULL AS VARCHAR(128)) AS TABLE_CAT, TABLE_SCHEMA AS TABLE_SCHEM, "
                                        "TABLE_NAME, COLUMN_NAME, DATA_TYPE AS TYPE_NAME, LENGTH AS COLUMN_SIZE, "
                                        "NUMERIC_SCALE AS DECIMAL_DIGITS, IS_NULLABLE, COLUMN_TEXT AS REMARKS, "
                                        "ORDINAL_POSITION FROM ") +
                            catalog +
                            " WHERE TABLE_SCHEMA LIKE ? AND TABLE_NAME LIKE ? AND COLUMN_NAME LIKE ? ORDER BY 2, 3, 10";
    std::string patterns[3] = {schema.empty() ? "%" : schema, table.empty() ? "%" : table,
                               column.empty() ? "%" : column};
    auto savedParameters = std::move(m_parameters);
    const SQLULEN savedSize = m_paramsetSize;
    m_paramsetSize = 1;
    SQLLEN lengths[3] = {SQL_NTS, SQL_NTS, SQL_NTS};
    m_parameters.clear();
    for (SQLUSMALLINT i = 0; i < 3; ++i)
        m_parameters[i + 1] = Parameter{SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, patterns[i].data(), 0, &lengths[i]};
    const SQLRETURN rc = ExecDirect(sql);
    m_parameters = std::move(savedParameters);
    m_paramsetSize = savedSize;
    return rc;
}
