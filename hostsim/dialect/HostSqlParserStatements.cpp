// HostSqlParser: INSERT, UPDATE, DELETE, CREATE, DROP, COMMENT ON, SET and CALL.
#include "HostSqlParser.h"
#include "HostSqlParserWords.h"

#include "HostDeclaredType.h"
#include "HostSqlErrors.h"

#include <algorithm>

using namespace hostsqlparse;

// The SQLite expression that stores `value` in `column` of `columns`: a character value
// of a CHAR(n) or VARCHAR(n) column through host_store_text, a DECIMAL or NUMERIC one
// through host_store_decimal, any other as it is. Only a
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
        const HostDeclaredType parsed = HostDeclaredType::Parse(declared.type);
        if (parsed.IsDecimal())
            return QStringLiteral("host_store_decimal(%1, %2, %3, %4)")
                .arg(value, QString::number(parsed.length), QString::number(parsed.scale),
                     StringLiteral(declared.name));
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

void HostSqlParser::NoteInsertedMarkers(const QStringList& named, const std::vector<HostTableColumn>& declared)
{
    if (!Tok().Is("VALUES"))
        return;
    int marker = m_markers;
    int k = m_i + 1;
    while (At(k).IsSymbol("("))
    {
        const int close = m_match[static_cast<size_t>(k)];
        int position = 0;
        int valueStart = k + 1;
        for (int t = k + 1; t <= close; ++t)
        {
            if (At(t).type == Type::Marker)
                ++marker;
            if (At(t).IsSymbol("(") && t != k)
            {
                for (int inner = t + 1; inner < m_match[static_cast<size_t>(t)]; ++inner)
                    marker += At(inner).type == Type::Marker ? 1 : 0;
                t = m_match[static_cast<size_t>(t)];
                continue;
            }
            if (!At(t).IsSymbol(",") && t != close)
                continue;
            // A value of one marker alone takes its column's type.
            if (t == valueStart + 1 && At(valueStart).type == Type::Marker && position < named.size())
                for (const HostTableColumn& column : declared)
                    if (column.name.compare(named[position], Qt::CaseInsensitive) == 0)
                        NoteMarkerType(marker, MarkerDeclaration(column));
            ++position;
            valueStart = t + 1;
        }
        k = close + 1;
        if (!At(k).IsSymbol(","))
            break;
        ++k;
    }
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
    const int tableAt = m_i;
    if (!TableReference(end, items, false))
        return false;
    const int tableEnd = m_i;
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
    if (Tok().Is("VALUES") && Tok(1).IsSymbol("(") && At(m_match[static_cast<size_t>(m_i + 1)] + 1).type == Type::End)
    {
        bool handled = false;
        if (!InsertWithDefaults(tableAt, tableEnd, named, handled) || handled)
            return !m_failed;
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
    NoteInsertedMarkers(named, declared);
    Items source;
    // A fullselect in parentheses that ends the statement is the rows themselves.
    if (Tok().IsSymbol("(") && (Tok(1).Is("SELECT") || Tok(1).Is("WITH")) &&
        m_match[static_cast<size_t>(m_i)] == end - 1)
    {
        const int close = m_match[static_cast<size_t>(m_i)];
        ++m_i;
        if (!Sequence(close, source))
            return false;
        m_i = close + 1;
    }
    else if (!Sequence(end, source))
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
            if (to == from + 1 && At(from).type == Type::Marker)
                for (const HostTableColumn& set : declared)
                    if (set.name.compare(column, Qt::CaseInsensitive) == 0)
                        NoteMarkerType(m_markers + 1, MarkerDeclaration(set));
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
    if ((what == QLatin1String("SCHEMA") || what == QLatin1String("COLLECTION")) && !unique && !m_result.orReplace)
        return SchemaStatement(HostStatementKind::CreateSchema);
    if (what == QLatin1String("ALIAS"))
        return CreateAlias();
    if ((what == QLatin1String("PROCEDURE") || what == QLatin1String("FUNCTION")) && !unique)
        return CreateProcedure();
    if (what != QLatin1String("TABLE") && what != QLatin1String("VIEW") && what != QLatin1String("INDEX"))
        return Syntax(m_i, QStringLiteral("ALIAS COLLECTION FUNCTION INDEX PROCEDURE SCHEMA TABLE VIEW"));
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
    const int open = m_i;
    int itemStart = open + 1; // the first token of the list item
    bool dropComma = false;   // a referential constraint that opened the list leaves with the comma after it
    for (int k = open; k <= close; ++k)
    {
        const HostSqlToken& token = At(k);
        // Referential constraints are the host's own, kept apart from the SQLite table: a
        // table constraint [CONSTRAINT name] FOREIGN KEY (…) REFERENCES … leaves the text,
        // a column's [CONSTRAINT name] REFERENCES … leaves the column's definition.
        // CONSTRAINT name PRIMARY KEY | UNIQUE stays in the SQLite text; the host keeps its name.
        if (depth == 1 && token.Is("CONSTRAINT") && IsNameToken(k + 1) &&
            ((At(k + 2).Is("PRIMARY") && At(k + 3).Is("KEY")) || At(k + 2).Is("UNIQUE")))
        {
            HostNamedKey named{NamePart(k + 1), At(k + 2).Is("PRIMARY"), {}};
            const int list = k + (named.primary ? 4 : 3);
            if (k == itemStart && At(list).IsSymbol("("))
            {
                for (int c = list + 1; c < m_match[static_cast<size_t>(list)]; ++c)
                    if (IsNameToken(c))
                        named.columns << NamePart(c);
            }
            else if (k > itemStart)
                named.columns << NamePart(itemStart);
            if (!named.columns.isEmpty())
                m_result.namedKeys.push_back(std::move(named));
        }
        if (depth == 1)
        {
            int at = k;
            HostForeignKey key;
            if (token.Is("CONSTRAINT") && IsNameToken(k + 1) && (At(k + 2).Is("FOREIGN") || At(k + 2).Is("REFERENCES")))
                key.name = NamePart(k + 1), at = k + 2;
            const bool tableConstraint = At(at).Is("FOREIGN") && At(at + 1).Is("KEY");
            if (tableConstraint || (At(at).Is("REFERENCES") && at > itemStart))
            {
                m_i = at;
                if (tableConstraint)
                {
                    m_i += 2;
                    if (!KeyColumns(key.columns))
                        return false;
                }
                else
                    key.columns << NamePart(itemStart);
                if (!References(key))
                    return false;
                if (tableConstraint)
                {
                    if (m_i != close && !At(m_i).IsSymbol(","))
                        return Syntax(m_i, QStringLiteral(", )"));
                    if (columns.endsWith(QLatin1String(" ,")))
                        columns.chop(2);
                    else
                        dropComma = true;
                }
                m_result.foreignKeys.push_back(std::move(key));
                k = m_i - 1;
                continue;
            }
        }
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
            itemStart = k + 1;
            if (dropComma && token.IsSymbol(","))
            {
                dropComma = false;
                continue;
            }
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
                // The host's longest fixed-length character column; a longer one (its padded
                // default would take gigabytes) is refused as the host refuses it.
                if (fixed && (charLength < 1 || charLength > kMaxHostCharLength))
                {
                    m_error = HostSqlErrors::Make(-604, "42611", "SQL0604",
                                                  QStringLiteral("Length, precision, or scale attribute for column, "
                                                                 "distinct type, structured type, array type, attribute "
                                                                 "of structured type, routine, cast target type, type "
                                                                 "mapping, or global variable not valid."));
                    m_failed = true;
                    return false;
                }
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
    procedure.function = At(m_i - 1).Is("FUNCTION");
    if (!ObjectName(procedure.name, false))
        return false;
    m_result.createdObject = procedure.name;
    if (Tok().IsSymbol("("))
    {
        const int close = m_match[static_cast<size_t>(m_i)];
        if (close < 0)
            return Syntax(static_cast<int>(m_tokens.size()) - 1, QStringLiteral(")"));
        // Each declaration up to its comma: [IN | OUT | INOUT] name type.
        int first = m_i + 1;
        for (int k = m_i + 1; k <= close; ++k)
        {
            if (k < close && At(k).IsSymbol("("))
                k = m_match[static_cast<size_t>(k)];
            if (k < close && !At(k).IsSymbol(","))
                continue;
            if (k == first)
            {
                if (k < close)
                    return Syntax(k, QStringLiteral("<IDENTIFIER>"));
                break;
            }
            ++procedure.parameters;
            HostRoutineParameter parameter;
            int at = first;
            parameter.mode = QStringLiteral("IN");
            if (At(at).Is("IN") || At(at).Is("OUT") || At(at).Is("INOUT"))
                parameter.mode = At(at++).upper;
            if (at < k && IsNameToken(at))
                parameter.name = NamePart(at++);
            for (; at < k; ++at)
            {
                const bool symbol = At(at).type == Type::Symbol;
                const bool afterSymbol = at > first && At(at - 1).type == Type::Symbol;
                if (!parameter.type.isEmpty() && !symbol && (!afterSymbol || At(at - 1).IsSymbol(")")))
                    parameter.type += QLatin1Char(' ');
                parameter.type += At(at).upper.isEmpty() ? At(at).text : At(at).upper;
            }
            procedure.declared.push_back(parameter);
            first = k + 1;
        }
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

// CREATE SCHEMA name, DROP SCHEMA name [CASCADE | RESTRICT], and the same with COLLECTION:
// the name is a library's.
bool HostSqlParser::SchemaStatement(HostStatementKind kind)
{
    ++m_i;
    if (!IsNameToken(m_i))
        return Syntax(m_i, QStringLiteral("<IDENTIFIER>"));
    m_result.kind = kind;
    m_result.schema = NamePart(m_i);
    ++m_i;
    if (kind == HostStatementKind::DropSchema && (Tok().Is("CASCADE") || Tok().Is("RESTRICT")))
        ++m_i;
    if (Tok().type != Type::End)
        return Syntax(m_i, kind == HostStatementKind::DropSchema ? QStringLiteral("CASCADE RESTRICT <END-OF-STATEMENT>")
                                                                 : QStringLiteral("<END-OF-STATEMENT>"));
    return true;
}

bool HostSqlParser::Drop()
{
    ++m_i;
    if (Tok().Is("SCHEMA") || Tok().Is("COLLECTION"))
        return SchemaStatement(HostStatementKind::DropSchema);
    static const QSet<QString> kinds = {"TABLE", "VIEW", "INDEX", "ALIAS", "PROCEDURE", "FUNCTION"};
    if (Tok().type != Type::Word || !kinds.contains(Tok().upper))
        return Syntax(m_i, QStringLiteral("ALIAS COLLECTION FUNCTION INDEX PROCEDURE SCHEMA TABLE VIEW"));
    m_result.kind = HostStatementKind::Drop;
    m_result.dropKind = Tok().upper;
    ++m_i;
    const int nameIndex = m_i;
    HostObjectName& name = m_result.createdObject;
    if (!ObjectName(name, false))
        return false;
    if (m_result.dropKind == QLatin1String("PROCEDURE") || m_result.dropKind == QLatin1String("FUNCTION"))
    {
        // The executor finds the routine; a signature names its parameters' types.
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
    // A routine's signature names its parameters' types; the executor finds it by name.
    if ((comment.objectKind == QLatin1String("PROCEDURE") || comment.objectKind == QLatin1String("FUNCTION")) &&
        Tok().IsSymbol("(") && m_match[static_cast<size_t>(m_i)] > 0)
        m_i = m_match[static_cast<size_t>(m_i)] + 1;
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

// DECLARE GLOBAL TEMPORARY TABLE [SESSION.]name (…) | AS (…) WITH [NO] DATA, then WITH
// REPLACE, ON COMMIT … ROWS, ON ROLLBACK … ROWS, NOT LOGGED in any order: a table of the
// job's QTEMP, made as CREATE TABLE makes one.
bool HostSqlParser::DeclareTemporaryTable()
{
    if (!Tok(1).Is("GLOBAL"))
        return Syntax(m_i + 1, QStringLiteral("GLOBAL"));
    if (!Tok(2).Is("TEMPORARY"))
        return Syntax(m_i + 2, QStringLiteral("TEMPORARY"));
    if (!Tok(3).Is("TABLE"))
        return Syntax(m_i + 3, QStringLiteral("TABLE"));
    m_i += 4;
    const int nameAt = m_i;
    HostObjectName name;
    if (!ObjectName(name, false))
        return false;
    if (!name.library.isEmpty() && name.library != QLatin1String("SESSION") && name.library != QLatin1String("QTEMP"))
        return Syntax(nameAt, QStringLiteral("SESSION QTEMP"));
    const int end = static_cast<int>(m_tokens.size()) - 1;
    const int bodyFrom = m_i;
    int bodyTo = end;
    bool replace = false;
    for (int k = m_i; k < end; ++k)
    {
        if (At(k).IsSymbol("("))
        {
            k = m_match[static_cast<size_t>(k)];
            continue;
        }
        const bool option = (At(k).Is("WITH") && At(k + 1).Is("REPLACE")) ||
                            (At(k).Is("ON") && (At(k + 1).Is("COMMIT") || At(k + 1).Is("ROLLBACK"))) ||
                            (At(k).Is("NOT") && At(k + 1).Is("LOGGED"));
        if (!option)
            continue;
        bodyTo = std::min(bodyTo, k);
        if (At(k).Is("WITH"))
        {
            replace = true;
            ++k;
        }
        else if (At(k).Is("ON"))
        {
            // ON COMMIT|ROLLBACK PRESERVE|DELETE ROWS
            if (!(At(k + 2).Is("PRESERVE") || At(k + 2).Is("DELETE")))
                return Syntax(k + 2, QStringLiteral("PRESERVE DELETE"));
            if (!At(k + 3).Is("ROWS"))
                return Syntax(k + 3, QStringLiteral("ROWS"));
            k += 3;
        }
        else
            ++k;
    }
    if (bodyTo <= bodyFrom)
        return Syntax(bodyFrom, QStringLiteral("( AS LIKE"));
    const QChar separator = m_context.naming == HostNaming::System ? QLatin1Char('/') : QLatin1Char('.');
    const int from = At(bodyFrom).pos;
    const int to = bodyTo < end ? At(bodyTo).pos : static_cast<int>(m_statement.size());
    const QString create = QStringLiteral("CREATE TABLE QTEMP") + separator + Quote(name.file) + QLatin1Char(' ') +
                           m_statement.mid(from, to - from);
    HostSqlResult result;
    HostSqlError error;
    if (!HostSqlTranslator(m_context).Translate(create, result, error))
    {
        m_error = error;
        m_error.offset = 0;
        m_failed = true;
        return false;
    }
    result.orReplace = result.orReplace || replace;
    m_markers = result.parameterCount;
    m_result = result;
    m_i = end;
    return true;
}

// INSERT … VALUES (a, DEFAULT, c) of one row: the columns given DEFAULT are left out, so
// that each takes its default as the host gives it; every value DEFAULT is DEFAULT VALUES.
bool HostSqlParser::InsertWithDefaults(int tableAt, int tableEnd, const QStringList& named, bool& handled)
{
    handled = false;
    const int open = m_i + 1;
    const int close = m_match[static_cast<size_t>(open)];
    std::vector<std::pair<int, int>> spans; // [first token, the "," or ")" after it)
    int from = open + 1;
    for (int k = open + 1; k <= close; ++k)
    {
        if (k < close && At(k).IsSymbol("("))
        {
            k = m_match[static_cast<size_t>(k)];
            continue;
        }
        if (k == close || At(k).IsSymbol(","))
        {
            spans.emplace_back(from, k);
            from = k + 1;
        }
    }
    const auto isDefault = [this](const std::pair<int, int>& span)
    { return span.second - span.first == 1 && At(span.first).Is("DEFAULT"); };
    if (std::none_of(spans.begin(), spans.end(), isDefault))
        return true;
    if (spans.size() != static_cast<size_t>(named.size()))
    {
        m_error =
            HostSqlErrors::Make(-117, "42802", "SQL0117", QStringLiteral("Statement contains wrong number of values."));
        m_failed = true;
        return false;
    }
    QStringList columns;
    QStringList values;
    for (size_t k = 0; k < spans.size(); ++k)
    {
        if (isDefault(spans[k]))
            continue;
        columns << Quote(named[static_cast<int>(k)]);
        values << m_statement.mid(At(spans[k].first).pos, At(spans[k].second).pos - At(spans[k].first).pos);
    }
    if (columns.isEmpty() && !m_result.tables.empty())
    {
        m_result.sqlite =
            QStringLiteral("INSERT INTO ") + m_result.tables.back().sqliteName + QStringLiteral(" DEFAULT VALUES");
        m_i = static_cast<int>(m_tokens.size()) - 1;
        handled = true;
        return true;
    }
    const QString table = m_statement.mid(At(tableAt).pos, At(tableEnd).pos - At(tableAt).pos).trimmed();
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES(%3)")
                               .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    HostSqlResult result;
    HostSqlError error;
    if (!HostSqlTranslator(m_context).Translate(insert, result, error))
    {
        m_error = error;
        m_error.offset = 0;
        m_failed = true;
        return false;
    }
    m_markers = result.parameterCount;
    m_result = result;
    m_i = static_cast<int>(m_tokens.size()) - 1;
    handled = true;
    return true;
}
