// Which translated statements a job keeps prepared: every writing statement as the
// translator gives it, also an INSERT whose values are stored by their columns' rules.
#include "StatementCache.h"
#include "DialectFixture.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

TEST(StatementCacheTest, KeepsTheTranslatedWritesAndNoQueryOrDefinition)
{
    DialectFixture fixture;
    const struct
    {
        const char* host;
        bool kept;
    } cases[] = {
        {"INSERT INTO LIB1/T1 (ID, AMOUNT) VALUES (1, 2.5)", true},
        {"INSERT INTO LIB2/T2 VALUES (1, 'a')", true},
        {"UPDATE LIB1/T1 SET AMOUNT = 3 WHERE ID = 1", true},
        {"DELETE FROM LIB2/T2 WHERE ID = 1", true},
        {"SELECT ID FROM LIB1/T1", false},
        {"WITH X (N) AS (SELECT ID FROM LIB1/T1) SELECT N FROM X", false},
        {"CREATE TABLE QTEMP/NEWT (A INTEGER)", false},
    };
    for (const auto& c : cases)
    {
        HostSqlTranslator translator(fixture.Context());
        ASSERT_TRUE(translator.Translate(QString::fromLatin1(c.host), fixture.result, fixture.error)) << c.host;
        const std::string sqlite = fixture.result.sqlite.toStdString();
        EXPECT_EQ(StatementCache::Keeps(sqlite), c.kept) << c.host << " as " << sqlite;
    }
}

TEST(StatementCacheTest, AKeptStatementIsTheOneTakenNextAndRunsAgain)
{
    DialectFixture fixture;
    HostSqlTranslator translator(fixture.Context());
    ASSERT_TRUE(translator.Translate(QStringLiteral("INSERT INTO LIB1/T1 (ID, AMOUNT) VALUES (7, 1.25)"),
                                     fixture.result, fixture.error));
    const std::string sql = fixture.result.sqlite.toStdString();
    StatementCache cache;
    int code = SQLITE_ERROR;
    sqlite3_stmt* first = cache.Take(fixture.db, sql, code);
    ASSERT_NE(first, nullptr) << sqlite3_errmsg(fixture.db);
    ASSERT_EQ(sqlite3_step(first), SQLITE_DONE);
    cache.Give(sql, first);
    sqlite3_stmt* again = cache.Take(fixture.db, sql, code);
    EXPECT_EQ(again, first);
    ASSERT_EQ(sqlite3_step(again), SQLITE_DONE);
    cache.Give(sql, again);
    QString rows;
    ASSERT_TRUE(fixture.Run(QStringLiteral("SELECT COUNT(*), SUM(AMOUNT) FROM LIB1/T1 WHERE ID = 7"), rows));
    EXPECT_EQ(rows, QStringLiteral("2,2.5"));
}
