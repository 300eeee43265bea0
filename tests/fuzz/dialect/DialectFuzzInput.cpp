#include "DialectFuzzInput.h"

#include "HostSqlThread.h"
#include "HostSqlTranslator.h"

#include <QtCore/QString>

#include <sqlite3.h>

namespace
{
HostSqlContext FuzzContext(HostNaming naming)
{
    HostSqlContext context;
    context.naming = naming;
    context.libraryList = {QStringLiteral("QTEMP"), QStringLiteral("LIB1")};
    context.currentSchema = QStringLiteral("LIB1");
    context.resolve = [](const QString& library, const QString&, const QString&) -> std::optional<HostTableRef>
    {
        if (library == QLatin1String("NOPE"))
            return std::nullopt;
        return HostTableRef{QStringLiteral("main.\"T\""), library};
    };
    context.createName = [](const QString& library, const QString&) -> std::optional<HostTableRef>
    {
        if (library == QLatin1String("NOPE"))
            return std::nullopt;
        return HostTableRef{QStringLiteral("main.\"NEW\""), library};
    };
    return context;
}

// A nesting recipe: byte 1 the kind, bytes 2 and 3 the depth (up to 2,000), the rest an
// expression (a seed's); the statement nests the expression to that depth.
QString NestedStatement(const std::uint8_t* data, std::size_t size)
{
    const int kind = data[1] % 6;
    const int depth = ((data[2] << 8) | data[3]) % 2001;
    QString inner = QString::fromUtf8(reinterpret_cast<const char*>(data + 4), static_cast<qsizetype>(size - 4));
    if (inner.trimmed().isEmpty())
        inner = QStringLiteral("ID");
    QString text;
    switch (kind)
    {
    case 0: // parentheses
        text = QStringLiteral("SELECT ") + QString(depth, QLatin1Char('(')) + inner + QString(depth, QLatin1Char(')')) +
               QStringLiteral(" FROM LIB1/T");
        break;
    case 1: // function calls
        text = QStringLiteral("SELECT ") + QStringLiteral("COALESCE(").repeated(depth) + inner +
               QStringLiteral(", 0)").repeated(depth) + QStringLiteral(" FROM LIB1/T");
        break;
    case 2: // CASE
        text = QStringLiteral("SELECT ") + QStringLiteral("CASE WHEN ID = 1 THEN ").repeated(depth) + inner +
               QStringLiteral(" ELSE 0 END").repeated(depth) + QStringLiteral(" FROM LIB1/T");
        break;
    case 3: // sub-selects
        text = QStringLiteral("SELECT * FROM (").repeated(depth) + QStringLiteral("SELECT ") + inner +
               QStringLiteral(" AS X FROM LIB1/T") + QStringLiteral(") AS S").repeated(depth);
        break;
    case 4: // set operations
        text = QStringLiteral("SELECT ") + inner + QStringLiteral(" FROM LIB1/T") +
               (QStringLiteral(" UNION ALL SELECT ") + inner + QStringLiteral(" FROM LIB1/T")).repeated(depth);
        break;
    default: // scalar sub-selects in the select list
        text = QStringLiteral("SELECT ") + QStringLiteral("(SELECT ").repeated(depth) + inner +
               QStringLiteral(" FROM LIB1/T)").repeated(depth) + QStringLiteral(" FROM LIB1/T");
        break;
    }
    return text;
}

void Check(const HostSqlError& error)
{
    // Every failure carries the host's identification.
    if (error.messageId.isEmpty() || error.sqlState.size() != 5 || error.sqlCode >= 0)
        __builtin_trap();
}
} // namespace

static DialectFuzzOutcome RunStatement(const QString& statement)
{
    DialectFuzzOutcome outcome;
    HostSqlResult result;
    HostSqlError error;
    if (!HostSqlTranslator(FuzzContext(HostNaming::Sql)).Translate(statement, result, error))
        Check(error);
    if (!HostSqlTranslator(FuzzContext(HostNaming::System)).Translate(statement, result, error))
    {
        Check(error);
        return outcome;
    }
    outcome.translated = true;
    if (result.sqlite.isEmpty())
        return outcome;

    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK)
        return outcome;
    RegisterHostFunctions(db);
    sqlite3_exec(
        db,
        "CREATE TABLE T (ID INTEGER, NAME TEXT, TS TEXT); INSERT INTO T VALUES (1, 'A', '2026-01-31-00.00.00.000000')",
        nullptr, nullptr, nullptr);
    for (const HostTableFunctionCall& call : result.tableFunctions)
        sqlite3_exec(db, QStringLiteral("CREATE TABLE %1 (ID INTEGER)").arg(call.tempTable).toUtf8().constData(),
                     nullptr, nullptr, nullptr);
    // Recursive queries and long texts stop at the budget.
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1000000);
    int budget = 0;
    sqlite3_progress_handler(
        db, 1000, [](void* counter) { return ++*static_cast<int*>(counter) > 200 ? 1 : 0; }, &budget);
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = result.sqlite.toUtf8();
    int rc = sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc == SQLITE_OK && stmt)
    {
        int rows = 0;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW && ++rows < 1000)
        {
        }
        outcome.ran = rc == SQLITE_DONE || rc == SQLITE_ROW;
    }
    if (!outcome.ran)
        Check(HostSqlErrorFromSqlite(rc, QString::fromUtf8(sqlite3_errmsg(db)), statement));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return outcome;
}

DialectFuzzOutcome RunDialectFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64 * 1024)
        return {};
    const QString statement =
        size >= 4 && data[0] == kNestingRecipe
            ? NestedStatement(data, size)
            : QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // On a thread with the daemon's stack: no nesting may exhaust it.
    DialectFuzzOutcome outcome;
    HostSqlThread thread;
    if (!thread.Start([&] { outcome = RunStatement(statement); }))
        __builtin_trap();
    thread.Join();
    return outcome;
}
