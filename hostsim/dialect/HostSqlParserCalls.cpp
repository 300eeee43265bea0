// HostSqlParser: function calls, their arguments, CAST and TRIM.
#include "HostSqlParser.h"
#include "HostSqlParserWords.h"

#include "HostCalendar.h"
#include "HostSqlErrors.h"

#include <algorithm>

using namespace hostsqlparse;

// The arguments between "(" at `open` and its ")"; m_i is left after the ")".
bool HostSqlParser::Arguments(int open, std::vector<HostArgument>& arguments)
{
    const int close = m_match[static_cast<size_t>(open)];
    int start = open + 1;
    if (start == close)
    {
        m_i = close + 1;
        return true;
    }
    for (int k = start; k <= close; ++k)
    {
        if (At(k).IsSymbol("("))
        {
            k = m_match[static_cast<size_t>(k)];
            continue;
        }
        if (!At(k).IsSymbol(",") && k != close)
            continue;
        if (k == start)
            return Syntax(k, QStringLiteral("<EXPRESSION>"));
        HostArgument argument;
        int from = start;
        if (At(from).type == Type::Word && At(from + 1).IsSymbol("=>"))
        {
            argument.name = At(from).upper;
            from += 2;
            if (from == k)
                return Syntax(k, QStringLiteral("<EXPRESSION>"));
        }
        const HostSqlToken& first = At(from);
        argument.hostText = m_statement.mid(first.pos, At(k - 1).pos + At(k - 1).length - first.pos);
        if (from + 1 == k && first.type == Type::Marker)
            argument.markerIndex = m_markers + 1;
        if (from + 1 == k && (first.type == Type::String || first.type == Type::Number))
        {
            argument.isLiteral = true;
            argument.literalValue = first.type == Type::String && first.text.startsWith(QLatin1Char('\''))
                                        ? StringValue(first.text)
                                        : first.text;
        }
        if (!Translate(from, k, argument.sqliteText))
            return false;
        arguments.push_back(std::move(argument));
        start = k + 1;
    }
    m_i = close + 1;
    return true;
}

bool HostSqlParser::Translate(int from, int to, QString& out)
{
    const int saved = m_i;
    m_i = from;
    Items items;
    ++m_depth;
    const bool ok = Sequence(to, items);
    --m_depth;
    m_i = saved;
    out = Join(items);
    return ok;
}

bool HostSqlParser::FunctionCall(const QString& library, const QString& name, Items& items)
{
    const int open = m_i;
    const int close = m_match[static_cast<size_t>(open)];
    if (name == QLatin1String("CAST"))
        return CastCall(open, close, items);
    if (name == QLatin1String("TRIM") || name == QLatin1String("LTRIM") || name == QLatin1String("RTRIM"))
    {
        for (int k = open + 1; k < close; ++k)
        {
            if (At(k).IsSymbol("("))
                k = m_match[static_cast<size_t>(k)];
            else if (At(k).Is("FROM"))
                return TrimCall(name, open, close, items);
        }
    }
    if (name == QLatin1String("EXTRACT"))
    {
        HostCalendar::Unit unit;
        if (!HostCalendar::UnitFromKeyword(At(open + 1).upper, unit) || !At(open + 2).Is("FROM"))
            return Syntax(open + 1, QStringLiteral("YEAR MONTH DAY HOUR MINUTE SECOND"));
        QString value;
        if (!Translate(open + 3, close, value))
            return false;
        QString fn = At(open + 1).upper.toLower();
        if (fn.endsWith(QLatin1Char('s')))
            fn.chop(1);
        items.push_back({QStringLiteral("host_%1(%2)").arg(fn, value), ItemKind::Operand});
        m_i = close + 1;
        return true;
    }
    if (name == QLatin1String("POSITION"))
    {
        // POSITION(search IN source); the form with a comma is POSSTR(source, search).
        for (int k = open + 1; k < close; ++k)
        {
            if (At(k).IsSymbol("("))
                k = m_match[static_cast<size_t>(k)];
            else if (At(k).Is("IN"))
            {
                QString search;
                QString source;
                if (k == open + 1 || k + 1 == close)
                    return Syntax(k, QStringLiteral("<EXPRESSION>"));
                if (!Translate(open + 1, k, search) || !Translate(k + 1, close, source))
                    return false;
                items.push_back({QStringLiteral("host_locate(%1, %2)").arg(search, source), ItemKind::Operand});
                m_i = close + 1;
                return true;
            }
        }
    }
    if (name == QLatin1String("RRN"))
    {
        if (!(close == open + 2 && IsNameToken(open + 1)))
            return Syntax(open + 1, QStringLiteral("<IDENTIFIER>"));
        int body = -1;
        switch (DerivedRrn(NamePart(open + 1), body))
        {
        case RrnSource::Refused:
            if (!m_failed)
            {
                m_error =
                    HostSqlErrors::Make(-255, "42999", "SQL0255", QStringLiteral("Function not supported for query."));
                m_failed = true;
            }
            return false;
        case RrnSource::Derived:
            // An expression, so that SQLite does not name it as the hidden column it reads.
            items.push_back({QStringLiteral("(%1.%2 + 0)").arg(At(open + 1).text, RrnColumn(body)), ItemKind::Operand});
            break;
        case RrnSource::File:
            items.push_back({QStringLiteral("(%1.rowid)").arg(At(open + 1).text), ItemKind::Operand});
            break;
        }
        m_i = close + 1;
        return true;
    }

    if (name == QLatin1String("LISTAGG"))
        return ListAggregate(open, close, items);

    std::vector<HostArgument> arguments;
    if (!Arguments(open, arguments))
        return false;
    QStringList texts;
    for (const HostArgument& argument : arguments)
    {
        if (!argument.name.isEmpty())
            return Syntax(open + 1, QStringLiteral(")"));
        texts << argument.sqliteText;
    }

    if (name == QLatin1String("STRIP") && texts.size() >= 2)
    {
        // STRIP(x, L, '0'): the second argument is a keyword, not a column.
        static const QSet<QString> how = {"B", "L", "T", "BOTH", "LEADING", "TRAILING"};
        if (how.contains(arguments[1].hostText.toUpper()))
            texts[1] = StringLiteral(arguments[1].hostText.toUpper());
    }
    if ((name == QLatin1String("CHAR") || name == QLatin1String("VARCHAR")) && texts.size() == 2)
    {
        // CHAR(date, USA): the second argument names a date format.
        static const QSet<QString> formats = {"ISO", "USA", "EUR", "JIS", "LOCAL"};
        if (formats.contains(arguments[1].hostText.toUpper()))
            texts[1] = StringLiteral(arguments[1].hostText.toUpper());
    }
    QString sqliteName;
    if (name == QLatin1String("CONCAT"))
    {
        if (texts.size() != 2)
            return Syntax(close, QStringLiteral(","));
        items.push_back({QStringLiteral("(%1 || %2)").arg(texts[0], texts[1]), ItemKind::Operand});
        return true;
    }
    if (name == QLatin1String("DIGITS") && texts.size() == 1)
    {
        // The digits of a cast in the argument give its precision.
        const HostSqlToken& inner = At(open + 1);
        int precision = 0;
        if ((inner.Is("DEC") || inner.Is("DECIMAL") || inner.Is("NUMERIC")) && At(open + 2).IsSymbol("(") &&
            At(open + 4).IsSymbol(",") && At(open + 5).type == Type::Number)
            precision = At(open + 5).text.toInt();
        else if ((inner.Is("DEC") || inner.Is("DECIMAL") || inner.Is("NUMERIC")) && At(open + 2).IsSymbol("("))
            precision = 5;
        else if (inner.Is("SMALLINT"))
            precision = 5;
        else if (inner.Is("BIGINT"))
            precision = 19;
        else if (inner.Is("INT") || inner.Is("INTEGER"))
            precision = 10;
        if (precision > 0)
            texts << QString::number(precision);
    }
    if (name == QLatin1String("VALUE"))
        sqliteName = QStringLiteral("coalesce");
    else if (name == QLatin1String("UCASE"))
        sqliteName = QStringLiteral("upper");
    else if (name == QLatin1String("LCASE"))
        sqliteName = QStringLiteral("lower");
    else if (name == QLatin1String("SUBSTRING"))
        sqliteName = QStringLiteral("substr");
    else if (name == QLatin1String("COUNT_BIG"))
        sqliteName = QStringLiteral("count");
    else if (name == QLatin1String("NOW"))
        sqliteName = QStringLiteral("host_current_timestamp");
    else if (name == QLatin1String("POSITION"))
        sqliteName = QStringLiteral("host_posstr");
    else if (HostFunctionNames().contains(name))
        sqliteName = QStringLiteral("host_") + name.toLower();
    else if (SharedFunctionNames().contains(name))
        sqliteName = library.isEmpty() ? At(open - 1).text : name;
    else
    {
        m_error =
            HostSqlErrors::NotFound(name, library.isEmpty() ? QStringLiteral("*LIBL") : library, QStringLiteral("*N"));
        m_failed = true;
        return false;
    }
    items.push_back(
        {sqliteName + QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')'), ItemKind::Operand});
    return true;
}

// A LOB type at `index`: CLOB, DBCLOB, BLOB or CHARACTER/CHAR/BINARY LARGE OBJECT. Sets its
// short name and returns the index past its words; -1 for any other word.
int HostSqlParser::LobType(int index, QString& type) const
{
    const HostSqlToken& token = At(index);
    if ((token.Is("CHARACTER") || token.Is("CHAR") || token.Is("BINARY")) && At(index + 1).Is("LARGE") &&
        At(index + 2).Is("OBJECT"))
    {
        type = token.Is("BINARY") ? QStringLiteral("BLOB") : QStringLiteral("CLOB");
        return index + 3;
    }
    if (token.Is("CLOB") || token.Is("DBCLOB") || token.Is("BLOB"))
    {
        type = token.upper;
        return index + 1;
    }
    return -1;
}

// A LOB length at `open`: (n), (nK), (nM) or (nG), the unit with or without a blank before it.
// Sets the length, at most the host's 2 147 483 647, and returns the index past ")"; -1 otherwise.
int HostSqlParser::LobLength(int open, qint64& length) const
{
    constexpr qint64 kLargest = 2147483647;
    if (!At(open).IsSymbol("(") || At(open + 1).type != Type::Number)
        return -1;
    bool ok = false;
    qint64 value = At(open + 1).text.toLongLong(&ok);
    if (!ok || value > kLargest)
        return -1;
    int k = open + 2;
    if (At(k).Is("K"))
        value *= 1024, ++k;
    else if (At(k).Is("M"))
        value *= 1024 * 1024, ++k;
    else if (At(k).Is("G"))
        value *= 1024 * 1024 * 1024, ++k;
    if (!At(k).IsSymbol(")"))
        return -1;
    length = std::min(value, kLargest);
    return k + 1;
}

// CAST(x AS type): the host's types through the host conversion functions.
bool HostSqlParser::CastCall(int open, int close, Items& items)
{
    int as = -1;
    for (int k = open + 1; k < close; ++k)
    {
        if (At(k).IsSymbol("("))
            k = m_match[static_cast<size_t>(k)];
        else if (At(k).Is("AS"))
        {
            as = k;
            break;
        }
    }
    if (as < 0 || as == open + 1)
        return Syntax(as < 0 ? close : as, QStringLiteral("AS"));
    QString value;
    if (!Translate(open + 1, as, value))
        return false;
    QString type = At(as + 1).upper;
    QStringList sizes;
    int k = as + 2;
    if (type == QLatin1String("DOUBLE") && At(k).Is("PRECISION"))
        ++k;
    qint64 lobLength = 0;
    int lengthEnd = -1;
    if (const int lobEnd = LobType(as + 1, type); lobEnd > 0)
    {
        k = lobEnd;
        lengthEnd = LobLength(k, lobLength);
    }
    if (lengthEnd > 0)
    {
        sizes << QString::number(lobLength);
        k = lengthEnd;
    }
    else if (At(k).IsSymbol("("))
    {
        const int sizeClose = m_match[static_cast<size_t>(k)];
        for (int j = k + 1; j < sizeClose; ++j)
        {
            if (At(j).type == Type::Number)
                sizes << At(j).text;
        }
        k = sizeClose + 1;
    }
    // CCSID n, FOR BIT DATA and the like change nothing here.
    m_i = close + 1;
    QString text;
    if (type == QLatin1String("CHAR") || type == QLatin1String("CHARACTER") || type == QLatin1String("GRAPHIC"))
        text = QStringLiteral("host_char(%1, %2)").arg(value, sizes.value(0, QStringLiteral("1")));
    else if (type == QLatin1String("VARCHAR") || type == QLatin1String("VARGRAPHIC") || type == QLatin1String("CLOB") ||
             type == QLatin1String("DBCLOB") || type == QLatin1String("NCHAR") || type == QLatin1String("NVARCHAR"))
        text = sizes.isEmpty() ? QStringLiteral("host_varchar(%1)").arg(value)
                               : QStringLiteral("host_varchar(%1, %2)").arg(value, sizes[0]);
    else if (type == QLatin1String("INT") || type == QLatin1String("INTEGER") || type == QLatin1String("SMALLINT") ||
             type == QLatin1String("BIGINT"))
        text = QStringLiteral("host_bigint(%1)").arg(value);
    else if (type == QLatin1String("DEC") || type == QLatin1String("DECIMAL") || type == QLatin1String("NUMERIC"))
        text = QStringLiteral("host_dec(%1, %2, %3)")
                   .arg(value, sizes.value(0, QStringLiteral("5")), sizes.value(1, QStringLiteral("0")));
    else if (type == QLatin1String("DOUBLE") || type == QLatin1String("FLOAT") || type == QLatin1String("REAL") ||
             type == QLatin1String("DECFLOAT"))
        text = QStringLiteral("host_double(%1)").arg(value);
    else if (type == QLatin1String("DATE") || type == QLatin1String("TIME") || type == QLatin1String("TIMESTAMP"))
        text = QStringLiteral("host_%1(%2)").arg(type.toLower(), value);
    else if (type == QLatin1String("BLOB") || type == QLatin1String("BINARY") || type == QLatin1String("VARBINARY"))
        text = QStringLiteral("CAST(%1 AS BLOB)").arg(value);
    else
        return Syntax(as + 1, QStringLiteral("CHAR VARCHAR INTEGER DECIMAL DOUBLE DATE TIME TIMESTAMP"));
    items.push_back({text, ItemKind::Operand});
    return true;
}

// TRIM([BOTH|LEADING|TRAILING|B|L|T] [c] FROM x)
bool HostSqlParser::TrimCall(const QString& name, int open, int close, Items& items)
{
    int k = open + 1;
    QString fn = name == QLatin1String("LTRIM")   ? QStringLiteral("ltrim")
                 : name == QLatin1String("RTRIM") ? QStringLiteral("rtrim")
                                                  : QStringLiteral("trim");
    int from = k;
    while (from < close && !At(from).Is("FROM"))
        from = At(from).IsSymbol("(") ? m_match[static_cast<size_t>(from)] + 1 : from + 1;
    // The short forms L, T and B name the side only where a FROM follows.
    const bool keyword = from < close && from > k;
    if (At(k).Is("LEADING") || (keyword && At(k).Is("L")))
        fn = QStringLiteral("ltrim"), ++k;
    else if (At(k).Is("TRAILING") || (keyword && At(k).Is("T")))
        fn = QStringLiteral("rtrim"), ++k;
    else if (At(k).Is("BOTH") || (keyword && At(k).Is("B")))
        ++k;
    QString characters = QStringLiteral("' '");
    if (from > k && !Translate(k, from, characters))
        return false;
    QString value;
    if (from + 1 >= close)
        return Syntax(close, QStringLiteral("<EXPRESSION>"));
    if (!Translate(from + 1, close, value))
        return false;
    m_i = close + 1;
    items.push_back({QStringLiteral("%1(%2, %3)").arg(fn, value, characters), ItemKind::Operand});
    return true;
}

// LISTAGG(value [, separator]) [WITHIN GROUP (ORDER BY key [ASC|DESC], …)]: the keys and
// their directions go to the aggregate, which orders the values itself.
bool HostSqlParser::ListAggregate(int open, int close, Items& items)
{
    int comma = -1;
    for (int k = open + 1; k < close && comma < 0; ++k)
        if (At(k).IsSymbol("("))
            k = m_match[static_cast<size_t>(k)];
        else if (At(k).IsSymbol(","))
            comma = k;
    const int valueEnd = comma < 0 ? close : comma;
    if (valueEnd == open + 1 || comma + 1 == close)
        return Syntax(valueEnd, QStringLiteral("<EXPRESSION>"));
    if (At(open + 1).Is("DISTINCT") || At(open + 1).Is("ALL"))
        return Syntax(open + 1, QStringLiteral("<EXPRESSION>"));
    QString value;
    QString separator = QStringLiteral("''");
    if (!Translate(open + 1, valueEnd, value) || (comma > 0 && !Translate(comma + 1, close, separator)))
        return false;
    m_i = close + 1;
    QString directions;
    QStringList keys;
    if (Tok().Is("WITHIN"))
    {
        if (!Tok(1).Is("GROUP"))
            return Syntax(m_i + 1, QStringLiteral("GROUP"));
        if (!Tok(2).IsSymbol("("))
            return Syntax(m_i + 2, QStringLiteral("("));
        const int groupOpen = m_i + 2;
        const int groupClose = m_match[static_cast<size_t>(groupOpen)];
        if (!At(groupOpen + 1).Is("ORDER"))
            return Syntax(groupOpen + 1, QStringLiteral("ORDER"));
        if (!At(groupOpen + 2).Is("BY"))
            return Syntax(groupOpen + 2, QStringLiteral("BY"));
        int from = groupOpen + 3;
        for (int k = from; k <= groupClose; ++k)
        {
            if (k < groupClose && At(k).IsSymbol("("))
            {
                k = m_match[static_cast<size_t>(k)];
                continue;
            }
            if (k < groupClose && !At(k).IsSymbol(","))
                continue;
            int to = k;
            QChar direction = QLatin1Char('A');
            if (to > from && (At(to - 1).Is("ASC") || At(to - 1).Is("DESC")))
            {
                direction = At(to - 1).Is("DESC") ? QLatin1Char('D') : QLatin1Char('A');
                --to;
            }
            if (to == from)
                return Syntax(from, QStringLiteral("<EXPRESSION>"));
            QString key;
            if (!Translate(from, to, key))
                return false;
            keys << key;
            directions += direction;
            from = k + 1;
        }
        m_i = groupClose + 1;
    }
    QString call = QStringLiteral("host_listagg(%1, %2, '%3'").arg(value, separator, directions);
    for (const QString& key : keys)
        call += QStringLiteral(", ") + key;
    items.push_back({call + QLatin1Char(')'), ItemKind::Operand});
    return true;
}
