#include "HostResultTypes.h"

#include "HostDeclaredType.h"
#include "HostFunctionTypes.h"
#include "HostSqlLexer.h"

#include <algorithm>
#include <map>
#include <utility>

namespace
{
using Token = HostSqlToken;
using Type = HostSqlToken::Type;
using Typed = HostTypedValue;

Typed Unknown()
{
    return {QString(), true};
}

bool IsDurationLabel(const Token& token)
{
    static const char* const labels[] = {"YEAR",   "YEARS",   "MONTH",       "MONTHS",      "DAY",
                                         "DAYS",   "HOUR",    "HOURS",       "MINUTE",      "MINUTES",
                                         "SECOND", "SECONDS", "MICROSECOND", "MICROSECONDS"};
    return std::any_of(std::begin(labels), std::end(labels), [&](const char* label) { return token.Is(label); });
}

// Words that end a FROM item's name or correlation.
bool IsClauseWord(const Token& token)
{
    static const char* const words[] = {"ON",     "USING",   "JOIN",      "INNER",  "LEFT",      "RIGHT",    "FULL",
                                        "CROSS",  "NATURAL", "EXCEPTION", "OUTER",  "WHERE",     "GROUP",    "HAVING",
                                        "ORDER",  "FETCH",   "UNION",     "EXCEPT", "INTERSECT", "OPTIMIZE", "FOR",
                                        "WINDOW", "LIMIT",   "OFFSET",    "WITH"};
    return std::any_of(std::begin(words), std::end(words), [&](const char* word) { return token.Is(word); });
}

bool EndsFromClause(const Token& token)
{
    static const char* const words[] = {"WHERE",     "GROUP",    "HAVING", "ORDER",  "FETCH", "UNION", "EXCEPT",
                                        "INTERSECT", "OPTIMIZE", "FOR",    "WINDOW", "LIMIT", "OFFSET"};
    return token.type == Type::End || token.IsSymbol(";") || token.IsSymbol(")") ||
           std::any_of(std::begin(words), std::end(words), [&](const char* word) { return token.Is(word); });
}

QString NameOf(const Token& token)
{
    return token.type == Type::QuotedName ? token.text.mid(1, token.text.size() - 2) : token.upper;
}

// A special register: its type; empty when [from, to) is none.
QString SpecialRegister(const std::vector<Token>& t, int from, int to)
{
    static const std::pair<const char*, const char*> single[] = {
        {"CURRENT_TIMESTAMP", "TIMESTAMP"}, {"CURRENT_DATE", "DATE"},
        {"CURRENT_TIME", "TIME"},           {"USER", "VARCHAR(18)"},
        {"SESSION_USER", "VARCHAR(128)"},   {"SYSTEM_USER", "VARCHAR(128)"},
        {"CURRENT_USER", "VARCHAR(128)"},   {"CURRENT_SCHEMA", "VARCHAR(128)"},
        {"CURRENT_SERVER", "VARCHAR(18)"}};
    static const std::pair<const char*, const char*> current[] = {
        {"TIMESTAMP", "TIMESTAMP"}, {"DATE", "DATE"},         {"TIME", "TIME"},         {"SERVER", "VARCHAR(18)"},
        {"SCHEMA", "VARCHAR(128)"}, {"USER", "VARCHAR(128)"}, {"PATH", "VARCHAR(8843)"}};
    const Token& first = t[static_cast<size_t>(from)];
    if (to - from == 1)
        for (const auto& [word, type] : single)
            if (first.Is(word))
                return QLatin1String(type);
    if (to - from == 2 && first.Is("CURRENT"))
        for (const auto& [word, type] : current)
            if (t[static_cast<size_t>(from + 1)].Is(word))
                return QLatin1String(type);
    return {};
}

// A table the outermost query reads, as its FROM clause names it.
struct FromItem
{
    int filePos = -1;    // where its file name starts in the statement; -1 for a nested query or function
    QString correlation; // the correlation name, else the file's name; upper case
    bool nullSupplying = false;
    int queryOpen = -1;           // the "(" of a nested select
    std::vector<QString> renamed; // its columns' names in "AS T(X, Y)"
};

// The columns of each nested select of one statement, by its token range: every column of an
// outer query that reads a nested one would otherwise type the whole nested list again.
using NestedItemsCache = std::map<std::pair<int, int>, std::vector<HostResultColumnType>>;

class SelectList
{
public:
    SelectList(const std::vector<Token>& tokens, const std::vector<int>& match, const HostColumnTypeLookup& lookup,
               const HostFileColumnsLookup& files, NestedItemsCache& nested, int from, int to)
        : m_t(tokens), m_match(match), m_lookup(lookup), m_files(files), m_nested(nested), m_from(from), m_to(to)
    {
        // The statement's common table expressions: WITH N [(X, …)] AS (…), …
        if (!At(0).Is("WITH"))
            return;
        int i = 1;
        if (At(i).Is("RECURSIVE"))
            ++i;
        while (IsName(i))
        {
            CommonTable table;
            const QString name = NameOf(At(i++));
            if (At(i).IsSymbol("("))
            {
                for (int k = i + 1; k < Match(i); k += 2)
                    table.renamed.push_back(NameOf(At(k)));
                i = Match(i) + 1;
            }
            if (!At(i).Is("AS") || !At(i + 1).IsSymbol("(") || Match(i + 1) < 0)
                return;
            table.open = i + 1;
            m_commonTables[name] = table;
            i = Match(i + 1) + 1;
            if (!At(i).IsSymbol(","))
                return;
            ++i;
        }
    }

    // The query's columns; a set operation's combine its branches'.
    std::vector<HostResultColumnType> Items()
    {
        std::vector<std::pair<int, int>> branches;
        int start = m_from;
        for (int i = m_from; i < m_to; ++i)
        {
            if (At(i).IsSymbol("("))
            {
                i = std::max(i, Match(i));
                continue;
            }
            if (!At(i).Is("UNION") && !At(i).Is("EXCEPT") && !At(i).Is("INTERSECT"))
                continue;
            branches.emplace_back(start, i);
            start = At(i + 1).Is("ALL") || At(i + 1).Is("DISTINCT") ? i + 2 : i + 1;
        }
        if (branches.empty())
            return SelectItems();
        branches.emplace_back(start, m_to);
        std::vector<HostResultColumnType> combined;
        for (size_t b = 0; b < branches.size(); ++b)
        {
            auto [from, to] = branches[b];
            // (SELECT …) as a branch: the select inside.
            if (At(from).IsSymbol("(") && Match(from) > from)
                to = Match(from), ++from;
            const std::vector<HostResultColumnType> columns = NestedItems(from, to);
            if (columns.empty() || (b > 0 && columns.size() != combined.size()))
                return {};
            if (b == 0)
            {
                combined = columns;
                continue;
            }
            for (size_t c = 0; c < columns.size(); ++c)
            {
                HostResultColumnType& column = combined[c];
                const bool sameType = column.type == columns[c].type;
                column.column = column.column && columns[c].column && sameType;
                column.type = column.type.isEmpty() || columns[c].type.isEmpty()
                                  ? QString()
                                  : HostCommonType(column.type, columns[c].type);
                column.nullable = column.nullable || columns[c].nullable;
            }
        }
        return combined;
    }

private:
    // The columns of one select's list.
    std::vector<HostResultColumnType> SelectItems()
    {
        int select = -1;
        for (int i = m_from; i < m_to && select < 0; ++i)
        {
            if (At(i).IsSymbol("("))
                i = std::max(i, Match(i));
            else if (At(i).Is("SELECT"))
                select = i;
        }
        if (select < 0)
            return {};
        int from = select + 1;
        if (At(from).Is("DISTINCT") || At(from).Is("ALL"))
            ++from;
        std::vector<std::pair<int, int>> ranges;
        int start = from;
        for (int i = from; i <= m_to; ++i)
        {
            const Token& token = At(i);
            if (i < m_to && token.IsSymbol("("))
            {
                i = std::max(i, Match(i));
                continue;
            }
            const bool end = i == m_to || token.type == Type::End || token.Is("FROM") || token.Is("INTO") ||
                             token.Is("UNION") || token.Is("EXCEPT") || token.Is("INTERSECT") || token.Is("ORDER") ||
                             token.Is("FETCH") || token.IsSymbol(";");
            if (!end && !token.IsSymbol(","))
                continue;
            if (i == start)
                return {};
            ranges.emplace_back(start, i);
            start = i + 1;
            if (end)
            {
                if (i < m_to && token.Is("FROM"))
                    ReadFrom(i + 1);
                break;
            }
        }
        std::vector<HostResultColumnType> items;
        for (const auto& [a, b] : ranges)
        {
            if (At(b - 1).IsSymbol("*"))
            {
                const size_t before = items.size();
                if (!StarColumns(a, b, items))
                {
                    items.resize(before);
                    HostResultColumnType star;
                    star.unknownStar = true;
                    items.push_back(star);
                }
                continue;
            }
            HostResultColumnType item;
            if (!Item(a, b, item))
                return {};
            items.push_back(item);
        }
        return items;
    }

    const Token& At(int i) const
    {
        return m_t[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(m_t.size()) - 1))];
    }

    int Match(int i) const
    {
        return i >= 0 && static_cast<size_t>(i) < m_match.size() ? m_match[static_cast<size_t>(i)] : -1;
    }

    bool IsName(int i) const { return At(i).type == Type::Word || At(i).type == Type::QuotedName; }

    // The FROM clause's items and which of them an outer join may fill with nulls.
    void ReadFrom(int i)
    {
        enum class Join
        {
            Inner,
            Left,
            Right,
            Full
        } join = Join::Inner;
        while (i < m_to && !EndsFromClause(At(i)))
        {
            FromItem item;
            if (At(i).IsSymbol("(") || ((At(i).Is("TABLE") || At(i).Is("LATERAL")) && At(i + 1).IsSymbol("(")))
            {
                // A nested select's columns are its list's; a join's or table function's are not known here.
                if (At(i).IsSymbol("(") && At(i + 1).Is("SELECT"))
                    item.queryOpen = i;
                i = (At(i).IsSymbol("(") ? Match(i) : Match(i + 1)) + 1;
                if (i <= 0)
                    return;
            }
            else if (IsName(i))
            {
                item.filePos = At(i).pos;
                QString file = NameOf(At(i));
                ++i;
                while ((At(i).IsSymbol(".") || At(i).IsSymbol("/")) && IsName(i + 1))
                {
                    file = NameOf(At(i + 1));
                    i += 2;
                }
                const auto common = m_commonTables.find(file);
                // A common table read after its definition: its select's columns.
                if (At(i - 1).pos == item.filePos && common != m_commonTables.end() && i > Match(common->second.open))
                {
                    item.filePos = -1;
                    item.queryOpen = common->second.open;
                    item.renamed = common->second.renamed;
                }
                if (At(i).IsSymbol("(")) // FILE(MEMBER)
                    i = Match(i) + 1;
                item.correlation = file;
            }
            else
                return;
            if (At(i).Is("AS"))
                ++i;
            if (IsName(i) && !IsClauseWord(At(i)))
            {
                item.correlation = NameOf(At(i));
                ++i;
                if (At(i).IsSymbol("(")) // T(X, Y)
                {
                    for (int k = i + 1; k < Match(i); k += 2)
                        item.renamed.push_back(NameOf(At(k)));
                    i = Match(i) + 1;
                }
            }
            if (join == Join::Left || join == Join::Full)
                item.nullSupplying = true;
            if (join == Join::Right || join == Join::Full)
                for (FromItem& before : m_fromItems)
                    before.nullSupplying = true;
            m_fromItems.push_back(item);
            // Past the join condition to the next item.
            join = Join::Inner;
            bool next = false;
            while (i < m_to && !next && !EndsFromClause(At(i)))
            {
                if (At(i).IsSymbol(","))
                    next = true;
                else if (At(i).Is("JOIN"))
                    next = true;
                else if (At(i).Is("LEFT") && !At(i + 1).IsSymbol("(")) // not the function LEFT(…)
                    join = Join::Left;
                else if (At(i).Is("RIGHT") && !At(i + 1).IsSymbol("("))
                    join = Join::Right;
                else if (At(i).Is("FULL"))
                    join = Join::Full;
                else if (At(i).IsSymbol("("))
                    i = Match(i);
                if (i < 0)
                    return;
                ++i;
            }
            if (!next)
                return;
        }
    }

    // "*" or "T.*" at [from, to): the columns of every FROM item or of T's, in order;
    // false when one of them is not known here.
    bool StarColumns(int from, int to, std::vector<HostResultColumnType>& items) const
    {
        const QString qualifier = to - from >= 3 ? NameOf(At(to - 3)) : QString();
        bool found = false;
        for (const FromItem& item : m_fromItems)
        {
            if (!qualifier.isEmpty() && item.correlation != qualifier)
                continue;
            found = true;
            if (item.filePos >= 0)
            {
                const std::vector<HostFileColumn> columns =
                    m_files ? m_files(item.filePos) : std::vector<HostFileColumn>();
                if (columns.empty())
                    return false;
                for (const HostFileColumn& column : columns)
                    items.push_back({column.declaration.type, true, true,
                                     column.declaration.nullable || item.nullSupplying, column.name});
                continue;
            }
            if (item.queryOpen < 0)
                return false;
            std::vector<HostResultColumnType> columns = NestedItems(item.queryOpen + 1, Match(item.queryOpen));
            if (columns.empty() || (!item.renamed.empty() && item.renamed.size() != columns.size()))
                return false;
            for (size_t k = 0; k < columns.size(); ++k)
            {
                HostResultColumnType column = columns[k];
                if (!item.renamed.empty())
                    column.name = item.renamed[k], column.named = true;
                column.nullable = column.nullable || item.nullSupplying;
                items.push_back(column);
            }
            if (!qualifier.isEmpty())
                break;
        }
        return found;
    }

    bool Item(int from, int to, HostResultColumnType& item)
    {
        // AS name, or a name right after the expression.
        if (to - from >= 3 && At(to - 2).Is("AS"))
        {
            item.name = NameOf(At(to - 1));
            to -= 2;
        }
        else if (to - from >= 2 && IsName(to - 1) && !At(to - 1).Is("END") && !At(to - 2).IsSymbol(".") &&
                 !EndsInLabelledDuration(from, to) && SpecialRegister(m_t, from, to).isEmpty() &&
                 (At(to - 2).IsSymbol(")") || IsName(to - 2) || At(to - 2).type == Type::Number ||
                  At(to - 2).type == Type::String))
        {
            item.name = NameOf(At(to - 1));
            to -= 1;
        }
        else
            item.named = false;
        item.column = IsColumn(from, to);
        if (item.column)
            item.named = true;
        if (item.column && item.name.isEmpty())
            item.name = NameOf(At(to - 1));
        const Typed typed = TypeOf(from, to);
        item.type = typed.type;
        item.nullable = typed.nullable;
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

    // C, T.C, LIB.T.C, LIB/T.C
    bool IsColumn(int from, int to) const
    {
        const int count = to - from;
        if (count < 1 || count % 2 == 0 || count > 5)
            return false;
        for (int i = from; i < to; i += 2)
            if (!IsName(i) || (i + 1 < to && !(At(i + 1).IsSymbol(".") || At(i + 1).IsSymbol("/"))))
                return false;
        return count == 1 || At(to - 2).IsSymbol(".");
    }

    Typed ColumnType(int from, int to) const
    {
        if (!m_lookup)
            return Unknown();
        const QString name = NameOf(At(to - 1));
        const QString qualifier = to - from >= 3 ? NameOf(At(to - 3)) : QString();
        auto declared = [&](const FromItem& item) -> std::optional<Typed>
        {
            if (item.filePos < 0)
                return std::nullopt;
            const std::optional<HostColumnDeclaration> column = m_lookup(item.filePos, name);
            if (!column)
                return std::nullopt;
            return Typed{column->type, column->nullable || item.nullSupplying};
        };
        for (const FromItem& item : m_fromItems)
        {
            if (!qualifier.isEmpty() && item.correlation != qualifier)
                continue;
            if (const std::optional<Typed> typed = declared(item))
                return *typed;
            if (const std::optional<Typed> typed = NestedColumn(item, name))
                return *typed;
            if (!qualifier.isEmpty())
                break;
        }
        // Not a column of a named file of this query (a nested query's, an outer query's):
        // its declaration where some file of the statement has it, and it may be null.
        const std::optional<HostColumnDeclaration> anywhere = m_lookup(-1, name);
        return {anywhere ? anywhere->type : QString(), true};
    }

    // A column of a nested select in FROM, as that select's list gives it.
    std::optional<Typed> NestedColumn(const FromItem& item, const QString& name) const
    {
        if (item.queryOpen < 0)
            return std::nullopt;
        const std::vector<HostResultColumnType> columns = NestedItems(item.queryOpen + 1, Match(item.queryOpen));
        for (size_t k = 0; k < columns.size(); ++k)
        {
            if (!item.renamed.empty() && k >= item.renamed.size())
                break;
            if ((item.renamed.empty() ? columns[k].name : item.renamed[k]) == name)
                return Typed{columns[k].type, columns[k].nullable || item.nullSupplying};
        }
        return std::nullopt;
    }

    // The arguments of the call whose "(" is at open.
    std::vector<std::pair<int, int>> Arguments(int open) const
    {
        std::vector<std::pair<int, int>> arguments;
        const int close = Match(open);
        int start = open + 1;
        for (int k = start; k <= close; ++k)
        {
            if (At(k).IsSymbol("(") && k != open)
            {
                k = Match(k);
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

    // The END of the CASE at `at`, else -1.
    int CaseEnd(int at) const
    {
        for (int i = at, depth = 0; i < m_to && i >= 0; ++i)
        {
            if (At(i).IsSymbol("("))
                i = Match(i);
            else if (At(i).Is("CASE"))
                ++depth;
            else if (At(i).Is("END") && --depth == 0)
                return i;
        }
        return -1;
    }

    // The first top-level `word` in [from, to), else -1.
    int Find(int from, int to, const char* word) const
    {
        for (int k = from; k < to; ++k)
        {
            if (At(k).IsSymbol("("))
                k = Match(k);
            else if (At(k).Is(word))
                return k;
            if (k < 0)
                return -1;
        }
        return -1;
    }

    Typed TypeOf(int from, int to)
    {
        if (from >= to)
            return Unknown();
        if (IsColumn(from, to) && SpecialRegister(m_t, from, to).isEmpty() && !At(from).Is("NULL"))
            return ColumnType(from, to);
        const Token& first = At(from);
        if (to - from == 1 && first.type == Type::Number)
        {
            const int point = first.text.indexOf(QLatin1Char('.'));
            if (first.text.contains(QLatin1Char('E'), Qt::CaseInsensitive))
                return {QStringLiteral("DOUBLE"), false};
            if (point < 0)
                return {first.text.size() > 9 ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER"), false};
            return {HostDecimalType(first.text.size() - 1, first.text.size() - point - 1), false};
        }
        if (to - from == 1 && first.type == Type::String)
        {
            if (!first.text.startsWith(QLatin1Char('\'')))
                return {QString(), false};
            return {HostTextType(QStringLiteral("VARCHAR"),
                                 static_cast<int>(first.text.size() - 2 - first.text.count(QLatin1String("''")))),
                    false};
        }
        if (to - from == 1 && (first.Is("NULL") || first.type == Type::Marker))
            return Unknown();
        if (const QString special = SpecialRegister(m_t, from, to); !special.isEmpty())
            return {special, false};
        if (first.IsSymbol("(") && Match(from) == to - 1)
        {
            if (At(from + 1).Is("SELECT") || At(from + 1).Is("WITH") || At(from + 1).Is("VALUES"))
            {
                // A scalar sub-select: its one column's type, null when it finds no row.
                const std::vector<HostResultColumnType> items = NestedItems(from + 1, to - 1);
                return {items.size() == 1 ? items.front().type : QString(), true};
            }
            return TypeOf(from + 1, to - 1);
        }
        if (const std::optional<Typed> joined = ConcatenationType(from, to))
            return *joined;
        if (const std::optional<Typed> computed = ArithmeticType(from, to))
            return *computed;
        if (first.Is("CASE") && CaseEnd(from) == to - 1)
            return CaseType(from, to);
        if (first.type == Type::Word && At(from + 1).IsSymbol("("))
        {
            const int close = Match(from + 1);
            // f(…) OVER (…): a window function is typed as its function.
            if (close == to - 1 ||
                (At(close + 1).Is("OVER") && At(close + 2).IsSymbol("(") && Match(close + 2) == to - 1))
                return CallType(first.upper, from + 1);
        }
        return Unknown();
    }

    // a + b, a - b, a * b, a / b and a sign: the host's rules for the operands' types (two
    // integers the larger, at least INTEGER; a floating operand DOUBLE; decimals widen by
    // the operation), a datetime minus a datetime its duration, a datetime and a labelled
    // duration the datetime; null when an operand is. nullopt when the expression is no
    // arithmetic at its top level.
    std::optional<Typed> ArithmeticType(int from, int to)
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
                i = Match(i);
                if (i < 0)
                    return std::nullopt;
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
            else if (token.IsSymbol("*") || (token.IsSymbol("/") && !(IsName(i + 1) && At(i + 2).IsSymbol("."))))
                multiplicative.push_back(i);
        }
        const std::vector<int>& ops = additive.empty() ? multiplicative : additive;
        if (ops.empty())
        {
            if (to - from > 1 && (At(from).IsSymbol("-") || At(from).IsSymbol("+")))
            {
                const Typed operand = TypeOf(from + 1, to);
                return Typed{HostDeclaredType::Parse(operand.type).IsNumeric() ? operand.type : QString(),
                             operand.nullable};
            }
            return std::nullopt;
        }
        Typed typed = TypeOf(from, ops.front());
        for (size_t k = 0; k < ops.size(); ++k)
        {
            const int end = k + 1 < ops.size() ? ops[k + 1] : to;
            typed = Combine(typed, At(ops[k]), ops[k] + 1, end);
        }
        return typed;
    }

    // The type of "left op [from, to)".
    Typed Combine(const Typed& leftTyped, const Token& op, int from, int to)
    {
        const HostDeclaredType left = HostDeclaredType::Parse(leftTyped.type);
        const bool additive = op.IsSymbol("+") || op.IsSymbol("-");
        if (left.IsDatetime() && additive && to - from >= 2 && IsDurationLabel(At(to - 1)))
            return {leftTyped.type, leftTyped.nullable || TypeOf(from, to - 1).nullable};
        const Typed rightTyped = TypeOf(from, to);
        const bool nullable = leftTyped.nullable || rightTyped.nullable;
        if (leftTyped.type.isEmpty())
            return {QString(), nullable};
        const HostDeclaredType right = HostDeclaredType::Parse(rightTyped.type);
        if (left.IsDatetime() && op.IsSymbol("-") && right.word == left.word)
            return {left.word == QLatin1String("TIMESTAMP") ? HostDecimalType(20, 6)
                    : left.word == QLatin1String("DATE")    ? HostDecimalType(8, 0)
                                                            : HostDecimalType(6, 0),
                    nullable};
        if (!left.IsNumeric() || !right.IsNumeric())
            return {QString(), nullable};
        if (left.IsFloating() || right.IsFloating())
            return {QStringLiteral("DOUBLE"), nullable};
        if (left.IsInteger() && right.IsInteger())
            return {left.word == QLatin1String("BIGINT") || right.word == QLatin1String("BIGINT")
                        ? QStringLiteral("BIGINT")
                        : QStringLiteral("INTEGER"),
                    nullable};
        const int p1 = left.Precision();
        const int s1 = left.IsDecimal() ? left.scale : 0;
        const int p2 = right.Precision();
        const int s2 = right.IsDecimal() ? right.scale : 0;
        constexpr int kMaximum = 31;
        if (additive)
        {
            const int scale = std::max(s1, s2);
            return {HostDecimalType(std::min(kMaximum, std::max(p1 - s1, p2 - s2) + scale + 1), scale), nullable};
        }
        if (op.IsSymbol("*"))
            return {HostDecimalType(std::min(kMaximum, p1 + p2), std::min(kMaximum, s1 + s2)), nullable};
        return {HostDecimalType(kMaximum, std::max(0, kMaximum - p1 + s1 - s2)), nullable};
    }

    // a || b, a CONCAT b: the lengths add up; CHAR when every part is CHAR. nullopt when
    // the expression is no concatenation at its top level.
    std::optional<Typed> ConcatenationType(int from, int to)
    {
        std::vector<std::pair<int, int>> parts;
        int start = from;
        for (int i = from; i < to; ++i)
        {
            if (At(i).IsSymbol("("))
            {
                i = Match(i);
                continue;
            }
            if (At(i).Is("CASE"))
            {
                i = CaseEnd(i);
                if (i < 0)
                    return std::nullopt;
                continue;
            }
            if (At(i).IsSymbol("||") || (At(i).Is("CONCAT") && !At(i + 1).IsSymbol("(")))
            {
                parts.emplace_back(start, i);
                start = i + 1;
            }
        }
        if (parts.empty())
            return std::nullopt;
        parts.emplace_back(start, to);
        int length = 0;
        bool fixed = true;
        bool text = true;
        bool nullable = false;
        for (const auto& [a, b] : parts)
        {
            const Typed part = TypeOf(a, b);
            const HostDeclaredType d = HostDeclaredType::Parse(part.type);
            nullable = nullable || part.nullable;
            text = text && d.IsText();
            length += d.length;
            fixed = fixed && d.IsFixedText();
        }
        if (!text)
            return Typed{QString(), nullable};
        return Typed{HostTextType(fixed ? QStringLiteral("CHAR") : QStringLiteral("VARCHAR"), length), nullable};
    }

    // The common type of the results; null when one can be or there is no ELSE.
    Typed CaseType(int from, int to)
    {
        QString common;
        bool any = false;
        bool known = true;
        bool nullable = false;
        bool otherwise = false;
        for (int i = from + 1; i < to - 1; ++i)
        {
            if (At(i).IsSymbol("("))
            {
                i = Match(i);
                continue;
            }
            if (At(i).Is("CASE"))
            {
                // A nested CASE in a condition: past its END.
                for (int depth = 0; i < to - 1; ++i)
                {
                    if (At(i).IsSymbol("("))
                        i = Match(i);
                    else if (At(i).Is("CASE"))
                        ++depth;
                    else if (At(i).Is("END") && --depth == 0)
                        break;
                }
                continue;
            }
            if (!At(i).Is("THEN") && !At(i).Is("ELSE"))
                continue;
            otherwise = otherwise || At(i).Is("ELSE");
            int end = i + 1;
            for (int depth = 0; end < to - 1; ++end)
            {
                if (At(end).IsSymbol("("))
                    end = Match(end);
                else if (At(end).Is("CASE"))
                    ++depth;
                else if (At(end).Is("END") && depth > 0)
                    --depth;
                else if (depth == 0 && (At(end).Is("WHEN") || At(end).Is("ELSE") || At(end).Is("END")))
                    break;
            }
            const Typed result = TypeOf(i + 1, end);
            nullable = nullable || result.nullable;
            if (!(end == i + 2 && At(i + 1).Is("NULL")))
            {
                known = known && !result.type.isEmpty();
                if (known)
                    common = any ? HostCommonType(common, result.type) : result.type;
                any = true;
            }
            i = end - 1;
        }
        return {known ? common : QString(), nullable || !otherwise};
    }

    Typed CastType(int open)
    {
        const int close = Match(open);
        const int as = Find(open + 1, close, "AS");
        if (as < 0)
            return Unknown();
        QString type;
        for (int k = as + 1; k < close; ++k)
        {
            const QString part = At(k).upper.isEmpty() ? At(k).text : At(k).upper;
            const bool tight = type.isEmpty() || At(k).IsSymbol("(") || At(k).IsSymbol(")") || At(k).IsSymbol(",") ||
                               type.endsWith(QLatin1Char('(')) || type.endsWith(QLatin1Char(','));
            type += (tight ? QString() : QStringLiteral(" ")) + part;
        }
        return {type, TypeOf(open + 1, as).nullable};
    }

    Typed CallType(const QString& name, int open)
    {
        if (name == QLatin1String("CAST"))
            return CastType(open);
        std::vector<std::pair<int, int>> ranges = Arguments(open);
        // An aggregate's argument past DISTINCT or ALL; POSITION(a IN b) and TRIM(… FROM s)
        // read their values around the keyword.
        if (!ranges.empty() && (At(ranges[0].first).Is("DISTINCT") || At(ranges[0].first).Is("ALL")))
            ++ranges[0].first;
        if (ranges.size() == 1 && name == QLatin1String("POSITION"))
            if (const int in = Find(ranges[0].first, ranges[0].second, "IN"); in > 0)
                ranges = {{ranges[0].first, in}, {in + 1, ranges[0].second}};
        if (ranges.size() == 1 && name.endsWith(QLatin1String("TRIM")))
            if (const int fromWord = Find(ranges[0].first, ranges[0].second, "FROM"); fromWord > 0)
                ranges = {{fromWord + 1, ranges[0].second}};
        // CHAR(date, USA), STRIP(s, L): the second argument is a keyword, not a column.
        static const char* const keywords[] = {"ISO", "USA", "EUR",  "JIS",     "LOCAL",   "B",
                                               "L",   "T",   "BOTH", "LEADING", "TRAILING"};
        const bool takesKeyword =
            name == QLatin1String("CHAR") || name == QLatin1String("VARCHAR") || name == QLatin1String("STRIP");
        std::vector<HostCallArgument> arguments;
        for (const auto& [a, b] : ranges)
        {
            HostCallArgument argument;
            const Token& only = At(a);
            if (takesKeyword && arguments.size() == 1 && b - a == 1 && only.type == Type::Word &&
                std::any_of(std::begin(keywords), std::end(keywords), [&](const char* k) { return only.Is(k); }))
            {
                argument.keyword = only.upper;
                argument.value = {QString(), false};
            }
            else
            {
                if (b - a == 1 && only.type == Type::Number && !only.text.contains(QLatin1Char('.')) &&
                    !only.text.contains(QLatin1Char('E'), Qt::CaseInsensitive))
                    argument.constant = only.text.toInt();
                argument.value = name == QLatin1String("COUNT") && b - a == 1 && only.IsSymbol("*")
                                     ? Typed{QString(), false}
                                     : TypeOf(a, b);
            }
            arguments.push_back(argument);
        }
        return HostFunctionType(name, arguments).value_or(Unknown());
    }

    // The columns of the select at [from, to), typed once per statement.
    std::vector<HostResultColumnType> NestedItems(int from, int to) const
    {
        const std::pair<int, int> range{from, to};
        if (const auto known = m_nested.find(range); known != m_nested.end())
            return known->second;
        SelectList inner(m_t, m_match, m_lookup, m_files, m_nested, from, to);
        std::vector<HostResultColumnType> items = inner.Items();
        if (std::any_of(items.begin(), items.end(), [](const HostResultColumnType& item) { return item.unknownStar; }))
            items.clear();
        m_nested[range] = items;
        return items;
    }

    const std::vector<Token>& m_t;
    const std::vector<int>& m_match;
    const HostColumnTypeLookup& m_lookup;
    const HostFileColumnsLookup& m_files;
    NestedItemsCache& m_nested;
    int m_from;
    int m_to;
    std::vector<FromItem> m_fromItems;
    struct CommonTable
    {
        int open = -1; // the "(" of its body
        std::vector<QString> renamed;
    };
    std::map<QString, CommonTable> m_commonTables;
};
} // namespace

QString HostCommonType(const QString& a, const QString& b)
{
    const HostDeclaredType x = HostDeclaredType::Parse(a);
    const HostDeclaredType y = HostDeclaredType::Parse(b);
    if (x.IsText() && y.IsText())
    {
        const bool fixed = x.IsFixedText() && y.IsFixedText();
        return HostTextType(fixed ? QStringLiteral("CHAR") : QStringLiteral("VARCHAR"), std::max(x.length, y.length));
    }
    if (x.IsFloating() || y.IsFloating())
        return x.IsNumeric() && y.IsNumeric() ? QStringLiteral("DOUBLE") : QString();
    if ((x.IsDecimal() || x.IsInteger()) && (y.IsDecimal() || y.IsInteger()))
    {
        if (x.IsInteger() && y.IsInteger())
        {
            static const char* const order[] = {"SMALLINT", "INTEGER", "BIGINT"};
            int rank = 0;
            for (int i = 0; i < 3; ++i)
                if (x.word == QLatin1String(order[i]) || y.word == QLatin1String(order[i]))
                    rank = i;
            return QLatin1String(order[rank]);
        }
        const int sx = x.IsDecimal() ? x.scale : 0;
        const int sy = y.IsDecimal() ? y.scale : 0;
        const int scale = std::max(sx, sy);
        return HostDecimalType(std::max(x.Precision() - sx, y.Precision() - sy) + scale, scale);
    }
    return x.word == y.word ? a : QString();
}

namespace
{
// The statement's tokens with each parenthesis's partner; false when it does not lex or
// its parentheses do not pair.
bool Tokens(const QString& statement, std::vector<HostSqlToken>& tokens, std::vector<int>& match)
{
    HostSqlError error;
    if (!HostSqlLexer::Lex(statement, tokens, error))
        return false;
    match.assign(tokens.size(), -1);
    std::vector<int> open;
    for (int i = 0; i < static_cast<int>(tokens.size()); ++i)
        if (tokens[static_cast<size_t>(i)].IsSymbol("("))
            open.push_back(i);
        else if (tokens[static_cast<size_t>(i)].IsSymbol(")") && !open.empty())
        {
            match[static_cast<size_t>(open.back())] = i;
            match[static_cast<size_t>(i)] = open.back();
            open.pop_back();
        }
    return open.empty();
}
} // namespace

std::vector<HostResultColumnType> HostResultTypes(const QString& statement, const HostColumnTypeLookup& lookup,
                                                  const HostFileColumnsLookup& files)
{
    std::vector<HostSqlToken> tokens;
    std::vector<int> match;
    if (!Tokens(statement, tokens, match))
        return {};
    NestedItemsCache nested;
    SelectList list(tokens, match, lookup, files, nested, 0, static_cast<int>(tokens.size()) - 1);
    return list.Items();
}
