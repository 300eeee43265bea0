// Keys of CREATE TABLE and ALTER TABLE: ( column, … ) lists and the REFERENCES clause of a
// referential constraint.
#include "HostSqlParser.h"
#include "HostSqlParserWords.h"

#include "HostSqlErrors.h"

using namespace hostsqlparse;

bool HostSqlParser::KeyColumns(QStringList& names)
{
    if (!Tok().IsSymbol("("))
        return Syntax(m_i, QStringLiteral("("));
    ++m_i;
    for (;;)
    {
        if (!IsNameToken(m_i))
            return Syntax(m_i, QStringLiteral("<IDENTIFIER>"));
        const QString name = NamePart(m_i++);
        if (names.contains(name))
        {
            m_error = HostSqlErrors::Make(-637, "42734", "SQL0637",
                                          QStringLiteral("Duplicate %1 keyword or name.").arg(name));
            m_failed = true;
            return false;
        }
        names << name;
        if (Tok().IsSymbol(")"))
            break;
        if (!Tok().IsSymbol(","))
            return Syntax(m_i, QStringLiteral(", )"));
        ++m_i;
    }
    ++m_i;
    return true;
}

bool HostSqlParser::References(HostForeignKey& key)
{
    if (!Expect("REFERENCES", QStringLiteral("REFERENCES")))
        return false;
    const int nameIndex = m_i;
    if (!ObjectName(key.parent, false))
        return false;
    // A file that refers to itself is not there yet while CREATE TABLE makes it.
    const HostObjectName& created = m_result.createdObject;
    const bool itself = m_result.kind == HostStatementKind::CreateTable && key.parent.file == created.file &&
                        (key.parent.library.isEmpty() || key.parent.library == created.library);
    if (itself)
        key.parent.library = created.library;
    else
    {
        HostTableRef ref;
        if (!Resolve(key.parent, nameIndex, ref))
            return false;
        if (key.parent.library.isEmpty())
            key.parent.library = ref.library;
    }
    if (Tok().IsSymbol("(") && !KeyColumns(key.parentColumns))
        return false;
    // ON DELETE and ON UPDATE, each at most once.
    bool deleteSeen = false;
    bool updateSeen = false;
    while (Tok().Is("ON"))
    {
        const bool onDelete = Tok(1).Is("DELETE");
        if ((!onDelete && !Tok(1).Is("UPDATE")) || (onDelete ? deleteSeen : updateSeen))
            return Syntax(m_i + 1, deleteSeen ? QStringLiteral("UPDATE") : QStringLiteral("DELETE UPDATE"));
        (onDelete ? deleteSeen : updateSeen) = true;
        m_i += 2;
        QString rule;
        if (Tok().Is("NO") && Tok(1).Is("ACTION"))
            rule = QStringLiteral("NO ACTION"), m_i += 2;
        else if (Tok().Is("RESTRICT"))
            rule = QStringLiteral("RESTRICT"), ++m_i;
        else if (onDelete && Tok().Is("CASCADE"))
            rule = QStringLiteral("CASCADE"), ++m_i;
        else if (onDelete && Tok().Is("SET") && Tok(1).Is("NULL"))
            rule = QStringLiteral("SET NULL"), m_i += 2;
        else if (onDelete && Tok().Is("SET") && Tok(1).Is("DEFAULT"))
            rule = QStringLiteral("SET DEFAULT"), m_i += 2;
        else
            return Syntax(m_i, onDelete ? QStringLiteral("CASCADE NO RESTRICT SET") : QStringLiteral("NO RESTRICT"));
        (onDelete ? key.deleteRule : key.updateRule) = rule;
    }
    return true;
}
