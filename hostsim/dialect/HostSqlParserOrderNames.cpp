// HostSqlParser: ORDER BY names a column of the result by its name, as the host resolves
// it: a plain name that the select list carries only as one qualified column (A.NAME) is
// that column, also where another table of the join has a column of that name.
#include "HostSqlParser.h"

#include <QtCore/QRegularExpression>

namespace
{
bool IsWord(const QString& text, const char* word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// "A.NAME" gives "NAME"; anything else gives nothing.
QString QualifiedColumn(const QString& text)
{
    static const QRegularExpression qualified(
        QStringLiteral("^[A-Za-z_#@$][A-Za-z0-9_#@$]*\\.([A-Za-z_#@$][A-Za-z0-9_#@$]*)$"));
    const QRegularExpressionMatch match = qualified.match(text);
    return match.hasMatch() ? match.captured(1).toUpper() : QString();
}

bool IsName(const QString& text)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_#@$][A-Za-z0-9_#@$]*$"));
    return name.match(text).hasMatch();
}
} // namespace

void HostSqlParser::OrderByResultNames(Items& items)
{
    size_t select = items.size();
    size_t from = items.size();
    size_t order = items.size();
    for (size_t k = 0; k < items.size(); ++k)
    {
        const QString& text = items[k].text;
        if (items[k].kind != ItemKind::Other)
            continue;
        if (IsWord(text, "SELECT") && select == items.size())
            select = k;
        else if (IsWord(text, "FROM") && select < items.size() && from == items.size())
            from = k;
        else if (IsWord(text, "UNION") || IsWord(text, "EXCEPT") || IsWord(text, "INTERSECT"))
            return; // the order of a set of queries names the first query's columns
        else if (IsWord(text, "ORDER") && k + 1 < items.size() && IsWord(items[k + 1].text, "BY"))
            order = k;
    }
    if (select == items.size() || from == items.size() || order == items.size() || order < from)
        return;
    // The select list's qualified columns by column name, and the names its AS gives.
    std::vector<std::pair<QString, QString>> qualified;
    QStringList aliases;
    size_t start = select + 1;
    for (size_t k = select + 1; k <= from; ++k)
    {
        if (k < from && items[k].text != QLatin1String(","))
            continue;
        if (k - start == 1 && items[start].kind == ItemKind::Operand)
        {
            if (const QString column = QualifiedColumn(items[start].text); !column.isEmpty())
                qualified.emplace_back(column, items[start].text);
        }
        if (k - start >= 2 && IsName(items[k - 1].text))
            aliases << items[k - 1].text.toUpper();
        start = k + 1;
    }
    for (size_t k = order + 2; k < items.size(); ++k)
    {
        Item& term = items[k];
        if (term.kind != ItemKind::Operand || !IsName(term.text) || (k > order + 2 && items[k - 1].text != ","))
            continue;
        const QString name = term.text.toUpper();
        if (aliases.contains(name))
            continue;
        int found = 0;
        QString column;
        for (const auto& [columnName, text] : qualified)
            if (columnName == name)
            {
                ++found;
                column = text;
            }
        if (found == 1)
            term.text = column;
    }
}
