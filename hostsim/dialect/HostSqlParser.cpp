#include "HostSqlParser.h"

#include "HostCalendar.h"
#include "HostSqlErrors.h"

#include <algorithm>

namespace
{
using Type = HostSqlToken::Type;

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
        "RADIANS", "PI",    "GETLIBDESC",  "GETLIBASP", "HEXTOBINT"};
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

const QLatin1String kHostCollation(" COLLATE HOSTTEXT");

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

const QString kValidStatements = QStringLiteral("( CL END GET SET CALL DROP FREE HOLD LOCK OPEN WITH ALTER BEGIN");
const QString kValidTableStart = QStringLiteral("( TABLE LATERAL <IDENTIFIER>");
} // namespace

HostSqlParser::HostSqlParser(const HostSqlContext& context, const QString& statement, std::vector<HostSqlToken> tokens)
    : m_context(context), m_statement(statement), m_tokens(std::move(tokens))
{
}

const HostSqlToken& HostSqlParser::At(int index) const
{
    const int last = static_cast<int>(m_tokens.size()) - 1;
    return m_tokens[static_cast<size_t>(std::clamp(index, 0, last))];
}

const HostSqlToken& HostSqlParser::Tok(int ahead) const
{
    return At(m_i + ahead);
}

bool HostSqlParser::Syntax(int index, const QString& validTokens)
{
    if (!m_failed)
    {
        const HostSqlToken& token = At(index);
        m_error = HostSqlErrors::Syntax(token.text, token.pos, validTokens);
        m_failed = true;
    }
    return false;
}

bool HostSqlParser::Expect(const char* word, const QString& validTokens)
{
    if (!Tok().Is(word))
        return Syntax(m_i, validTokens);
    ++m_i;
    return true;
}

QString HostSqlParser::Join(const Items& items)
{
    QString out;
    for (const Item& item : items)
    {
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        out += item.text;
    }
    return out;
}

bool HostSqlParser::Run(HostSqlResult& result, HostSqlError& error)
{
    // A single trailing ";" ends the statement; any other is a second statement.
    if (m_tokens.size() >= 2 && m_tokens[m_tokens.size() - 2].IsSymbol(";"))
        m_tokens.erase(m_tokens.end() - 2);

    m_match.assign(m_tokens.size(), -1);
    std::vector<int> open;
    for (int k = 0; k < static_cast<int>(m_tokens.size()); ++k)
    {
        if (m_tokens[k].IsSymbol("("))
        {
            open.push_back(k);
            // The rewriting recurses once a level: deeper nesting is refused before it starts.
            if (static_cast<int>(open.size()) > kMaxHostSqlNesting)
            {
                error = HostSqlErrors::TooComplex();
                return false;
            }
        }
        else if (m_tokens[k].IsSymbol(")"))
        {
            if (open.empty())
            {
                Syntax(k, QStringLiteral("; , FROM INTO"));
                error = m_error;
                return false;
            }
            m_match[open.back()] = k;
            open.pop_back();
        }
    }
    if (!open.empty())
    {
        Syntax(static_cast<int>(m_tokens.size()) - 1, QStringLiteral(")"));
        error = m_error;
        return false;
    }

    NoteRrnSelects();
    const bool ok = Statement() && !m_failed;
    if (!ok)
    {
        error = m_error;
        return false;
    }
    m_result.parameterCount = m_markers;
    result = std::move(m_result);
    return true;
}

bool HostSqlParser::Statement()
{
    const int end = static_cast<int>(m_tokens.size()) - 1;
    const HostSqlToken& first = Tok();
    Items items;
    if (first.Is("SELECT") || first.Is("WITH") || first.Is("VALUES") || first.IsSymbol("("))
    {
        m_result.kind = HostStatementKind::Query;
        if (!Query(end, items))
            return false;
        m_result.sqlite = Join(items);
        return true;
    }
    if (first.Is("INSERT"))
        return Insert();
    if (first.Is("UPDATE"))
        return Update();
    if (first.Is("DELETE"))
        return Delete();
    if (first.Is("CREATE"))
        return Create();
    if (first.Is("DROP"))
        return Drop();
    if (first.Is("COMMENT"))
        return CommentOn(false);
    if (first.Is("LABEL"))
        return CommentOn(true);
    if (first.Is("SET"))
        return SetStatement();
    if (first.Is("CALL"))
        return Call();
    if (first.Is("COMMIT") || first.Is("ROLLBACK"))
    {
        m_result.kind = HostStatementKind::Other;
        m_result.sqlite = first.upper;
        ++m_i;
        while (Tok().Is("WORK") || Tok().Is("HOLD"))
            ++m_i;
        return Tok().type == Type::End || Syntax(m_i, QStringLiteral("HOLD WORK TO <END-OF-STATEMENT>"));
    }
    return Syntax(m_i, kValidStatements);
}

// A full query up to `end`; a statement-level query records its FETCH FIRST,
// OPTIMIZE FOR and FOR READ ONLY clauses.
bool HostSqlParser::Query(int end, Items& items)
{
    return Sequence(end, items);
}

bool HostSqlParser::Sequence(int end, Items& items)
{
    bool inFromList = false;
    QString pendingOffset;
    while (m_i < end && !m_failed)
    {
        const HostSqlToken& t = Tok();
        switch (t.type)
        {
        case Type::End:
            return true;
        case Type::Marker:
            items.push_back({QStringLiteral("?%1").arg(++m_markers), ItemKind::Operand});
            ++m_i;
            break;
        case Type::String:
        case Type::Number:
            items.push_back({t.text, ItemKind::Operand});
            ++m_i;
            break;
        case Type::QuotedName:
            if (Tok(1).IsSymbol(".") && (Tok(2).type == Type::Word || Tok(2).type == Type::QuotedName))
            {
                items.push_back({t.text + QLatin1Char('.') + Tok(2).text, ItemKind::Operand});
                m_i += 3;
            }
            else
            {
                items.push_back({t.text, ItemKind::Operand});
                ++m_i;
            }
            break;
        case Type::Symbol:
            if (t.IsSymbol("("))
            {
                const int close = m_match[static_cast<size_t>(m_i)];
                // (SELECT …) as an operand of UNION, EXCEPT or INTERSECT: SQLite takes a
                // select there only bare, so it reads the select as a nested table.
                auto isSetOperator = [](const HostSqlToken& token)
                { return token.Is("UNION") || token.Is("EXCEPT") || token.Is("INTERSECT"); };
                const int open = m_i;
                const HostSqlToken& before = At(open - 1);
                const bool operand = (Tok(1).Is("SELECT") || Tok(1).Is("WITH")) &&
                                     (isSetOperator(before) ||
                                      ((before.Is("ALL") || before.Is("DISTINCT")) && isSetOperator(At(open - 2))) ||
                                      ((open == 0 || before.IsSymbol("(")) && isSetOperator(At(close + 1))));
                ++m_i;
                Items inner;
                ++m_depth;
                const bool ok = Sequence(close, inner);
                --m_depth;
                if (!ok)
                    return false;
                m_i = close + 1;
                if (operand)
                {
                    items.push_back({QStringLiteral("SELECT * FROM (") + Join(inner) + QLatin1Char(')'),
                                     ItemKind::Operand});
                    break;
                }
                // x [NOT] IN ('A', 'B') compares blank-padded too. SQLite takes a list's
                // collation from its left operand, so that is where it goes.
                if (!items.empty() && items.back().text.compare(QLatin1String("IN"), Qt::CaseInsensitive) == 0 &&
                    std::any_of(inner.begin(), inner.end(), [](const Item& item) { return IsCharacterLiteral(item); }))
                {
                    size_t left = items.size() - 1;
                    if (left > 0 && items[left - 1].text.compare(QLatin1String("NOT"), Qt::CaseInsensitive) == 0)
                        --left;
                    if (left > 0 && !items[left - 1].text.endsWith(kHostCollation))
                        items[left - 1].text += kHostCollation;
                }
                items.push_back({QLatin1Char('(') + Join(inner) + QLatin1Char(')'), ItemKind::Operand});
            }
            else if (t.IsSymbol(";"))
            {
                return Syntax(m_i, QStringLiteral("<END-OF-STATEMENT>"));
            }
            else if (t.IsSymbol(",") && inFromList)
            {
                items.push_back({QStringLiteral(","), ItemKind::Other});
                ++m_i;
                if (!TableReference(end, items, true))
                    return false;
            }
            else if (t.IsSymbol("=>") || t.IsSymbol(":"))
            {
                return Syntax(m_i, QStringLiteral(", )"));
            }
            else
            {
                const bool arith = t.IsSymbol("+") || t.IsSymbol("-") || t.IsSymbol("*") || t.IsSymbol("/") ||
                                   t.IsSymbol("||") || t.IsSymbol("%");
                QString text = t.text;
                if (text == QChar(0x00AC) && Tok(1).IsSymbol("="))
                {
                    text = QStringLiteral("<>");
                    ++m_i;
                }
                items.push_back({text, arith ? ItemKind::Arith : ItemKind::Other});
                ++m_i;
            }
            break;
        case Type::Word:
            if (!Word(end, items, inFromList, pendingOffset))
                return false;
            break;
        }
    }
    if (!pendingOffset.isEmpty())
        items.push_back({QStringLiteral("LIMIT -1 OFFSET ") + pendingOffset, ItemKind::Other});
    // A character literal compares blank-padded, as the host's character values do, with
    // whatever it meets: a column, an expression (which has no collation of its own), another
    // literal.
    for (size_t k = 0; k < items.size(); ++k)
    {
        static const char* const comparisons[] = {"=", "<>", "<", ">", "<=", ">=", "!="};
        const bool comparison = std::any_of(std::begin(comparisons), std::end(comparisons),
                                            [&](const char* op) { return items[k].text == QLatin1String(op); });
        if (!comparison)
            continue;
        if (k + 1 < items.size() && IsCharacterLiteral(items[k + 1]))
            items[k + 1].text += kHostCollation;
        else if (k > 0 && IsCharacterLiteral(items[k - 1]))
            items[k - 1].text += kHostCollation;
    }
    // SQLite divides by zero into NULL; the host refuses with SQL0802.
    for (size_t k = 0; k + 1 < items.size(); ++k)
    {
        if (items[k].kind == ItemKind::Arith && items[k].text == QLatin1String("/") &&
            items[k + 1].kind == ItemKind::Operand)
            items[k + 1].text = QStringLiteral("host_divisor(") + items[k + 1].text + QLatin1Char(')');
    }
    RewriteMinus(items);
    return !m_failed;
}

void HostSqlParser::RewriteMinus(Items& items)
{
    std::vector<std::pair<QString, int>> kinds; // 0 operand, 1 arithmetic, 2 other
    kinds.reserve(items.size());
    for (const Item& item : items)
        kinds.emplace_back(item.text, item.kind == ItemKind::Operand ? 0 : item.kind == ItemKind::Arith ? 1 : 2);
    bool anyMinus = false;
    for (size_t k = 1; k + 1 < kinds.size() && !anyMinus; ++k)
        anyMinus = kinds[k].second == 1 && kinds[k].first == QLatin1String("-") && kinds[k - 1].second == 0;
    if (!anyMinus)
        return;
    Items out;
    size_t k = 0;
    auto operand = [&]()
    {
        QString text;
        while (kinds[k].second == 1)
            text += kinds[k++].first + QLatin1Char(' ');
        return text + kinds[k++].first;
    };
    while (k < kinds.size())
    {
        if (!StartsOperand(kinds, k))
        {
            out.push_back(items[k]);
            ++k;
            continue;
        }
        QString sum = operand();
        QString term;
        QString pending; // "+" or "-" between sum and term
        while (k + 1 < kinds.size() && kinds[k].second == 1 && StartsOperand(kinds, k + 1))
        {
            const QString op = kinds[k++].first;
            const QString next = operand();
            if (op == QLatin1String("+") || op == QLatin1String("-"))
            {
                if (!pending.isEmpty())
                    sum = pending == QLatin1String("-") ? QStringLiteral("host_minus(%1, %2)").arg(sum, term)
                                                        : sum + QStringLiteral(" + ") + term;
                pending = op;
                term = next;
            }
            else if (pending.isEmpty())
                sum += QLatin1Char(' ') + op + QLatin1Char(' ') + next;
            else
                term += QLatin1Char(' ') + op + QLatin1Char(' ') + next;
        }
        if (!pending.isEmpty())
            sum = pending == QLatin1String("-") ? QStringLiteral("host_minus(%1, %2)").arg(sum, term)
                                                : sum + QStringLiteral(" + ") + term;
        out.push_back({sum, ItemKind::Operand});
    }
    items = std::move(out);
}

bool HostSqlParser::Word(int end, Items& items, bool& inFromList, QString& pendingOffset)
{
    const HostSqlToken& t = Tok();
    const QString& w = t.upper;
    const bool call = Tok(1).IsSymbol("(");
    const bool statementLevel = m_depth == 0;

    if (EndsFromList(t))
        inFromList = false;

    HostCalendar::Unit unit;
    if (!call && HostCalendar::UnitFromKeyword(w, unit) && items.size() >= 3 &&
        items.back().kind == ItemKind::Operand && items[items.size() - 2].kind == ItemKind::Arith &&
        (items[items.size() - 2].text == QLatin1String("+") || items[items.size() - 2].text == QLatin1String("-")) &&
        items[items.size() - 3].kind == ItemKind::Operand)
    {
        Duration(items, w);
        ++m_i;
        return true;
    }
    if (w == QLatin1String("CURRENT") || w == QLatin1String("CURRENT_TIMESTAMP") ||
        w == QLatin1String("CURRENT_DATE") || w == QLatin1String("CURRENT_TIME") ||
        w == QLatin1String("CURRENT_SCHEMA"))
    {
        QString what = w.mid(8);
        int used = 1;
        if (w == QLatin1String("CURRENT"))
        {
            what = Tok(1).upper;
            used = 2;
            if (what == QLatin1String("ROW"))
            {
                // CURRENT ROW of a window frame.
                items.push_back({QStringLiteral("CURRENT ROW"), ItemKind::Other});
                m_i += 2;
                return true;
            }
        }
        if (what == QLatin1String("TIMESTAMP"))
            items.push_back({QStringLiteral("host_current_timestamp()"), ItemKind::Operand});
        else if (what == QLatin1String("DATE"))
            items.push_back({QStringLiteral("host_current_date()"), ItemKind::Operand});
        else if (what == QLatin1String("TIME"))
            items.push_back({QStringLiteral("host_current_time()"), ItemKind::Operand});
        else if (what == QLatin1String("SCHEMA"))
            items.push_back({StringLiteral(m_context.currentSchema), ItemKind::Operand});
        else
            return Syntax(m_i + used - 1, QStringLiteral("DATE TIME SCHEMA TIMESTAMP"));
        m_i += used;
        if (what == QLatin1String("TIMESTAMP") && Tok().IsSymbol("(") && Tok(1).type == Type::Number)
            m_i = m_match[static_cast<size_t>(m_i)] + 1; // CURRENT TIMESTAMP(6)
        return true;
    }
    if (w == QLatin1String("CONCAT") && !call)
    {
        items.push_back({QStringLiteral("||"), ItemKind::Arith});
        ++m_i;
        return true;
    }
    if (w == QLatin1String("WITH"))
    {
        static const QSet<QString> isolation = {"UR", "CS", "RS", "RR", "NC", "CHG", "NONE", "ALL"};
        if (Tok(1).type == Type::Word && isolation.contains(Tok(1).upper))
        {
            m_i += 2;
            while (m_i < end && Tok().type == Type::Word)
                ++m_i; // USE AND KEEP … LOCKS
            return true;
        }
        items.push_back({QStringLiteral("WITH"), ItemKind::Other});
        ++m_i;
        return CommonTableExpressions(end, items);
    }
    if (w == QLatin1String("VALUES") && !Tok(1).IsSymbol("("))
    {
        // VALUES 5, 6: one row for each expression, which SQLite wants in parentheses.
        static const QSet<QString> stops = {"ORDER", "FETCH",    "UNION", "EXCEPT", "INTERSECT",
                                            "LIMIT", "OPTIMIZE", "FOR",   "OFFSET"};
        items.push_back({QStringLiteral("VALUES"), ItemKind::Other});
        int from = m_i + 1;
        for (int k = from;; ++k)
        {
            const bool last = k >= end || (At(k).type == Type::Word && stops.contains(At(k).upper));
            if (!last && At(k).IsSymbol("("))
            {
                k = m_match[static_cast<size_t>(k)];
                continue;
            }
            if (!last && !At(k).IsSymbol(","))
                continue;
            if (k == from)
                return Syntax(k, QStringLiteral("<EXPRESSION>"));
            QString row;
            if (!Translate(from, k, row))
                return false;
            items.push_back({QLatin1Char('(') + row + QLatin1Char(')'), ItemKind::Operand});
            if (last)
            {
                m_i = k;
                return true;
            }
            items.push_back({QStringLiteral(","), ItemKind::Other});
            from = k + 1;
        }
    }
    if (w == QLatin1String("FROM"))
    {
        items.push_back({QStringLiteral("FROM"), ItemKind::Other});
        ++m_i;
        inFromList = true;
        return TableReference(end, items, true);
    }
    if (w == QLatin1String("JOIN"))
    {
        items.push_back({QStringLiteral("JOIN"), ItemKind::Other});
        ++m_i;
        return TableReference(end, items, true);
    }
    if (w == QLatin1String("EXCEPTION") && Tok(1).Is("JOIN"))
        return Syntax(m_i, QStringLiteral("INNER LEFT RIGHT CROSS JOIN"));
    if (w == QLatin1String("FETCH") && (Tok(1).Is("FIRST") || Tok(1).Is("NEXT")))
    {
        int k = m_i + 2;
        QString count = QStringLiteral("1");
        if (At(k).type == Type::Number || At(k).type == Type::Marker)
        {
            count = At(k).type == Type::Marker ? QStringLiteral("?%1").arg(++m_markers) : At(k).text;
            ++k;
        }
        if (!(At(k).Is("ROW") || At(k).Is("ROWS")))
            return Syntax(k, QStringLiteral("ROW ROWS"));
        if (!At(k + 1).Is("ONLY"))
            return Syntax(k + 1, QStringLiteral("ONLY"));
        if (statementLevel && At(m_i + 2).type == Type::Number)
            m_result.fetchFirstRows = count.toInt();
        QString limit = QStringLiteral("LIMIT ") + count;
        if (!pendingOffset.isEmpty())
            limit += QStringLiteral(" OFFSET ") + pendingOffset;
        pendingOffset.clear();
        items.push_back({limit, ItemKind::Other});
        m_i = k + 2;
        return true;
    }
    if (w == QLatin1String("OFFSET") && (Tok(1).type == Type::Number || Tok(1).type == Type::Marker) &&
        (Tok(2).Is("ROW") || Tok(2).Is("ROWS")))
    {
        pendingOffset = Tok(1).type == Type::Marker ? QStringLiteral("?%1").arg(++m_markers) : Tok(1).text;
        m_i += 3;
        return true;
    }
    if (w == QLatin1String("OPTIMIZE"))
    {
        if (!Tok(1).Is("FOR"))
            return Syntax(m_i + 1, QStringLiteral("FOR"));
        if (Tok(2).type != Type::Number && !Tok(2).Is("ALL"))
            return Syntax(m_i + 2, QStringLiteral("ALL <INTEGER>"));
        if (!(Tok(3).Is("ROW") || Tok(3).Is("ROWS")))
            return Syntax(m_i + 3, QStringLiteral("ROW ROWS"));
        if (statementLevel && Tok(2).type == Type::Number)
            m_result.optimizeForRows = Tok(2).text.toInt();
        m_i += 4;
        return true;
    }
    if (w == QLatin1String("FOR") && (Tok(1).Is("READ") || Tok(1).Is("FETCH")) && Tok(2).Is("ONLY"))
    {
        if (statementLevel)
            m_result.readOnly = true;
        m_i += 3;
        return true;
    }
    if (w == QLatin1String("FOR") && Tok(1).Is("UPDATE"))
    {
        m_i += 2;
        if (Tok().Is("OF"))
        {
            ++m_i;
            while (m_i < end && (IsNameToken(m_i) || Tok().IsSymbol(",")))
                ++m_i;
        }
        return true;
    }

    // A function call, plain or qualified: F(…), LIB.F(…), LIB/F(…).
    if (call && (!IsReserved(t) || w == QLatin1String("LEFT") || w == QLatin1String("RIGHT")))
    {
        ++m_i;
        return FunctionCall(QString(), w, items);
    }
    if (IsNameToken(m_i) && (Tok(1).IsSymbol(".") || Tok(1).IsSymbol("/")) && Tok(2).type == Type::Word &&
        Tok(3).IsSymbol("(") && !IsReserved(t) && !IsReserved(Tok(2)))
    {
        // LIB/F( is a division only when F is a host function the statement calls unqualified.
        const bool division = Tok(1).IsSymbol("/") && HostFunctionNames().contains(Tok(2).upper) &&
                              Tok(2).upper != QLatin1String("GET_CLOB_FROM_FILE");
        if (!division)
        {
            const QString library = NamePart(m_i);
            const QString name = Tok(2).upper;
            m_i += 3;
            return FunctionCall(library, name, items);
        }
    }
    if (IsQualifiedColumn(m_i))
    {
        // LIB/FILE.COLUMN: the file's correlation name is the file.
        items.push_back({Tok(2).text + QLatin1Char('.') + Tok(4).text, ItemKind::Operand});
        m_i += 5;
        return true;
    }
    // Column references: C, T.C, T.*, S.T.C.
    if (!IsReserved(t) && Tok(1).IsSymbol(".") && (IsNameToken(m_i + 2) || Tok(2).IsSymbol("*")))
    {
        QString text = t.text + QLatin1Char('.') + Tok(2).text;
        m_i += 3;
        if (Tok().IsSymbol(".") && IsNameToken(m_i + 1))
        {
            // LIB.FILE.COLUMN: the file's correlation name is the file.
            text = Tok(-1).text + QLatin1Char('.') + Tok(1).text;
            m_i += 2;
        }
        items.push_back({text, ItemKind::Operand});
        return true;
    }
    const bool operand = !IsReserved(t) || w == QLatin1String("NULL");
    items.push_back({t.text, operand ? ItemKind::Operand : ItemKind::Other});
    ++m_i;
    return true;
}

// Collapses "<left> +|- <amount>" before a duration keyword into one host_add_duration call.
void HostSqlParser::Duration(Items& items, const QString& unitWord)
{
    const QString amount = items.back().text;
    items.pop_back();
    const QString sign = items.back().text == QLatin1String("-") ? QStringLiteral("-") : QString();
    items.pop_back();
    size_t start = items.size();
    while (start > 0 && items[start - 1].kind != ItemKind::Other)
        --start;
    while (start < items.size() && items[start].kind != ItemKind::Operand)
        ++start;
    const Items left(items.begin() + static_cast<std::ptrdiff_t>(start), items.end());
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(start), items.end());
    QString unit = unitWord;
    if (!unit.endsWith(QLatin1Char('S')))
        unit += QLatin1Char('S');
    items.push_back(
        {QStringLiteral("host_add_duration(%1, %2(%3), '%4')").arg(Join(left), sign, amount, unit), ItemKind::Operand});
}

bool HostSqlParser::CommonTableExpressions(int end, Items& items)
{
    for (;;)
    {
        if (!IsNameToken(m_i) || IsReserved(Tok()))
            return Syntax(m_i, QStringLiteral("<IDENTIFIER>"));
        m_cteNames.insert(NamePart(m_i));
        items.push_back({Tok().text, ItemKind::Operand});
        ++m_i;
        if (Tok().IsSymbol("("))
        {
            const int close = m_match[static_cast<size_t>(m_i)];
            QString columns;
            for (int k = m_i; k <= close; ++k)
                columns += At(k).text + (At(k).IsSymbol(",") ? QStringLiteral(" ") : QString());
            items.push_back({columns, ItemKind::Other});
            m_i = close + 1;
        }
        if (!Expect("AS", QStringLiteral("AS")))
            return false;
        items.push_back({QStringLiteral("AS"), ItemKind::Other});
        if (!Tok().IsSymbol("("))
            return Syntax(m_i, QStringLiteral("("));
        const int close = m_match[static_cast<size_t>(m_i)];
        ++m_i;
        Items inner;
        ++m_depth;
        const bool ok = Sequence(close, inner);
        --m_depth;
        if (!ok)
            return false;
        m_i = close + 1;
        items.push_back({QLatin1Char('(') + Join(inner) + QLatin1Char(')'), ItemKind::Operand});
        if (!Tok().IsSymbol(",") || m_i >= end)
            return true;
        items.push_back({QStringLiteral(","), ItemKind::Other});
        ++m_i;
    }
}

HostSqlParser::RrnSource HostSqlParser::DerivedRrn(const QString& correlation, int& open) const
{
    static const QSet<QString> aggregates = {"COUNT",   "COUNT_BIG",     "SUM",          "AVG",
                                             "MIN",     "MAX",           "STDDEV",       "STDDEV_SAMP",
                                             "STDDEV_POP", "VARIANCE",   "VARIANCE_SAMP", "VAR",
                                             "VAR_POP", "VAR_SAMP",      "LISTAGG"};
    for (int k = 0; k + 1 < static_cast<int>(m_tokens.size()); ++k)
    {
        const int close = m_match[static_cast<size_t>(k)];
        if (close < 0 || !At(k + 1).Is("SELECT"))
            continue;
        const int name = At(close + 1).Is("AS") ? close + 2 : close + 1;
        if (!IsNameToken(name) || IsReserved(At(name)) || NamePart(name) != correlation)
            continue;
        open = k;
        // Its outer select must read rows one for one: no set operation, grouping or
        // DISTINCT, no aggregate, and renamed columns are no plain nested select.
        if (At(name + 1).IsSymbol("(") || At(k + 2).Is("DISTINCT"))
            return RrnSource::Refused;
        int from = -1;
        for (int i = k + 2; i < close; ++i)
        {
            const HostSqlToken& token = At(i);
            if (token.Is("UNION") || token.Is("EXCEPT") || token.Is("INTERSECT") || token.Is("GROUP") ||
                token.Is("HAVING"))
                return RrnSource::Refused;
            if (token.Is("FROM") && from < 0)
                from = i;
            if (!token.IsSymbol("("))
                continue;
            const int end = m_match[static_cast<size_t>(i)];
            // f(x) in the select list, not f(x) OVER (…) nor MAX(a, b)
            bool oneArgument = true;
            for (int a = i + 1; a < end; ++a)
                if (At(a).IsSymbol("("))
                    a = m_match[static_cast<size_t>(a)];
                else if (At(a).IsSymbol(","))
                    oneArgument = false;
            if (from < 0 && i > k + 2 && aggregates.contains(At(i - 1).upper) && !At(end + 1).Is("OVER") &&
                (oneArgument || !(At(i - 1).Is("MAX") || At(i - 1).Is("MIN"))))
                return RrnSource::Refused;
            i = end;
        }
        // Its first table: a file or another nested select.
        if (from < 0 || !(IsNameToken(from + 1) || (At(from + 1).IsSymbol("(") && At(from + 2).Is("SELECT"))) ||
            At(from + 1).Is("TABLE") || At(from + 1).Is("LATERAL"))
            return RrnSource::Refused;
        return RrnSource::Derived;
    }
    return RrnSource::File;
}

void HostSqlParser::NoteRrnSelects()
{
    for (int k = 0; k + 3 < static_cast<int>(m_tokens.size()); ++k)
    {
        if (!At(k).Is("RRN") || !At(k + 1).IsSymbol("(") || !IsNameToken(k + 2) || !At(k + 3).IsSymbol(")"))
            continue;
        // From the named select inward, each select's first table gives the row number.
        QString correlation = NamePart(k + 2);
        int open = -1;
        while (DerivedRrn(correlation, open) == RrnSource::Derived && !m_rrnSelects.count(open))
        {
            int from = open + 2;
            while (!At(from).Is("FROM"))
                from = At(from).IsSymbol("(") ? m_match[static_cast<size_t>(from)] + 1 : from + 1;
            if (At(from + 1).IsSymbol("("))
            {
                // A nested select first: its own hidden column, by its correlation.
                const int inner = from + 1;
                const int close = m_match[static_cast<size_t>(inner)];
                const int name = At(close + 1).Is("AS") ? close + 2 : close + 1;
                m_rrnSelects[open] = At(name).text + QLatin1Char('.') + RrnColumn(inner);
                correlation = NamePart(name);
                continue;
            }
            // A file: [LIB/]FILE[(MEMBER)] [[AS] C], read under C or the file's name.
            int at = from + 1;
            QString file = NamePart(at);
            while ((At(at + 1).IsSymbol(".") || At(at + 1).IsSymbol("/")) && IsNameToken(at + 2))
            {
                at += 2;
                file = NamePart(at);
            }
            ++at;
            if (At(at).IsSymbol("("))
                at = m_match[static_cast<size_t>(at)] + 1;
            if (At(at).Is("AS"))
                ++at;
            const bool named = IsNameToken(at) && !IsReserved(At(at));
            m_rrnSelects[open] = (named ? At(at).text : Quote(file)) + QStringLiteral(".rowid");
            break;
        }
    }
}

bool HostSqlParser::IsNameToken(int index) const
{
    const HostSqlToken& token = At(index);
    return token.type == Type::Word || token.type == Type::QuotedName;
}

bool HostSqlParser::IsQualifiedColumn(int index) const
{
    if (m_context.naming == HostNaming::Sql || !IsNameToken(index) || !At(index + 1).IsSymbol("/") ||
        !IsNameToken(index + 2) || !At(index + 3).IsSymbol(".") || !IsNameToken(index + 4) ||
        At(index + 5).IsSymbol("("))
        return false;
    // Else "X/T.C" divides a column by a qualified one.
    for (int k = 0; k + 2 < static_cast<int>(m_tokens.size()); ++k)
        if (k != index && IsNameToken(k) && At(k + 1).IsSymbol("/") && IsNameToken(k + 2) &&
            !At(k + 3).IsSymbol(".") && !At(k + 3).IsSymbol("(") && NamePart(k) == NamePart(index) &&
            NamePart(k + 2) == NamePart(index + 2))
            return true;
    return false;
}

QString HostSqlParser::NamePart(int index) const
{
    const HostSqlToken& token = At(index);
    if (token.type == Type::QuotedName)
    {
        QString inner = token.text.mid(1, token.text.size() - 2);
        inner.replace(QLatin1String("\"\""), QLatin1String("\""));
        return inner;
    }
    return token.upper;
}

bool HostSqlParser::ObjectName(HostObjectName& name, bool allowMember)
{
    if (!IsNameToken(m_i) || IsReserved(Tok()))
        return Syntax(m_i, kValidTableStart);
    name = HostObjectName{};
    name.file = NamePart(m_i);
    ++m_i;
    if ((Tok().IsSymbol("/") || Tok().IsSymbol(".")) && IsNameToken(m_i + 1))
    {
        if (Tok().IsSymbol("/") && m_context.naming == HostNaming::Sql)
        {
            m_error = HostSqlErrors::Make(-5016, "42833", "SQL5016",
                                          QStringLiteral("Qualified object name %1 not valid.").arg(NamePart(m_i + 1)));
            m_failed = true;
            return false;
        }
        name.library = name.file;
        name.file = NamePart(m_i + 1);
        m_i += 2;
    }
    // A library is a system name of at most 10 characters.
    if (name.library.size() > 10)
    {
        m_error = HostSqlErrors::TooLong(name.library, 10);
        m_failed = true;
        return false;
    }
    if (allowMember && Tok().IsSymbol("(") && IsNameToken(m_i + 1) && Tok(2).IsSymbol(")"))
    {
        name.member = NamePart(m_i + 1);
        m_i += 3;
    }
    return true;
}

bool HostSqlParser::Resolve(const HostObjectName& name, int tokenIndex, HostTableRef& ref, const QString& type)
{
    if (!m_context.resolve)
    {
        ref.sqliteName = Quote(name.file);
        ref.library = name.library;
        return true;
    }
    QStringList libraries;
    if (!name.library.isEmpty())
        libraries << name.library;
    else if (m_context.naming == HostNaming::Sql && !m_context.currentSchema.isEmpty())
        libraries << m_context.currentSchema;
    else if (!m_context.libraryList.isEmpty())
        libraries = m_context.libraryList;
    else if (!m_context.currentSchema.isEmpty())
        libraries << m_context.currentSchema;
    for (const QString& library : libraries)
    {
        if (std::optional<HostTableRef> found = m_context.resolve(library, name.file, name.member))
        {
            ref = *found;
            if (ref.library.isEmpty())
                ref.library = library;
            ref.statementPos = At(tokenIndex).pos;
            m_result.tables.push_back(ref);
            return true;
        }
    }
    const QString where = !name.library.isEmpty() || m_context.naming == HostNaming::Sql
                              ? (libraries.isEmpty() ? QStringLiteral("*LIBL") : libraries.front())
                              : QStringLiteral("*LIBL");
    m_error = HostSqlErrors::NotFound(name.file, where, type);
    m_failed = true;
    return false;
}

QString HostSqlParser::CreationLibrary() const
{
    return m_context.currentSchema.isEmpty() ? QStringLiteral("QGPL") : m_context.currentSchema;
}

bool HostSqlParser::CreateName(HostObjectName& name, HostTableRef& ref)
{
    if (name.library.isEmpty())
        name.library = CreationLibrary();
    if (!m_context.createName)
    {
        ref.sqliteName = Quote(name.file);
        ref.library = name.library;
        return true;
    }
    std::optional<HostTableRef> made = m_context.createName(name.library, name.file);
    if (!made)
    {
        m_error = HostSqlErrors::NotFound(name.library, QStringLiteral("QSYS"), QStringLiteral("*LIB"));
        m_failed = true;
        return false;
    }
    ref = *made;
    if (ref.library.isEmpty())
        ref.library = name.library;
    return true;
}

bool HostSqlParser::TableReference(int end, Items& items, bool withAlias)
{
    if (m_i >= end)
        return Syntax(m_i, kValidTableStart);
    const HostSqlToken& t = Tok();
    if (t.Is("LATERAL") && Tok(1).IsSymbol("("))
        ++m_i;
    if (Tok().IsSymbol("("))
    {
        const int open = m_i;
        const int close = m_match[static_cast<size_t>(m_i)];
        ++m_i;
        Items inner;
        ++m_depth;
        // A nested join: its own FROM-less table list.
        const bool nestedJoin = !(Tok().Is("SELECT") || Tok().Is("WITH") || Tok().Is("VALUES") || Tok().IsSymbol("("));
        bool ok;
        if (nestedJoin)
        {
            ok = TableReference(close, inner, true) && Sequence(close, inner);
        }
        else
        {
            ok = Sequence(close, inner);
        }
        --m_depth;
        if (!ok)
            return false;
        m_i = close + 1;
        // A nested select an RRN reads carries its first file's row number, last before FROM.
        if (const auto rrn = m_rrnSelects.find(open); rrn != m_rrnSelects.end())
        {
            const auto from = std::find_if(inner.begin(), inner.end(),
                                           [](const Item& item) { return item.text == QLatin1String("FROM"); });
            inner.insert(from, {QStringLiteral(", %1 AS %2").arg(rrn->second, RrnColumn(open)), ItemKind::Other});
        }
        // (…) AS T(X, Y): the columns are named by a common table expression, which SQLite
        // takes with a column list where a correlation cannot have one.
        const int nameAt = Tok().Is("AS") ? m_i + 1 : m_i;
        if (!nestedJoin && nameAt < end && IsNameToken(nameAt) && !IsReserved(At(nameAt)) &&
            At(nameAt + 1).IsSymbol("("))
        {
            const int listClose = m_match[static_cast<size_t>(nameAt + 1)];
            QStringList columns;
            for (int k = nameAt + 2; k < listClose; k += 2)
            {
                if (!IsNameToken(k) || !(At(k + 1).IsSymbol(",") || k + 1 == listClose))
                    return Syntax(k, QStringLiteral("<IDENTIFIER>"));
                columns << At(k).text;
            }
            if (columns.isEmpty())
                return Syntax(nameAt + 2, QStringLiteral("<IDENTIFIER>"));
            const QString cte = QStringLiteral("\"hostsim_v%1\"").arg(++m_tableFunctions);
            items.push_back({QStringLiteral("(WITH %1(%2) AS (%3) SELECT * FROM %1) AS %4")
                                 .arg(cte, columns.join(QStringLiteral(", ")), Join(inner), At(nameAt).text),
                             ItemKind::Operand});
            m_i = listClose + 1;
            return true;
        }
        items.push_back({QLatin1Char('(') + Join(inner) + QLatin1Char(')'), ItemKind::Operand});
        return Correlation(end, items, QString());
    }
    if (t.Is("TABLE") && Tok(1).IsSymbol("("))
        return TableFunction(end, items);
    const int nameIndex = m_i;
    HostObjectName name;
    // FILE(MBR) names a member where a table is read; an INSERT's "T (A, B)" is its columns.
    if (!ObjectName(name, withAlias))
        return false;
    if (name.library.isEmpty() && m_cteNames.contains(name.file))
    {
        items.push_back({At(nameIndex).text, ItemKind::Operand});
        return Correlation(end, items, QString());
    }
    HostTableRef ref;
    if (!Resolve(name, nameIndex, ref))
        return false;
    items.push_back({ref.sqliteName, ItemKind::Operand});
    return Correlation(end, items, withAlias ? name.file : QString());
}

bool HostSqlParser::Correlation(int end, Items& items, const QString& defaultName)
{
    bool as = false;
    if (Tok().Is("AS") && m_i < end)
    {
        as = true;
        ++m_i;
    }
    if (m_i < end && IsNameToken(m_i) && !IsReserved(Tok()))
    {
        items.push_back({QStringLiteral("AS ") + Tok().text, ItemKind::Other});
        ++m_i;
        return true;
    }
    if (as)
        return Syntax(m_i, QStringLiteral("<IDENTIFIER>"));
    if (!defaultName.isEmpty())
        items.push_back({QStringLiteral("AS ") + Quote(defaultName), ItemKind::Other});
    return true;
}

bool HostSqlParser::TableFunction(int end, Items& items)
{
    const int outerOpen = m_i + 1;
    const int outerClose = m_match[static_cast<size_t>(outerOpen)];
    m_i = outerOpen + 1;
    HostTableFunctionCall call;
    HostObjectName name;
    if (!ObjectName(name, false))
        return false;
    call.library = name.library;
    call.name = name.file;
    if (!Tok().IsSymbol("("))
        return Syntax(m_i, QStringLiteral("("));
    const int open = m_i;
    if (!Arguments(open, call.arguments))
        return false;
    m_i = m_match[static_cast<size_t>(open)] + 1;
    if (m_i != outerClose)
        return Syntax(m_i, QStringLiteral(")"));
    m_i = outerClose + 1;
    call.tempTable = QStringLiteral("temp.\"hostsim_tf_%1\"").arg(++m_tableFunctions);
    // Lateral: an argument names a column of the FROM items before it, after "," or JOIN.
    int fromItem = -1;
    for (int k = static_cast<int>(items.size()) - 1; k >= 0 && fromItem < 0; --k)
        if (items[static_cast<size_t>(k)].kind == ItemKind::Other &&
            items[static_cast<size_t>(k)].text == QLatin1String("FROM"))
            fromItem = k;
    const bool joined =
        !items.empty() && (items.back().text == QLatin1String(",") || items.back().text == QLatin1String("JOIN"));
    bool lateral = false;
    for (int k = open + 1; k < m_match[static_cast<size_t>(open)] && !lateral; ++k)
        lateral = At(k).type == Type::Word && !At(k + 1).IsSymbol("(") && !IsReserved(At(k)) && !At(k).Is("CURRENT") &&
                  !At(k).Is("USER") && !At(k).Is("NULL") && !At(k + 1).IsSymbol("=>");
    if (lateral && joined && fromItem >= 0 && static_cast<int>(items.size()) - 1 > fromItem + 1)
    {
        Items earlier(items.begin() + fromItem + 1, items.end() - 1);
        call.lateralFrom = Join(earlier);
        call.lateralArgsTable = QStringLiteral("temp.\"hostsim_tf_%1_args\"").arg(m_tableFunctions);
        items.back() = {QStringLiteral("JOIN"), ItemKind::Other};
    }
    else
        lateral = false;
    items.push_back({call.tempTable, ItemKind::Operand});
    const std::vector<HostArgument> arguments = call.arguments;
    const QString tempTable = call.tempTable;
    const QString argsTable = call.lateralArgsTable;
    m_result.tableFunctions.push_back(std::move(call));
    if (!Correlation(end, items, name.file))
        return false;
    if (lateral)
    {
        QString correlation = items.back().text.startsWith(QLatin1String("AS ")) ? items.back().text.mid(3) : tempTable;
        QString on;
        for (size_t a = 0; a < arguments.size(); ++a)
            on += QStringLiteral("%1\"hostsim_a%2\" IS (%3)")
                      .arg(a == 0 ? QString() : QStringLiteral(" AND "))
                      .arg(a + 1)
                      .arg(arguments[a].sqliteText);
        // The rows filled for this row's arguments; the arguments are no columns of the call.
        items.push_back({QStringLiteral("ON (%1.rowid IN (SELECT \"hostsim_row\" FROM %2 WHERE %3))")
                             .arg(correlation, argsTable, on.isEmpty() ? QStringLiteral("1") : on),
                         ItemKind::Other});
    }
    return true;
}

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
                m_error = HostSqlErrors::Make(-255, "42999", "SQL0255", QStringLiteral("Function not supported for query."));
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

// TRIM([BOTH|LEADING|TRAILING] [c] FROM x)
bool HostSqlParser::TrimCall(const QString& name, int open, int close, Items& items)
{
    int k = open + 1;
    QString fn = name == QLatin1String("LTRIM")   ? QStringLiteral("ltrim")
                 : name == QLatin1String("RTRIM") ? QStringLiteral("rtrim")
                                                  : QStringLiteral("trim");
    if (At(k).Is("LEADING"))
        fn = QStringLiteral("ltrim"), ++k;
    else if (At(k).Is("TRAILING"))
        fn = QStringLiteral("rtrim"), ++k;
    else if (At(k).Is("BOTH"))
        ++k;
    int from = k;
    while (from < close && !At(from).Is("FROM"))
        from = At(from).IsSymbol("(") ? m_match[static_cast<size_t>(from)] + 1 : from + 1;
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

// The SQLite expression that stores `value` in `column` of `columns`: a character value
// of a CHAR(n) or VARCHAR(n) column through host_store_text, any other as it is. Only a
// blank-padded column takes padded values: another compares its bytes as they are.
QString HostSqlParser::Stored(const QString& value, const QString& column, const std::vector<HostTableColumn>& columns)
{
    for (const HostTableColumn& declared : columns)
    {
        if (declared.name.compare(column, Qt::CaseInsensitive) != 0)
            continue;
        QString type = declared.type.toUpper().simplified();
        if (type.contains(QLatin1String("FOR BIT DATA")))
            return value;
        type.remove(QLatin1Char(' ')); // stored as written: "CHAR ( 10 )"
        const bool fixed = type.startsWith(QLatin1String("CHAR(")) || type.startsWith(QLatin1String("CHARACTER("));
        const bool varying = type.startsWith(QLatin1String("VARCHAR(")) ||
                             type.startsWith(QLatin1String("CHARVARYING(")) ||
                             type.startsWith(QLatin1String("CHARACTERVARYING("));
        if (!fixed && !varying)
            return value;
        const int length = type.mid(type.indexOf(QLatin1Char('(')) + 1).section(QLatin1Char(')'), 0, 0).toInt();
        if (length <= 0)
            return value;
        // One pass of arg(): the value's own text may hold a "%2".
        return QStringLiteral("host_store_text(%1, %2, %3, %4)")
            .arg(value, QString::number(length), QString::number(fixed && declared.blankPadded ? 1 : 0),
                 StringLiteral(declared.name));
    }
    return value;
}

// The columns of the file the statement's last resolved name is, when it resolved one.
std::vector<HostTableColumn> HostSqlParser::WrittenColumns(size_t resolvedBefore) const
{
    if (!m_context.columns || m_result.tables.size() <= resolvedBefore)
        return {};
    return m_context.columns(m_result.tables[resolvedBefore]);
}

bool HostSqlParser::Insert()
{
    ++m_i;
    if (!Expect("INTO", QStringLiteral("INTO")))
        return false;
    m_result.kind = HostStatementKind::Insert;
    const int end = static_cast<int>(m_tokens.size()) - 1;
    Items items{{QStringLiteral("INSERT INTO"), ItemKind::Other}};
    const size_t resolved = m_result.tables.size();
    if (!TableReference(end, items, false))
        return false;
    const std::vector<HostTableColumn> declared = WrittenColumns(resolved);
    QStringList named; // the statement's column list, else every column of the file
    for (const HostTableColumn& column : declared)
        named << column.name;
    QString columnList;
    if (Tok().IsSymbol("(") && !Tok(1).Is("SELECT") && !Tok(1).Is("WITH") && !Tok(1).Is("VALUES"))
    {
        const int close = m_match[static_cast<size_t>(m_i)];
        named.clear();
        for (int k = m_i; k <= close; ++k)
        {
            columnList += At(k).text + (At(k).IsSymbol(",") ? QStringLiteral(" ") : QString());
            if (IsNameToken(k))
                named << NamePart(k);
        }
        m_i = close + 1;
    }
    if ((Tok().type == Type::Marker || Tok().type == Type::Number) && Tok(1).Is("ROWS"))
    {
        // "? ROWS": the row count of a blocked insert, not a parameter.
        m_result.blockedInsert = true;
        m_result.blockedRowsText = Tok().text;
        m_i += 2;
    }
    if (!(Tok().Is("VALUES") || Tok().Is("SELECT") || Tok().Is("WITH") || Tok().IsSymbol("(") || Tok().Is("DEFAULT")))
        return Syntax(m_i, QStringLiteral("VALUES SELECT WITH ( ROWS"));
    const bool defaults = Tok().Is("DEFAULT");
    Items source;
    if (!Sequence(end, source))
        return false;
    // Character values are stored as their columns hold them: the rows come from a common
    // table expression and each value goes through its column's store.
    QStringList values;
    bool stores = false;
    for (int k = 0; k < named.size(); ++k)
    {
        const QString value = QStringLiteral("\"hostsim_c%1\"").arg(k + 1);
        values << Stored(value, named[k], declared);
        stores = stores || values.back() != value;
    }
    if (!stores || defaults)
    {
        if (!columnList.isEmpty())
            items.push_back({columnList, ItemKind::Other});
        m_result.sqlite = Join(items) + QLatin1Char(' ') + Join(source);
        return true;
    }
    QStringList rowColumns;
    QStringList targets;
    for (int k = 0; k < named.size(); ++k)
    {
        rowColumns << QStringLiteral("\"hostsim_c%1\"").arg(k + 1);
        targets << Quote(named[k]);
    }
    m_result.sqlite = QStringLiteral("WITH \"hostsim_rows\"(%1) AS (%2) %3(%4) SELECT %5 FROM \"hostsim_rows\"")
                          .arg(rowColumns.join(QStringLiteral(", ")), Join(source), Join(items),
                               targets.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    return true;
}

bool HostSqlParser::Update()
{
    ++m_i;
    m_result.kind = HostStatementKind::Update;
    const int end = static_cast<int>(m_tokens.size()) - 1;
    Items items{{QStringLiteral("UPDATE"), ItemKind::Other}};
    const size_t resolved = m_result.tables.size();
    if (!TableReference(end, items, true))
        return false;
    if (!Tok().Is("SET"))
        return Syntax(m_i, QStringLiteral("SET"));
    const std::vector<HostTableColumn> declared = WrittenColumns(resolved);
    if (!declared.empty())
    {
        // SET C = value, …: each value as its column stores it. A row of columns set at
        // once, (A, B) = (…), and what follows it pass as they stand.
        items.push_back({QStringLiteral("SET"), ItemKind::Other});
        ++m_i;
        while (IsNameToken(m_i) && Tok(1).IsSymbol("=") && !m_failed)
        {
            const QString column = NamePart(m_i);
            const int from = m_i + 2;
            int to = from;
            while (to < end && !At(to).IsSymbol(",") && !At(to).Is("WHERE"))
                to = At(to).IsSymbol("(") ? m_match[static_cast<size_t>(to)] + 1 : to + 1;
            if (to == from)
                return Syntax(to, QStringLiteral("<EXPRESSION>"));
            QString value;
            if (!Translate(from, to, value))
                return false;
            items.push_back({At(m_i).text + QStringLiteral(" = ") + Stored(value, column, declared), ItemKind::Other});
            m_i = to;
            if (!Tok().IsSymbol(",") || !IsNameToken(m_i + 1) || !Tok(2).IsSymbol("="))
                break;
            items.push_back({QStringLiteral(","), ItemKind::Other});
            ++m_i;
        }
    }
    if (!Sequence(end, items))
        return false;
    m_result.sqlite = Join(items);
    return true;
}

bool HostSqlParser::Delete()
{
    ++m_i;
    if (!Expect("FROM", QStringLiteral("FROM")))
        return false;
    m_result.kind = HostStatementKind::Delete;
    const int end = static_cast<int>(m_tokens.size()) - 1;
    Items items{{QStringLiteral("DELETE FROM"), ItemKind::Other}};
    if (!TableReference(end, items, true))
        return false;
    if (!Sequence(end, items))
        return false;
    m_result.sqlite = Join(items);
    return true;
}

bool HostSqlParser::Create()
{
    ++m_i;
    if (Tok().Is("OR"))
    {
        if (!Tok(1).Is("REPLACE"))
            return Syntax(m_i + 1, QStringLiteral("REPLACE"));
        m_result.orReplace = true;
        m_i += 2;
    }
    bool unique = false;
    if (Tok().Is("UNIQUE"))
    {
        unique = true;
        ++m_i;
    }
    const QString what = Tok().upper;
    if (what == QLatin1String("ALIAS"))
        return CreateAlias();
    if (what == QLatin1String("PROCEDURE") && !unique)
        return CreateProcedure();
    if (what != QLatin1String("TABLE") && what != QLatin1String("VIEW") && what != QLatin1String("INDEX"))
        return Syntax(m_i, QStringLiteral("ALIAS INDEX PROCEDURE TABLE VIEW"));
    if (unique && what != QLatin1String("INDEX"))
        return Syntax(m_i, QStringLiteral("INDEX"));
    ++m_i;
    HostObjectName& name = m_result.createdObject;
    if (!ObjectName(name, false) || !CreateName(name, m_result.createdRef))
        return false;
    if (what == QLatin1String("INDEX"))
        return CreateIndex(unique);
    if (what == QLatin1String("VIEW"))
        return CreateView();
    return CreateTable();
}

bool HostSqlParser::CreateAlias()
{
    ++m_i;
    m_result.kind = HostStatementKind::CreateAlias;
    HostAliasDefinition& alias = m_result.alias;
    alias.orReplace = m_result.orReplace;
    if (!ObjectName(alias.alias, false) || !Expect("FOR", QStringLiteral("FOR")))
        return false;
    const int targetIndex = m_i;
    if (!ObjectName(alias.target, true))
        return false;
    if (Tok().type != Type::End)
        return Syntax(m_i, QStringLiteral("<END-OF-STATEMENT>"));
    if (!Resolve(alias.target, targetIndex, alias.targetRef))
        return false;
    if (alias.target.library.isEmpty())
        alias.target.library = alias.targetRef.library;
    if (!CreateName(alias.alias, alias.aliasRef))
        return false;
    m_result.createdObject = alias.alias;
    m_result.createdRef = alias.aliasRef;
    m_result.sqlite =
        QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2").arg(alias.aliasRef.sqliteName, alias.targetRef.sqliteName);
    return true;
}

bool HostSqlParser::CreateIndex(bool unique)
{
    const int end = static_cast<int>(m_tokens.size()) - 1;
    Items items;
    m_result.kind = HostStatementKind::CreateIndex;
    if (!Expect("ON", QStringLiteral("ON")))
        return false;
    const int tableIndex = m_i;
    HostObjectName table;
    HostTableRef ref;
    if (!ObjectName(table, false) || !Resolve(table, tableIndex, ref))
        return false;
    items.push_back(
        {QString(unique ? QStringLiteral("CREATE UNIQUE INDEX %1 ON %2") : QStringLiteral("CREATE INDEX %1 ON %2"))
             .arg(m_result.createdRef.sqliteName, LastNamePart(ref.sqliteName)),
         ItemKind::Other});
    if (!Sequence(end, items))
        return false;
    m_result.sqlite = Join(items);
    return true;
}

bool HostSqlParser::CreateView()
{
    const int end = static_cast<int>(m_tokens.size()) - 1;
    Items items;
    m_result.kind = HostStatementKind::CreateView;
    // A view in QTEMP lives in the job's own temporary schema, where SQLite lets a view
    // read the other libraries.
    QString viewName = m_result.createdRef.sqliteName;
    if (viewName.startsWith(QLatin1String("qtemp.")))
        viewName = QStringLiteral("temp.") + viewName.mid(6);
    items.push_back({QStringLiteral("CREATE VIEW ") + viewName, ItemKind::Other});
    if (Tok().Is("AS") && Tok(1).IsSymbol("(") && m_match[static_cast<size_t>(m_i + 1)] + 1 >= end)
    {
        // CREATE VIEW v AS (fullselect): SQLite takes the select without its parentheses.
        const int close = m_match[static_cast<size_t>(m_i + 1)];
        items.push_back({QStringLiteral("AS"), ItemKind::Other});
        m_i += 2;
        if (!Sequence(close, items))
            return false;
        m_i = close + 1;
    }
    if (!Sequence(end, items))
        return false;
    m_result.sqlite = Join(items);
    return true;
}

bool HostSqlParser::CreateTable()
{
    m_result.kind = HostStatementKind::CreateTable;
    const QString head = QStringLiteral("CREATE TABLE ") + m_result.createdRef.sqliteName;
    if (Tok().Is("AS") && Tok(1).IsSymbol("("))
        return CreateTableAsQuery(head);
    if (!Tok().IsSymbol("("))
        return Syntax(m_i, QStringLiteral("( AS LIKE"));
    return CreateTableColumns(head);
}

bool HostSqlParser::CreateTableAsQuery(const QString& head)
{
    // CREATE TABLE t AS (SELECT …) WITH [NO] DATA
    const int open = m_i + 1;
    const int close = m_match[static_cast<size_t>(open)];
    m_i += 2;
    Items query;
    ++m_depth;
    const bool ok = Sequence(close, query);
    --m_depth;
    if (!ok)
        return false;
    m_i = close + 1;
    bool noData = false;
    if (Tok().Is("WITH") && Tok(1).Is("NO") && Tok(2).Is("DATA"))
        noData = true, m_i += 3;
    else if (Tok().Is("WITH") && Tok(1).Is("DATA"))
        m_i += 2;
    else
        return Syntax(m_i, QStringLiteral("WITH"));
    if (Tok().type != Type::End)
        return Syntax(m_i, QStringLiteral("<END-OF-STATEMENT>"));
    m_result.sqlite = QStringLiteral("%1 AS SELECT * FROM (%2)%3")
                          .arg(head, Join(query), noData ? QStringLiteral(" LIMIT 0") : QString());
    m_result.createQuery = Join(query);
    m_result.createQueryFrom = At(open + 1).pos;
    m_result.createQueryTo = At(close).pos;
    m_result.createWithData = !noData;
    return true;
}

bool HostSqlParser::CreateTableColumns(const QString& head)
{
    // Column definitions: the host's NOT NULL WITH DEFAULT and CCSID/FOR BIT DATA clauses.
    const int close = m_match[static_cast<size_t>(m_i)];
    QString columns;
    QString lastType;
    int charLength = 0; // of a CHAR(n) column: its default is stored blank-padded too
    // Where the last type word ends: "FOR BIT DATA" goes there, before the length, so
    // that the declared type tells the CCSID 65535 columns.
    qsizetype typeEnd = -1;
    bool bitData = false;
    int depth = 0;
    for (int k = m_i; k <= close; ++k)
    {
        const HostSqlToken& token = At(k);
        if (token.IsSymbol("("))
            ++depth;
        // A character column compares as the host does: blank-padded, in CCSID 37 order.
        if ((token.IsSymbol(",") && depth == 1) || k == close)
        {
            if (!bitData && (lastType == QLatin1String("CHAR") || lastType == QLatin1String("CHARACTER") ||
                             lastType == QLatin1String("VARCHAR")))
                columns += QStringLiteral(" COLLATE HOSTTEXT");
            lastType.clear();
            charLength = 0;
            bitData = false;
            typeEnd = -1;
        }
        if (token.IsSymbol(")"))
            --depth;
        QString lob;
        if (const int lobEnd = LobType(k, lob); lobEnd > 0)
        {
            // CLOB(1M), BINARY LARGE OBJECT (2 G): the short name with the length in units.
            lastType = lob;
            qint64 length = 0;
            const int lengthEnd = LobLength(lobEnd, length);
            columns += QLatin1Char(' ') + lob;
            if (lengthEnd > 0)
                columns += QStringLiteral("(%1)").arg(length);
            k = (lengthEnd > 0 ? lengthEnd : lobEnd) - 1;
            continue;
        }
        if (token.type == Type::Word)
        {
            static const QSet<QString> numeric = {"INT",     "INTEGER", "SMALLINT", "BIGINT", "DEC",     "DECIMAL",
                                                  "NUMERIC", "DOUBLE",  "FLOAT",    "REAL",   "DECFLOAT"};
            static const QSet<QString> text = {"CHAR", "CHARACTER", "VARCHAR",   "CLOB", "GRAPHIC", "VARGRAPHIC",
                                               "DATE", "TIME",      "TIMESTAMP", "BLOB", "BINARY",  "VARBINARY"};
            if (numeric.contains(token.upper) || text.contains(token.upper))
            {
                lastType = token.upper;
                typeEnd = columns.size() + 1 + token.text.size();
                const bool fixed = (token.Is("CHAR") || token.Is("CHARACTER")) && !At(k + 1).Is("VARYING");
                charLength = !fixed                                                      ? 0
                             : At(k + 1).IsSymbol("(") && At(k + 2).type == Type::Number ? At(k + 2).text.toInt()
                                                                                         : 1;
            }
            if (token.Is("WITH") && At(k + 1).Is("DEFAULT"))
            {
                ++k;
                const HostSqlToken& value = At(k + 1);
                if (value.type == Type::Number || value.type == Type::String || value.Is("CURRENT") ||
                    value.Is("CURRENT_TIMESTAMP") || value.Is("CURRENT_DATE") || value.Is("CURRENT_TIME") ||
                    value.Is("NULL") || value.IsSymbol("-"))
                {
                    columns += QStringLiteral(" DEFAULT");
                    continue;
                }
                // The host's default of the type: zero, blanks, or the current date, time or timestamp.
                if (numeric.contains(lastType))
                    columns += QStringLiteral(" DEFAULT 0");
                else if (lastType == QLatin1String("DATE") || lastType == QLatin1String("TIME") ||
                         lastType == QLatin1String("TIMESTAMP"))
                    columns += QStringLiteral(" DEFAULT (host_current_%1())").arg(lastType.toLower());
                else
                    columns += QStringLiteral(" DEFAULT '%1'").arg(QString(charLength, QLatin1Char(' ')));
                continue;
            }
            const bool current =
                token.Is("CURRENT") && (At(k + 1).Is("TIMESTAMP") || At(k + 1).Is("DATE") || At(k + 1).Is("TIME"));
            if (current || token.Is("CURRENT_TIMESTAMP") || token.Is("CURRENT_DATE") || token.Is("CURRENT_TIME"))
            {
                const QString what = current ? At(k + 1).upper : token.upper.mid(8);
                columns += QStringLiteral(" (host_current_%1())").arg(what.toLower());
                if (current)
                    ++k;
                continue;
            }
            if (token.Is("CCSID") && At(k + 1).type == Type::Number)
            {
                ++k;
                continue;
            }
            if (token.Is("FOR") && At(k + 1).Is("BIT") && At(k + 2).Is("DATA"))
            {
                if (typeEnd >= 0)
                    columns.insert(typeEnd, QStringLiteral(" FOR BIT DATA"));
                bitData = true;
                k += 2;
                continue;
            }
        }
        if (token.type == Type::Marker)
            return Syntax(k, QStringLiteral("<IDENTIFIER>"));
        if (charLength > 0 && token.type == Type::String && token.text.startsWith(QLatin1Char('\'')) &&
            (At(k - 1).Is("DEFAULT")))
        {
            const QString value = StringValue(token.text);
            columns +=
                QLatin1Char(' ') + StringLiteral(value.size() < charLength
                                                     ? value + QString(charLength - value.size(), QLatin1Char(' '))
                                                     : value);
            continue;
        }
        columns += QLatin1Char(' ') + token.text;
    }
    m_i = close + 1;
    if (Tok().type != Type::End)
        return Syntax(m_i, QStringLiteral("<END-OF-STATEMENT>"));
    m_result.sqlite = head + columns;
    return true;
}

bool HostSqlParser::CreateProcedure()
{
    ++m_i;
    m_result.kind = HostStatementKind::CreateProcedure;
    HostProcedureDefinition& procedure = m_result.procedure;
    if (!ObjectName(procedure.name, false))
        return false;
    m_result.createdObject = procedure.name;
    if (Tok().IsSymbol("("))
    {
        const int close = m_match[static_cast<size_t>(m_i)];
        if (close < 0)
            return Syntax(static_cast<int>(m_tokens.size()) - 1, QStringLiteral(")"));
        bool empty = true;
        for (int k = m_i + 1; k < close; ++k)
        {
            empty = false;
            if (At(k).IsSymbol("("))
                k = m_match[static_cast<size_t>(k)];
            else if (At(k).IsSymbol(","))
                ++procedure.parameters;
        }
        if (!empty)
            ++procedure.parameters;
        m_i = close + 1;
    }
    // The options in any order; EXTERNAL NAME binds the procedure to its program.
    const int end = static_cast<int>(m_tokens.size()) - 1;
    for (; m_i < end; ++m_i)
    {
        if (Tok().IsSymbol("("))
        {
            m_i = m_match[static_cast<size_t>(m_i)];
            continue;
        }
        if (Tok().Is("BEGIN"))
            break;
        if (!Tok().Is("EXTERNAL") || !Tok(1).Is("NAME"))
            continue;
        m_i += 2;
        if (Tok().type == Type::String && Tok().text.startsWith(QLatin1Char('\'')))
        {
            QString text = Tok().text.mid(1, Tok().text.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
            int slash = static_cast<int>(text.indexOf(QLatin1Char('/')));
            if (slash < 0)
                slash = static_cast<int>(text.indexOf(QLatin1Char('.')));
            procedure.program.library = slash > 0 ? text.left(slash).trimmed().toUpper() : QString();
            procedure.program.file = (slash > 0 ? text.mid(slash + 1) : text).trimmed().toUpper();
            if (procedure.program.file.isEmpty())
                return Syntax(m_i, QStringLiteral("<IDENTIFIER>"));
            continue;
        }
        if (!ObjectName(procedure.program, false))
            return false;
        --m_i;
    }
    return true;
}

bool HostSqlParser::Drop()
{
    ++m_i;
    static const QSet<QString> kinds = {"TABLE", "VIEW", "INDEX", "ALIAS", "PROCEDURE"};
    if (Tok().type != Type::Word || !kinds.contains(Tok().upper))
        return Syntax(m_i, QStringLiteral("ALIAS INDEX PROCEDURE TABLE VIEW"));
    m_result.kind = HostStatementKind::Drop;
    m_result.dropKind = Tok().upper;
    ++m_i;
    const int nameIndex = m_i;
    HostObjectName& name = m_result.createdObject;
    if (!ObjectName(name, false))
        return false;
    if (m_result.dropKind == QLatin1String("PROCEDURE"))
    {
        // The executor finds the procedure; a signature names its parameters' types.
        if (Tok().IsSymbol("(") && m_match[static_cast<size_t>(m_i)] > 0)
            m_i = m_match[static_cast<size_t>(m_i)] + 1;
        return Tok().type == Type::End || Syntax(m_i, QStringLiteral("<END-OF-STATEMENT>"));
    }
    if (Tok().Is("CASCADE") || Tok().Is("RESTRICT"))
        ++m_i;
    if (Tok().type != Type::End)
        return Syntax(m_i, QStringLiteral("CASCADE RESTRICT <END-OF-STATEMENT>"));
    if (!Resolve(name, nameIndex, m_result.createdRef))
        return false;
    if (name.library.isEmpty())
        name.library = m_result.createdRef.library;
    const QString sqliteKind = m_result.dropKind == QLatin1String("ALIAS") ? QStringLiteral("VIEW") : m_result.dropKind;
    m_result.sqlite = QStringLiteral("DROP %1 %2").arg(sqliteKind, m_result.createdRef.sqliteName);
    return true;
}

bool HostSqlParser::CommentOn(bool isLabel)
{
    ++m_i;
    if (!Expect("ON", QStringLiteral("ON")))
        return false;
    m_result.kind = HostStatementKind::CommentOn;
    HostCommentDefinition& comment = m_result.comment;
    comment.isLabel = isLabel;
    static const QSet<QString> kinds = {"TABLE", "COLUMN", "INDEX", "VIEW", "ALIAS", "SCHEMA", "PROCEDURE", "FUNCTION"};
    if (Tok().type != Type::Word || !kinds.contains(Tok().upper))
        return Syntax(m_i, QStringLiteral("ALIAS COLUMN INDEX TABLE VIEW"));
    comment.objectKind = Tok().upper;
    ++m_i;
    const int nameIndex = m_i;
    if (comment.objectKind == QLatin1String("COLUMN"))
    {
        // LIB/FILE.COLUMN, LIB.FILE.COLUMN or FILE.COLUMN
        QStringList parts;
        while (IsNameToken(m_i))
        {
            parts << NamePart(m_i);
            ++m_i;
            if (!(Tok().IsSymbol(".") || Tok().IsSymbol("/")) || !IsNameToken(m_i + 1))
                break;
            ++m_i;
        }
        if (parts.size() < 2 || parts.size() > 3)
            return Syntax(m_i, QStringLiteral("."));
        comment.column = parts.takeLast();
        comment.object.file = parts.takeLast();
        comment.object.library = parts.value(0);
    }
    else if (comment.objectKind == QLatin1String("SCHEMA"))
    {
        if (!IsNameToken(m_i))
            return Syntax(m_i, QStringLiteral("<IDENTIFIER>"));
        comment.object.file = NamePart(m_i);
        ++m_i;
    }
    else if (!ObjectName(comment.object, false))
    {
        return false;
    }
    if (isLabel && Tok().Is("TEXT"))
    {
        comment.textIs = true;
        ++m_i;
    }
    if (!Expect("IS", QStringLiteral("IS TEXT")))
        return false;
    if (Tok().type != Type::String || !Tok().text.startsWith(QLatin1Char('\'')))
        return Syntax(m_i, QStringLiteral("<STRING>"));
    comment.text = StringValue(Tok().text);
    ++m_i;
    if (Tok().type != Type::End)
        return Syntax(m_i, QStringLiteral("<END-OF-STATEMENT>"));
    if (comment.objectKind != QLatin1String("SCHEMA") && comment.objectKind != QLatin1String("PROCEDURE") &&
        comment.objectKind != QLatin1String("FUNCTION"))
    {
        if (!Resolve(comment.object, nameIndex, comment.objectRef))
            return false;
        if (comment.object.library.isEmpty())
            comment.object.library = comment.objectRef.library;
    }
    return true;
}

bool HostSqlParser::SetStatement()
{
    ++m_i;
    if (Tok().Is("CURRENT"))
        ++m_i;
    if (Tok().Is("PATH") || Tok().Is("OPTION") || Tok().Is("TRANSACTION"))
    {
        // Nothing for SQLite to do.
        m_result.kind = HostStatementKind::Other;
        m_i = static_cast<int>(m_tokens.size()) - 1;
        return true;
    }
    if (!(Tok().Is("SCHEMA") || Tok().Is("SQLID") || Tok().Is("CURRENT_SCHEMA")))
        return Syntax(m_i, QStringLiteral("SCHEMA PATH OPTION TRANSACTION"));
    ++m_i;
    if (Tok().IsSymbol("="))
        ++m_i;
    m_result.kind = HostStatementKind::SetSchema;
    if (Tok().type == Type::String && Tok().text.startsWith(QLatin1Char('\'')))
        m_result.schema = StringValue(Tok().text);
    else if (IsNameToken(m_i))
        m_result.schema = NamePart(m_i);
    else
        return Syntax(m_i, QStringLiteral("<IDENTIFIER> <STRING>"));
    ++m_i;
    if (Tok().type != Type::End)
        return Syntax(m_i, QStringLiteral("<END-OF-STATEMENT>"));
    return true;
}

bool HostSqlParser::Call()
{
    ++m_i;
    m_result.kind = HostStatementKind::Call;
    HostObjectName name;
    if (!ObjectName(name, false))
        return false;
    m_result.call.library = name.library;
    m_result.call.procedure = name.file;
    if (Tok().IsSymbol("("))
    {
        if (!Arguments(m_i, m_result.call.arguments))
            return false;
    }
    if (Tok().type != Type::End)
        return Syntax(m_i, QStringLiteral("( <END-OF-STATEMENT>"));
    return true;
}
