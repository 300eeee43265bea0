#include "DialectFuzzInput.h"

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

void Check(const HostSqlError& error)
{
    // Every failure carries the host's identification.
    if (error.messageId.isEmpty() || error.sqlState.size() != 5 || error.sqlCode >= 0)
        __builtin_trap();
}
} // namespace

DialectFuzzOutcome RunDialectFuzzInput(const std::uint8_t* data, std::size_t size)
{
    DialectFuzzOutcome outcome;
    if (size > 64 * 1024)
        return outcome;
    const QString statement = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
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
