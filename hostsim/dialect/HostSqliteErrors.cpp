// SQLite's failures of a translated statement, worded as the host words them. The one
// mapper of the daemon: every SQLite and host-function failure goes through it.
#include "HostSqlErrors.h"
#include "HostSqlLexer.h"
#include "HostSqlTranslator.h"

#include <QtCore/QRegularExpression>

#include <sqlite3.h>

namespace
{
HostSqlError Make(int code, const char* state, const char* id, const QString& text)
{
    HostSqlError error;
    error.sqlCode = code;
    error.sqlState = QLatin1String(state);
    error.messageId = QLatin1String(id);
    error.messageText = text;
    return error;
}

// The 0-based offset of the first code token that reads `text` (any case), or -1.
int TokenOffset(const QString& hostStatement, const QString& text)
{
    std::vector<HostSqlToken> tokens;
    HostSqlError ignored;
    if (!HostSqlLexer::Lex(hostStatement, tokens, ignored))
        return -1;
    for (const HostSqlToken& token : tokens)
    {
        if (token.type != HostSqlToken::Type::End && token.text.compare(text, Qt::CaseInsensitive) == 0)
            return token.pos;
    }
    return -1;
}

QString HostName(QString name)
{
    if (name.startsWith(QLatin1String("host_")))
        name = name.mid(5);
    return name.toUpper();
}

// A storage table name ("QGPL/T", "QGPL/T(M)", qtemp.T) as "T in QGPL".
QString FileInLibrary(const QString& storageName)
{
    QString name = storageName.section(QLatin1Char('.'), -1);
    name.remove(QLatin1Char('"'));
    const int member = name.indexOf(QLatin1Char('('));
    if (member > 0)
        name = name.left(member);
    const int slash = name.indexOf(QLatin1Char('/'));
    if (slash > 0)
        return name.mid(slash + 1).toUpper() + QStringLiteral(" in ") + name.left(slash).toUpper();
    return name.toUpper() + QStringLiteral(" in *LIBL");
}

// SQLite's own limits of a statement's shape: the host calls them too complex.
bool IsComplexityLimit(const QString& message)
{
    static const char* const limits[] = {"parser stack overflow",
                                         "Expression tree is too large",
                                         "too many terms in compound SELECT",
                                         "too many arguments on function",
                                         "at most 64 tables in a join",
                                         "too many columns in",
                                         "string or blob too big",
                                         "too many SQL variables",
                                         "too many FROM clause terms",
                                         "too many references to",
                                         "too many levels of trigger recursion"};
    for (const char* limit : limits)
        if (message.contains(QLatin1String(limit), Qt::CaseInsensitive))
            return true;
    return false;
}
} // namespace

HostSqlError HostSqlErrors::TooComplex()
{
    return Make(-101, "54001", "SQL0101", QStringLiteral("SQL statement too long or complex."));
}

HostSqlError HostSqlErrors::SystemError()
{
    return Make(-901, "58004", "SQL0901", QStringLiteral("SQL system error."));
}

HostSqlError HostSqlErrorFromSqlite(int sqliteCode, const QString& sqliteMessage, const QString& hostStatement)
{
    // One per thread: the daemon maps errors on several job threads at once.
    thread_local const QRegularExpression ownError(QStringLiteral("^(SQL\\d{4}) (\\w{5}) (.*)$"),
                                                   QRegularExpression::DotMatchesEverythingOption);
    thread_local const QRegularExpression nearToken(QStringLiteral("^near \"(.*)\": syntax error$"));
    QRegularExpressionMatch match = ownError.match(sqliteMessage);
    if (match.hasMatch())
    {
        // A host function's own error reaches the client as itself.
        HostSqlError error = Make(-match.captured(1).mid(3).toInt(), "", "", match.captured(3));
        error.sqlState = match.captured(2);
        error.messageId = match.captured(1);
        return error;
    }
    if (sqliteCode == SQLITE_INTERRUPT)
        return Make(-952, "57014", "SQL0952",
                    QStringLiteral("Processing of the SQL statement ended.  Reason code 10."));
    if (IsComplexityLimit(sqliteMessage) || sqliteCode == SQLITE_TOOBIG)
        return HostSqlErrors::TooComplex();
    if ((match = nearToken.match(sqliteMessage)).hasMatch())
    {
        const QString token = match.captured(1);
        const int offset = TokenOffset(hostStatement, token);
        return HostSqlErrors::Syntax(token, offset < 0 ? static_cast<int>(hostStatement.size()) : offset,
                                     QStringLiteral("<END-OF-STATEMENT>"));
    }
    if (sqliteMessage == QLatin1String("incomplete input"))
        return HostSqlErrors::Syntax(QStringLiteral("<END-OF-STATEMENT>"), static_cast<int>(hostStatement.size()),
                                     QStringLiteral(")"));
    auto after = [&](const char* prefix) -> QString
    {
        const QString p = QLatin1String(prefix);
        return sqliteMessage.startsWith(p) ? sqliteMessage.mid(p.size()).trimmed() : QString();
    };
    QString name;
    if (!(name = after("no such column:")).isEmpty())
    {
        const QString column = name.section(QLatin1Char('.'), -1).toUpper();
        return Make(-206, "42703", "SQL0206", QStringLiteral("Column or global variable %1 not found.").arg(column));
    }
    if (!(name = after("no such table:")).isEmpty() || !(name = after("no such view:")).isEmpty())
        return Make(-204, "42704", "SQL0204", QStringLiteral("%1 type *FILE not found.").arg(FileInLibrary(name)));
    if (!(name = after("no such function:")).isEmpty())
        return HostSqlErrors::NotFound(HostName(name), QStringLiteral("*LIBL"), QStringLiteral("*N"));
    if (!(name = after("wrong number of arguments to function")).isEmpty())
        return Make(-440, "42884", "SQL0440",
                    QStringLiteral("Routine %1 in *LIBL not found with specified parameters.")
                        .arg(HostName(name.section(QLatin1Char('('), 0, 0))));
    // INSERT with more or fewer values than columns, SQLite's wording with and without the
    // stored values' own table.
    thread_local const QRegularExpression valueCount(
        QStringLiteral("^(table \\S+ has \\d+ columns but \\d+ values were supplied|\\d+ values for \\d+ columns|"
                       "table \\S+ has \\d+ values for \\d+ columns)$"));
    if (valueCount.match(sqliteMessage).hasMatch())
        return Make(-117, "42802", "SQL0117", QStringLiteral("Statement contains wrong number of values."));
    if (!(name = after("ambiguous column name:")).isEmpty())
        return Make(-203, "42702", "SQL0203",
                    QStringLiteral("Name %1 is ambiguous.").arg(name.section(QLatin1Char('.'), -1).toUpper()));
    if (!(name = after("NOT NULL constraint failed:")).isEmpty())
        return Make(-407, "23502", "SQL0407",
                    QStringLiteral("Null values not allowed in column or variable %1.")
                        .arg(name.section(QLatin1Char('.'), -1).toUpper()));
    if (sqliteMessage.startsWith(QLatin1String("UNIQUE constraint failed")) ||
        sqliteMessage.startsWith(QLatin1String("PRIMARY KEY must be unique")))
        return Make(-803, "23505", "SQL0803", QStringLiteral("Duplicate key value specified."));
    if (sqliteMessage.startsWith(QLatin1String("CHECK constraint failed")))
        return Make(-545, "23513", "SQL0545",
                    QStringLiteral("INSERT, UPDATE, or MERGE not allowed by CHECK constraint."));
    for (const char* kind : {"table", "index", "view", "trigger"})
    {
        if (!(name = after(kind)).isEmpty() && name.endsWith(QLatin1String("already exists")))
        {
            const QString object = name.section(QLatin1Char(' '), 0, 0);
            return Make(-601, "42710", "SQL0601",
                        QStringLiteral("%1 type *FILE already exists.").arg(FileInLibrary(object)));
        }
    }
    if (sqliteCode == SQLITE_BUSY || sqliteCode == SQLITE_LOCKED)
        return Make(-913, "57033", "SQL0913", QStringLiteral("Row or object in use."));
    if (sqliteCode == SQLITE_READONLY)
        return Make(-7008, "55019", "SQL7008", QStringLiteral("Object not valid for operation."));
    return HostSqlErrors::SystemError();
}
