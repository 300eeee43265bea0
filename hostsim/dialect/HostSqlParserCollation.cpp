// HostSqlParser: character expressions that order, group or take a minimum or maximum do it
// in the host's CCSID 37 order (HOSTTEXT), as columns do; SQLite would order an expression
// by its bytes.
#include "HostSqlParser.h"
#include "HostSqlParserWords.h"

#include <QtCore/QRegularExpression>

using namespace hostsqlparse;

namespace
{
bool IsPlainName(const QString& text)
{
    static const QRegularExpression name(QStringLiteral(
        "^(?:(?:[A-Za-z_#@$][A-Za-z0-9_#@$]*|\"[^\"]+\")\\.)?(?:[A-Za-z_#@$][A-Za-z0-9_#@$]*|\"[^\"]+\")$"));
    return name.match(text).hasMatch();
}

bool IsNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    return number.match(text).hasMatch();
}

bool Is(const QString& text, const char* word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// The first place from `from` on where `stop` holds for a character outside quotes, with
// the depth of parentheses around it ("(" counts before it, ")" after it); -1 when none.
template <typename Stop> int FindOutsideQuotes(const QString& text, int from, Stop stop)
{
    int depth = 0;
    QChar quote;
    for (int i = from; i < text.size(); ++i)
    {
        const QChar c = text.at(i);
        if (!quote.isNull())
        {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
        {
            quote = c;
            continue;
        }
        if (c == QLatin1Char('('))
            ++depth;
        if (stop(c, depth))
            return i;
        if (c == QLatin1Char(')'))
            --depth;
    }
    return -1;
}

// Whether the text has a "," outside parentheses and quotes: a list, not one expression.
bool HasTopLevelComma(const QString& text)
{
    return FindOutsideQuotes(text, 0, [](QChar c, int depth) { return c == QLatin1Char(',') && depth == 0; }) >= 0;
}

// The index of the ")" that closes the "(" at `open`, or -1.
int CollationClosing(const QString& text, int open)
{
    return FindOutsideQuotes(text, open, [](QChar c, int depth) { return c == QLatin1Char(')') && depth == 1; });
}
} // namespace

void HostSqlParser::HostCollations(Items& items)
{
    // A character literal in a concatenation gives the whole value the host's order, so
    // that it sorts so also where ORDER BY names it by position or by its AS name.
    for (size_t k = 0; k < items.size(); ++k)
    {
        if (items[k].kind != ItemKind::Arith || items[k].text != QLatin1String("||"))
            continue;
        if (k > 0 && IsCharacterLiteral(items[k - 1]))
            items[k - 1].text += kHostCollation;
        if (k + 1 < items.size() && IsCharacterLiteral(items[k + 1]))
            items[k + 1].text += kHostCollation;
    }
    // MIN and MAX of an expression.
    for (Item& item : items)
    {
        if (item.kind != ItemKind::Operand)
            continue;
        const QString head = item.text.left(4).toUpper();
        if (head != QLatin1String("MIN(") && head != QLatin1String("MAX("))
            continue;
        const int close = CollationClosing(item.text, 3);
        if (close != item.text.size() - 1)
            continue;
        const QString argument = item.text.mid(4, close - 4).trimmed();
        if (argument.isEmpty() || IsPlainName(argument) || IsNumber(argument) || argument.endsWith(kHostCollation) ||
            HasTopLevelComma(argument))
            continue;
        if (argument.startsWith(QLatin1String("DISTINCT "), Qt::CaseInsensitive))
            continue;
        item.text =
            item.text.left(4) + QLatin1Char('(') + argument + QStringLiteral(")") + kHostCollation + QLatin1Char(')');
    }
    // The terms of ORDER BY and GROUP BY that are expressions.
    for (size_t k = 0; k + 1 < items.size(); ++k)
    {
        if (!((Is(items[k].text, "ORDER") || Is(items[k].text, "GROUP")) && Is(items[k + 1].text, "BY")))
            continue;
        size_t term = k + 2;
        while (term < items.size())
        {
            size_t end = term;
            while (end < items.size() && items[end].kind != ItemKind::Other)
                ++end;
            if (end == term)
                break;
            // A term that goes on through a keyword (CASE … END) stays as it is, and so does the
            // rest of the clause: where it ends is not seen here.
            const bool ends = end == items.size() || items[end].text == QLatin1String(",") ||
                              Is(items[end].text, "ASC") || Is(items[end].text, "DESC") ||
                              Is(items[end].text, "NULLS") || Is(items[end].text, "HAVING") ||
                              Is(items[end].text, "ORDER") || items[end].text.startsWith(QLatin1String("LIMIT ")) ||
                              Is(items[end].text, "UNION") || Is(items[end].text, "EXCEPT") ||
                              Is(items[end].text, "INTERSECT") || items[end].text == QLatin1String(")");
            if (!ends || !IsWholeOperand(items, term, end))
                break;
            const bool single = end - term == 1;
            const QString& first = items[term].text;
            const bool grouping = single && (first.startsWith(QLatin1String("ROLLUP"), Qt::CaseInsensitive) ||
                                             first.startsWith(QLatin1String("CUBE"), Qt::CaseInsensitive) ||
                                             first.startsWith(QLatin1String("GROUPING"), Qt::CaseInsensitive));
            const bool plain = single && (IsPlainName(first) || IsNumber(first) || first.startsWith(QLatin1Char('?')) ||
                                          first.endsWith(kHostCollation));
            if (!plain && !grouping)
            {
                QString text;
                for (size_t i = term; i < end; ++i)
                    text += (i == term ? QString() : QStringLiteral(" ")) + items[i].text;
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(term) + 1,
                            items.begin() + static_cast<std::ptrdiff_t>(end));
                items[term] = {QLatin1Char('(') + text + QLatin1Char(')') + kHostCollation, ItemKind::Operand};
                end = term + 1;
            }
            // ASC, DESC, NULLS FIRST|LAST, then "," for the next term.
            bool descending = false;
            bool nullsPlaced = false;
            while (end < items.size() &&
                   (Is(items[end].text, "ASC") || Is(items[end].text, "DESC") || Is(items[end].text, "NULLS") ||
                    Is(items[end].text, "FIRST") || Is(items[end].text, "LAST")))
            {
                descending = descending || Is(items[end].text, "DESC");
                nullsPlaced = nullsPlaced || Is(items[end].text, "NULLS");
                ++end;
            }
            // The host's null is above every value: last going up, first going down.
            if (Is(items[k].text, "ORDER") && !nullsPlaced)
            {
                items.insert(items.begin() + static_cast<std::ptrdiff_t>(end),
                             {descending ? QStringLiteral("NULLS FIRST") : QStringLiteral("NULLS LAST"),
                              ItemKind::Other});
                ++end;
            }
            if (end >= items.size() || items[end].text != QLatin1String(","))
                break;
            term = end + 1;
        }
    }
}
