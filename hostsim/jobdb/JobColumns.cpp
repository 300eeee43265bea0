// The description of a job's result columns: their host types, names and origins.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostCatalogViews.h"
#include "HostResultTypes.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
int FirstNumber(const std::string& text, size_t from)
{
    const size_t digit = text.find_first_of("0123456789", from);
    return digit == std::string::npos ? 0 : std::atoi(text.c_str() + digit);
}
} // namespace

namespace jobdb
{
void DescribeType(std::string type, bool binaryBitData, wire::Column& column)
{
    type = AsciiUpper(type);
    const size_t open = type.find('(');
    const int length = open == std::string::npos ? 0 : FirstNumber(type, open);
    const size_t comma = type.find(',');
    const int scale = comma == std::string::npos ? 0 : FirstNumber(type, comma);
    const bool bitData = type.find("FOR BIT DATA") != std::string::npos;
    auto set = [&column](int sqlType, uint32_t size, uint32_t digits = 0)
    {
        column.sqlType = sqlType;
        column.size = size;
        column.digits = digits;
    };
    if (type.rfind("BIGINT", 0) == 0)
        set(SQL_BIGINT, 19);
    else if (type.rfind("SMALLINT", 0) == 0)
        set(SQL_SMALLINT, 5);
    else if (type.rfind("INT", 0) == 0)
        set(SQL_INTEGER, 10);
    else if (type.rfind("DEC", 0) == 0 || type.rfind("NUMERIC", 0) == 0)
        set(type[0] == 'N' ? SQL_NUMERIC : SQL_DECIMAL, length ? length : 5, scale);
    else if (type.rfind("DOUBLE", 0) == 0 || type.rfind("REAL", 0) == 0 || type.rfind("FLOAT", 0) == 0)
        set(SQL_DOUBLE, 15);
    else if (type.rfind("TIMESTAMP", 0) == 0)
        set(SQL_TYPE_TIMESTAMP, 26, 6);
    else if (type.rfind("DATE", 0) == 0)
        set(SQL_TYPE_DATE, 10);
    else if (type.rfind("TIME", 0) == 0)
        set(SQL_TYPE_TIME, 8);
    else if (type.rfind("CLOB", 0) == 0 || type.rfind("DBCLOB", 0) == 0)
        set(SQL_LONGVARCHAR, length ? length : 2147483647);
    else if (type.rfind("BLOB", 0) == 0)
        set(SQL_LONGVARBINARY, length ? length : 2147483647);
    else if (type.rfind("VARCHAR", 0) == 0 || type.rfind("CHARACTER VARYING", 0) == 0)
        set(bitData && binaryBitData ? SQL_VARBINARY : SQL_VARCHAR, length ? length : 32739);
    else if (type.rfind("CHAR", 0) == 0)
        set(bitData && binaryBitData ? SQL_BINARY : SQL_CHAR, length ? length : 1);
    else if (type.rfind("VARBINARY", 0) == 0)
        set(SQL_VARBINARY, length ? length : 32739);
    else if (type.rfind("BINARY", 0) == 0)
        set(SQL_BINARY, length ? length : 1);
    else
        set(0, 0); // an expression: typed from its values
    column.ccsid = bitData || column.sqlType == SQL_LONGVARBINARY || column.sqlType == SQL_BINARY ||
                           column.sqlType == SQL_VARBINARY
                       ? 65535
                       : 37;
}

std::vector<int> VisibleColumns(sqlite3_stmt* statement)
{
    std::vector<int> visible;
    for (int c = 0; statement && c < sqlite3_column_count(statement); ++c)
        if (std::strncmp(sqlite3_column_name(statement, c), "HOST_RRN_", 9) != 0)
            visible.push_back(c);
    return visible;
}

std::string DeclarationOf(const wire::Column& column)
{
    const std::string length = "(" + std::to_string(column.size) + ")";
    const bool bitData = column.ccsid == 65535;
    switch (column.sqlType)
    {
    case SQL_BIGINT:
        return "BIGINT";
    case SQL_SMALLINT:
        return "SMALLINT";
    case SQL_INTEGER:
        return "INTEGER";
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return std::string(column.sqlType == SQL_DECIMAL ? "DECIMAL(" : "NUMERIC(") + std::to_string(column.size) +
               "," + std::to_string(column.digits) + ")";
    case SQL_DOUBLE:
        return "DOUBLE";
    case SQL_TYPE_TIMESTAMP:
        return "TIMESTAMP";
    case SQL_TYPE_DATE:
        return "DATE";
    case SQL_TYPE_TIME:
        return "TIME";
    case SQL_LONGVARCHAR:
        return "CLOB" + length;
    case SQL_LONGVARBINARY:
        return "BLOB" + length;
    case SQL_CHAR:
        return bitData ? "CHAR FOR BIT DATA" + length : "CHAR" + length;
    case SQL_VARCHAR:
        return bitData ? "VARCHAR FOR BIT DATA" + length : "VARCHAR" + length;
    case SQL_BINARY:
        return "BINARY" + length;
    case SQL_VARBINARY:
        return "VARBINARY" + length;
    default:
        return {};
    }
}

wire::Column DescribeColumn(sqlite3_stmt* statement, int index, bool binaryBitData,
                            const std::vector<std::string>& tables)
{
    wire::Column column;
    column.name = AsciiUpper(sqlite3_column_name(statement, index));
    column.label = column.name;
    const char* declared = sqlite3_column_decltype(statement, index);
    std::string type = declared ? AsciiUpper(declared) : std::string();
    // A catalogue view's column has the type the view declares, not the bare affinity of
    // the metadata column it reads.
    static const char* const affinities[] = {"", "TEXT", "INTEGER", "INT", "REAL", "NUMERIC", "BLOB"};
    const bool bare = std::find(std::begin(affinities), std::end(affinities), type) != std::end(affinities);
    for (size_t t = 0; bare && t < tables.size(); ++t)
    {
        const std::string declaredByView = HostCatalogViews::DeclaredType(tables[t], column.name);
        if (!declaredByView.empty())
        {
            type = declaredByView;
            break;
        }
    }
    DescribeType(type, binaryBitData, column);
    return column;
}

void TypeFromValues(std::vector<wire::Column>& columns, const std::vector<wire::Value>& cells)
{
    const size_t count = columns.size();
    for (size_t c = 0; c < count; ++c)
    {
        wire::Column& column = columns[c];
        if (column.sqlType != 0)
            continue;
        wire::ValueKind kind = wire::kNull;
        size_t longest = 1;
        for (size_t r = 0; r * count + c < cells.size(); ++r)
        {
            const wire::Value& value = cells[r * count + c];
            if (kind == wire::kNull)
                kind = value.kind;
            longest = std::max(longest, value.bytes.size());
        }
        switch (kind)
        {
        case wire::kInteger:
            column.sqlType = SQL_BIGINT, column.size = 19;
            break;
        case wire::kReal:
            column.sqlType = SQL_DOUBLE, column.size = 15;
            break;
        case wire::kBinary:
            column.sqlType = SQL_VARBINARY, column.size = static_cast<uint32_t>(longest), column.ccsid = 65535;
            break;
        default:
            column.sqlType = SQL_VARCHAR, column.size = static_cast<uint32_t>(longest);
            break;
        }
    }
}
} // namespace jobdb

using jobdb::DescribeType;
using jobdb::Statement;
using jobdb::Std;

std::optional<HostColumnDeclaration> JobDatabase::DeclaredColumn(const std::string& table,
                                                                 const std::string& column) const
{
    const QString name = QString::fromStdString(column);
    for (const HostFileColumn& declared : DeclaredColumns(table))
        if (declared.name == name)
            return declared.declaration;
    return std::nullopt;
}

std::vector<HostFileColumn> JobDatabase::DeclaredColumns(const std::string& table) const
{
    std::vector<HostFileColumn> columns;
    Statement info;
    sqlite3_prepare_v2(m_db, "SELECT name, type, \"notnull\" FROM pragma_table_info(?1) ORDER BY cid", -1, &info.handle,
                       nullptr);
    sqlite3_bind_text(info.handle, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(info.handle) == SQLITE_ROW)
    {
        const std::string name = AsciiUpper(reinterpret_cast<const char*>(sqlite3_column_text(info.handle, 0)));
        const std::string declaredByView = HostCatalogViews::DeclaredType(table, name);
        HostColumnDeclaration declaration{
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info.handle, 1))),
            sqlite3_column_int(info.handle, 2) == 0};
        if (!declaredByView.empty())
            declaration = {QString::fromStdString(declaredByView), true};
        columns.push_back({QString::fromStdString(name), declaration});
    }
    return columns;
}

void JobDatabase::ApplyResultTypes(std::vector<wire::Column>& columns, const QString* hostText)
{
    // The host's declarations of the columns the statement reads: of the file the
    // statement names at a place, or of any of its files.
    auto lookup = [&](int file, const QString& name) -> std::optional<HostColumnDeclaration>
    {
        for (size_t t = 0; t < m_statementTables.size(); ++t)
            if (file < 0 || m_statementTablePositions[t] == file)
                if (std::optional<HostColumnDeclaration> found = DeclaredColumn(m_statementTables[t], Std(name)))
                    return found;
        return std::nullopt;
    };
    // The columns of the file the statement names at a place, for a "*".
    auto files = [&](int file) -> std::vector<HostFileColumn>
    {
        for (size_t t = 0; t < m_statementTables.size(); ++t)
            if (m_statementTablePositions[t] == file)
                return DeclaredColumns(m_statementTables[t]);
        return {};
    };
    std::vector<HostResultColumnType> types =
        HostResultTypes(hostText ? *hostText : QString::fromStdString(m_hostText), lookup, files);
    // One star of unknown columns: the items before it type the first columns, those after
    // it the last; the star's own columns keep their description.
    const auto star =
        std::find_if(types.begin(), types.end(), [](const HostResultColumnType& item) { return item.unknownStar; });
    if (star != types.end())
    {
        if (std::find_if(star + 1, types.end(), [](const HostResultColumnType& item) { return item.unknownStar; }) !=
                types.end() ||
            columns.size() + 1 < types.size())
            return;
        HostResultColumnType untyped;
        untyped.unknownStar = true;
        const size_t starColumns = columns.size() + 1 - types.size();
        types.insert(types.erase(star), starColumns, untyped);
    }
    if (types.size() != columns.size())
        return;
    for (size_t c = 0; c < columns.size(); ++c)
    {
        wire::Column& column = columns[c];
        if (types[c].unknownStar)
            continue;
        // An expression without a name is named by its position.
        if (!types[c].named)
        {
            char position[24];
            std::snprintf(position, sizeof position, "%05zu", c + 1);
            column.name = column.label = position;
        }
        column.nullable = types[c].nullable ? 1 : 0;
        if (types[c].column || types[c].type.isEmpty())
            continue;
        wire::Column typed = column;
        DescribeType(Std(types[c].type), m_binaryBitData, typed);
        if (typed.sqlType != 0)
            column = typed;
    }
}

void JobDatabase::AddColumnOrigins(sqlite3_stmt* statement, const std::vector<int>& source,
                                   std::vector<wire::Column>& columns)
{
    if (!m_extendedColumnInfo)
        return;
    for (size_t c = 0; c < columns.size() && c < source.size(); ++c)
    {
        const char* table = sqlite3_column_table_name(statement, source[c]);
        const char* origin = sqlite3_column_origin_name(statement, source[c]);
        if (!table || !origin)
            continue;
        // Storage tables are named LIB/FILE or LIB/FILE(MEMBER).
        std::string name = table;
        const size_t slash = name.find('/');
        if (slash == std::string::npos)
            continue;
        const size_t member = name.find('(');
        wire::Column& column = columns[c];
        column.baseSchema = name.substr(0, slash);
        column.baseTable = name.substr(slash + 1, member == std::string::npos ? std::string::npos : member - slash - 1);
        column.baseColumn = AsciiUpper(origin);
        const std::string heading =
            HostCatalog::Comment(m_db, column.baseSchema, column.baseTable, column.baseColumn, "HEADING");
        if (!heading.empty())
            column.label = heading;
    }
}
