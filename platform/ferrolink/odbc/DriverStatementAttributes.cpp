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
        m_appRow->arraySize = number;
        return SQL_SUCCESS;
    case SQL_ATTR_ROWS_FETCHED_PTR:
        m_ird.rowsProcessed = static_cast<SQLULEN*>(value);
        return SQL_SUCCESS;
    case SQL_ATTR_ROW_STATUS_PTR:
        m_ird.arrayStatus = static_cast<SQLUSMALLINT*>(value);
        return SQL_SUCCESS;
    case SQL_ATTR_ROW_BIND_TYPE:
        m_appRow->bindType = number;
        return SQL_SUCCESS;
    case SQL_ATTR_ROW_BIND_OFFSET_PTR:
        m_appRow->bindOffset = static_cast<SQLLEN*>(value);
        return SQL_SUCCESS;
    case SQL_ATTR_PARAMSET_SIZE:
        m_appParam->arraySize = std::max<SQLULEN>(number, 1);
        return SQL_SUCCESS;
    case SQL_ATTR_PARAM_BIND_OFFSET_PTR:
        m_appParam->bindOffset = static_cast<SQLLEN*>(value);
        return SQL_SUCCESS;
    case SQL_ATTR_PARAM_OPERATION_PTR:
        m_appParam->arrayStatus = static_cast<SQLUSMALLINT*>(value);
        return SQL_SUCCESS;
    case SQL_ATTR_ROW_OPERATION_PTR:
        m_appRow->arrayStatus = static_cast<SQLUSMALLINT*>(value);
        return SQL_SUCCESS;
    case SQL_ATTR_APP_ROW_DESC:
        return UseDescriptor(m_appRow, m_ard, value);
    case SQL_ATTR_APP_PARAM_DESC:
        return UseDescriptor(m_appParam, m_apd, value);
    case SQL_ATTR_IMP_ROW_DESC:
    case SQL_ATTR_IMP_PARAM_DESC:
        diagnostics.AddDriver("HY017", 0, "Invalid use of an automatically allocated descriptor handle.");
        return SQL_ERROR;
    case SQL_ATTR_PARAMS_PROCESSED_PTR:
        m_ipd.rowsProcessed = static_cast<SQLULEN*>(value);
        return SQL_SUCCESS;
    case SQL_ATTR_PARAM_STATUS_PTR:
        m_ipd.arrayStatus = static_cast<SQLUSMALLINT*>(value);
        return SQL_SUCCESS;
    case SQL_ATTR_PARAM_BIND_TYPE:
        m_appParam->bindType = number;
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

SQLRETURN DriverStatement::UseDescriptor(DriverDescriptor*& slot, DriverDescriptor& own, SQLPOINTER handle)
{
    auto* descriptor = static_cast<DriverDescriptor*>(handle);
    if (!descriptor || descriptor == &own)
    {
        slot = &own;
        return SQL_SUCCESS;
    }
    if (descriptor->Owner())
    {
        diagnostics.AddDriver("HY017", 0, "Invalid use of an automatically allocated descriptor handle.");
        return SQL_ERROR;
    }
    if (&descriptor->Connection() != &m_connection)
    {
        diagnostics.AddDriver("HY024", 0, "Invalid attribute value: the descriptor is another connection's.");
        return SQL_ERROR;
    }
    slot = descriptor;
    return SQL_SUCCESS;
}

void DriverStatement::ForgetDescriptor(const DriverDescriptor* descriptor)
{
    if (m_appRow == descriptor)
        m_appRow = &m_ard;
    if (m_appParam == descriptor)
        m_appParam = &m_apd;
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
        return put(m_appRow->arraySize);
    case SQL_ATTR_ROWS_FETCHED_PTR:
        return putPointer(m_ird.rowsProcessed);
    case SQL_ATTR_ROW_STATUS_PTR:
        return putPointer(m_ird.arrayStatus);
    case SQL_ATTR_ROW_BIND_TYPE:
        return put(m_appRow->bindType);
    case SQL_ATTR_PARAMSET_SIZE:
        return put(m_appParam->arraySize);
    case SQL_ATTR_PARAM_BIND_TYPE:
        return put(m_appParam->bindType);
    case SQL_ATTR_ROW_BIND_OFFSET_PTR:
        return putPointer(m_appRow->bindOffset);
    case SQL_ATTR_PARAM_BIND_OFFSET_PTR:
        return putPointer(m_appParam->bindOffset);
    case SQL_ATTR_PARAM_OPERATION_PTR:
        return putPointer(m_appParam->arrayStatus);
    case SQL_ATTR_ROW_OPERATION_PTR:
        return putPointer(m_appRow->arrayStatus);
    case SQL_ATTR_PARAMS_PROCESSED_PTR:
        return putPointer(m_ipd.rowsProcessed);
    case SQL_ATTR_PARAM_STATUS_PTR:
        return putPointer(m_ipd.arrayStatus);
    case SQL_ATTR_APP_ROW_DESC:
        return putPointer(m_appRow);
    case SQL_ATTR_APP_PARAM_DESC:
        return putPointer(m_appParam);
    case SQL_ATTR_IMP_ROW_DESC:
        return putPointer(&m_ird);
    case SQL_ATTR_IMP_PARAM_DESC:
        return putPointer(&m_ipd);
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
