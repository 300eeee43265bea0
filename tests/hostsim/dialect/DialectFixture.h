#pragma once
// An in-memory SQLite database with small host files (table "LIB/FILE" in main) and a
// translator context whose resolver knows them; statements are translated and run so
// that tests compare rows.
#include "HostSqlTranslator.h"

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <sqlite3.h>

class DialectFixture
{
public:
    DialectFixture();
    ~DialectFixture();
    DialectFixture(const DialectFixture&) = delete;
    DialectFixture& operator=(const DialectFixture&) = delete;

    HostSqlContext Context(HostNaming naming = HostNaming::System) const;
    // Runs raw SQLite text; false with the error in `sqliteError`.
    bool Exec(const QString& sql);
    // Translates and runs; rows as "a,b;c,d" (NULL as "-"). False with `error` or `sqliteError` set.
    bool Run(const QString& hostSql, QString& rows, const QStringList& parameters = {},
             HostNaming naming = HostNaming::System);
    // The one value of "SELECT <expression> FROM SYSKVD/SYSDUMMY1".
    QString Value(const QString& expression);

    sqlite3* db = nullptr;
    QSet<QString> files; // "LIB/FILE"
    QStringList libraryList{QStringLiteral("QTEMP"), QStringLiteral("LIB1"), QStringLiteral("LIB2")};
    QString currentSchema;
    bool schemaSet = false;
    HostSqlResult result;
    HostSqlError error;
    QString sqliteError;
};
