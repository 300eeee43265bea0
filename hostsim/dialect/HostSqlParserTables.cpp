// HostSqlParser: names, the files they resolve to, table references and table functions.
#include "HostSqlParser.h"
#include "HostSqlParserWords.h"

#include "HostSqlErrors.h"

#include <QtCore/QRegularExpression>

#include <algorithm>

using namespace hostsqlparse;

HostSqlParser::RrnSource HostSqlParser::DerivedRrn(const QString& correlation, int& open) const
{
    static const QSet<QString> aggregates = {"COUNT",         "COUNT_BIG", "SUM",         "AVG",        "MIN",
                                             "MAX",           "STDDEV",    "STDDEV_SAMP", "STDDEV_POP", "VARIANCE",
                                             "VARIANCE_SAMP", "VAR",       "VAR_POP",     "VAR_SAMP",   "LISTAGG"};
    // A common table expression, by its name or a correlation name of it, has no row numbers.
    if (m_cteNames.contains(correlation))
        return RrnSource::Refused;
    for (int k = 1; k + 1 < static_cast<int>(m_tokens.size()); ++k)
    {
        if (!IsNameToken(k) || !m_cteNames.contains(NamePart(k)) ||
            !(At(k - 1).Is("FROM") || At(k - 1).Is("JOIN") || At(k - 1).IsSymbol(",")))
            continue;
        const int alias = At(k + 1).Is("AS") ? k + 2 : k + 1;
        if (IsNameToken(alias) && !IsReserved(At(alias)) && NamePart(alias) == correlation)
            return RrnSource::Refused;
    }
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
        if (k != index && IsNameToken(k) && At(k + 1).IsSymbol("/") && IsNameToken(k + 2) && !At(k + 3).IsSymbol(".") &&
            !At(k + 3).IsSymbol("(") && NamePart(k) == NamePart(index) && NamePart(k + 2) == NamePart(index + 2))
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
    else if ((m_context.naming == HostNaming::Sql || m_context.schemaSet) && !m_context.currentSchema.isEmpty())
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
    const QString where = !name.library.isEmpty() || m_context.naming == HostNaming::Sql || m_context.schemaSet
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
    // The join's own words (INNER, LEFT OUTER, CROSS) stay with the join, not the earlier items.
    size_t joinWords = 1;
    static const QSet<QString> joinKinds = {QStringLiteral("INNER"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"),
                                            QStringLiteral("OUTER"), QStringLiteral("CROSS")};
    while (joined && items.back().text == QLatin1String("JOIN") && items.size() > joinWords &&
           joinKinds.contains(items[items.size() - 1 - joinWords].text.toUpper()))
        ++joinWords;
    // The one earlier FROM item's correlation: the join's condition names the arguments'
    // columns through it, since the function's own columns are no arguments.
    QString earlierCorrelation;
    if (lateral && joined && fromItem >= 0 && static_cast<int>(items.size() - joinWords) > fromItem + 1)
    {
        Items earlier(items.begin() + fromItem + 1, items.end() - static_cast<std::ptrdiff_t>(joinWords));
        bool single = earlier.back().text.startsWith(QLatin1String("AS "));
        for (const auto& item : earlier)
            single = single && item.text != QLatin1String(",") && item.text != QLatin1String("JOIN");
        if (single)
            earlierCorrelation = earlier.back().text.mid(3);
        call.lateralFrom = Join(earlier);
        call.lateralWith = m_cteText;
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
        {
            static const QRegularExpression bareColumn(QStringLiteral("^(\"[A-Za-z0-9_$#@]+\"|[A-Za-z_][A-Za-z0-9_$#@]*)$"));
            const QString argument = !earlierCorrelation.isEmpty() && !arguments[a].isLiteral &&
                                             bareColumn.match(arguments[a].sqliteText).hasMatch()
                                         ? earlierCorrelation + QLatin1Char('.') + arguments[a].sqliteText
                                         : arguments[a].sqliteText;
            on += QStringLiteral("%1\"hostsim_a%2\" IS (%3)")
                      .arg(a == 0 ? QString() : QStringLiteral(" AND "))
                      .arg(a + 1)
                      .arg(argument);
        }
        // The rows filled for this row's arguments; the arguments are no columns of the call.
        QString condition = QStringLiteral("ON (%1.rowid IN (SELECT \"hostsim_row\" FROM %2 WHERE %3))")
                                .arg(correlation, argsTable, on.isEmpty() ? QStringLiteral("1") : on);
        // The join's own ON condition, if it has one, holds beside it.
        if (m_i < end && Tok().Is("ON"))
        {
            const int from = m_i + 1;
            const int to = JoinConditionEnd(from, end);
            if (to == from)
                return Syntax(from, QStringLiteral("<EXPRESSION>"));
            QString own;
            if (!Translate(from, to, own))
                return false;
            condition += QStringLiteral(" AND (%1)").arg(own);
            m_i = to;
        }
        items.push_back({condition, ItemKind::Other});
    }
    return true;
}

int HostSqlParser::JoinConditionEnd(int from, int end) const
{
    static const QSet<QString> stops = {"JOIN",   "INNER",     "LEFT",     "RIGHT", "FULL",   "CROSS",  "EXCEPTION",
                                        "WHERE",  "GROUP",     "HAVING",   "ORDER", "FETCH",  "UNION",  "EXCEPT",
                                        "INTERSECT", "LIMIT",  "OFFSET",   "OPTIMIZE", "FOR", "WINDOW", "WITH"};
    int k = from;
    while (k < end && !At(k).IsSymbol(",") && !(At(k).type == Type::Word && stops.contains(At(k).upper)))
        k = At(k).IsSymbol("(") ? m_match[static_cast<size_t>(k)] + 1 : k + 1;
    return k;
}
