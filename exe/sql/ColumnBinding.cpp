// The C types and buffer lengths that result columns are bound with.
#include "ColumnInfo.h"

#include <cstdlib>

namespace
{
constexpr int kLocalLongLength = 64000;
constexpr int kHostLargeObjectLength = 32000;

bool IsLocalLongName(const CString& name)
{
    return name == "SQLSTMT" || name == "PROCCONTENTS";
}

// Up to the cap, the octet length and its terminator; the cap beyond it.
int CappedTextLength(long octet, int maxFieldBytes)
{
    return octet <= maxFieldBytes ? static_cast<int>(octet) + 1 : maxFieldBytes;
}

// The SQLite driver reports declared characters where Access reported bytes of
// two-byte characters, and hands back UTF-8: a character may take four bytes.
int LocalTextLength(long characters)
{
    const long bytes = characters * 4 + 1;
    return static_cast<int>(bytes > kLocalLongLength ? kLocalLongLength : bytes);
}

ColumnBinding Fixed(short cType, const char* name, int size)
{
    return ColumnBinding{cType, name, size, false};
}
} // namespace

ColumnBinding ChooseColumnBinding(const ColumnBindingInput& in)
{
    const long octet = in.octetLength;
    switch (in.sqlType)
    {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_GUID:
    {
        int length = 0;
        if (in.local)
            length =
                IsLocalLongName(in.name) || in.sqlType == SQL_LONGVARCHAR ? kLocalLongLength : LocalTextLength(octet);
        else if (in.typeName == "CLOB" || in.typeName == "BLOB" || in.typeName == "DBCLOB")
            length = kHostLargeObjectLength;
        else
            length = CappedTextLength(octet, in.maxFieldBytes);
        return ColumnBinding{SQL_C_CHAR, "SQL_C_CHAR", length, false};
    }
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
    {
        int length = 0;
        if (in.local)
            length = in.name == "SQLSTMT" ? 2000 : LocalTextLength(octet / 2);
        else
            length = CappedTextLength(octet, in.maxFieldBytes);
        return ColumnBinding{SQL_C_CHAR, "SQL_C_CHAR", length, false};
    }
    // Fixed-length C types take their own size, whatever octet length the driver
    // reports (the SQLite driver gives 10 for an INTEGER): the driver strides the
    // column-wise buffers by that size.
    case SQL_BIT:
        return Fixed(SQL_C_BIT, "SQL_C_BIT", 1);
    case SQL_TINYINT:
        return in.isUnsigned ? Fixed(SQL_C_UTINYINT, "SQL_C_UTINYINT", 1) : Fixed(SQL_C_STINYINT, "SQL_C_STINYINT", 1);
    case SQL_SMALLINT:
        return in.isUnsigned ? Fixed(SQL_C_USHORT, "SQL_C_USHORT", 2) : Fixed(SQL_C_SSHORT, "SQL_C_SSHORT", 2);
    case SQL_INTEGER:
        return in.isUnsigned ? Fixed(SQL_C_ULONG, "SQL_C_ULONG", 4) : Fixed(SQL_C_SLONG, "SQL_C_SLONG", 4);
    case SQL_BIGINT:
        return in.isUnsigned ? Fixed(SQL_C_UBIGINT, "SQL_C_UBIGINT", 8) : Fixed(SQL_C_SBIGINT, "SQL_C_SBIGINT", 8);
    case SQL_REAL:
        return Fixed(SQL_C_FLOAT, "SQL_C_FLOAT", 4);
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return Fixed(SQL_C_DOUBLE, "SQL_C_DOUBLE", 8);
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return ColumnBinding{SQL_C_BINARY, "SQL_C_BINARY",
                             static_cast<int>(octet > in.maxFieldBytes ? in.maxFieldBytes : octet), false};
    case SQL_TYPE_DATE:
        return Fixed(SQL_C_TYPE_DATE, "SQL_C_TYPE_DATE", static_cast<int>(sizeof(SQL_DATE_STRUCT)));
    case SQL_TYPE_TIME:
        return Fixed(SQL_C_TYPE_TIME, "SQL_C_TYPE_TIME", static_cast<int>(sizeof(SQL_TIME_STRUCT)));
    case SQL_DATETIME:
    case SQL_TYPE_TIMESTAMP:
        return Fixed(SQL_C_TIMESTAMP, "SQL_C_TIMESTAMP", static_cast<int>(sizeof(SQL_TIMESTAMP_STRUCT)));
    default:
        return ColumnBinding{SQL_C_CHAR, "SQL_C_CHAR",
                             static_cast<int>(octet > in.maxFieldBytes ? in.maxFieldBytes : octet), true};
    }
}

int BoundColumnLength(const ColumnInfo& column, bool local, int maxFieldBytes)
{
    int length = column.m_iLength < 1 ? 8 : column.m_iLength;
    const bool variable = column.m_nCType == SQL_C_CHAR || column.m_nCType == SQL_C_BINARY;
    if (!variable)
        return length;
    if (!local)
        return maxFieldBytes > 0 && maxFieldBytes < length ? maxFieldBytes : length;
    if (IsLocalLongName(column.m_strName) || column.m_nSQLType == SQL_LONGVARCHAR)
        return kLocalLongLength;
    return length > kLocalLongLength ? kLocalLongLength : length;
}

CString CleanColumnLabel(const CString& label)
{
    CString cleaned;
    bool blank = false;
    for (int i = 0; i < label.GetLength() && cleaned.GetLength() < 250; ++i)
    {
        const QChar ch = label.Q().at(i);
        if (ch == QLatin1Char(' '))
        {
            if (blank)
                continue;
            blank = true;
        }
        else
            blank = false;
        cleaned += CString(ch);
    }
    cleaned.Trim();
    if (cleaned.GetLength() >= 2 && cleaned.Left(1) == "\"" && cleaned.Right(1) == "\"")
        cleaned = cleaned.Mid(1, cleaned.GetLength() - 2);
    return cleaned;
}

bool IsLongTextColumn(const CString& typeName, int length, int displaySize)
{
    if (typeName == "BLOB" || typeName == "CLOB")
        return true;
    const int lengthAbs = std::abs(length);
    const int displayAbs = std::abs(displaySize);
    return typeName.Find("CHAR") >= 0 && lengthAbs < displayAbs && displaySize != 2 * length;
}

bool IsNumericColumn(short cType, short sqlType)
{
    switch (cType)
    {
    case SQL_C_FLOAT:
    case SQL_C_DOUBLE:
    case SQL_C_STINYINT:
    case SQL_C_UTINYINT:
    case SQL_C_SSHORT:
    case SQL_C_USHORT:
    case SQL_C_SLONG:
    case SQL_C_ULONG:
    case SQL_C_SBIGINT:
    case SQL_C_UBIGINT:
        return true;
    default:
        return sqlType == SQL_DECIMAL || sqlType == SQL_NUMERIC;
    }
}
