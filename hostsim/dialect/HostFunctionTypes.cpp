#include "HostFunctionTypes.h"

#include "HostDeclaredType.h"
#include "HostResultTypes.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace
{
using Arguments = std::vector<HostCallArgument>;

// The longest VARCHAR the host has.
constexpr int kMaxVarchar = 32739;

QString Raw(const Arguments& a, size_t n)
{
    return n < a.size() ? a[n].value.type : QString();
}

HostDeclaredType ArgType(const Arguments& a, size_t n)
{
    return HostDeclaredType::Parse(Raw(a, n));
}

std::optional<int> Constant(const Arguments& a, size_t n)
{
    return n < a.size() ? a[n].constant : std::nullopt;
}

// The number a table gives a type's word, 0 when it has none.
template <size_t N> int ByWord(const std::pair<const char*, int> (&table)[N], const QString& word)
{
    for (const auto& [name, number] : table)
        if (word == QLatin1String(name))
            return number;
    return 0;
}

// Characters the value of a declaration takes as text: CHAR(x) of it.
int CharacterLength(const HostDeclaredType& d)
{
    if (d.IsText())
        return d.length;
    if (d.IsDecimal())
        return d.length + 2;
    static const std::pair<const char*, int> lengths[] = {{"SMALLINT", 6}, {"INTEGER", 11},  {"BIGINT", 20},
                                                          {"DOUBLE", 24},  {"REAL", 24},     {"DATE", 10},
                                                          {"TIME", 8},     {"TIMESTAMP", 26}};
    return ByWord(lengths, d.word);
}

// Bytes the host stores a value of the declaration in: what HEX shows.
int StorageBytes(const HostDeclaredType& d)
{
    if (d.IsText())
        return d.length;
    static const std::pair<const char*, int> sizes[] = {{"SMALLINT", 2}, {"INTEGER", 4},   {"BIGINT", 8},
                                                        {"DOUBLE", 8},   {"REAL", 4},      {"DATE", 4},
                                                        {"TIME", 3},     {"TIMESTAMP", 10}};
    return d.IsDecimal() ? d.length / 2 + 1 : ByWord(sizes, d.word);
}

QString Same(const Arguments& a)
{
    return Raw(a, 0);
}

// The common type of every argument: COALESCE, and MAX or MIN of several values.
QString Common(const Arguments& a)
{
    QString common;
    for (size_t n = 0; n < a.size(); ++n)
    {
        if (Raw(a, n).isEmpty())
            return {};
        common = n == 0 ? Raw(a, n) : HostCommonType(common, Raw(a, n));
    }
    return common;
}

QString SumOrAverage(const Arguments& a, bool average)
{
    const HostDeclaredType d = ArgType(a, 0);
    if (d.word == QLatin1String("SMALLINT") || d.word == QLatin1String("INTEGER"))
        return QStringLiteral("INTEGER");
    if (d.word == QLatin1String("BIGINT"))
        return QStringLiteral("BIGINT");
    if (d.IsDecimal())
        return average ? HostDecimalType(31, 31 - d.length + d.scale) : HostDecimalType(31, d.scale);
    if (d.IsFloating())
        return QStringLiteral("DOUBLE");
    return {};
}

QString Sum(const Arguments& a)
{
    return SumOrAverage(a, false);
}

QString Average(const Arguments& a)
{
    return SumOrAverage(a, true);
}

QString MaxMin(const Arguments& a)
{
    return a.size() == 1 ? Raw(a, 0) : Common(a);
}

QString Decimal(const Arguments& a)
{
    const HostDeclaredType d = ArgType(a, 0);
    int precision = d.IsInteger() || d.IsDecimal() ? d.Precision() : 15;
    int scale = d.IsDecimal() ? d.scale : 0;
    precision = Constant(a, 1).value_or(precision);
    scale = a.size() > 1 ? Constant(a, 2).value_or(0) : scale;
    return HostDecimalType(precision, scale);
}

// CHAR(x), VARCHAR(x): the given length, else the length of x as text; CHAR(date, USA)
// the date's.
QString CharOrVarchar(const Arguments& a, const QString& word)
{
    const HostDeclaredType d = ArgType(a, 0);
    const int length = Constant(a, 1).value_or(CharacterLength(d));
    return length > 0
               ? HostTextType(d.word.endsWith(QLatin1String("FOR BIT DATA")) ? word + QStringLiteral(" FOR BIT DATA")
                                                                             : word,
                              length)
               : QString();
}

QString Char(const Arguments& a)
{
    return CharOrVarchar(a, QStringLiteral("CHAR"));
}

QString Varchar(const Arguments& a)
{
    return CharOrVarchar(a, QStringLiteral("VARCHAR"));
}

QString Digits(const Arguments& a)
{
    const HostDeclaredType d = ArgType(a, 0);
    if (d.word == QLatin1String("INTEGER"))
        return HostTextType(QStringLiteral("CHAR"), 10);
    return d.IsInteger() || d.IsDecimal() ? HostTextType(QStringLiteral("CHAR"), d.Precision()) : QString();
}

QString Hex(const Arguments& a)
{
    const HostDeclaredType d = ArgType(a, 0);
    const int bytes = StorageBytes(d);
    if (bytes <= 0)
        return {};
    return HostTextType(d.word.startsWith(QLatin1String("VARCHAR")) ? QStringLiteral("VARCHAR")
                                                                    : QStringLiteral("CHAR"),
                        std::min(2 * bytes, kMaxVarchar));
}

// SUBSTR(s, start, length): CHAR when s is and the result's length is known, else VARCHAR.
QString Substring(const Arguments& a)
{
    const HostDeclaredType d = ArgType(a, 0);
    if (!d.IsText())
        return {};
    const std::optional<int> start = Constant(a, 1);
    std::optional<int> length = Constant(a, 2);
    if (a.size() < 3 && start && *start >= 1 && *start <= d.length)
        length = d.length - *start + 1;
    if (length && *length > 0)
        return HostTextType(d.IsFixedText() ? QStringLiteral("CHAR") : QStringLiteral("VARCHAR"), *length);
    return HostTextType(QStringLiteral("VARCHAR"), d.length);
}

// LEFT, RIGHT, LPAD, RPAD, SPACE: VARCHAR of the length the call gives, else of the string.
QString ToLength(const Arguments& a, size_t lengthArgument, int otherwise)
{
    const std::optional<int> length = Constant(a, lengthArgument);
    return HostTextType(QStringLiteral("VARCHAR"), length && *length > 0 ? std::min(*length, kMaxVarchar) : otherwise);
}

QString TextToLength(const Arguments& a)
{
    const HostDeclaredType d = ArgType(a, 0);
    return d.IsText() ? ToLength(a, 1, d.length) : QString();
}

QString Space(const Arguments& a)
{
    return ToLength(a, 0, kMaxVarchar);
}

QString Repeat(const Arguments& a)
{
    const HostDeclaredType d = ArgType(a, 0);
    if (!d.IsText())
        return {};
    const std::optional<int> count = Constant(a, 1);
    return HostTextType(QStringLiteral("VARCHAR"),
                        count && *count > 0 ? std::min(d.length * *count, kMaxVarchar) : kMaxVarchar);
}

QString Trimmed(const Arguments& a)
{
    const HostDeclaredType d = ArgType(a, 0);
    return d.IsText() ? HostTextType(QStringLiteral("VARCHAR"), d.length) : QString();
}

// REPLACE(s, from, to): as long as s when the replacement is no longer, else as long as
// replacing every possible occurrence makes it.
QString Replace(const Arguments& a)
{
    const HostDeclaredType s = ArgType(a, 0);
    const HostDeclaredType from = ArgType(a, 1);
    const HostDeclaredType to = ArgType(a, 2);
    if (!s.IsText() || !from.IsText() || !to.IsText())
        return {};
    const int searched = std::max(from.length, 1);
    const int length = to.length <= searched ? s.length : s.length + s.length / searched * (to.length - searched);
    return HostTextType(QStringLiteral("VARCHAR"), std::min(length, kMaxVarchar));
}

QString Concat(const Arguments& a)
{
    const HostDeclaredType x = ArgType(a, 0);
    const HostDeclaredType y = ArgType(a, 1);
    if (!x.IsText() || !y.IsText())
        return {};
    const bool fixed = x.IsFixedText() && y.IsFixedText();
    return HostTextType(fixed ? QStringLiteral("CHAR") : QStringLiteral("VARCHAR"), x.length + y.length);
}

QString Numeric(const Arguments& a)
{
    return ArgType(a, 0).IsNumeric() ? Raw(a, 0) : QString();
}

// ROUND keeps the argument's type, a decimal one digit wider for the carry.
QString Round(const Arguments& a)
{
    const HostDeclaredType d = ArgType(a, 0);
    if (d.IsDecimal())
        return HostDecimalType(std::min(d.length + 1, 63), d.scale);
    return Numeric(a);
}

// CEILING and FLOOR: a decimal loses its scale.
QString WholeNumber(const Arguments& a)
{
    const HostDeclaredType d = ArgType(a, 0);
    if (d.IsDecimal())
        return HostDecimalType(d.length, 0);
    return Numeric(a);
}

// MOD: integers the larger type, decimals the narrower whole part with the larger scale.
QString Mod(const Arguments& a)
{
    const HostDeclaredType x = ArgType(a, 0);
    const HostDeclaredType y = ArgType(a, 1);
    if (!x.IsNumeric() || !y.IsNumeric())
        return {};
    if (x.IsFloating() || y.IsFloating())
        return QStringLiteral("DOUBLE");
    if (x.IsInteger() && y.IsInteger())
        return x.word == QLatin1String("BIGINT") || y.word == QLatin1String("BIGINT") ? QStringLiteral("BIGINT")
                                                                                      : QStringLiteral("INTEGER");
    const int sx = x.IsDecimal() ? x.scale : 0;
    const int sy = y.IsDecimal() ? y.scale : 0;
    const int scale = std::max(sx, sy);
    return HostDecimalType(std::min(x.Precision() - sx, y.Precision() - sy) + scale, scale);
}

QString Power(const Arguments& a)
{
    const HostDeclaredType x = ArgType(a, 0);
    const HostDeclaredType y = ArgType(a, 1);
    if (x.IsInteger() && y.IsInteger())
        return x.word == QLatin1String("BIGINT") || y.word == QLatin1String("BIGINT") ? QStringLiteral("BIGINT")
                                                                                      : QStringLiteral("INTEGER");
    return x.IsNumeric() && y.IsNumeric() ? QStringLiteral("DOUBLE") : QString();
}

enum class Nulls
{
    FromArguments, // null when an argument is
    Never,         // COUNT, ROW_NUMBER, PI
    Always,        // aggregates, NULLIF, window offsets: null whatever the arguments
    AllArguments,  // COALESCE: null only when every argument can be
    Aggregate      // MAX, MIN: of one argument an aggregate (null over no rows), of more a scalar
};

// A function's result type: from its arguments, or the one type it always has.
struct Rule
{
    std::initializer_list<const char*> names;
    QString (*type)(const Arguments&);
    const char* fixed;
    Nulls nulls;
};

const Rule kRules[] = {
    {{"COUNT"}, nullptr, "INTEGER", Nulls::Never},
    {{"COUNT_BIG"}, nullptr, "BIGINT", Nulls::Never},
    {{"ROW_NUMBER", "RANK", "DENSE_RANK", "NTILE"}, nullptr, "BIGINT", Nulls::Never},
    {{"PERCENT_RANK", "CUME_DIST"}, nullptr, "DOUBLE", Nulls::Never},
    {{"PI"}, nullptr, "DOUBLE", Nulls::Never},
    {{"SUM"}, Sum, nullptr, Nulls::Always},
    {{"AVG"}, Average, nullptr, Nulls::Always},
    {{"STDDEV", "STDDEV_POP", "STDDEV_SAMP", "VARIANCE", "VAR", "VAR_POP", "VAR_SAMP", "VARIANCE_SAMP"},
     nullptr,
     "DOUBLE",
     Nulls::Always},
    {{"LAG", "LEAD", "FIRST_VALUE", "LAST_VALUE", "NTH_VALUE", "NULLIF"}, Same, nullptr, Nulls::Always},
    {{"GETLIBDESC"}, nullptr, "VARCHAR(50)", Nulls::Always},
    {{"LISTAGG"}, nullptr, "VARCHAR(4000)", Nulls::Always},
    {{"GETLIBASP"}, nullptr, "INTEGER", Nulls::Always},
    {{"HEXTOBINT"}, nullptr, "BIGINT", Nulls::FromArguments},
    {{"GETRECCNT"}, nullptr, "BIGINT", Nulls::Always},
    {{"GETCHGDATE"}, nullptr, "TIMESTAMP", Nulls::Always},
    {{"GETMBRL2"}, nullptr, "VARCHAR(32000)", Nulls::Always},
    {{"QZKMCNCSF4"}, nullptr, "CHAR(100)", Nulls::Always},
    {{"QZKMCNGVF2"}, nullptr, "CHAR(139)", Nulls::Always},
    {{"QZKMCNQXF"}, nullptr, "CHAR(22)", Nulls::Always},
    {{"QZKMCNVKF4"}, nullptr, "CHAR(100)", Nulls::Always},
    {{"GET_CLOB_FROM_FILE"}, nullptr, "CLOB(2147483647)", Nulls::Always},
    {{"COALESCE", "VALUE", "IFNULL"}, Common, nullptr, Nulls::AllArguments},
    {{"MAX", "MIN"}, MaxMin, nullptr, Nulls::Aggregate},
    {{"INTEGER", "INT",     "LENGTH", "POSITION",  "POSSTR",    "LOCATE",       "INSTR",
      "YEAR",    "MONTH",   "DAY",    "HOUR",      "MINUTE",    "SECOND",       "MICROSECOND",
      "DAYS",    "QUARTER", "WEEK",   "DAYOFWEEK", "DAYOFYEAR", "TIMESTAMPDIFF"},
     nullptr,
     "INTEGER",
     Nulls::FromArguments},
    {{"BIGINT"}, nullptr, "BIGINT", Nulls::FromArguments},
    {{"SMALLINT"}, nullptr, "SMALLINT", Nulls::FromArguments},
    {{"DOUBLE", "FLOAT", "DOUBLE_PRECISION", "DECFLOAT", "SQRT", "LN", "LOG10", "EXP", "SIN", "COS", "TAN", "ASIN",
      "ACOS", "ATAN", "ATAN2", "DEGREES", "RADIANS"},
     nullptr,
     "DOUBLE",
     Nulls::FromArguments},
    {{"REAL"}, nullptr, "REAL", Nulls::FromArguments},
    {{"TIMESTAMP", "TIMESTAMP_ISO", "TIMESTAMP_FORMAT", "TO_DATE", "NOW"}, nullptr, "TIMESTAMP", Nulls::FromArguments},
    {{"DATE"}, nullptr, "DATE", Nulls::FromArguments},
    {{"TIME"}, nullptr, "TIME", Nulls::FromArguments},
    {{"VARCHAR_FORMAT", "TO_CHAR"}, nullptr, "VARCHAR(255)", Nulls::FromArguments},
    {{"MONTHS_BETWEEN"}, nullptr, "DECIMAL(31,15)", Nulls::FromArguments},
    {{"DEC", "DECIMAL", "NUMERIC"}, Decimal, nullptr, Nulls::FromArguments},
    {{"CHAR"}, Char, nullptr, Nulls::FromArguments},
    {{"VARCHAR"}, Varchar, nullptr, Nulls::FromArguments},
    {{"DIGITS"}, Digits, nullptr, Nulls::FromArguments},
    {{"HEX"}, Hex, nullptr, Nulls::FromArguments},
    {{"VARBINARY"}, nullptr, "VARBINARY(32000)", Nulls::FromArguments},
    {{"SUBSTR", "SUBSTRING"}, Substring, nullptr, Nulls::FromArguments},
    {{"LEFT", "RIGHT", "LPAD", "RPAD"}, TextToLength, nullptr, Nulls::FromArguments},
    {{"SPACE"}, Space, nullptr, Nulls::FromArguments},
    {{"REPEAT"}, Repeat, nullptr, Nulls::FromArguments},
    {{"TRIM", "LTRIM", "RTRIM", "STRIP"}, Trimmed, nullptr, Nulls::FromArguments},
    {{"REPLACE"}, Replace, nullptr, Nulls::FromArguments},
    {{"CONCAT"}, Concat, nullptr, Nulls::FromArguments},
    {{"UPPER", "UCASE", "LOWER", "LCASE"}, Same, nullptr, Nulls::FromArguments},
    {{"ABS", "SIGN", "TRUNCATE", "TRUNC"}, Numeric, nullptr, Nulls::FromArguments},
    {{"ROUND"}, Round, nullptr, Nulls::FromArguments},
    {{"CEILING", "CEIL", "FLOOR"}, WholeNumber, nullptr, Nulls::FromArguments},
    {{"MOD"}, Mod, nullptr, Nulls::FromArguments},
    {{"POWER"}, Power, nullptr, Nulls::FromArguments},
};
} // namespace

std::optional<HostTypedValue> HostFunctionType(const QString& name, const std::vector<HostCallArgument>& arguments)
{
    for (const Rule& rule : kRules)
    {
        if (std::none_of(rule.names.begin(), rule.names.end(), [&](const char* n) { return name == QLatin1String(n); }))
            continue;
        HostTypedValue result{rule.type ? rule.type(arguments) : QString::fromLatin1(rule.fixed), true};
        auto nullable = [](const HostCallArgument& argument) { return argument.value.nullable; };
        switch (rule.nulls)
        {
        case Nulls::FromArguments:
            result.nullable = std::any_of(arguments.begin(), arguments.end(), nullable);
            break;
        case Nulls::Never:
            result.nullable = false;
            break;
        case Nulls::Always:
            result.nullable = true;
            break;
        case Nulls::Aggregate:
            result.nullable = arguments.size() < 2 || std::any_of(arguments.begin(), arguments.end(), nullable);
            break;
        case Nulls::AllArguments:
            result.nullable = arguments.empty() || std::all_of(arguments.begin(), arguments.end(), nullable);
            break;
        }
        return result;
    }
    return std::nullopt;
}
