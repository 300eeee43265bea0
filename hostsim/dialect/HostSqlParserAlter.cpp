// ALTER TABLE file ADD [COLUMN] definition | DROP [COLUMN] name [CASCADE | RESTRICT]
// | ALTER [COLUMN] name SET DATA TYPE type [CCSID n] [NOT NULL] [WITH DEFAULT …]
// | ADD [CONSTRAINT name] PRIMARY KEY | UNIQUE | FOREIGN KEY …
// | DROP FOREIGN KEY | UNIQUE | CONSTRAINT name | DROP PRIMARY KEY [CASCADE | RESTRICT].
#include "HostSqlParser.h"
#include "HostSqlParserWords.h"

using namespace hostsqlparse;

bool HostSqlParser::AlterTable()
{
    ++m_i;
    if (!Expect("TABLE", QStringLiteral("TABLE")))
        return false;
    const int nameIndex = m_i;
    HostObjectName& name = m_result.createdObject;
    if (!ObjectName(name, false) || !Resolve(name, nameIndex, m_result.createdRef))
        return false;
    if (name.library.isEmpty())
        name.library = m_result.createdRef.library;
    m_result.kind = HostStatementKind::AlterTable;
    const int end = static_cast<int>(m_tokens.size()) - 1;
    // A column definition as CREATE TABLE takes it: the host's types, defaults and collation.
    const auto columnDefinition = [&](const QString& text, QString& definition)
    {
        const QString probe =
            QStringLiteral("CREATE TABLE QTEMP%1HOSTSIM_ALTER (%2)")
                .arg(m_context.naming == HostNaming::System ? QStringLiteral("/") : QStringLiteral("."), text);
        HostSqlResult created;
        HostSqlError error;
        if (!HostSqlTranslator(m_context).Translate(probe, created, error))
        {
            m_error = error;
            m_error.offset = 0;
            m_failed = true;
            return false;
        }
        const int open = created.sqlite.indexOf(QLatin1Char('('));
        const int close = created.sqlite.lastIndexOf(QLatin1Char(')'));
        if (open < 0 || close <= open)
            return Syntax(m_i, QStringLiteral("<IDENTIFIER>"));
        definition = created.sqlite.mid(open + 1, close - open - 1).trimmed();
        m_markers = created.parameterCount;
        return true;
    };
    if (Tok().Is("ADD") && (Tok(1).Is("CONSTRAINT") || Tok(1).Is("PRIMARY") || Tok(1).Is("UNIQUE") ||
                            Tok(1).Is("FOREIGN")))
    {
        ++m_i;
        HostForeignKey key;
        if (Tok().Is("CONSTRAINT"))
        {
            if (!IsNameToken(m_i + 1))
                return Syntax(m_i + 1, QStringLiteral("<IDENTIFIER>"));
            key.name = NamePart(m_i + 1);
            m_i += 2;
        }
        const bool primary = Tok().Is("PRIMARY") && Tok(1).Is("KEY");
        if (primary || Tok().Is("UNIQUE"))
        {
            m_i += primary ? 2 : 1;
            QStringList names;
            if (!KeyColumns(names))
                return false;
            QStringList quoted;
            for (const QString& name : names)
                quoted << Quote(name);
            m_result.addedKey = (primary ? QStringLiteral("PRIMARY KEY (") : QStringLiteral("UNIQUE (")) +
                                quoted.join(QStringLiteral(", ")) + QLatin1Char(')');
            m_result.namedKeys.push_back({key.name, primary, names});
        }
        else if (Tok().Is("FOREIGN") && Tok(1).Is("KEY"))
        {
            m_i += 2;
            if (!KeyColumns(key.columns) || !References(key))
                return false;
            m_result.foreignKeys.push_back(std::move(key));
        }
        else
            return Syntax(m_i, QStringLiteral("FOREIGN PRIMARY UNIQUE"));
        return Tok().type == Type::End || Syntax(m_i, QStringLiteral("<END-OF-STATEMENT>"));
    }
    const bool dropPrimary = Tok().Is("DROP") && Tok(1).Is("PRIMARY") && Tok(2).Is("KEY");
    const bool dropForeign = Tok().Is("DROP") && Tok(1).Is("FOREIGN") && Tok(2).Is("KEY");
    if (dropPrimary || dropForeign || (Tok().Is("DROP") && (Tok(1).Is("UNIQUE") || Tok(1).Is("CONSTRAINT"))))
    {
        m_result.droppedConstraintKind = dropPrimary           ? QStringLiteral("PRIMARY KEY")
                                         : dropForeign         ? QStringLiteral("FOREIGN KEY")
                                         : Tok(1).Is("UNIQUE") ? QStringLiteral("UNIQUE")
                                                               : QString();
        m_i += dropPrimary || dropForeign ? 3 : 2;
        if (!dropPrimary)
        {
            if (!IsNameToken(m_i))
                return Syntax(m_i, QStringLiteral("<IDENTIFIER>"));
            m_result.droppedConstraint = NamePart(m_i++);
        }
        m_result.dropRestrict = Tok().Is("RESTRICT");
        if (Tok().Is("CASCADE") || Tok().Is("RESTRICT"))
            ++m_i;
        return Tok().type == Type::End || Syntax(m_i, QStringLiteral("CASCADE RESTRICT <END-OF-STATEMENT>"));
    }
    if (Tok().Is("ADD"))
    {
        m_i += Tok(1).Is("COLUMN") ? 2 : 1;
        if (m_i >= end || !IsNameToken(m_i))
            return Syntax(m_i, QStringLiteral("<IDENTIFIER>"));
        const int from = At(m_i).pos;
        QString definition;
        if (!columnDefinition(m_statement.mid(from, At(end).pos - from), definition))
            return false;
        m_result.alterAction = QStringLiteral("ADD COLUMN ") + definition;
        m_i = end;
        return true;
    }
    if (Tok().Is("ALTER"))
    {
        m_i += Tok(1).Is("COLUMN") ? 2 : 1;
        if (!IsNameToken(m_i))
            return Syntax(m_i, QStringLiteral("<IDENTIFIER>"));
        const int nameAt = m_i++;
        for (const char* word : {"SET", "DATA", "TYPE"})
            if (!Tok().Is(word))
                return Syntax(m_i, QLatin1String(word));
            else
                ++m_i;
        if (m_i >= end)
            return Syntax(m_i, QStringLiteral("<DATA-TYPE>"));
        const int from = At(m_i).pos;
        m_result.alteredColumn = NamePart(nameAt);
        if (!columnDefinition(Quote(m_result.alteredColumn) + QLatin1Char(' ') +
                                  m_statement.mid(from, At(end).pos - from),
                              m_result.alteredDefinition))
            return false;
        m_i = end;
        return true;
    }
    if (Tok().Is("DROP"))
    {
        m_i += Tok(1).Is("COLUMN") ? 2 : 1;
        if (!IsNameToken(m_i))
            return Syntax(m_i, QStringLiteral("<IDENTIFIER>"));
        m_result.droppedColumn = NamePart(m_i);
        m_result.alterAction = QStringLiteral("DROP COLUMN ") + Quote(m_result.droppedColumn);
        ++m_i;
        if (Tok().Is("CASCADE") || Tok().Is("RESTRICT"))
            ++m_i;
        return Tok().type == Type::End || Syntax(m_i, QStringLiteral("CASCADE RESTRICT <END-OF-STATEMENT>"));
    }
    return Syntax(m_i, QStringLiteral("ADD ALTER DROP"));
}
