#include "DialectFixture.h"

namespace
{
QString SqliteName(const QString& library, const QString& file)
{
    return QStringLiteral("main.\"%1/%2\"").arg(library, file);
}
} // namespace

DialectFixture::DialectFixture()
{
    sqlite3_open(":memory:", &db);
    RegisterHostFunctions(db);
    const char* setup = R"(
        CREATE TABLE "SYSKVD/SYSDUMMY1" (IBMREQD TEXT);
        INSERT INTO "SYSKVD/SYSDUMMY1" VALUES ('Y');
        CREATE TABLE "LIB1/T1" (ID INTEGER, NAME TEXT, TS TEXT, AMOUNT DECIMAL(7,2));
        INSERT INTO "LIB1/T1" VALUES (1, 'ONE', '2026-03-31-10.00.00.000000', 10.5);
        INSERT INTO "LIB1/T1" VALUES (2, 'TWO', '2026-12-31-23.30.00.000000', -3.25);
        INSERT INTO "LIB1/T1" VALUES (3, 'THREE', '2024-02-29-00.00.00.000000', 0);
        CREATE TABLE "LIB2/T2" (ID INTEGER, V TEXT);
        INSERT INTO "LIB2/T2" VALUES (1, 'a'), (2, 'b');
        CREATE TABLE "LIB2/T1" (ID INTEGER, NAME TEXT);
        INSERT INTO "LIB2/T1" VALUES (9, 'SHADOWED');
    )";
    Exec(QString::fromUtf8(setup));
    for (const char* name : {"SYSKVD/SYSDUMMY1", "LIB1/T1", "LIB2/T2", "LIB2/T1"})
        files.insert(QString::fromLatin1(name));
}

DialectFixture::~DialectFixture()
{
    sqlite3_close(db);
}

HostSqlContext DialectFixture::Context(HostNaming naming) const
{
    HostSqlContext context;
    context.naming = naming;
    context.libraryList = libraryList;
    context.currentSchema = currentSchema;
    context.schemaSet = schemaSet;
    context.resolve = [this](const QString& library, const QString& file,
                             const QString& member) -> std::optional<HostTableRef>
    {
        const QString key = library + QLatin1Char('/') + file +
                            (member.isEmpty() ? QString() : QLatin1Char('(') + member + QLatin1Char(')'));
        if (!files.contains(key))
            return std::nullopt;
        return HostTableRef{member.isEmpty() ? SqliteName(library, file)
                                             : SqliteName(library, file + QLatin1Char('(') + member + QLatin1Char(')')),
                            library};
    };
    context.createName = [](const QString& library, const QString& object) -> std::optional<HostTableRef>
    {
        if (library == QLatin1String("NOLIB"))
            return std::nullopt;
        return HostTableRef{SqliteName(library, object), library};
    };
    // The columns of a file as SQLite declares them ("INTEGER", "CHAR(12)").
    context.columns = [this](const HostTableRef& table)
    {
        std::vector<HostTableColumn> columns;
        QString name = table.sqliteName;
        name.remove(QStringLiteral("main."));
        sqlite3_stmt* stmt = nullptr;
        const QByteArray sql = ("PRAGMA main.table_info(" + name + ")").toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
            return columns;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            columns.push_back({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))),
                               QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)))});
        sqlite3_finalize(stmt);
        return columns;
    };
    return context;
}

bool DialectFixture::Exec(const QString& sql)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    sqliteError = message ? QString::fromUtf8(message) : QString();
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

bool DialectFixture::Run(const QString& hostSql, QString& rows, const QStringList& parameters, HostNaming naming)
{
    rows.clear();
    sqliteError.clear();
    HostSqlTranslator translator(Context(naming));
    if (!translator.Translate(hostSql, result, error))
        return false;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, result.sqlite.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
    {
        sqliteError = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    for (int i = 0; i < parameters.size(); ++i)
    {
        const QByteArray value = parameters[i].toUtf8();
        sqlite3_bind_text(stmt, i + 1, value.constData(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    QStringList out;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
    {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
        {
            row << (sqlite3_column_type(stmt, c) == SQLITE_NULL
                        ? QStringLiteral("-")
                        : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
        }
        out << row.join(QLatin1Char(','));
    }
    if (rc != SQLITE_DONE)
        sqliteError = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    rows = out.join(QLatin1Char(';'));
    return rc == SQLITE_DONE;
}

QString DialectFixture::Value(const QString& expression)
{
    QString rows;
    if (!Run(QStringLiteral("SELECT ") + expression + QStringLiteral(" FROM SYSKVD/SYSDUMMY1"), rows))
    {
        if (!sqliteError.isEmpty())
            return QStringLiteral("ERROR ") + HostSqlErrorFromSqlite(SQLITE_ERROR, sqliteError, QString()).messageId;
        return QStringLiteral("ERROR ") + error.messageId;
    }
    return rows;
}
