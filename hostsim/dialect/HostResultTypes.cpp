#include "HostResultTypes.h"

#include "HostSqlLexer.h"

#include <algorithm>

namespace
{
using Token = HostSqlToken;
using Type = HostSqlToken::Type;

struct Declared
{
    QString word; // INTEGER, DECIMAL, CHAR, …
    int length = 0;
    int scale = 0;
};

Declared Parse(const QString& type)
{
    Declared d;
    QString text = type.toUpper().simplified();
    const bool bitData = text.contains(QLatin1String("FOR BIT DATA"));
    text.remove(QLatin1String(" FOR BIT DATA"));
    const int open = text.indexOf(QLatin1Char('('));
    d.word = (open < 0 ? text : text.left(open)).trimmed();
    if (open >= 0)
    {
        const QStringList numbers = text.mid(open + 1).remove(QLatin1Char(')')).split(QLatin1Char(','));
        d.length = numbers.value(0).trimmed().toInt();
        d.scale = numbers.value(1).trimmed().toInt();
    }
    static const std::pair<const char*, const char*> synonyms[] = {{"INT", "INTEGER"},
                                                                   {"DEC", "DECIMAL"},
                                                                   {"CHARACTER", "CHAR"},
                                                                   {"CHARACTER VARYING", "VARCHAR"},
                                                                   {"DOUBLE PRECISION", "DOUBLE"},
                                                                   {"FLOAT", "DOUBLE"},
                                                                   {"NUMERIC", "NUMERIC"}};
    for (const auto& [from, to] : synonyms)
        if (d.word == QLatin1String(from))
            d.word = QLatin1String(to);
    if (bitData)
        d.word += QLatin1String(" FOR BIT DATA");
    return d;
}

bool IsText(const Declared& d)
{
    return d.word.startsWith(QLatin1String("CHAR")) || d.word.startsWith(QLatin1String("VARCHAR"));
}

bool IsInteger(const QString& word)
{
    return word == QLatin1String("SMALLINT") || word == QLatin1String("INTEGER") || word == QLatin1String("BIGINT");
}

QString Text(const QString& word, int length)
{
    QString type = word;
    const bool bitData = type.endsWith(QLatin1String(" FOR BIT DATA"));
    type.remove(QLatin1String(" FOR BIT DATA"));
    return type + QStringLiteral("(%1)").arg(std::max(length, 1)) +
           (bitData ? QStringLiteral(" FOR BIT DATA") : QString());
}

QString Decimal(int precision, int scale)
{
    precision = std::clamp(precision, 1, 63);
    return QStringLiteral("DECIMAL(%1,%2)").arg(precision).arg(std::clamp(scale, 0, precision));
}

// The digits an integer type holds as a decimal.
int IntegerDigits(const QString& word)
{
    return word == QLatin1String("SMALLINT") ? 5 : word == QLatin1String("INTEGER") ? 11 : 19;
}

class SelectList
{
public:
    SelectList(const std::vector<Token>& tokens, const HostColumnTypeLookup& lookup) : m_t(tokens), m_lookup(lookup)
    {
        m_match.assign(tokens.size(), -1);
        std::vector<int> open;
        for (int i = 0; i < static_cast<int>(tokens.size()); ++i)
            if (tokens[static_cast<size_t>(i)].IsSymbol("("))
                open.push_back(i);
            else if (tokens[static_cast<size_t>(i)].IsSymbol(")") && !open.empty())
            {
                m_match[static_cast<size_t>(open.back())] = i;
                m_match[static_cast<size_t>(i)] = open.back();
                open.pop_back();
            }
    }

    std::vector<HostResultColumnType> Items()
    {
        const int count = static_cast<int>(m_t.size());
        int select = -1;
        for (int i = 0, depth = 0; i < count && select < 0; ++i)
        {
            if (m_t[static_cast<size_t>(i)].IsSymbol("("))
                ++depth;
            else if (m_t[static_cast<size_t>(i)].IsSymbol(")"))
                --depth;
            else if (depth == 0 && m_t[static_cast<size_t>(i)].Is("SELECT"))
                select = i;
        }
        if (select < 0)
            return {};
        int from = select + 1;
        if (At(from).Is("DISTINCT") || At(from).Is("ALL"))
            ++from;
        std::vector<HostResultColumnType> items;
        int start = from;
        for (int i = from; i < count; ++i)
        {
            const Token& token = At(i);
            if (token.IsSymbol("("))
            {
                i = std::max(i, m_match[static_cast<size_t>(i)]);
                continue;
            }
            const bool end = token.type == Type::End || token.Is("FROM") || token.Is("INTO") || token.Is("UNION") ||
                             token.Is("EXCEPT") || token.Is("INTERSECT") || token.Is("ORDER") || token.Is("FETCH") ||
                             token.IsSymbol(";");
            if (!end && !token.IsSymbol(","))
                continue;
            if (i == start)
                return {};
            HostResultColumnType item;
            if (!Item(start, i, item))
                return {};
            items.push_back(item);
            start = i + 1;
            if (end)
                break;
        }
        return items;
    }

private:
    const Token& At(int i) const
    {
        return m_t[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(m_t.size()) - 1))];
    }

    bool Item(int from, int to, HostResultColumnType& item)
    {
        if (At(to - 1).IsSymbol("*"))
            return false; // a star: positions are not the list's
        // AS name, or a name right after the expression.
        if (to - from >= 3 && At(to - 2).Is("AS"))
            to -= 2;
        else if (to - from >= 2 && (At(to - 1).type == Type::Word || At(to - 1).type == Type::QuotedName) &&
                 !At(to - 1).Is("END") && !At(to - 2).IsSymbol(".") && !EndsInLabelledDuration(from, to) &&
                 (At(to - 2).IsSymbol(")") || At(to - 2).type == Type::Word || At(to - 2).type == Type::QuotedName ||
                  At(to - 2).type == Type::Number || At(to - 2).type == Type::String))
            to -= 1;
        else
            item.named = false;
        item.column = IsColumn(from, to);
        if (item.column)
            item.named = true;
        item.type = TypeOf(from, to);
        return true;
    }

    // "T + 2 DAYS": the last word is the duration's label, not a name.
    bool EndsInLabelledDuration(int from, int to) const
    {
        if (!IsDurationLabel(At(to - 1)))
            return false;
        for (int i = from + 1; i < to - 2; ++i)
            if (At(i).IsSymbol("+") || At(i).IsSymbol("-"))
                return true;
        return false;
    }

    bool IsColumn(int from, int to) const
    {
        if (to - from == 1)
            return At(from).type == Type::Word || At(from).type == Type::QuotedName;
        if (to - from == 3 && At(from + 1).IsSymbol("."))
            return At(to - 1).type == Type::Word || At(to - 1).type == Type::QuotedName;
        return false;
    }

    QString ColumnType(int from, int to) const
    {
        const Token& name = At(to - 1);
        const QString upper = name.type == Type::QuotedName ? name.text.mid(1, name.text.size() - 2) : name.upper;
        Q_UNUSED(from);
        return m_lookup ? m_lookup(upper) : QString();
    }

    // The arguments of the call whose "(" is at open.
    std::vector<std::pair<int, int>> Arguments(int open) const
    {
        std::vector<std::pair<int, int>> arguments;
        const int close = m_match[static_cast<size_t>(open)];
        int start = open + 1;
        for (int k = start; k <= close; ++k)
        {
            if (At(k).IsSymbol("(") && k != open)
            {
                k = m_match[static_cast<size_t>(k)];
                continue;
            }
            if (At(k).IsSymbol(",") || k == close)
            {
                if (k > start)
                    arguments.emplace_back(start, k);
                start = k + 1;
            }
        }
        return arguments;
    }

    QString TypeOf(int from, int to)
    {
        if (from >= to)
            return {};
        if (IsColumn(from, to))
            return ColumnType(from, to);
        const Token& first = At(from);
        if (to - from == 1 && first.type == Type::Number)
        {
            const int point = first.text.indexOf(QLatin1Char('.'));
            if (first.text.contains(QLatin1Char('E'), Qt::CaseInsensitive))
                return QStringLiteral("DOUBLE");
            if (point < 0)
                return first.text.size() > 9 ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER");
            return Decimal(first.text.size() - 1, first.text.size() - point - 1);
        }
        if (to - from == 1 && first.type == Type::String && first.text.startsWith(QLatin1Char('\'')))
            return Text(QStringLiteral("VARCHAR"),
                        static_cast<int>(first.text.size() - 2 - first.text.count(QLatin1String("''"))));
        if (first.IsSymbol("(") && m_match[static_cast<size_t>(from)] == to - 1)
            return TypeOf(from + 1, to - 1);
        if (const QString joined = ConcatenationType(from, to); !joined.isNull())
            return joined;
        if (const QString computed = ArithmeticType(from, to); !computed.isNull())
            return computed;
        if (first.Is("CASE"))
            return CaseType(from, to);
        if (first.type == Type::Word && At(from + 1).IsSymbol("(") && m_match[static_cast<size_t>(from + 1)] == to - 1)
            return CallType(first.upper, from + 1);
        return {};
    }

    // a + b, a - b, a * b, a / b and a sign: the host's rules for the operands' types (two
    // integers the larger, at least INTEGER; a floating operand DOUBLE; decimals widen by
    // the operation), a datetime minus a datetime its duration, a datetime and a labelled
    // duration the datetime. Null when the expression is no arithmetic at its top level,
    // empty when no rule knows its operands.
    QString ArithmeticType(int from, int to)
    {
        // The top level's operators of the lowest precedence present; a chain of them is
        // folded from the left, so a long chain needs no deep recursion.
        std::vector<int> additive;
        std::vector<int> multiplicative;
        int depth = 0;
        for (int i = from; i < to; ++i)
        {
            const Token& token = At(i);
            if (token.IsSymbol("("))
            {
                i = m_match[static_cast<size_t>(i)];
                if (i < 0)
                    return QString();
                continue;
            }
            if (token.Is("CASE"))
                ++depth;
            else if (token.Is("END") && depth > 0)
                --depth;
            if (depth > 0 || i == from)
                continue;
            const Token& before = At(i - 1);
            const bool afterOperand = before.type != Type::Symbol || before.IsSymbol(")");
            if (!afterOperand)
                continue;
            if (token.IsSymbol("+") || token.IsSymbol("-"))
                additive.push_back(i);
            // LIB/FILE.COLUMN names a column under system naming; it is no division.
            else if (token.IsSymbol("*") ||
                     (token.IsSymbol("/") && !(At(i + 1).type == Type::Word && At(i + 2).IsSymbol("."))))
                multiplicative.push_back(i);
        }
        const std::vector<int>& ops = additive.empty() ? multiplicative : additive;
        if (ops.empty())
        {
            if (to - from > 1 && (At(from).IsSymbol("-") || At(from).IsSymbol("+")))
            {
                const QString operand = TypeOf(from + 1, to);
                return IsNumeric(Parse(operand)) ? operand : QStringLiteral("");
            }
            return QString();
        }
        QString type = TypeOf(from, ops.front());
        for (size_t k = 0; k < ops.size() && !type.isEmpty(); ++k)
        {
            const int end = k + 1 < ops.size() ? ops[k + 1] : to;
            type = Combine(type, At(ops[k]), ops[k] + 1, end);
        }
        return type;
    }

    static bool IsNumeric(const Declared& d)
    {
        return IsInteger(d.word) || d.word == QLatin1String("DECIMAL") || d.word == QLatin1String("NUMERIC") ||
               d.word == QLatin1String("DOUBLE") || d.word == QLatin1String("REAL");
    }

    // The type of "left op [from, to)".
    QString Combine(const QString& leftType, const Token& op, int from, int to)
    {
        const Declared left = Parse(leftType);
        const bool additive = op.IsSymbol("+") || op.IsSymbol("-");
        const bool datetime = left.word == QLatin1String("TIMESTAMP") || left.word == QLatin1String("DATE") ||
                              left.word == QLatin1String("TIME");
        if (datetime && additive && to - from >= 2 && IsDurationLabel(At(to - 1)))
            return leftType;
        const Declared right = Parse(TypeOf(from, to));
        if (datetime && op.IsSymbol("-") && right.word == left.word)
            return left.word == QLatin1String("TIMESTAMP") ? Decimal(20, 6)
                   : left.word == QLatin1String("DATE")    ? Decimal(8, 0)
                                                           : Decimal(6, 0);
        if (!IsNumeric(left) || !IsNumeric(right))
            return QStringLiteral("");
        if (left.word == QLatin1String("DOUBLE") || left.word == QLatin1String("REAL") ||
            right.word == QLatin1String("DOUBLE") || right.word == QLatin1String("REAL"))
            return QStringLiteral("DOUBLE");
        if (IsInteger(left.word) && IsInteger(right.word))
            return left.word == QLatin1String("BIGINT") || right.word == QLatin1String("BIGINT")
                       ? QStringLiteral("BIGINT")
                       : QStringLiteral("INTEGER");
        const int p1 = IsInteger(left.word) ? IntegerDigits(left.word) : left.length;
        const int s1 = IsInteger(left.word) ? 0 : left.scale;
        const int p2 = IsInteger(right.word) ? IntegerDigits(right.word) : right.length;
        const int s2 = IsInteger(right.word) ? 0 : right.scale;
        constexpr int kMaximum = 31;
        if (additive)
        {
            const int scale = std::max(s1, s2);
            return Decimal(std::min(kMaximum, std::max(p1 - s1, p2 - s2) + scale + 1), scale);
        }
        if (op.IsSymbol("*"))
            return Decimal(std::min(kMaximum, p1 + p2), std::min(kMaximum, s1 + s2));
        return Decimal(kMaximum, std::max(0, kMaximum - p1 + s1 - s2));
    }

    static bool IsDurationLabel(const Token& token)
    {
        static const char* const labels[] = {"YEAR",   "YEARS",   "MONTH",       "MONTHS",      "DAY",
                                             "DAYS",   "HOUR",    "HOURS",       "MINUTE",      "MINUTES",
                                             "SECOND", "SECONDS", "MICROSECOND", "MICROSECONDS"};
        for (const char* label : labels)
            if (token.Is(label))
                return true;
        return false;
    }

    // a || b, a CONCAT b: the lengths add up; CHAR when every part is CHAR. Null when the
    // expression is no concatenation at its top level.
    QString ConcatenationType(int from, int to)
    {
        std::vector<std::pair<int, int>> parts;
        int start = from;
        for (int i = from; i < to; ++i)
        {
            if (At(i).IsSymbol("("))
            {
                i = m_match[static_cast<size_t>(i)];
                continue;
            }
            if (At(i).Is("CASE"))
                return QString();
            if (At(i).IsSymbol("||") || (At(i).Is("CONCAT") && !At(i + 1).IsSymbol("(")))
            {
                parts.emplace_back(start, i);
                start = i + 1;
            }
        }
        if (parts.empty())
            return QString();
        parts.emplace_back(start, to);
        int length = 0;
        bool fixed = true;
        for (const auto& [a, b] : parts)
        {
            const Declared d = Parse(TypeOf(a, b));
            if (!IsText(d))
                return QStringLiteral("");
            length += d.length;
            fixed = fixed && d.word == QLatin1String("CHAR");
        }
        return Text(fixed ? QStringLiteral("CHAR") : QStringLiteral("VARCHAR"), length);
    }

    QString CaseType(int from, int to)
    {
        QString common;
        bool any = false;
        for (int i = from + 1; i < to - 1; ++i)
        {
            if (At(i).IsSymbol("("))
            {
                i = m_match[static_cast<size_t>(i)];
                continue;
            }
            if (!At(i).Is("THEN") && !At(i).Is("ELSE"))
                continue;
            int end = i + 1;
            for (int depth = 0; end < to - 1; ++end)
            {
                if (At(end).IsSymbol("("))
                    end = m_match[static_cast<size_t>(end)];
                else if (At(end).Is("CASE"))
                    ++depth;
                else if (At(end).Is("END") && depth > 0)
                    --depth;
                else if (depth == 0 && (At(end).Is("WHEN") || At(end).Is("ELSE") || At(end).Is("END")))
                    break;
            }
            if (!(end == i + 2 && At(i + 1).Is("NULL")))
            {
                const QString type = TypeOf(i + 1, end);
                if (type.isEmpty())
                    return {};
                common = any ? HostCommonType(common, type) : type;
                any = true;
            }
            i = end - 1;
        }
        return common;
    }

    QString CallType(const QString& name, int open)
    {
        const auto arguments = Arguments(open);
        auto argument = [&](size_t n)
        { return n < arguments.size() ? TypeOf(arguments[n].first, arguments[n].second) : QString(); };
        auto number = [&](size_t n, int fallback)
        {
            if (n >= arguments.size() || arguments[n].second - arguments[n].first != 1 ||
                At(arguments[n].first).type != Type::Number)
                return fallback;
            return At(arguments[n].first).text.toInt();
        };
        if (name == QLatin1String("COUNT"))
            return QStringLiteral("INTEGER");
        if (name == QLatin1String("COUNT_BIG"))
            return QStringLiteral("BIGINT");
        // An aggregate's argument, past DISTINCT or ALL.
        auto aggregated = [&]() -> QString
        {
            if (arguments.empty())
                return {};
            std::pair<int, int> range = arguments[0];
            if (range.second > range.first && (At(range.first).Is("DISTINCT") || At(range.first).Is("ALL")))
                ++range.first;
            return TypeOf(range.first, range.second);
        };
        if (name == QLatin1String("MAX") || name == QLatin1String("MIN"))
            return aggregated();
        if (name == QLatin1String("SUM") || name == QLatin1String("AVG"))
        {
            const Declared d = Parse(aggregated());
            if (d.word == QLatin1String("SMALLINT") || d.word == QLatin1String("INTEGER"))
                return QStringLiteral("INTEGER");
            if (d.word == QLatin1String("BIGINT"))
                return QStringLiteral("BIGINT");
            if (d.word == QLatin1String("DECIMAL") || d.word == QLatin1String("NUMERIC"))
                return name == QLatin1String("SUM") ? Decimal(31, d.scale) : Decimal(31, 31 - d.length + d.scale);
            if (d.word == QLatin1String("DOUBLE") || d.word == QLatin1String("REAL"))
                return QStringLiteral("DOUBLE");
            return {};
        }
        static const char* const doubles[] = {"STDDEV", "STDDEV_POP", "STDDEV_SAMP",     "VARIANCE",
                                              "VAR",    "VAR_POP",    "VAR_SAMP",        "VARIANCE_SAMP",
                                              "DOUBLE", "FLOAT",      "DOUBLE_PRECISION"};
        for (const char* word : doubles)
            if (name == QLatin1String(word))
                return QStringLiteral("DOUBLE");
        static const char* const integers[] = {"INTEGER",   "INT",       "LENGTH",        "POSITION",   "POSSTR",
                                               "LOCATE",    "YEAR",      "MONTH",         "DAY",        "HOUR",
                                               "MINUTE",    "SECOND",    "DAYS",          "QUARTER",    "WEEK",
                                               "DAYOFWEEK", "DAYOFYEAR", "TIMESTAMPDIFF", "MICROSECOND"};
        for (const char* word : integers)
            if (name == QLatin1String(word))
                return QStringLiteral("INTEGER");
        if (name == QLatin1String("BIGINT"))
            return QStringLiteral("BIGINT");
        if (name == QLatin1String("SMALLINT"))
            return QStringLiteral("SMALLINT");
        if (name == QLatin1String("TIMESTAMP") || name == QLatin1String("DATE") || name == QLatin1String("TIME"))
            return name;
        if (name == QLatin1String("DEC") || name == QLatin1String("DECIMAL") || name == QLatin1String("NUMERIC"))
        {
            const Declared d = Parse(argument(0));
            int precision = IsInteger(d.word) ? IntegerDigits(d.word) : 15;
            int scale = 0;
            if (d.word == QLatin1String("DECIMAL") || d.word == QLatin1String("NUMERIC"))
                precision = d.length, scale = d.scale;
            precision = number(1, precision);
            scale = number(2, arguments.size() > 1 ? 0 : scale);
            return Decimal(precision, scale);
        }
        if (name == QLatin1String("CHAR") || name == QLatin1String("VARCHAR"))
        {
            const Declared d = Parse(argument(0));
            const int length = number(1, IsText(d) ? d.length : 0);
            return length > 0 ? Text(name, length) : QString();
        }
        if (name == QLatin1String("SUBSTR") || name == QLatin1String("SUBSTRING"))
        {
            const Declared d = Parse(argument(0));
            if (!IsText(d))
                return {};
            const int length = number(2, 0);
            if (length > 0)
                return Text(d.word.startsWith(QLatin1String("CHAR")) ? QStringLiteral("CHAR")
                                                                     : QStringLiteral("VARCHAR"),
                            length);
            return Text(QStringLiteral("VARCHAR"), d.length);
        }
        if (name == QLatin1String("CONCAT"))
        {
            const Declared a = Parse(argument(0));
            const Declared b = Parse(argument(1));
            if (!IsText(a) || !IsText(b))
                return {};
            const bool fixed = a.word == QLatin1String("CHAR") && b.word == QLatin1String("CHAR");
            return Text(fixed ? QStringLiteral("CHAR") : QStringLiteral("VARCHAR"), a.length + b.length);
        }
        if (name == QLatin1String("UPPER") || name == QLatin1String("UCASE") || name == QLatin1String("LOWER") ||
            name == QLatin1String("LCASE"))
            return argument(0);
        if (name == QLatin1String("TRIM") || name == QLatin1String("RTRIM") || name == QLatin1String("LTRIM"))
        {
            const Declared d = Parse(argument(0));
            return IsText(d) ? Text(QStringLiteral("VARCHAR"), d.length) : QString();
        }
        if (name == QLatin1String("COALESCE") || name == QLatin1String("VALUE") || name == QLatin1String("IFNULL"))
        {
            QString common;
            for (size_t n = 0; n < arguments.size(); ++n)
            {
                const QString type = argument(n);
                if (type.isEmpty())
                    return {};
                common = n == 0 ? type : HostCommonType(common, type);
            }
            return common;
        }
        if (name == QLatin1String("CAST"))
        {
            const int close = m_match[static_cast<size_t>(open)];
            for (int i = open + 1; i < close; ++i)
            {
                if (At(i).IsSymbol("("))
                {
                    i = m_match[static_cast<size_t>(i)];
                    continue;
                }
                if (At(i).Is("AS"))
                {
                    QString type;
                    for (int k = i + 1; k < close; ++k)
                    {
                        const QString part = At(k).upper.isEmpty() ? At(k).text : At(k).upper;
                        const bool tight = type.isEmpty() || At(k).IsSymbol("(") || At(k).IsSymbol(")") ||
                                           At(k).IsSymbol(",") || type.endsWith(QLatin1Char('(')) ||
                                           type.endsWith(QLatin1Char(','));
                        type += (tight ? QString() : QStringLiteral(" ")) + part;
                    }
                    return type;
                }
            }
        }
        return {};
    }

    const std::vector<Token>& m_t;
    const HostColumnTypeLookup& m_lookup;
    std::vector<int> m_match;
};
} // namespace

QString HostCommonType(const QString& a, const QString& b)
{
    const Declared x = Parse(a);
    const Declared y = Parse(b);
    if (IsText(x) && IsText(y))
    {
        const bool fixed = x.word == QLatin1String("CHAR") && y.word == QLatin1String("CHAR");
        return Text(fixed ? QStringLiteral("CHAR") : QStringLiteral("VARCHAR"), std::max(x.length, y.length));
    }
    if (x.word == QLatin1String("DOUBLE") || y.word == QLatin1String("DOUBLE") || x.word == QLatin1String("REAL") ||
        y.word == QLatin1String("REAL"))
        return QStringLiteral("DOUBLE");
    const bool decimalX = x.word == QLatin1String("DECIMAL") || x.word == QLatin1String("NUMERIC");
    const bool decimalY = y.word == QLatin1String("DECIMAL") || y.word == QLatin1String("NUMERIC");
    if ((decimalX || IsInteger(x.word)) && (decimalY || IsInteger(y.word)))
    {
        if (!decimalX && !decimalY)
        {
            static const char* const order[] = {"SMALLINT", "INTEGER", "BIGINT"};
            int rank = 0;
            for (int i = 0; i < 3; ++i)
                if (x.word == QLatin1String(order[i]) || y.word == QLatin1String(order[i]))
                    rank = i;
            return QLatin1String(order[rank]);
        }
        const int px = decimalX ? x.length : IntegerDigits(x.word), sx = decimalX ? x.scale : 0;
        const int py = decimalY ? y.length : IntegerDigits(y.word), sy = decimalY ? y.scale : 0;
        const int scale = std::max(sx, sy);
        return Decimal(std::max(px - sx, py - sy) + scale, scale);
    }
    return x.word == y.word ? a : QString();
}

std::vector<HostResultColumnType> HostResultTypes(const QString& statement, const HostColumnTypeLookup& lookup)
{
    std::vector<HostSqlToken> tokens;
    HostSqlError error;
    if (!HostSqlLexer::Lex(statement, tokens, error))
        return {};
    SelectList list(tokens, lookup);
    return list.Items();
}
