#include "DialectFixture.h"
#include "HostCalendar.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
struct FunctionCase
{
    const char* expression;
    const char* value;
};

class HostFunctions : public ::testing::TestWithParam<FunctionCase>
{
};

TEST_P(HostFunctions, GiveTheHostsResults)
{
    DialectFixture fixture;
    EXPECT_EQ(fixture.Value(QString::fromUtf8(GetParam().expression)).toStdString(), GetParam().value)
        << fixture.result.sqlite.toStdString();
}

const FunctionCase kFunctionCases[] = {
    {"DIGITS(DEC(-123, 5, 0))", "00123"},
    {"DIGITS(INT(42))", "0000000042"},
    {"DIGITS(SMALLINT(7))", "00007"},
    {"DIGITS(DEC(12.34, 6, 2))", "001234"},
    {"DEC(12.349, 5, 2)", "12.34"},
    {"DEC(-12.349, 5, 2)", "-12.34"},
    {"DEC(DOUBLE(3072) / 1024, 15, 2)", "3.0"},
    {"DEC(123456, 5, 0)", "ERROR SQL0406"},
    {"INT('  12 ')", "12"},
    {"INT(12.9)", "12"},
    {"INTEGER(-12.9)", "-12"},
    {"BIGINT('9000000000')", "9000000000"},
    {"INT('9000000000')", "ERROR SQL0406"},
    {"INT('x')", "ERROR SQL0420"},
    {"DOUBLE('1.5') * 2", "3.0"},
    {"DECFLOAT('1.25')", "1.25"},
    {"CHAR(HEX('A'))", "C1"},
    {"HEX('AB 1')", "C1C240F1"},
    {"HEX(1)", "00000001"},
    {"LEFT(CHAR(HEX('10')), 3)", "F1F"},
    {"CHAR(12) CONCAT '|'", "12|"},
    {"CHAR('ab', 4) CONCAT '|'", "ab  |"},
    {"VARCHAR('abcdef', 3)", "abc"},
    {"CHAR(DATE('2026-12-16'), USA)", "12/16/2026"},
    {"CHAR(DATE('2026-12-16'), EUR)", "16.12.2026"},
    {"CHAR(TIME('13.05.00'), USA)", "01:05 PM"},
    {"CHAR(TIME('13.05.00'), JIS)", "13:05:00"},
    {"CHAR(DATE('2026-12-16'), ISO)", "2026-12-16"},
    {"LEFT('ABCDEF', 3)", "ABC"},
    {"RIGHT('ABCDEF', 2)", "EF"},
    {"SUBSTR('ABCDEF', 2, 3)", "BCD"},
    // LIKE on binary data byte by byte, zero and high bytes too; on text by character.
    {"CASE WHEN X'7B00FF20' LIKE '%' || X'00FF' || '_' THEN 'Y' ELSE 'N' END", "Y"},
    {"CASE WHEN X'7B00FF2020' LIKE '%' || X'00FF' || '_' THEN 'Y' ELSE 'N' END", "N"},
    {"CASE WHEN X'7B00FF20' LIKE '%' THEN 'Y' ELSE 'N' END", "Y"},
    {"CASE WHEN 'Straße' LIKE 'Stra_e' THEN 'Y' ELSE 'N' END", "Y"},
    {"CASE WHEN '10%' LIKE '10!%' ESCAPE '!' THEN 'Y' ELSE 'N' END", "Y"},
    {"CASE WHEN '105' LIKE '10!%' ESCAPE '!' THEN 'Y' ELSE 'N' END", "N"},
    {"CASE WHEN 'ORDERS' NOT LIKE 'ORD%' THEN 'Y' ELSE 'N' END", "N"},
    {"SUBSTRING('ABCDEF', 4)", "DEF"},
    {"TRIM('  x  ') CONCAT '|'", "x|"},
    {"LTRIM('  x ') CONCAT '|'", "x |"},
    {"RTRIM(' x  ') CONCAT '|'", " x|"},
    {"STRIP('  x  ') CONCAT '|'", "x|"},
    {"STRIP('00120', L, '0')", "120"},
    {"STRIP('00120', TRAILING, '0')", "0012"},
    {"LOCATE('C', 'ABCABC')", "3"},
    {"LOCATE('C', 'ABCABC', 4)", "6"},
    {"LOCATE('Z', 'ABC')", "0"},
    {"POSSTR('ABCABC', 'CA')", "3"},
    {"REPEAT('ab', 3)", "ababab"},
    {"REPEAT(' ', 10 - LENGTH(TRIM('QGPL'))) CONCAT '|'", "      |"},
    {"SPACE(2) CONCAT '|'", "  |"},
    {"CONCAT('a', 'b')", "ab"},
    {"'a' || 'b' CONCAT 'c'", "abc"},
    {"COALESCE(NULL, 'a')", "a"},
    {"VALUE(NULL, NULL, 'b')", "b"},
    {"IFNULL(NULL, 3)", "3"},
    {"UPPER('ab') CONCAT UCASE('c')", "ABC"},
    {"LOWER('AB') CONCAT LCASE('C')", "abc"},
    {"LENGTH('abc')", "3"},
    {"REPLACE('a-b-c', '-', '')", "abc"},
    {"MAX(1, 5, 3)", "5"},
    {"MIN(4, 2)", "2"},
    {"ROUND(125.456, 1)", "125.5"},
    {"ROUND(1250, -2)", "1300"},
    {"ROUND(-2.5, 0)", "-3.0"},
    {"TRUNCATE(125.456, 2)", "125.45"},
    {"ROUND(5, -400)", "0"},
    {"REPEAT('ab', 9223372036854775807)", "ERROR SQL0138"},
    {"DEC(1E30, 63, 0)", "1.0e+30"},
    {"MOD(7, 3)", "1"},
    {"MOD(-7, 3)", "-1"},
    {"MOD(1, 0)", "ERROR SQL0802"},
    // Dates and timestamps.
    {"TIMESTAMP('2026-12-16')", "2026-12-16-00.00.00.000000"},
    {"TIMESTAMP('2026-12-16 10:20:30.5')", "2026-12-16-10.20.30.500000"},
    {"TIMESTAMP('2026-12-16', '10.20.30')", "2026-12-16-10.20.30.000000"},
    {"TIMESTAMP('2026-02-30-00.00.00.000000')", "ERROR SQL0181"},
    {"DATE('2026-12-16-10.20.30.123456')", "2026-12-16"},
    {"DATE(1)", "0001-01-01"},
    {"TIME('2026-12-16-10.20.30.123456')", "10.20.30"},
    {"YEAR('2026-12-16-10.20.30.123456')", "2026"},
    {"MONTH('2026-12-16-10.20.30.123456')", "12"},
    {"DAY('2026-12-16-10.20.30.123456')", "16"},
    {"HOUR('2026-12-16-10.20.30.123456')", "10"},
    {"MINUTE('2026-12-16-10.20.30.123456')", "20"},
    {"SECOND('2026-12-16-10.20.30.123456')", "30"},
    {"MICROSECOND('2026-12-16-10.20.30.123456')", "123456"},
    {"DAYS('0001-01-01')", "1"},
    {"DAYS('2024-03-01') - DAYS('2024-02-01')", "29"},
    {"DAYOFWEEK('2026-12-16')", "4"},
    {"EXTRACT(YEAR FROM '2026-12-16')", "2026"},
    {"MONTHS_BETWEEN('2026-03-31', '2026-02-28')", "1.0"},
    {"MONTHS_BETWEEN('2026-03-15', '2026-01-15')", "2.0"},
    {"MONTHS_BETWEEN('2026-01-15', '2026-03-15')", "-2.0"},
    {"ROUND(MONTHS_BETWEEN('2026-03-16', '2026-03-15') * 31, 6)", "1.0"},
    // Same day of the month: whole months, the time of day does not count.
    {"MONTHS_BETWEEN('2026-03-15-12.00.00.000000', '2026-03-15-00.00.00.000000')", "0.0"},
    {"ROUND(MONTHS_BETWEEN('2026-03-16-12.00.00.000000', '2026-03-15-00.00.00.000000') * 62, 6)", "3.0"},
    {"TIMESTAMP_FORMAT('2026-12-16 10:20:30', 'YYYY-MM-DD HH24:MI:SS')", "2026-12-16-10.20.30.000000"},
    {"TIMESTAMP_FORMAT('20261216', 'YYYYMMDD')", "2026-12-16-00.00.00.000000"},
    {"TIMESTAMP_FORMAT('2026-13-16', 'YYYY-MM-DD')", "ERROR SQL0181"},
    // A format whose upper case is longer than itself ("ß" becomes "SS").
    {"TIMESTAMP_FORMAT('2026-12-16 ß', 'YYYY-MM-DD ß')", "2026-12-16-00.00.00.000000"},
    {"VARCHAR_FORMAT(TIMESTAMP('2026-12-16-10.20.30.000000'), 'YYYYßMM')", "2026ß12"},
    {"VARCHAR_FORMAT(TIMESTAMP('2026-12-16-10.20.30.000000'), 'YYYYMMDD HH24MISS')", "20261216 102030"},
    {"VARCHAR_FORMAT('2026-12-16-10.20.30.123456', 'YYYY-MM-DD HH24:MI:SS.NNNNNN')", "2026-12-16 10:20:30.123456"},
    // Labelled durations across month and year ends and leap days.
    {"DATE('2026-01-31') + 1 MONTH", "2026-02-28"},
    {"DATE('2024-01-31') + 1 MONTH", "2024-02-29"},
    {"TIMESTAMP('2024-02-29-12.00.00.000000') + 1 YEAR", "2025-02-28-12.00.00.000000"},
    {"TIMESTAMP('2026-03-31-00.00.00.000000') - 1 MONTH - 1 DAY", "2026-02-27-00.00.00.000000"},
    {"TIMESTAMP('2026-03-01-00.00.00.000000') - 1 MICROSECOND", "2026-02-28-23.59.59.999999"},
    {"TIMESTAMP('2026-12-31-23.59.59.000000') + 1.5 SECONDS", "2027-01-01-00.00.00.500000"},
    {"TIMESTAMP('2026-12-31-23.00.00.000000') + 90 MINUTES", "2027-01-01-00.30.00.000000"},
    {"TIMESTAMP('2026-01-01-00.00.00.000000') - 1 HOURS", "2025-12-31-23.00.00.000000"},
    {"TIME('23.30.00') + 1 HOUR", "00.30.00"},
    {"DATE('2026-12-16') - 365 DAYS", "2025-12-16"},
    {"DATE('0001-01-01') - 1 DAY", "ERROR SQL0183"},
    {"'2026-12-16' + 2 YEARS", "2028-12-16"},
    {"NULL + 1 DAY", "-"},
    {"DAYS(CURRENT DATE) - DAYS(CURRENT DATE - 10 DAYS)", "10"},
    {"LENGTH(CURRENT TIMESTAMP)", "26"},
    {"LENGTH(CURRENT TIME)", "8"},
    // Both POSITION forms.
    {"POSITION('CA' IN 'ABCABC')", "3"},
    {"POSITION('ABCABC', 'CA')", "3"},
    {"POSITION('Z' IN 'ABC')", "0"},
    // Durations: the host's digits, borrows across month and year ends.
    {"TIMESTAMP('2027-01-01-00.00.00.000000') - TIMESTAMP('2026-12-31-23.59.59.999999')", "0.000001"},
    {"TIMESTAMP('2026-03-01-00.00.00.000000') - TIMESTAMP('2026-02-28-12.00.00.000000')", "120000.000000"},
    {"TIMESTAMP('2026-03-31-10.00.00.000000') - TIMESTAMP('2025-01-31-11.30.00.500000')", "10130222959.500000"},
    {"TIMESTAMP('2025-01-31-11.30.00.500000') - TIMESTAMP('2026-03-31-10.00.00.000000')", "-10130222959.500000"},
    {"DATE('2024-03-01') - DATE('2024-02-29')", "1"},
    {"DATE('2027-01-05') - DATE('2026-12-20')", "16"},
    {"DATE('2027-03-01') - DATE('2026-01-31')", "10101"},
    {"TIME('10.00.00') - TIME('08.30.15')", "12945"},
    {"YEAR(TIMESTAMP('2026-03-31-10.00.00.000000') - TIMESTAMP('2025-01-31-11.30.00.500000'))", "1"},
    {"MONTH(TIMESTAMP('2026-03-31-10.00.00.000000') - TIMESTAMP('2025-01-31-11.30.00.500000'))", "1"},
    {"DAY(TIMESTAMP('2026-03-31-10.00.00.000000') - TIMESTAMP('2025-01-31-11.30.00.500000'))", "30"},
    {"HOUR(TIMESTAMP('2026-03-31-10.00.00.000000') - TIMESTAMP('2025-01-31-11.30.00.500000'))", "22"},
    {"MINUTE(TIMESTAMP('2026-03-31-10.00.00.000000') - TIMESTAMP('2025-01-31-11.30.00.500000'))", "29"},
    {"SECOND(TIMESTAMP('2026-03-31-10.00.00.000000') - TIMESTAMP('2025-01-31-11.30.00.500000'))", "59"},
    {"MICROSECOND(TIMESTAMP('2026-03-31-10.00.00.000000') - TIMESTAMP('2025-01-31-11.30.00.500000'))", "500000"},
    {"DAY(DATE('2027-03-01') - DATE('2026-01-31'))", "1"},
    {"MINUTE(TIME('10.00.00') - TIME('08.30.15'))", "29"},
    {"10 - 3 - 2", "5"},
    {"2 * 5 - 3 * 2", "4"},
    {"-3 - -2", "-1"},
    {"DAYS('2024-03-01') - DAYS('2024-02-01') - 1", "28"},
    // TIMESTAMPDIFF of a 22-character duration, per unit.
    {"TIMESTAMPDIFF(2, CHAR(TIMESTAMP('2026-01-01-00.01.05.000000') - TIMESTAMP('2026-01-01-00.00.00.000000')))", "65"},
    {"TIMESTAMPDIFF(4, CAST(TIMESTAMP('2026-01-01-02.00.00.000000') - TIMESTAMP('2026-01-01-00.00.00.000000') AS "
     "CHAR(22)))",
     "120"},
    {"TIMESTAMPDIFF(1, '000000000001.000002')", "1000002"},
    {"TIMESTAMPDIFF(8, '00000003000000.000000')", "72"},
    {"TIMESTAMPDIFF(16, '00000203000000.000000')", "63"},
    {"TIMESTAMPDIFF(32, '00000203000000.000000')", "9"},
    {"TIMESTAMPDIFF(64, '00010203000000.000000')", "14"},
    {"TIMESTAMPDIFF(128, '00010203000000.000000')", "4"},
    {"TIMESTAMPDIFF(256, '00010203000000.000000')", "1"},
    {"TIMESTAMPDIFF(16, '-00000203000000.000000')", "-63"},
    {"TIMESTAMPDIFF(3, '1.000000')", "ERROR SQL0171"},
    // SQLite's own functions are not the host's.
    {"SQLITE_VERSION()", "ERROR SQL0204"},
    {"RANDOMBLOB(4)", "ERROR SQL0204"},
};

INSTANTIATE_TEST_SUITE_P(Dialect, HostFunctions, ::testing::ValuesIn(kFunctionCases));

TEST(HostFunctionsCurrent, TimestampIsHostFormOfNow)
{
    DialectFixture fixture;
    const QString now = fixture.Value(QStringLiteral("CURRENT TIMESTAMP"));
    HostCalendar value;
    ASSERT_TRUE(HostCalendar::Parse(now, value)) << now.toStdString();
    EXPECT_EQ(value.form, HostCalendar::Form::Timestamp);
    EXPECT_EQ(now.mid(10, 1), "-");
    EXPECT_EQ(now.mid(13, 1), ".");
    EXPECT_EQ(fixture.Value(QStringLiteral("CURRENT DATE")), now.left(10));
}

class ClobFromFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + QStringLiteral("/ifs");
        QDir().mkpath(root + QStringLiteral("/home/user"));
        Write(root + QStringLiteral("/home/user/a.txt"), "line 1\nline 2\n");
        Write(dir.path() + QStringLiteral("/secret.txt"), "outside");
        QFile::link(dir.path() + QStringLiteral("/secret.txt"), root + QStringLiteral("/home/user/link.txt"));
        sqlite3_close(fixture.db);
        sqlite3_open(":memory:", &fixture.db);
        ASSERT_TRUE(RegisterHostFunctions(fixture.db, HostFunctionEnvironment{root}));
        ASSERT_TRUE(fixture.Exec(QStringLiteral(
            "CREATE TABLE \"SYSKVD/SYSDUMMY1\" (IBMREQD TEXT); INSERT INTO \"SYSKVD/SYSDUMMY1\" VALUES ('Y')")));
    }

    static void Write(const QString& path, const char* text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir dir;
    QString root;
    DialectFixture fixture;
};

TEST_F(ClobFromFile, ReadsFilesBelowTheRootOnly)
{
    EXPECT_EQ(fixture.Value(QStringLiteral("QSYS2.GET_CLOB_FROM_FILE('/home/user/a.txt')")), "line 1\nline 2\n");
    EXPECT_EQ(fixture.Value(QStringLiteral("QSYS2/GET_CLOB_FROM_FILE('/home/user/a.txt', 1)")), "line 1\nline 2\n");
    for (const char* path : {"/home/user/../../../secret.txt", "/home/user/link.txt", "/home/user/none.txt",
                             "/home/user", "home/user/a.txt"})
    {
        EXPECT_EQ(fixture.Value(QStringLiteral("QSYS2.GET_CLOB_FROM_FILE('%1')").arg(QLatin1String(path))),
                  "ERROR SQL0443")
            << path;
    }
}
} // namespace

namespace
{
struct ParseCase
{
    const char* text;
    const char* value; // Text() of the parsed value, "" when refused
};

class HostCalendarParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(HostCalendarParse, ReadsTheHostAndIsoForms)
{
    HostCalendar value;
    const bool ok = HostCalendar::Parse(QString::fromUtf8(GetParam().text), value);
    EXPECT_EQ(ok ? value.Text().toStdString() : std::string(), GetParam().value);
}

const ParseCase kParseCases[] = {
    {"2026-12-16-10.20.30.123456", "2026-12-16-10.20.30.123456"},
    {"2026-12-16 10:20:30", "2026-12-16-10.20.30.000000"},
    {"2026-12-16T10:20:30.5", "2026-12-16-10.20.30.500000"},
    {"2026-12-16-10.20.30.1234567", "2026-12-16-10.20.30.123456"},
    {" 2026-1-5 ", "2026-01-05"},
    {"10.20.30", "10.20.30"},
    {"10:20", "10.20.00"},
    {"24.00.00", "24.00.00"},
    {"2026-12-16-10.20", ""},
    {"2026-12-16-", ""},
    {"2026-02-30", ""},
    {"2026-12-16-10.20.30.", ""},
    {"0000-01-01", ""},
    {"25.00.00", ""},
    {"10.60.00", ""},
    {"abc", ""},
    {"", ""},
    {"\xd9\xa2\xd9\xa0\xd9\xa2\xd9\xa6-12-16", ""},
};

INSTANTIATE_TEST_SUITE_P(Dialect, HostCalendarParse, ::testing::ValuesIn(kParseCases));
} // namespace
