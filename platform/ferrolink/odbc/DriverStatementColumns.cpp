// DriverStatement: how result columns are described.
#include "DriverStatement.h"

#include "CellConversion.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{
std::string TypeName(const wire::Column& column)
{
    switch (column.sqlType)
    {
    case SQL_CHAR:
        return "CHAR";
    case SQL_VARCHAR:
        return "VARCHAR";
    case SQL_LONGVARCHAR:
        return "CLOB";
    case SQL_DECIMAL:
        return "DECIMAL";
    case SQL_NUMERIC:
        return "NUMERIC";
    case SQL_INTEGER:
        return "INTEGER";
    case SQL_SMALLINT:
        return "SMALLINT";
    case SQL_BIGINT:
        return "BIGINT";
    case SQL_DOUBLE:
        return "DOUBLE";
    case SQL_REAL:
        return "REAL";
    case SQL_TYPE_DATE:
        return "DATE";
    case SQL_TYPE_TIME:
        return "TIME";
    case SQL_TYPE_TIMESTAMP:
        return "TIMESTAMP";
    case SQL_BINARY:
        return "BINARY";
    case SQL_VARBINARY:
        return "VARBINARY";
    case SQL_LONGVARBINARY:
        return "BLOB";
    default:
        return "VARCHAR";
    }
}

SQLLEN OctetLength(const wire::Column& column)
{
    switch (column.sqlType)
    {
    case SQL_INTEGER:
        return 4;
    case SQL_SMALLINT:
        return 2;
    case SQL_BIGINT:
    case SQL_DOUBLE:
        return 8;
    case SQL_REAL:
        return 4;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return column.size + 2;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
        return 6;
    case SQL_TYPE_TIMESTAMP:
        return 16;
    default:
        return column.size;
    }
}

SQLLEN DisplaySize(const wire::Column& column)
{
    switch (column.sqlType)
    {
    case SQL_INTEGER:
        return 11;
    case SQL_SMALLINT:
        return 6;
    case SQL_BIGINT:
        return 20;
    case SQL_DOUBLE:
    case SQL_REAL:
        return 24;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return column.size + 2;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return column.size > 1073741823u ? 2147483647 : 2 * static_cast<SQLLEN>(column.size);
    default:
        return column.size;
    }
}

SQLSMALLINT VerboseType(SQLSMALLINT concise)
{
    switch (concise)
    {
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
        return SQL_DATETIME;
    default:
        return concise;
    }
}

SQLSMALLINT ConciseType(const wire::Column& column, TextForm form)
{
    const auto type = static_cast<SQLSMALLINT>(column.sqlType);
    if (form == TextForm::Narrow)
        return type;
    switch (type)
    {
    case SQL_CHAR:
        return SQL_WCHAR;
    case SQL_VARCHAR:
        return SQL_WVARCHAR;
    case SQL_LONGVARCHAR:
        return SQL_WLONGVARCHAR;
    default:
        return type;
    }
}

bool Numeric(const wire::Column& column)
{
    switch (column.sqlType)
    {
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_BIGINT:
    case SQL_DOUBLE:
    case SQL_REAL:
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return true;
    default:
        return false;
    }
}
} // namespace

SQLRETURN DriverStatement::DescribeCol(SQLUSMALLINT number, SQLPOINTER name, SQLSMALLINT nameLength,
                                       SQLSMALLINT* nameOut, SQLSMALLINT* type, SQLULEN* size, SQLSMALLINT* digits,
                                       SQLSMALLINT* nullable, TextForm form)
{
    const wire::Column* column = ColumnAt(number);
    if (!column)
        return SQL_ERROR;
    SQLRETURN rc = SQL_SUCCESS;
    if (CopyText(column->name, name, nameLength, nameOut, form))
    {
        diagnostics.AddDriver("01004", 0, "String data, right truncated.");
        rc = SQL_SUCCESS_WITH_INFO;
    }
    if (type)
        *type = ConciseType(*column, form);
    if (size)
        *size = column->size;
    if (digits)
        *digits = static_cast<SQLSMALLINT>(column->digits);
    if (nullable)
        *nullable = column->nullable ? SQL_NULLABLE : SQL_NO_NULLS;
    return rc;
}

SQLRETURN DriverStatement::ColAttribute(SQLUSMALLINT number, SQLUSMALLINT field, SQLPOINTER text,
                                        SQLSMALLINT textLength, SQLSMALLINT* textOut, SQLLEN* value, TextForm form,
                                        DriverDiagnostics* report)
{
    DriverDiagnostics& diagnostics = report ? *report : this->diagnostics;
    if (field == SQL_DESC_COUNT || field == SQL_COLUMN_COUNT)
    {
        if (value)
            *value = static_cast<SQLLEN>(m_columns.size());
        return SQL_SUCCESS;
    }
    if (number < 1 || number > m_columns.size())
    {
        diagnostics.AddDriver("07009", 0, "Invalid descriptor index.");
        return SQL_ERROR;
    }
    const wire::Column* column = &m_columns[number - 1u];
    auto putText = [&](const std::string& content)
    {
        if (CopyText(content, text, textLength, textOut, form))
        {
            diagnostics.AddDriver("01004", 0, "String data, right truncated.");
            return SQL_SUCCESS_WITH_INFO;
        }
        return SQL_SUCCESS;
    };
    auto putNumber = [&](SQLLEN content)
    {
        if (value)
            *value = content;
        return SQL_SUCCESS;
    };
    switch (field)
    {
    case SQL_DESC_NAME:
    case SQL_COLUMN_NAME:
        return putText(column->name);
    case SQL_DESC_BASE_COLUMN_NAME:
        return putText(column->baseColumn);
    case SQL_DESC_LABEL:
        return putText(column->label.empty() ? column->name : column->label);
    case SQL_DESC_TYPE_NAME:
        return putText(TypeName(*column));
    case SQL_DESC_TABLE_NAME:
    case SQL_DESC_BASE_TABLE_NAME:
        return putText(column->baseTable);
    case SQL_DESC_SCHEMA_NAME:
        return putText(column->baseSchema);
    case SQL_DESC_CATALOG_NAME:
    case SQL_DESC_LITERAL_PREFIX:
    case SQL_DESC_LITERAL_SUFFIX:
    case SQL_DESC_LOCAL_TYPE_NAME:
        return putText("");
    case SQL_DESC_DISPLAY_SIZE:
        return putNumber(DisplaySize(*column));
    case SQL_DESC_CONCISE_TYPE:
        return putNumber(ConciseType(*column, form));
    case SQL_DESC_TYPE:
        return putNumber(VerboseType(ConciseType(*column, form)));
    case SQL_DESC_OCTET_LENGTH:
        return putNumber(ConciseType(*column, form) != column->sqlType ? 2 * OctetLength(*column)
                                                                        : OctetLength(*column));
    case SQL_DESC_LENGTH:
    case SQL_COLUMN_LENGTH:
        return putNumber(column->size);
    case SQL_DESC_PRECISION:
    case SQL_COLUMN_PRECISION:
        return putNumber(column->size);
    case SQL_DESC_SCALE:
    case SQL_COLUMN_SCALE:
        return putNumber(column->digits);
    case SQL_DESC_UNSIGNED:
        return putNumber(Numeric(*column) ? SQL_FALSE : SQL_TRUE);
    case SQL_DESC_NULLABLE:
    case SQL_COLUMN_NULLABLE:
        return putNumber(column->nullable ? SQL_NULLABLE : SQL_NO_NULLS);
    case SQL_DESC_UPDATABLE:
        return putNumber(SQL_ATTR_READONLY);
    case SQL_DESC_AUTO_UNIQUE_VALUE:
    case SQL_DESC_FIXED_PREC_SCALE:
        return putNumber(SQL_FALSE);
    case SQL_DESC_CASE_SENSITIVE:
        return putNumber(Numeric(*column) ? SQL_FALSE : SQL_TRUE);
    case SQL_DESC_SEARCHABLE:
        return putNumber(SQL_PRED_SEARCHABLE);
    case SQL_DESC_UNNAMED:
        return putNumber(column->name.empty() ? SQL_UNNAMED : SQL_NAMED);
    case SQL_DESC_NUM_PREC_RADIX:
        return putNumber(Numeric(*column) ? 10 : 0);
    default:
        diagnostics.AddDriver("HY091", 0, "Invalid descriptor field identifier.");
        return SQL_ERROR;
    }
}
