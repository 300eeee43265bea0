// The catalogue functions: each runs a statement over the host's catalogue views whose
// result set has the columns ODBC defines for the function, in its order, names and types.
// Names and patterns the application gives go to the host as parameters; patterns match
// with LIKE and the driver's search pattern escape, a backslash.
#include "DriverStatement.h"

#include <cctype>

namespace
{
// A name column of the catalogue as ODBC types it.
constexpr const char* kNull = "CAST(NULL AS VARCHAR(128))";

// The parts of an ODBC type description, from the host's description of a column: its
// type name, length, scale and CCSID columns. `column` prefixes the column names ("C.").
struct TypeColumns
{
    std::string type;      // DATA_TYPE as the host names it (CHAR, VARCHAR, DECIMAL, ...)
    std::string length;    // LENGTH
    std::string scale;     // NUMERIC_SCALE
    std::string ccsid;     // CCSID
    std::string precision; // NUMERIC_PRECISION
};

TypeColumns Described(const std::string& column)
{
    return {column + "DATA_TYPE", column + "LENGTH", column + "NUMERIC_SCALE", column + "CCSID",
            column + "NUMERIC_PRECISION"};
}

// The ODBC SQL type of the column; character data of CCSID 65535 is binary.
std::string DataType(const TypeColumns& c)
{
    return "CAST(CASE " + c.type + " WHEN 'CHAR' THEN CASE WHEN " + c.ccsid + " = 65535 THEN -2 ELSE 1 END " +
           "WHEN 'VARCHAR' THEN CASE WHEN " + c.ccsid + " = 65535 THEN -3 ELSE 12 END WHEN 'DECIMAL' THEN 3 " +
           "WHEN 'NUMERIC' THEN 2 WHEN 'SMALLINT' THEN 5 WHEN 'INTEGER' THEN 4 WHEN 'BIGINT' THEN -5 WHEN 'REAL' " +
           "THEN 7 WHEN 'FLOAT' THEN 8 WHEN 'DOUBLE' THEN 8 WHEN 'DATE' THEN 91 WHEN 'TIME' THEN 92 WHEN " +
           "'TIMESTAMP' THEN 93 WHEN 'TIMESTMP' THEN 93 WHEN 'CLOB' THEN -1 WHEN 'BLOB' THEN -4 WHEN 'BINARY' " +
           "THEN -2 WHEN 'VARBINARY' THEN -3 WHEN 'VARBIN' THEN -3 ELSE 12 END AS SMALLINT)";
}

// SQL_DATA_TYPE and SQL_DATETIME_SUB: the verbose type, 9 with a subcode for dates and times.
std::string VerboseType(const TypeColumns& c)
{
    return "CAST(CASE WHEN " + c.type + " IN ('DATE', 'TIME', 'TIMESTAMP', 'TIMESTMP') THEN 9 ELSE " + DataType(c) +
           " END AS SMALLINT)";
}

std::string DateTimeSub(const TypeColumns& c)
{
    return "CAST(CASE " + c.type + " WHEN 'DATE' THEN 1 WHEN 'TIME' THEN 2 WHEN 'TIMESTAMP' THEN 3 WHEN " +
           "'TIMESTMP' THEN 3 END AS SMALLINT)";
}

// COLUMN_SIZE: characters of a text, digits of a number, bits of a floating number, the
// characters of a date or time's text.
std::string ColumnSize(const TypeColumns& c)
{
    return "CAST(CASE " + c.type + " WHEN 'DECIMAL' THEN " + c.precision + " WHEN 'NUMERIC' THEN " + c.precision +
           " WHEN 'SMALLINT' THEN 5 WHEN 'INTEGER' THEN 10 WHEN 'BIGINT' THEN 19 WHEN 'REAL' THEN 24 WHEN 'FLOAT' " +
           "THEN 53 WHEN 'DOUBLE' THEN 53 WHEN 'DATE' THEN 10 WHEN 'TIME' THEN 8 WHEN 'TIMESTAMP' THEN 26 WHEN " +
           "'TIMESTMP' THEN 26 ELSE " + c.length + " END AS INTEGER)";
}

// BUFFER_LENGTH: the bytes of the value in its default C type.
std::string BufferLength(const TypeColumns& c)
{
    return "CAST(CASE " + c.type + " WHEN 'DECIMAL' THEN " + c.precision + " + 2 WHEN 'NUMERIC' THEN " + c.precision +
           " + 2 WHEN 'SMALLINT' THEN 2 WHEN 'INTEGER' THEN 4 WHEN 'BIGINT' THEN 8 WHEN 'REAL' THEN " +
           "4 WHEN 'FLOAT' THEN 8 WHEN 'DOUBLE' THEN 8 WHEN 'DATE' THEN 6 WHEN 'TIME' THEN 6 WHEN 'TIMESTAMP' " +
           "THEN 16 WHEN 'TIMESTMP' THEN 16 ELSE " + c.length + " END AS INTEGER)";
}

std::string DecimalDigits(const TypeColumns& c)
{
    return "CAST(CASE WHEN " + c.type + " IN ('DECIMAL', 'NUMERIC') THEN " + c.scale + " WHEN " + c.type +
           " IN ('SMALLINT', 'INTEGER', 'BIGINT', 'DATE', 'TIME') THEN 0 WHEN " + c.type +
           " IN ('TIMESTAMP', 'TIMESTMP') THEN 6 END AS SMALLINT)";
}

std::string PrecisionRadix(const TypeColumns& c)
{
    return "CAST(CASE WHEN " + c.type + " IN ('DECIMAL', 'NUMERIC', 'SMALLINT', 'INTEGER', 'BIGINT') THEN 10 WHEN " +
           c.type + " IN ('REAL', 'FLOAT', 'DOUBLE') THEN 2 END AS SMALLINT)";
}

// The names of the result of SQLTables' table types, from the host's one-letter types.
constexpr const char* kTableType = "CASE TABLE_TYPE WHEN 'T' THEN 'TABLE' WHEN 'P' THEN 'TABLE' WHEN 'V' THEN 'VIEW' "
                                   "WHEN 'L' THEN 'VIEW' WHEN 'A' THEN 'ALIAS' ELSE 'SYSTEM TABLE' END";

// The table types of SQLTables' list: "'TABLE','VIEW'" or "TABLE, VIEW".
std::vector<std::string> TypeList(const std::string& types)
{
    std::vector<std::string> list;
    std::string word;
    auto flush = [&]
    {
        if (!word.empty())
            list.push_back(word);
        word.clear();
    };
    for (char c : types)
    {
        if (c == ',')
            flush();
        else if (c != '\'' && c != ' ')
            word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    flush();
    return list;
}

std::string Pattern(const std::string& text)
{
    return text.empty() ? "%" : text;
}
} // namespace

SQLRETURN DriverStatement::CatalogueQuery(const std::string& sql, std::vector<std::string> arguments)
{
    // The texts go as parameters of a descriptor of the call's own; the application's stay.
    DriverDescriptor texts(m_connection, DescriptorKind::AppParameter, this);
    DriverDescriptor* const saved = m_appParam;
    m_appParam = &texts;
    auto savedTypes = std::move(m_ipd.records);
    m_ipd.records.clear();
    std::vector<SQLLEN> lengths(arguments.size(), SQL_NTS);
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        DescriptorRecord& record = texts.Record(static_cast<SQLUSMALLINT>(i + 1));
        record.conciseType = SQL_C_CHAR;
        record.data = arguments[i].data();
        record.indicator = &lengths[i];
        m_ipd.Record(static_cast<SQLUSMALLINT>(i + 1)).conciseType = SQL_VARCHAR;
    }
    const SQLRETURN rc = ExecDirect(sql);
    m_appParam = saved;
    m_ipd.records = std::move(savedTypes);
    return rc;
}

std::string DriverStatement::CatalogueView(const char* view) const
{
    return std::string(m_connection.SystemNaming() ? "QSYS2/" : "QSYS2.") + view;
}

SQLRETURN DriverStatement::Tables(const std::string& catalog, const std::string& schema, const std::string& table,
                                  const std::string& types)
{
    // The enumerations: every catalogue (there are none), every schema, every table type.
    if (catalog == "%" && schema.empty() && table.empty())
        return CatalogueQuery("SELECT " + std::string(kNull) + " AS TABLE_CAT, " + kNull + " AS TABLE_SCHEM, " + kNull +
                                  " AS TABLE_NAME, " + kNull + " AS TABLE_TYPE, CAST(NULL AS VARCHAR(254)) " +
                                  "AS REMARKS FROM " + CatalogueView("SYSSCHEMAS") + " WHERE 1 = 0",
                              {});
    if (schema == "%" && catalog.empty() && table.empty())
        return CatalogueQuery("SELECT " + std::string(kNull) + " AS TABLE_CAT, CAST(SCHEMA_NAME AS VARCHAR(128)) " +
                                  "AS TABLE_SCHEM, " + kNull + " AS TABLE_NAME, " + kNull + " AS TABLE_TYPE, " +
                                  "CAST(NULL AS VARCHAR(254)) AS REMARKS FROM " + CatalogueView("SYSSCHEMAS") +
                                  " ORDER BY 2",
                              {});
    if (types == "%" && catalog.empty() && schema.empty() && table.empty())
        return CatalogueQuery("SELECT " + std::string(kNull) + " AS TABLE_CAT, " + kNull + " AS TABLE_SCHEM, " + kNull +
                                  " AS TABLE_NAME, CAST(TABLE_TYPE AS VARCHAR(128)) AS TABLE_TYPE, " +
                                  "CAST(NULL AS VARCHAR(254)) AS REMARKS FROM (SELECT DISTINCT " + kTableType +
                                  " AS TABLE_TYPE FROM " + CatalogueView("SYSTABLES") + ") X ORDER BY 4",
                              {});
    std::vector<std::string> arguments = {Pattern(schema), Pattern(table)};
    std::string wanted;
    for (const std::string& type : TypeList(types))
    {
        wanted += std::string(wanted.empty() ? " WHERE TABLE_TYPE IN (" : ", ") + "?";
        arguments.push_back(type);
    }
    if (!wanted.empty())
        wanted += ")";
    return CatalogueQuery("SELECT * FROM (SELECT " + std::string(kNull) + " AS TABLE_CAT, CAST(TABLE_SCHEMA AS " +
                              "VARCHAR(128)) AS TABLE_SCHEM, CAST(TABLE_NAME AS VARCHAR(128)) AS TABLE_NAME, CAST(" +
                              kTableType + " AS VARCHAR(128)) AS TABLE_TYPE, CAST(TABLE_TEXT AS VARCHAR(254)) AS " +
                              "REMARKS FROM " + CatalogueView("SYSTABLES") + " WHERE TABLE_SCHEMA LIKE ? ESCAPE '\\' " +
                              "AND TABLE_NAME LIKE ? ESCAPE '\\') X" + wanted + " ORDER BY 4, 2, 3",
                          arguments);
}

SQLRETURN DriverStatement::Columns(const std::string& schema, const std::string& table, const std::string& column)
{
    const TypeColumns c = Described("");
    return CatalogueQuery(
        "SELECT " + std::string(kNull) + " AS TABLE_CAT, CAST(TABLE_SCHEMA AS VARCHAR(128)) AS TABLE_SCHEM, " +
            "CAST(TABLE_NAME AS VARCHAR(128)) AS TABLE_NAME, CAST(COLUMN_NAME AS VARCHAR(128)) AS COLUMN_NAME, " +
            DataType(c) + " AS DATA_TYPE, CAST(DATA_TYPE AS VARCHAR(128)) AS TYPE_NAME, " + ColumnSize(c) +
            " AS COLUMN_SIZE, " + BufferLength(c) + " AS BUFFER_LENGTH, " + DecimalDigits(c) + " AS DECIMAL_DIGITS, " +
            PrecisionRadix(c) + " AS NUM_PREC_RADIX, CAST(CASE IS_NULLABLE WHEN 'Y' THEN 1 ELSE 0 END AS SMALLINT) " +
            "AS NULLABLE, CAST(COLUMN_TEXT AS VARCHAR(254)) AS REMARKS, CAST(COLUMN_DEFAULT AS VARCHAR(254)) AS " +
            "COLUMN_DEF, " + VerboseType(c) + " AS SQL_DATA_TYPE, " + DateTimeSub(c) + " AS SQL_DATETIME_SUB, " +
            "CAST(CHARACTER_OCTET_LENGTH AS INTEGER) AS CHAR_OCTET_LENGTH, CAST(ORDINAL_POSITION AS INTEGER) AS " +
            "ORDINAL_POSITION, CAST(CASE IS_NULLABLE WHEN 'Y' THEN 'YES' ELSE 'NO' END AS VARCHAR(254)) AS " +
            "IS_NULLABLE FROM " + CatalogueView("SYSCOLUMNS") + " WHERE TABLE_SCHEMA LIKE ? ESCAPE '\\' AND " +
            "TABLE_NAME LIKE ? ESCAPE '\\' AND COLUMN_NAME LIKE ? ESCAPE '\\' ORDER BY 2, 3, 17",
        {Pattern(schema), Pattern(table), Pattern(column)});
}

SQLRETURN DriverStatement::GetTypeInfo(SQLSMALLINT dataType)
{
    // The host's types: name, ODBC type, size, literal prefix and suffix, create parameters,
    // searchability, unsigned, fixed scale, minimum and maximum scale, radix.
    struct HostType
    {
        const char* name;
        int type;
        int size;
        const char* prefix;
        const char* suffix;
        const char* params;
        int searchable;
        const char* isUnsigned;
        int fixed;
        const char* minScale;
        const char* maxScale;
        const char* radix;
    };
    static const HostType kTypes[] = {
        {"BLOB", -4, 2147483647, "NULL", "NULL", "'length'", 0, "NULL", 0, "NULL", "NULL", "NULL"},
        {"VARBINARY", -3, 32740, "NULL", "NULL", "'length'", 3, "NULL", 0, "NULL", "NULL", "NULL"},
        {"BINARY", -2, 32766, "NULL", "NULL", "'length'", 3, "NULL", 0, "NULL", "NULL", "NULL"},
        {"CLOB", -1, 2147483647, "''''", "''''", "'length'", 1, "NULL", 0, "NULL", "NULL", "NULL"},
        {"BIGINT", -5, 19, "NULL", "NULL", "NULL", 2, "0", 0, "0", "0", "10"},
        {"CHAR", 1, 32765, "''''", "''''", "'length'", 3, "NULL", 0, "NULL", "NULL", "NULL"},
        {"NUMERIC", 2, 63, "NULL", "NULL", "'precision,scale'", 2, "0", 0, "0", "63", "10"},
        {"DECIMAL", 3, 63, "NULL", "NULL", "'precision,scale'", 2, "0", 0, "0", "63", "10"},
        {"INTEGER", 4, 10, "NULL", "NULL", "NULL", 2, "0", 0, "0", "0", "10"},
        {"SMALLINT", 5, 5, "NULL", "NULL", "NULL", 2, "0", 0, "0", "0", "10"},
        {"REAL", 7, 24, "NULL", "NULL", "NULL", 2, "0", 0, "NULL", "NULL", "2"},
        {"DOUBLE", 8, 53, "NULL", "NULL", "NULL", 2, "0", 0, "NULL", "NULL", "2"},
        {"VARCHAR", 12, 32739, "''''", "''''", "'length'", 3, "NULL", 0, "NULL", "NULL", "NULL"},
        {"DATE", 91, 10, "''''", "''''", "NULL", 2, "NULL", 0, "NULL", "NULL", "NULL"},
        {"TIME", 92, 8, "''''", "''''", "NULL", 2, "NULL", 0, "0", "0", "NULL"},
        {"TIMESTAMP", 93, 26, "''''", "''''", "NULL", 2, "NULL", 0, "6", "6", "NULL"},
    };
    std::string rows;
    for (const HostType& t : kTypes)
    {
        if (dataType != SQL_ALL_TYPES && dataType != t.type)
            continue;
        const bool datetime = t.type >= 91 && t.type <= 93;
        const bool text = t.type == 1 || t.type == 12 || t.type == -1;
        rows += std::string(rows.empty() ? "" : " UNION ALL ") + "SELECT CAST('" + t.name +
                "' AS VARCHAR(128)) AS TYPE_NAME, CAST(" + std::to_string(t.type) + " AS SMALLINT) AS DATA_TYPE, " +
                "CAST(" + std::to_string(t.size) + " AS INTEGER) AS COLUMN_SIZE, CAST(" + t.prefix +
                " AS VARCHAR(128)) AS LITERAL_PREFIX, CAST(" + t.suffix + " AS VARCHAR(128)) AS LITERAL_SUFFIX, " +
                "CAST(" + t.params + " AS VARCHAR(128)) AS CREATE_PARAMS, CAST(1 AS SMALLINT) AS NULLABLE, CAST(" +
                (text ? "1" : "0") + " AS SMALLINT) AS CASE_SENSITIVE, CAST(" + std::to_string(t.searchable) +
                " AS SMALLINT) AS SEARCHABLE, CAST(" + t.isUnsigned + " AS SMALLINT) AS UNSIGNED_ATTRIBUTE, CAST(" +
                std::to_string(t.fixed) + " AS SMALLINT) AS FIXED_PREC_SCALE, CAST(" +
                (t.isUnsigned[0] == 'N' ? "NULL" : "0") + " AS SMALLINT) AS AUTO_UNIQUE_VALUE, CAST(NULL AS " +
                "VARCHAR(128)) AS LOCAL_TYPE_NAME, CAST(" + t.minScale + " AS SMALLINT) AS MINIMUM_SCALE, CAST(" +
                t.maxScale + " AS SMALLINT) AS MAXIMUM_SCALE, CAST(" + (datetime ? "9" : std::to_string(t.type)) +
                " AS SMALLINT) AS SQL_DATA_TYPE, CAST(" + (datetime ? std::to_string(t.type - 90) : "NULL") +
                " AS SMALLINT) AS SQL_DATETIME_SUB, CAST(" + t.radix + " AS INTEGER) AS NUM_PREC_RADIX, CAST(NULL " +
                "AS SMALLINT) AS INTERVAL_PRECISION FROM SYSKVD" + (m_connection.SystemNaming() ? "/" : ".") +
                "SYSDUMMY1";
    }
    if (rows.empty())
    {
        diagnostics.AddDriver("HY004", 0, "Invalid SQL data type.");
        return SQL_ERROR;
    }
    return CatalogueQuery(rows + " ORDER BY 2, 1", {});
}

SQLRETURN DriverStatement::PrimaryKeys(const std::string& schema, const std::string& table)
{
    if (table.empty())
    {
        diagnostics.AddDriver("HY009", 0, "Invalid use of null pointer.");
        return SQL_ERROR;
    }
    return CatalogueQuery(
        "SELECT " + std::string(kNull) + " AS TABLE_CAT, CAST(K.TABLE_SCHEMA AS VARCHAR(128)) AS " +
            "TABLE_SCHEM, CAST(K.TABLE_NAME AS VARCHAR(128)) AS TABLE_NAME, CAST(K.COLUMN_NAME AS " +
            "VARCHAR(128)) AS COLUMN_NAME, CAST(K.ORDINAL_POSITION AS SMALLINT) AS KEY_SEQ, " +
            "CAST(K.CONSTRAINT_NAME AS VARCHAR(128)) AS PK_NAME FROM " + CatalogueView("SYSKEYCST") + " K JOIN " +
            CatalogueView("SYSCST") +
            " C ON C.CONSTRAINT_SCHEMA = " + "K.CONSTRAINT_SCHEMA AND C.CONSTRAINT_NAME = K.CONSTRAINT_NAME WHERE " +
            "C.CONSTRAINT_TYPE = 'PRIMARY KEY' AND K.TABLE_SCHEMA LIKE ? AND K.TABLE_NAME = ? " + "ORDER BY 2, 3, 5",
        {Pattern(schema), table});
}

SQLRETURN DriverStatement::ForeignKeys(const std::string& pkSchema, const std::string& pkTable,
                                       const std::string& fkSchema, const std::string& fkTable)
{
    if (pkTable.empty() && fkTable.empty())
    {
        diagnostics.AddDriver("HY009", 0, "Invalid use of null pointer.");
        return SQL_ERROR;
    }
    // SQL_CASCADE 0, SQL_RESTRICT 1, SQL_SET_NULL 2, SQL_NO_ACTION 3, SQL_SET_DEFAULT 4.
    const auto rule = [](const std::string& column)
    {
        return "CAST(CASE " + column + " WHEN 'CASCADE' THEN 0 WHEN 'RESTRICT' THEN 1 WHEN 'SET NULL' THEN 2 WHEN " +
               "'SET DEFAULT' THEN 4 ELSE 3 END AS SMALLINT)";
    };
    std::string where;
    std::vector<std::string> arguments;
    for (const auto& [column, value] : {std::pair{"P.TABLE_SCHEMA", &pkSchema}, std::pair{"P.TABLE_NAME", &pkTable},
                                        std::pair{"F.TABLE_SCHEMA", &fkSchema}, std::pair{"F.TABLE_NAME", &fkTable}})
        if (!value->empty())
        {
            where += std::string(where.empty() ? " WHERE " : " AND ") + column + " = ?";
            arguments.push_back(*value);
        }
    // Ordered by the foreign key's table when the PK table is given, else by the parent's.
    const std::string order = pkTable.empty() ? " ORDER BY 1, 2, 3, 9" : " ORDER BY 5, 6, 7, 9";
    return CatalogueQuery(
        "SELECT " + std::string(kNull) + " AS PKTABLE_CAT, CAST(P.TABLE_SCHEMA AS VARCHAR(128)) AS PKTABLE_SCHEM, " +
            "CAST(P.TABLE_NAME AS VARCHAR(128)) AS PKTABLE_NAME, CAST(P.COLUMN_NAME AS VARCHAR(128)) AS " +
            "PKCOLUMN_NAME, " + kNull + " AS FKTABLE_CAT, CAST(F.TABLE_SCHEMA AS VARCHAR(128)) AS FKTABLE_SCHEM, " +
            "CAST(F.TABLE_NAME AS VARCHAR(128)) AS FKTABLE_NAME, CAST(F.COLUMN_NAME AS VARCHAR(128)) AS " +
            "FKCOLUMN_NAME, CAST(F.ORDINAL_POSITION AS SMALLINT) AS KEY_SEQ, " + rule("R.UPDATE_RULE") +
            " AS UPDATE_RULE, " + rule("R.DELETE_RULE") + " AS DELETE_RULE, CAST(R.CONSTRAINT_NAME AS " +
            "VARCHAR(128)) AS FK_NAME, CAST(R.UNIQUE_CONSTRAINT_NAME AS VARCHAR(128)) AS PK_NAME, CAST(7 AS " +
            "SMALLINT) AS DEFERRABILITY FROM " + CatalogueView("SYSREFCST") + " R JOIN " + CatalogueView("SYSKEYCST") +
            " F ON F.CONSTRAINT_SCHEMA = R.CONSTRAINT_SCHEMA AND F.CONSTRAINT_NAME = R.CONSTRAINT_NAME JOIN " +
            CatalogueView("SYSKEYCST") + " P ON P.CONSTRAINT_SCHEMA = R.UNIQUE_CONSTRAINT_SCHEMA AND " +
            "P.CONSTRAINT_NAME = R.UNIQUE_CONSTRAINT_NAME AND P.ORDINAL_POSITION = F.ORDINAL_POSITION" + where + order,
        std::move(arguments));
}

SQLRETURN DriverStatement::Statistics(const std::string& schema, const std::string& table, SQLUSMALLINT unique)
{
    if (table.empty())
    {
        diagnostics.AddDriver("HY009", 0, "Invalid use of null pointer.");
        return SQL_ERROR;
    }
    // The table's own row first, then a row for each key column of each of its indexes.
    const std::string uniqueOnly = unique == SQL_INDEX_UNIQUE ? " AND I.IS_UNIQUE = 'U'" : "";
    return CatalogueQuery(
        "SELECT * FROM (SELECT " + std::string(kNull) + " AS TABLE_CAT, CAST(TABLE_SCHEMA AS VARCHAR(128)) AS " +
            "TABLE_SCHEM, CAST(TABLE_NAME AS VARCHAR(128)) AS TABLE_NAME, CAST(NULL AS SMALLINT) AS NON_UNIQUE, " +
            kNull + " AS INDEX_QUALIFIER, " + kNull + " AS INDEX_NAME, CAST(0 AS SMALLINT) AS TYPE, CAST(NULL AS " +
            "SMALLINT) AS ORDINAL_POSITION, " + kNull + " AS COLUMN_NAME, CAST(NULL AS CHAR(1)) AS ASC_OR_DESC, " +
            "CAST(NULL AS INTEGER) AS CARDINALITY, CAST(NULL AS INTEGER) AS PAGES, CAST(NULL AS VARCHAR(128)) AS " +
            "FILTER_CONDITION FROM " + CatalogueView("SYSTABLES") + " WHERE TABLE_SCHEMA LIKE ? AND TABLE_NAME = ? " +
            "UNION ALL SELECT " + kNull + ", CAST(I.TABLE_SCHEMA AS VARCHAR(128)), CAST(I.TABLE_NAME AS " +
            "VARCHAR(128)), CAST(CASE I.IS_UNIQUE WHEN 'U' THEN 0 ELSE 1 END AS SMALLINT), CAST(I.INDEX_SCHEMA AS " +
            "VARCHAR(128)), CAST(I.INDEX_NAME AS VARCHAR(128)), CAST(3 AS SMALLINT), CAST(K.ORDINAL_POSITION AS " +
            "SMALLINT), CAST(K.COLUMN_NAME AS VARCHAR(128)), CAST(K.ORDERING AS CHAR(1)), CAST(NULL AS INTEGER), " +
            "CAST(NULL AS INTEGER), CAST(NULL AS VARCHAR(128)) FROM " + CatalogueView("SYSINDEXES") + " I JOIN " +
            CatalogueView("SYSKEYS") + " K ON K.INDEX_SCHEMA = I.INDEX_SCHEMA AND K.INDEX_NAME = I.INDEX_NAME " +
            "WHERE I.TABLE_SCHEMA LIKE ? AND I.TABLE_NAME = ?" + uniqueOnly +
            ") X ORDER BY CASE WHEN TYPE = 0 THEN 0 ELSE 1 END, NON_UNIQUE, TYPE, INDEX_QUALIFIER, INDEX_NAME, " +
            "ORDINAL_POSITION",
        {Pattern(schema), table, Pattern(schema), table});
}

SQLRETURN DriverStatement::SpecialColumns(SQLUSMALLINT identifier, const std::string& schema, const std::string& table)
{
    if (table.empty())
    {
        diagnostics.AddDriver("HY009", 0, "Invalid use of null pointer.");
        return SQL_ERROR;
    }
    if (identifier != SQL_BEST_ROWID && identifier != SQL_ROWVER)
    {
        diagnostics.AddDriver("HY097", 0, "Column type out of range.");
        return SQL_ERROR;
    }
    // The best row identifier is the primary key; the host has no columns that change
    // with every update of a row.
    const TypeColumns c = Described("L.");
    return CatalogueQuery(
        "SELECT CAST(" + std::to_string(SQL_SCOPE_SESSION) + " AS SMALLINT) AS SCOPE, CAST(L.COLUMN_NAME AS " +
            "VARCHAR(128)) AS COLUMN_NAME, " + DataType(c) + " AS DATA_TYPE, CAST(L.DATA_TYPE AS VARCHAR(128)) AS " +
            "TYPE_NAME, " + ColumnSize(c) + " AS COLUMN_SIZE, " + BufferLength(c) + " AS BUFFER_LENGTH, " +
            DecimalDigits(c) + " AS DECIMAL_DIGITS, CAST(" + std::to_string(SQL_PC_NOT_PSEUDO) + " AS SMALLINT) " +
            "AS PSEUDO_COLUMN FROM " + CatalogueView("SYSKEYCST") + " K JOIN " + CatalogueView("SYSCST") +
            " C ON C.CONSTRAINT_SCHEMA = K.CONSTRAINT_SCHEMA AND C.CONSTRAINT_NAME = K.CONSTRAINT_NAME JOIN " +
            CatalogueView("SYSCOLUMNS") + " L ON L.TABLE_SCHEMA = K.TABLE_SCHEMA AND L.TABLE_NAME = K.TABLE_NAME " +
            "AND L.COLUMN_NAME = K.COLUMN_NAME WHERE C.CONSTRAINT_TYPE = 'PRIMARY KEY' AND K.TABLE_SCHEMA LIKE ? " +
            "AND K.TABLE_NAME = ? AND " + (identifier == SQL_BEST_ROWID ? "1 = 1" : "1 = 0") + " ORDER BY 1",
        {Pattern(schema), table});
}

SQLRETURN DriverStatement::Procedures(const std::string& schema, const std::string& procedure)
{
    return CatalogueQuery("SELECT " + std::string(kNull) + " AS PROCEDURE_CAT, CAST(ROUTINE_SCHEMA AS " +
                              "VARCHAR(128)) AS PROCEDURE_SCHEM, CAST(ROUTINE_NAME AS VARCHAR(128)) AS " +
                              "PROCEDURE_NAME, CAST(IN_PARMS + INOUT_PARMS AS INTEGER) AS NUM_INPUT_PARAMS, " +
                              "CAST(OUT_PARMS + INOUT_PARMS AS INTEGER) AS NUM_OUTPUT_PARAMS, CAST(RESULT_SETS AS " +
                              "INTEGER) AS NUM_RESULT_SETS, CAST(ROUTINE_TEXT AS VARCHAR(254)) AS REMARKS, CAST(" +
                              std::to_string(SQL_PT_PROCEDURE) + " AS SMALLINT) AS PROCEDURE_TYPE FROM " +
                              CatalogueView("SYSPROCS") + " WHERE ROUTINE_SCHEMA LIKE ? ESCAPE '\\' AND " +
                              "ROUTINE_NAME LIKE ? ESCAPE '\\' ORDER BY 2, 3",
                          {Pattern(schema), Pattern(procedure)});
}

SQLRETURN DriverStatement::ProcedureColumns(const std::string& schema, const std::string& procedure,
                                           const std::string& column)
{
    const TypeColumns c = {"DATA_TYPE", "CHARACTER_MAXIMUM_LENGTH", "NUMERIC_SCALE", "CCSID", "NUMERIC_PRECISION"};
    return CatalogueQuery(
        "SELECT " + std::string(kNull) + " AS PROCEDURE_CAT, CAST(SPECIFIC_SCHEMA AS VARCHAR(128)) AS " +
            "PROCEDURE_SCHEM, CAST(SPECIFIC_NAME AS VARCHAR(128)) AS PROCEDURE_NAME, CAST(PARAMETER_NAME AS " +
            "VARCHAR(128)) AS COLUMN_NAME, CAST(CASE PARAMETER_MODE WHEN 'IN' THEN " +
            std::to_string(SQL_PARAM_INPUT) + " WHEN 'INOUT' THEN " + std::to_string(SQL_PARAM_INPUT_OUTPUT) +
            " WHEN 'OUT' THEN " + std::to_string(SQL_PARAM_OUTPUT) + " ELSE " +
            std::to_string(SQL_PARAM_TYPE_UNKNOWN) + " END AS SMALLINT) AS COLUMN_TYPE, " + DataType(c) +
            " AS DATA_TYPE, CAST(DATA_TYPE AS VARCHAR(128)) AS TYPE_NAME, " + ColumnSize(c) + " AS COLUMN_SIZE, " +
            BufferLength(c) + " AS BUFFER_LENGTH, " + DecimalDigits(c) + " AS DECIMAL_DIGITS, " + PrecisionRadix(c) +
            " AS NUM_PREC_RADIX, CAST(" + std::to_string(SQL_NULLABLE) + " AS SMALLINT) AS NULLABLE, CAST(NULL AS " +
            "VARCHAR(254)) AS REMARKS, CAST(NULL AS VARCHAR(254)) AS COLUMN_DEF, " + VerboseType(c) +
            " AS SQL_DATA_TYPE, " + DateTimeSub(c) + " AS SQL_DATETIME_SUB, CAST(CHARACTER_OCTET_LENGTH AS " +
            "INTEGER) AS CHAR_OCTET_LENGTH, CAST(ORDINAL_POSITION AS INTEGER) AS ORDINAL_POSITION, CAST(" +
            "IS_NULLABLE AS VARCHAR(254)) AS IS_NULLABLE FROM " + CatalogueView("SYSPARMS") +
            " WHERE SPECIFIC_SCHEMA LIKE ? ESCAPE '\\' AND SPECIFIC_NAME LIKE ? ESCAPE '\\' AND PARAMETER_NAME " +
            "LIKE ? ESCAPE '\\' ORDER BY 2, 3, 5, 18",
        {Pattern(schema), Pattern(procedure), Pattern(column)});
}

SQLRETURN DriverStatement::SetCursorName(const std::string& name)
{
    // A name of its own: up to 128 characters, not one of the names the driver gives.
    std::string upper;
    for (char c : name)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name.empty() || name.size() > 128 || upper.rfind("SQLCUR", 0) == 0 || upper.rfind("SQL_CUR", 0) == 0)
    {
        diagnostics.AddDriver("34000", 0, "Invalid cursor name.");
        return SQL_ERROR;
    }
    if (m_cursorOpen)
    {
        diagnostics.AddDriver("24000", 0, "Invalid cursor state.");
        return SQL_ERROR;
    }
    if (m_connection.CursorNameTaken(this, name))
    {
        diagnostics.AddDriver("3C000", 0, "Duplicate cursor name.");
        return SQL_ERROR;
    }
    std::lock_guard<std::mutex> guard(m_nameLock);
    m_cursorName = name;
    return SQL_SUCCESS;
}

std::string DriverStatement::CursorName() const
{
    std::lock_guard<std::mutex> guard(m_nameLock);
    return m_cursorName.empty() ? "SQL_CUR" + std::to_string(m_id) : m_cursorName;
}

SQLRETURN DriverStatement::GetCursorName(SQLPOINTER name, SQLSMALLINT length, SQLSMALLINT* outLength, TextForm form)
{
    if (name && length < 0)
    {
        diagnostics.AddDriver("HY090", 0, "Invalid string or buffer length.");
        return SQL_ERROR;
    }
    if (CopyText(CursorName(), name, length, outLength, form))
    {
        diagnostics.AddDriver("01004", 0, "String data, right truncated.");
        return SQL_SUCCESS_WITH_INFO;
    }
    return SQL_SUCCESS;
}
