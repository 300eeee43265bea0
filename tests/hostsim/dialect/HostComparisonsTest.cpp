// Comparisons between character and numeric values, counted as the host counts them: the
// character side is cast to a number, and a value that is no number is SQL0420.
#include "DialectFixture.h"

#include <gtest/gtest.h>

namespace
{
struct ComparisonCase
{
    const char* where;
    const char* count; // the host's count of the three rows, or "ERROR SQLnnnn"
};

class HostComparisons : public ::testing::TestWithParam<ComparisonCase>
{
};

TEST_P(HostComparisons, CastTheCharacterSideAsTheHostDoes)
{
    DialectFixture fixture;
    ASSERT_TRUE(fixture.Exec(QStringLiteral(R"(
        CREATE TABLE "LIB1/C" (DTETIM CHAR(12), INTNUM INTEGER, CODE CHAR(4));
        INSERT INTO "LIB1/C" VALUES ('261228120000', 1, '3'), ('261228121500', 5, '10'), ('261228123000', 12, '9');
    )")))
        << fixture.sqliteError.toStdString();
    fixture.files.insert(QStringLiteral("LIB1/C"));
    QString rows;
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM LIB1/C WHERE ") + QString::fromUtf8(GetParam().where);
    QString got;
    if (fixture.Run(sql, rows))
        got = rows;
    else if (!fixture.sqliteError.isEmpty())
        got = QStringLiteral("ERROR ") + HostSqlErrorFromSqlite(1, fixture.sqliteError, sql).messageId;
    else
        got = QStringLiteral("ERROR ") + fixture.error.messageId;
    EXPECT_EQ(got.toStdString(), GetParam().count) << fixture.result.sqlite.toStdString();
}

const ComparisonCase kComparisonCases[] = {
    {"DTETIM > 5", "3"},
    {"5 < DTETIM", "3"},
    {"CHAR(INTNUM) = 5", "1"},
    {"UPPER(INTNUM) > 3", "2"},
    {"CODE > 5", "2"},
    {"CODE > -5", "3"},
    {"INTNUM = '5'", "1"},
    {"INTNUM = ' 5 '", "1"},
    {"INTNUM = 'abc'", "ERROR SQL0420"},
    {"'abc' > 9", "ERROR SQL0420"},
    {"'5' = 5", "3"},
    {"CODE IN (3, 10)", "2"},
    {"CODE NOT IN (3, 10)", "1"},
    {"CODE BETWEEN 4 AND 10", "2"},
    {"CODE NOT BETWEEN 4 AND 10", "1"},
    {"INTNUM BETWEEN '2' AND '12'", "2"},
    {"CASE CODE WHEN 10 THEN 1 WHEN 9 THEN 1 ELSE 0 END = 1", "2"},
    {"CODE || '' = 10", "1"},
    {"INTNUM + 1 > 5", "2"},
    {"INTNUM > -1", "3"},
    // Character with character and number with number stay as they are.
    {"DTETIM > '261228121000'", "2"},
    {"CODE = '10'", "1"},
    {"CODE IN ('3', '9')", "2"},
    {"EXISTS (SELECT 1 FROM LIB1/T1 WHERE ID = LIB1/C.CODE)", "1"},
};

INSTANTIATE_TEST_SUITE_P(Dialect, HostComparisons, ::testing::ValuesIn(kComparisonCases));

TEST(HostComparisons, CastRefusalNamesTheValue)
{
    DialectFixture fixture;
    QString rows;
    const QString sql = QStringLiteral("SELECT 1 FROM SYSKVD/SYSDUMMY1 WHERE 'x1' = 1");
    ASSERT_FALSE(fixture.Run(sql, rows));
    const HostSqlError error = HostSqlErrorFromSqlite(1, fixture.sqliteError, sql);
    EXPECT_EQ(error.messageId, "SQL0420");
    EXPECT_EQ(error.sqlState, "22018");
    EXPECT_TRUE(error.messageText.contains(QStringLiteral("'x1'"))) << error.messageText.toStdString();
}

TEST(HostComparisons, AnUpdateAssignsAndComparesOnlyInItsCondition)
{
    DialectFixture fixture;
    ASSERT_TRUE(fixture.Exec(QStringLiteral(R"(CREATE TABLE "LIB1/C" (CODE CHAR(4));
                                              INSERT INTO "LIB1/C" VALUES ('3'), ('10');)")));
    fixture.files.insert(QStringLiteral("LIB1/C"));
    QString rows;
    ASSERT_TRUE(fixture.Run(QStringLiteral("UPDATE LIB1/C SET CODE = 7 WHERE CODE > 5"), rows))
        << fixture.sqliteError.toStdString() << fixture.result.sqlite.toStdString();
    ASSERT_TRUE(fixture.Run(QStringLiteral("SELECT CODE FROM LIB1/C ORDER BY CODE"), rows));
    EXPECT_EQ(rows.toStdString(), "3;7");
}
} // namespace

namespace
{
// Character expressions order, group and take their minimum and maximum in CCSID 37 order,
// where digits follow letters and "]" comes before "0": [1] before [10] before [100].
TEST(HostCollations, ExpressionsOrderAsTheHostOrdersText)
{
    DialectFixture fixture;
    ASSERT_TRUE(fixture.Exec(QStringLiteral(R"(CREATE TABLE "LIB1/N" (N INTEGER, S VARCHAR(4));
        INSERT INTO "LIB1/N" VALUES (100, 'a1'), (1, 'B'), (10, '1'), (100, 'b');)")));
    fixture.files.insert(QStringLiteral("LIB1/N"));
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT '[' CONCAT TRIM(CHAR(N)) CONCAT ']' AS L FROM LIB1/N GROUP BY N ORDER BY L", "[1];[10];[100]"},
        {"SELECT '[' || TRIM(CHAR(N)) || ']' FROM LIB1/N GROUP BY N ORDER BY 1", "[1];[10];[100]"},
        {"SELECT N FROM LIB1/N GROUP BY N ORDER BY '[' || TRIM(CHAR(N)) || ']' DESC", "100;10;1"},
        {"SELECT UPPER(S) FROM LIB1/N ORDER BY UPPER(S)", "A1;B;B;1"},
        {"SELECT MIN(UPPER(S)), MAX(UPPER(S)) FROM LIB1/N", "A1,1"},
        {"SELECT COUNT(*) FROM LIB1/N GROUP BY UPPER(S) ORDER BY UPPER(S)", "1;2;1"},
        {"SELECT N FROM LIB1/N ORDER BY N, S", "1;10;100;100"},
    };
    for (const auto& [sql, expected] : cases)
    {
        QString rows;
        ASSERT_TRUE(fixture.Run(QString::fromUtf8(sql), rows))
            << sql << ": " << fixture.sqliteError.toStdString() << fixture.error.messageText.toStdString();
        EXPECT_EQ(rows.toStdString(), expected) << sql << "\n" << fixture.result.sqlite.toStdString();
    }
}
} // namespace
