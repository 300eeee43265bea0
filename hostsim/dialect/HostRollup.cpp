#include "HostRollup.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <algorithm>

namespace
{
using RollupTokens = std::vector<HostSqlToken>;

// The index of the ")" that closes the "(" at `open`, or -1.
int ClosingParen(const RollupTokens& tokens, int open)
{
    int depth = 0;
    for (int k = open; k < static_cast<int>(tokens.size()); ++k)
    {
        if (tokens[static_cast<size_t>(k)].IsSymbol("("))
            ++depth;
        else if (tokens[static_cast<size_t>(k)].IsSymbol(")") && --depth == 0)
            return k;
    }
    return -1;
}

// The terms of [from, to) split at the commas outside parentheses, as token ranges.
std::vector<std::pair<int, int>> RollupTerms(const RollupTokens& tokens, int from, int to)
{
    std::vector<std::pair<int, int>> terms;
    int start = from;
    for (int k = from; k <= to; ++k)
    {
        if (k < to && tokens[static_cast<size_t>(k)].IsSymbol("("))
        {
            const int close = ClosingParen(tokens, k);
            if (close < 0 || close >= to)
                return {};
            k = close;
            continue;
        }
        if (k == to || tokens[static_cast<size_t>(k)].IsSymbol(","))
        {
            terms.emplace_back(start, k);
            start = k + 1;
        }
    }
    return terms;
}

class RollupWriter
{
public:
    RollupWriter(const QString& statement, const RollupTokens& tokens) : m_statement(statement), m_tokens(tokens) {}

    // The text of tokens [from, to), as the statement wrote it.
    QString Text(int from, int to) const
    {
        if (to <= from)
            return QString();
        const int begin = At(from).pos;
        return m_statement.mid(begin, At(to - 1).pos + At(to - 1).length - begin);
    }
    const HostSqlToken& At(int k) const { return m_tokens[static_cast<size_t>(k)]; }

    bool SameTokens(int from, int to, const std::pair<int, int>& term) const
    {
        if (to - from != term.second - term.first)
            return false;
        for (int k = 0; k < to - from; ++k)
            if (At(from + k).type != At(term.first + k).type ||
                (At(from + k).type == HostSqlToken::Type::Word ? At(from + k).upper != At(term.first + k).upper
                                                               : At(from + k).text != At(term.first + k).text))
                return false;
        return true;
    }

    // The select list [from, to) for the grouping that keeps the first `kept` rolled-up terms.
    QString SelectList(int from, int to, const std::vector<std::pair<int, int>>& rolled, size_t kept) const
    {
        static const QSet<QString> aggregates = {"COUNT", "COUNT_BIG", "SUM",      "AVG",           "MIN",
                                                 "MAX",   "STDDEV",    "VARIANCE", "LISTAGG",       "STDDEV_SAMP",
                                                 "STDDEV_POP", "VAR",  "VAR_POP",  "VARIANCE_SAMP", "VAR_SAMP"};
        QString text;
        int copied = from; // tokens before it are in `text`
        auto flush = [&](int upTo)
        {
            if (upTo > copied)
                text += m_statement.mid(At(copied).pos, At(upTo).pos - At(copied).pos);
        };
        for (int k = from; k < to; ++k)
        {
            const HostSqlToken& token = At(k);
            if (token.type == HostSqlToken::Type::Word && At(k + 1).IsSymbol("(") && aggregates.contains(token.upper))
            {
                k = ClosingParen(m_tokens, k + 1);
                if (k < 0)
                    return QString();
                continue;
            }
            if (token.Is("GROUPING") && At(k + 1).IsSymbol("("))
            {
                const int close = ClosingParen(m_tokens, k + 1);
                if (close < 0)
                    return QString();
                int index = -1;
                for (size_t r = 0; r < rolled.size() && index < 0; ++r)
                    if (SameTokens(k + 2, close, rolled[r]))
                        index = static_cast<int>(r);
                flush(k);
                text += index >= 0 && static_cast<size_t>(index) >= kept ? QStringLiteral("1 ") : QStringLiteral("0 ");
                copied = close + 1;
                k = close;
                continue;
            }
            // A rolled-up term not grouped here, not part of a longer name.
            const bool qualifiedPart = k > from && (At(k - 1).IsSymbol(".") || At(k - 1).IsSymbol("/"));
            for (size_t r = kept; r < rolled.size() && !qualifiedPart; ++r)
            {
                const int length = rolled[r].second - rolled[r].first;
                if (k + length > to || !SameTokens(k, k + length, rolled[r]) ||
                    At(k + length).IsSymbol(".") || At(k + length).IsSymbol("("))
                    continue;
                flush(k);
                text += QStringLiteral("NULL ");
                copied = k + length;
                k += length - 1;
                break;
            }
        }
        flush(to);
        return text;
    }

private:
    const QString& m_statement;
    const RollupTokens& m_tokens;
};
} // namespace

bool ExpandRollup(const QString& statement, const RollupTokens& tokens, QString& expanded)
{
    const int count = static_cast<int>(tokens.size());
    int rollup = -1;
    for (int k = 0; k + 3 < count && rollup < 0; ++k)
        if (tokens[static_cast<size_t>(k)].Is("ROLLUP") && tokens[static_cast<size_t>(k + 1)].IsSymbol("("))
            rollup = k;
    if (rollup < 0)
        return false;
    const RollupWriter writer(statement, tokens);
    // GROUP BY [terms ,] ROLLUP(…): the GROUP BY of the same select, at the same depth.
    int depth = 0;
    std::vector<int> depths(static_cast<size_t>(count), 0);
    for (int k = 0; k < count; ++k)
    {
        if (tokens[static_cast<size_t>(k)].IsSymbol(")"))
            --depth;
        depths[static_cast<size_t>(k)] = depth;
        if (tokens[static_cast<size_t>(k)].IsSymbol("("))
            ++depth;
    }
    const int level = depths[static_cast<size_t>(rollup)];
    int groupBy = -1;
    for (int k = rollup - 1; k > 0 && groupBy < 0; --k)
    {
        if (depths[static_cast<size_t>(k)] < level)
            break;
        if (depths[static_cast<size_t>(k)] == level && writer.At(k).Is("BY") && writer.At(k - 1).Is("GROUP"))
            groupBy = k - 1;
    }
    if (groupBy < 0)
        return false;
    int select = -1;
    int from = -1;
    for (int k = groupBy - 1; k >= 0 && select < 0; --k)
    {
        if (depths[static_cast<size_t>(k)] < level)
            break;
        if (depths[static_cast<size_t>(k)] != level)
            continue;
        if (writer.At(k).Is("FROM"))
            from = k;
        else if (writer.At(k).Is("SELECT"))
            select = k;
    }
    if (select < 0 || from < 0)
        return false;
    // Where the select ends: its ORDER BY, FETCH, a set operator, the ")" around it or the statement's end.
    static const QSet<QString> ends = {"ORDER", "FETCH", "UNION", "EXCEPT", "INTERSECT", "OPTIMIZE", "FOR",
                                       "LIMIT", "OFFSET", "WITH"};
    int selectEnd = groupBy;
    while (selectEnd < count - 1 &&
           !(depths[static_cast<size_t>(selectEnd)] == level &&
             ((writer.At(selectEnd).type == HostSqlToken::Type::Word && ends.contains(writer.At(selectEnd).upper)) ||
              writer.At(selectEnd).IsSymbol(";"))) &&
           depths[static_cast<size_t>(selectEnd)] >= level)
        ++selectEnd;
    const int rollupClose = ClosingParen(tokens, rollup + 1);
    if (rollupClose < 0 || rollupClose >= selectEnd)
        return false;
    const std::vector<std::pair<int, int>> rolled = RollupTerms(tokens, rollup + 2, rollupClose);
    if (rolled.empty() || std::any_of(rolled.begin(), rolled.end(), [](const auto& t) { return t.first == t.second; }))
        return false;
    // The grouping terms before and after ROLLUP(…), and what follows them (HAVING …).
    QString before = writer.Text(groupBy + 2, rollup).trimmed();
    if (before.endsWith(QLatin1Char(',')))
        before.chop(1);
    int afterEnd = rollupClose + 1;
    while (afterEnd < selectEnd && !writer.At(afterEnd).Is("HAVING"))
        ++afterEnd;
    QString after = writer.Text(rollupClose + 1, afterEnd).trimmed();
    if (after.startsWith(QLatin1Char(',')))
        after = after.mid(1).trimmed();
    const QString having = writer.Text(afterEnd, selectEnd);
    int listFrom = select + 1;
    if (writer.At(listFrom).Is("DISTINCT") || writer.At(listFrom).Is("ALL"))
        ++listFrom;
    const QString head = writer.Text(select, listFrom);
    const QString body = writer.Text(from, groupBy);

    QStringList branches;
    for (size_t kept = rolled.size() + 1; kept-- > 0;)
    {
        QStringList grouping;
        if (!before.isEmpty())
            grouping << before;
        for (size_t r = 0; r < kept; ++r)
            grouping << writer.Text(rolled[r].first, rolled[r].second);
        if (!after.isEmpty())
            grouping << after;
        const QString list = writer.SelectList(listFrom, from, rolled, kept);
        if (list.trimmed().isEmpty())
            return false;
        QString branch = head + QLatin1Char(' ') + list + QLatin1Char(' ') + body;
        if (!grouping.isEmpty())
            branch += QStringLiteral(" GROUP BY ") + grouping.join(QStringLiteral(", "));
        if (!having.isEmpty())
            branch += QLatin1Char(' ') + having;
        branches << branch;
    }
    const int spanBegin = writer.At(select).pos;
    const int spanEnd = selectEnd < count ? writer.At(selectEnd).pos : static_cast<int>(statement.size());
    expanded = statement.left(spanBegin) + branches.join(QStringLiteral(" UNION ALL ")) + QLatin1Char(' ') +
               statement.mid(spanEnd);
    return true;
}
