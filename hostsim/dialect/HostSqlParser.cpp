#include "HostSqlParser.h"
#include "HostSqlParserWords.h"

#include "HostCalendar.h"
#include "HostCountRewrite.h"
#include "HostSqlErrors.h"

#include <algorithm>

using namespace hostsqlparse;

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
    m_result.countsDerivedTable = HostCountRewrite::CountsDerivedTable(m_tokens);
    HostCountRewrite::DropUncountedColumns(m_tokens);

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
    if (first.Is("ALTER"))
        return AlterTable();
    if (first.Is("COMMENT"))
        return CommentOn(false);
    if (first.Is("LABEL"))
        return CommentOn(true);
    if (first.Is("SET"))
        return SetStatement();
    if (first.Is("DECLARE"))
        return DeclareTemporaryTable();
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
                    items.push_back(
                        {QStringLiteral("SELECT * FROM (") + Join(inner) + QLatin1Char(')'), ItemKind::Operand});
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
    HostCasts(items);
    OrderByResultNames(items);
    HostCollations(items);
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
        else if (what == QLatin1String("SERVER") && w == QLatin1String("CURRENT"))
            items.push_back({StringLiteral(m_context.currentServer), ItemKind::Operand});
        else
            return Syntax(m_i + used - 1, QStringLiteral("DATE SCHEMA SERVER TIME TIMESTAMP"));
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
        // LIB/F( is a division when F is a host function the statement calls unqualified, or
        // when blanks stand around the "/" (a qualified name has none).
        const bool spaced = Tok(1).pos != t.pos + t.length || Tok(2).pos != Tok(1).pos + Tok(1).length;
        const bool division = Tok(1).IsSymbol("/") &&
                              (spaced || (HostFunctionNames().contains(Tok(2).upper) &&
                                          Tok(2).upper != QLatin1String("GET_CLOB_FROM_FILE")));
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
    // The index catalogue's UNIQUE column, named alone in a select list: a word SQLite reserves.
    if (w == QLatin1String("UNIQUE") && (Tok(-1).IsSymbol(",") || Tok(-1).Is("SELECT")) &&
        (Tok(1).IsSymbol(",") || Tok(1).Is("FROM")))
    {
        items.push_back({QStringLiteral("\"UNIQUE\""), ItemKind::Operand});
        ++m_i;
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
    const size_t first = items.size();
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
        {
            // A lateral table function's arguments may name a column of these expressions.
            m_cteText =
                QStringLiteral("WITH ") + Join(Items(items.begin() + static_cast<std::ptrdiff_t>(first), items.end()));
            return true;
        }
        items.push_back({QStringLiteral(","), ItemKind::Other});
        ++m_i;
    }
}
