#include "HostSqlParserWords.h"

namespace hostsqlparse
{
const QSet<QString>& ReservedWords()
{
    static const QSet<QString> words = {
        "SELECT",  "FROM",      "WHERE",     "GROUP",   "BY",     "HAVING",    "ORDER",      "UNION",
        "ALL",     "EXCEPT",    "INTERSECT", "INNER",   "LEFT",   "RIGHT",     "FULL",       "OUTER",
        "CROSS",   "JOIN",      "ON",        "USING",   "FETCH",  "OPTIMIZE",  "FOR",        "WITH",
        "SET",     "VALUES",    "INTO",      "AS",      "AND",    "OR",        "NOT",        "IN",
        "IS",      "LIKE",      "BETWEEN",   "EXISTS",  "CASE",   "WHEN",      "THEN",       "ELSE",
        "END",     "DISTINCT",  "LIMIT",     "OFFSET",  "WINDOW", "EXCEPTION", "NATURAL",    "LATERAL",
        "TABLE",   "ASC",       "DESC",      "ESCAPE",  "OVER",   "PARTITION", "ROWS",       "ROW",
        "ONLY",    "READ",      "UPDATE",    "DELETE",  "INSERT", "CURRENT",   "NULL",       "ANY",
        "SOME",    "RETURNING", "FILTER",    "COLLATE", "GLOB",   "REGEXP",    "MATCH",      "ISNULL",
        "NOTNULL", "DEFAULT",   "PRIMARY",   "KEY",     "UNIQUE", "CHECK",     "REFERENCES", "CONSTRAINT"};
    return words;
}

bool IsReserved(const HostSqlToken& token)
{
    return token.type == Type::Word && ReservedWords().contains(token.upper);
}

// Words that end a FROM list.
bool EndsFromList(const HostSqlToken& token)
{
    static const QSet<QString> words = {"WHERE",  "GROUP",     "HAVING",   "ORDER", "FETCH",  "UNION",
                                        "EXCEPT", "INTERSECT", "OPTIMIZE", "FOR",   "WINDOW", "ON",
                                        "LIMIT",  "USING",     "OFFSET",   "WITH",  "SET"};
    return token.type == Type::Word && words.contains(token.upper);
}

// Host functions registered under "host_" + the lower-case name.
const QSet<QString>& HostFunctionNames()
{
    static const QSet<QString> names = {"DIGITS",
                                        "DEC",
                                        "DECIMAL",
                                        "NUMERIC",
                                        "CHAR",
                                        "VARCHAR",
                                        "HEX",
                                        "VARBINARY",
                                        "BIGINT",
                                        "INTEGER",
                                        "INT",
                                        "SMALLINT",
                                        "DOUBLE",
                                        "DOUBLE_PRECISION",
                                        "FLOAT",
                                        "REAL",
                                        "DECFLOAT",
                                        "MONTHS_BETWEEN",
                                        "TIMESTAMP_FORMAT",
                                        "TO_DATE",
                                        "VARCHAR_FORMAT",
                                        "TO_CHAR",
                                        "TIMESTAMP",
                                        "DATE",
                                        "TIME",
                                        "YEAR",
                                        "MONTH",
                                        "DAY",
                                        "HOUR",
                                        "MINUTE",
                                        "SECOND",
                                        "MICROSECOND",
                                        "DAYS",
                                        "DAYOFWEEK",
                                        "DAYOFYEAR",
                                        "QUARTER",
                                        "LEFT",
                                        "RIGHT",
                                        "STRIP",
                                        "LOCATE",
                                        "POSSTR",
                                        "INSTR",
                                        "REPEAT",
                                        "SPACE",
                                        "LPAD",
                                        "RPAD",
                                        "ROUND",
                                        "TRUNCATE",
                                        "TRUNC",
                                        "MOD",
                                        "CEILING",
                                        "CEIL",
                                        "FLOOR",
                                        "POWER",
                                        "SQRT",
                                        "SIGN",
                                        "GET_CLOB_FROM_FILE",
                                        "TIMESTAMP_ISO",
                                        "TIMESTAMPDIFF",
                                        "STDDEV",
                                        "STDDEV_POP",
                                        "STDDEV_SAMP",
                                        "VARIANCE",
                                        "VAR",
                                        "VAR_POP",
                                        "VARIANCE_SAMP",
                                        "VAR_SAMP"};
    return names;
}

// SQLite's own functions that the host has under the same name and meaning; no other
// SQLite function is reachable from a host statement.
const QSet<QString>& SharedFunctionNames()
{
    static const QSet<QString> names = {
        "COUNT",   "SUM",   "AVG",         "MIN",        "MAX",        "COALESCE",     "NULLIF",    "ABS",
        "UPPER",   "LOWER", "LENGTH",      "SUBSTR",     "REPLACE",    "IFNULL",       "LTRIM",     "RTRIM",
        "TRIM",    "INSTR", "ROW_NUMBER",  "RANK",       "DENSE_RANK", "PERCENT_RANK", "CUME_DIST", "NTILE",
        "LAG",     "LEAD",  "FIRST_VALUE", "LAST_VALUE", "NTH_VALUE",  "LN",           "LOG10",     "EXP",
        "SIN",     "COS",   "TAN",         "ASIN",       "ACOS",       "ATAN",         "ATAN2",     "DEGREES",
        "RADIANS", "PI",    "GETLIBDESC",  "GETLIBASP",  "HEXTOBINT",  "GETRECCNT",  "GETCHGDATE",   "GETMBRL2",
        "QZKMCNCSF4", "QZKMCNGVF2", "QZKMCNQXF", "QZKMCNVKF4"};
    return names;
}

// Binary operators between operands, the way the host reads them: "-" goes through
// host_minus, which knows date and time durations; * / % and || bind tighter than + and -.
bool StartsOperand(const std::vector<std::pair<QString, int>>& items, size_t k)
{
    if (k >= items.size())
        return false;
    if (items[k].second == 0)
        return true;
    const bool sign =
        items[k].second == 1 && (items[k].first == QLatin1String("-") || items[k].first == QLatin1String("+"));
    return sign && StartsOperand(items, k + 1);
}

QString Quote(const QString& name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString StringValue(const QString& literal)
{
    QString inner = literal.mid(1, literal.size() - 2);
    inner.replace(QLatin1String("''"), QLatin1String("'"));
    return inner;
}

QString StringLiteral(const QString& value)
{
    QString inner = value;
    inner.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

// The last part of a storage name ("S"."T" -> "T"): SQLite wants an index's table unqualified.
QString LastNamePart(const QString& sqliteName)
{
    bool quoted = false;
    int lastDot = -1;
    for (int i = 0; i < sqliteName.size(); ++i)
    {
        const QChar c = sqliteName.at(i);
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char('.') && !quoted)
            lastDot = i;
    }
    return sqliteName.mid(lastDot + 1);
}

} // namespace hostsqlparse
