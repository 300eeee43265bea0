// Golden results of the host's SQL semantics through the driver: durations between stored
// timestamps, TIMESTAMPDIFF per unit, both POSITION forms, the statistics aggregates and
// VALUES tables.
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class HostDialectOdbcTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        StartSuiteHost(s_host);
        OdbcConnection connection;
        ASSERT_TRUE(SQL_SUCCEEDED(connection.Connect(s_host->DefaultConnectionString())));
        OdbcStatement statement(connection.dbc);
        for (const char* sql : {
                 "CREATE TABLE QGPL/STAMPS (ID INTEGER, T1 TIMESTAMP, T2 TIMESTAMP, D1 DATE, D2 DATE)",
                 "INSERT INTO QGPL/STAMPS VALUES(1, '2026-01-31-23.59.59.999999', '2026-02-01-00.00.00.000000', "
                 "'2026-01-31', '2026-02-01')",
                 "INSERT INTO QGPL/STAMPS VALUES(2, '2026-12-31-22.30.00.000000', '2027-01-01-01.15.30.250000', "
                 "'2026-12-31', '2027-01-01')",
                 "INSERT INTO QGPL/STAMPS VALUES(3, '2024-02-29-12.00.00.000000', '2025-03-01-11.00.00.000000', "
                 "'2024-02-29', '2025-03-01')",
                 "CREATE TABLE QGPL/SAMPLES (V INTEGER)",
                 "INSERT INTO QGPL/SAMPLES VALUES(2), (4), (4), (4), (5), (5), (7), (9)",
                 "CREATE TABLE QGPL/CHARS (ID INTEGER, C CHAR(6), V VARCHAR(10))",
                 "INSERT INTO QGPL/CHARS VALUES(1, 'ab', 'b'), (2, 'AB', 'a'), (3, '1a', 'B'), (4, 'x', 'A'), "
                 "(5, 'x  ', '1'), (6, 'y', 'a1'), (7, 'z', 'A1')",
             })
            ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec(sql))) << sql << ": " << statement.Diag().text;
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(SQL_SUCCEEDED(m_connection.Connect(s_host->DefaultConnectionString()))) << m_connection.Diag().text;
    }

    std::string Rows(const std::string& sql) { return RowsText(m_connection.dbc, sql); }

    static HostSimFixture* s_host;
    OdbcConnection m_connection;
};

HostSimFixture* HostDialectOdbcTest::s_host = nullptr;

TEST_F(HostDialectOdbcTest, GoldenResults)
{
    struct Case
    {
        const char* sql;
        const char* rows;
    };
    const Case cases[] = {
        // Durations between stored values, across month and year ends and a leap day.
        {"SELECT T2 - T1 FROM QGPL/STAMPS ORDER BY ID", "0.000001;24530.250000;10000230000.000000"},
        {"SELECT T1 - T2 FROM QGPL/STAMPS WHERE ID = 2", "-24530.250000"},
        {"SELECT D2 - D1, DAY(D2 - D1), YEAR(D2 - D1) FROM QGPL/STAMPS ORDER BY ID", "1,1,0;1,1,0;10001,1,1"},
        {"SELECT HOUR(T2 - T1), MINUTE(T2 - T1), SECOND(T2 - T1), MICROSECOND(T2 - T1) FROM QGPL/STAMPS "
         "WHERE ID = 2",
         "2,45,30,250000"},
        {"SELECT DAYS(D2) - DAYS(D1) FROM QGPL/STAMPS ORDER BY ID", "1;1;366"},
        // TIMESTAMPDIFF per unit, of CHAR and of CAST AS CHAR(22).
        {"SELECT TIMESTAMPDIFF(1, CHAR(T2 - T1)), TIMESTAMPDIFF(2, CHAR(T2 - T1)), TIMESTAMPDIFF(4, CHAR(T2 - T1)), "
         "TIMESTAMPDIFF(8, CHAR(T2 - T1)) FROM QGPL/STAMPS WHERE ID = 2",
         "9930250000,9930,165,2"},
        {"SELECT TIMESTAMPDIFF(16, CAST(T2 - T1 AS CHAR(22))), TIMESTAMPDIFF(32, CAST(T2 - T1 AS CHAR(22))), "
         "TIMESTAMPDIFF(64, CAST(T2 - T1 AS CHAR(22))), TIMESTAMPDIFF(128, CAST(T2 - T1 AS CHAR(22))), "
         "TIMESTAMPDIFF(256, CAST(T2 - T1 AS CHAR(22))) FROM QGPL/STAMPS WHERE ID = 3",
         "365,52,12,4,1"},
        // CHAR(n) comes blank-padded; comparisons pad with blanks; text orders as CCSID 37 does.
        {"SELECT C FROM QGPL/CHARS WHERE ID IN (1, 3) ORDER BY ID", "ab    ;1a    "},
        {"SELECT ID FROM QGPL/CHARS WHERE C = 'ab  ' OR V = 'a1   ' ORDER BY ID", "1;6"},
        {"SELECT COUNT(DISTINCT C) FROM QGPL/CHARS WHERE ID IN (4, 5)", "1"},
        {"SELECT A.ID FROM QGPL/CHARS A JOIN QGPL/CHARS B ON A.C = B.C WHERE B.ID = 5 ORDER BY A.ID", "4;5"},
        {"SELECT V FROM QGPL/CHARS ORDER BY V", "a;a1;b;A;A1;B;1"},
        {"SELECT MIN(V), MAX(V) FROM QGPL/CHARS", "a,1"},
        {"SELECT CASE WHEN 'a' = 'a  ' THEN 'Y' ELSE 'N' END, CASE WHEN 'a ' < 'a' THEN 'Y' ELSE 'N' END, "
         "CASE WHEN 'b' > 'a  ' THEN 'Y' ELSE 'N' END FROM SYSKVD/SYSDUMMY1",
         "Y,N,Y"},
        // Both POSITION forms.
        {"SELECT POSITION('CA' IN 'ABCABC'), POSITION('ABCABC', 'CA'), POSSTR('ABCABC', 'CA') "
         "FROM SYSKVD/SYSDUMMY1",
         "3,3,3"},
        // The statistics aggregates: population and sample forms.
        {"SELECT BIGINT(STDDEV(V) * 1000000), BIGINT(VARIANCE(V) * 1000000), BIGINT(STDDEV_SAMP(V) * 1000000), "
         "BIGINT(VARIANCE_SAMP(V) * 1000000) FROM QGPL/SAMPLES",
         "2000000,4000000,2138089,4571428"},
        {"SELECT STDDEV(V) FROM QGPL/SAMPLES WHERE V > 100", "null"},
        // VALUES tables, in FROM and in a common table expression.
        {"SELECT X, Y FROM (VALUES (1, 'a'), (2, 'b')) AS T(X, Y) ORDER BY X DESC", "2,b;1,a"},
        {"SELECT T.N * 2 FROM (VALUES 5, 6) T (N) ORDER BY 1", "10;12"},
        {"WITH W(K, L) AS (VALUES (1, 'one'), (2, 'two')) SELECT L FROM W WHERE K = 2", "two"},
        {"SELECT S.V, T.NAME FROM QGPL/SAMPLES S JOIN (VALUES (9, 'nine')) AS T(V, NAME) ON S.V = T.V", "9,nine"},
        // System naming: a column qualified by the file it reads; else "/" divides.
        {"SELECT QGPL/SAMPLES.V, 2 * QGPL/SAMPLES.V FROM QGPL/SAMPLES WHERE QGPL/SAMPLES.V = 9", "9,18"},
        {"SELECT V/S.V FROM QGPL/SAMPLES S WHERE V = 9", "1"},
        // The server library's HEXTOBINT: hexadecimal text as a big-endian binary integer of
        // at most eight bytes, as the disk-bucket statement reads a configuration value.
        {"SELECT HEXTOBINT('00000000' CONCAT '000003E8000000000000'), HEXTOBINT('1f'), "
         "HEXTOBINT('FFFFFFFFFFFFFFFF'), HEXTOBINT(CAST('00FF' AS CHAR(8))), HEXTOBINT(CAST(NULL AS CHAR(2))) "
         "FROM SYSKVD/SYSDUMMY1",
         "1000,31,-1,255,null"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rows(c.sql), c.rows) << c.sql;
    for (const char* sql : {"SELECT HEXTOBINT('0G') FROM SYSKVD/SYSDUMMY1", "SELECT HEXTOBINT('') FROM SYSKVD/SYSDUMMY1"})
        EXPECT_NE(Rows(sql).find("]SQL0443 - "), std::string::npos) << sql << ": " << Rows(sql);
}
// Character values meet numbers as the host casts them: the character side becomes a number,
// and one that is no number is SQL0420.
TEST_F(HostDialectOdbcTest, GoldenCastsBetweenCharacterAndNumbers)
{
    OdbcStatement setup(m_connection.dbc);
    for (const char* sql : {"CREATE TABLE QGPL/MIXED (DTETIM CHAR(12), INTNUM INTEGER, CODE CHAR(4))",
                            "INSERT INTO QGPL/MIXED VALUES('261228120000', 1, '3'), ('261228121500', 5, '10'), "
                            "('261228123000', 12, '9')"})
        ASSERT_TRUE(SQL_SUCCEEDED(setup.Exec(sql))) << sql << ": " << setup.Diag().text;
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT COUNT(*) FROM QGPL/MIXED WHERE DTETIM > 5", "3"},
        {"SELECT COUNT(*) FROM QGPL/MIXED WHERE CHAR(INTNUM) = 5", "1"},
        {"SELECT COUNT(*) FROM QGPL/MIXED WHERE UPPER(INTNUM) > 3", "2"},
        {"SELECT COUNT(*) FROM QGPL/MIXED WHERE CODE > 5", "2"},
        {"SELECT COUNT(*) FROM QGPL/MIXED WHERE CODE IN (3, 10)", "2"},
        {"SELECT COUNT(*) FROM QGPL/MIXED WHERE CODE BETWEEN 4 AND 10", "2"},
        {"SELECT SUM(CASE CODE WHEN 10 THEN 1 ELSE 0 END) FROM QGPL/MIXED", "1"},
        {"SELECT COUNT(*) FROM QGPL/MIXED A JOIN QGPL/MIXED B ON A.CODE = B.INTNUM", "0"},
        {"SELECT COUNT(*) FROM QGPL/MIXED WHERE INTNUM = '5'", "1"},
        {"SELECT COUNT(*) FROM QGPL/MIXED WHERE CODE = '10'", "1"},
    };
    for (const auto& [sql, rows] : cases)
        EXPECT_EQ(Rows(sql), rows) << sql;
    for (const char* sql :
         {"SELECT 1 FROM SYSKVD/SYSDUMMY1 WHERE 'abc' > 9", "SELECT COUNT(*) FROM QGPL/MIXED WHERE INTNUM = 'abc'"})
    {
        const std::string answer = Rows(sql);
        EXPECT_NE(answer.find("SQL0420"), std::string::npos) << sql << ": " << answer;
        EXPECT_NE(answer.find("'abc'"), std::string::npos) << sql << ": " << answer;
    }
}

// SET SCHEMA under system naming: unqualified names are then found in that schema, not
// through the library list; CURRENT SCHEMA names it.
TEST_F(HostDialectOdbcTest, SetSchemaChangesWhereUnqualifiedNamesAreFound)
{
    OdbcStatement statement(m_connection.dbc);
    for (const char* sql : {"CALL QSYS/QCMDEXC('CRTLIB LIB(SCHEMX)', 0000000018.00000)",
                            "CREATE TABLE SCHEMX/ONLYHERE (N INTEGER)", "INSERT INTO SCHEMX/ONLYHERE VALUES(42)",
                            "CREATE TABLE SCHEMX/SAMPLES (V INTEGER)", "INSERT INTO SCHEMX/SAMPLES VALUES(1)"})
        ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec(sql))) << sql << ": " << statement.Diag().text;
    EXPECT_NE(Rows("SELECT N FROM ONLYHERE").find("SQL0204"), std::string::npos);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SAMPLES"), "8"); // QGPL's, through the library list
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("SET CURRENT SCHEMA SCHEMX"))) << statement.Diag().text;
    EXPECT_EQ(Rows("SELECT N FROM ONLYHERE"), "42");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SAMPLES"), "1");
    EXPECT_EQ(Rows("SELECT CURRENT SCHEMA FROM SYSKVD/SYSDUMMY1"), "SCHEMX");
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("SET SCHEMA QGPL"))) << statement.Diag().text;
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SAMPLES"), "8");
    const std::string missing = Rows("SELECT N FROM ONLYHERE");
    EXPECT_NE(missing.find("ONLYHERE in QGPL"), std::string::npos) << missing;
}

// DECLARE GLOBAL TEMPORARY TABLE makes a table of the job's QTEMP: the job reads and
// writes it, and another job has none.
TEST_F(HostDialectOdbcTest, DeclaredTemporaryTablesLiveInTheJobsQtemp)
{
    OdbcStatement statement(m_connection.dbc);
    for (const char* sql : {"DECLARE GLOBAL TEMPORARY TABLE SESSION.SCRATCH (K INTEGER, T VARCHAR(10)) "
                            "ON COMMIT PRESERVE ROWS NOT LOGGED",
                            "INSERT INTO QTEMP/SCRATCH VALUES(1, 'one'), (2, 'two')"})
        ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec(sql))) << sql << ": " << statement.Diag().text;
    EXPECT_EQ(Rows("SELECT T FROM QTEMP/SCRATCH ORDER BY K"), "one;two");
    EXPECT_NE(Rows("SELECT COUNT(*) FROM QTEMP/SCRATCH WHERE 'x' = 1").find("SQL0420"), std::string::npos);
    EXPECT_EQ(statement.Exec("DECLARE GLOBAL TEMPORARY TABLE SCRATCH (K INTEGER)"), SQL_ERROR);
    EXPECT_NE(statement.Diag().text.find("SQL0601"), std::string::npos) << statement.Diag().text;
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("DECLARE GLOBAL TEMPORARY TABLE SAMPLED AS (SELECT V FROM QGPL/SAMPLES) "
                                             "WITH DATA")))
        << statement.Diag().text;
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QTEMP/SAMPLED"), "8");
    OdbcConnection other;
    ASSERT_TRUE(SQL_SUCCEEDED(other.Connect(s_host->DefaultConnectionString())));
    const OdbcRows rows = FetchRows(other.dbc, "SELECT COUNT(*) FROM QTEMP/SCRATCH");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0][0].find("SQL0204"), std::string::npos) << rows[0][0];
}

// Result columns are described from the declarations and the expression, never from the
// values: the same over an empty and a filled table.
TEST_F(HostDialectOdbcTest, GoldenDescriptorsOfExpressions)
{
    for (const char* sql : {"CREATE TABLE QGPL/TYPED (I INTEGER, S SMALLINT, B BIGINT, D DECIMAL(9, 2), F DOUBLE, "
                            "C CHAR(8), V VARCHAR(20), T TIMESTAMP)",
                            "CREATE TABLE QGPL/TYPEDEMPTY (I INTEGER, S SMALLINT, B BIGINT, D DECIMAL(9, 2), "
                            "F DOUBLE, C CHAR(8), V VARCHAR(20), T TIMESTAMP)",
                            "INSERT INTO QGPL/TYPED VALUES(7, 2, 9000000000, 12.5, 0.25, 'ab', 'some text', "
                            "'2026-03-01-10.00.00.000000')"})
    {
        OdbcStatement statement(m_connection.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec(sql))) << sql << ": " << statement.Diag().text;
    }
    // name | type name | column size | decimal digits | octet length
    const std::pair<const char*, const char*> golden[] = {
        {"COUNT(*)", "00001|INTEGER|10|0|4"},
        {"COUNT_BIG(*) AS N", "N|BIGINT|19|0|8"},
        {"MAX(T)", "00001|TIMESTAMP|26|6|16"},
        {"MIN(C)", "00001|CHAR|8|0|8"},
        {"SUM(I)", "00001|INTEGER|10|0|4"},
        {"SUM(B)", "00001|BIGINT|19|0|8"},
        {"SUM(D)", "00001|DECIMAL|31|2|33"},
        {"AVG(D)", "00001|DECIMAL|31|24|33"},
        {"AVG(F)", "00001|DOUBLE|15|0|8"},
        {"DEC(F, 10, 3)", "00001|DECIMAL|10|3|12"},
        {"DECIMAL(I)", "00001|DECIMAL|11|0|13"},
        {"CHAR(V, 5)", "00001|CHAR|5|0|5"},
        {"SUBSTR(C, 2, 3)", "00001|CHAR|3|0|3"},
        {"SUBSTR(V, 2, 4)", "00001|VARCHAR|4|0|4"},
        {"C || 'xy'", "00001|VARCHAR|10|0|10"},
        {"C CONCAT C AS CC", "CC|CHAR|16|0|16"},
        {"CASE WHEN I > 0 THEN 'AB' ELSE 'ABCD' END", "00001|VARCHAR|4|0|4"},
        {"CASE WHEN I > 0 THEN S ELSE B END AS W", "W|BIGINT|19|0|8"},
        {"I", "I|INTEGER|10|0|4"},
        {"S + S", "00001|INTEGER|10|0|4"},
        {"B * I", "00001|BIGINT|19|0|8"},
        {"D + I", "00001|DECIMAL|14|2|16"},
        {"D * 2", "00001|DECIMAL|20|2|22"},
        {"D / 4", "00001|DECIMAL|31|24|33"},
        {"(F - I) * 2", "00001|DOUBLE|15|0|8"},
        {"-D AS M", "M|DECIMAL|9|2|11"},
        {"T - T", "00001|DECIMAL|20|6|22"},
        {"T + 2 DAYS", "00001|TIMESTAMP|26|6|16"},
        {"T + 2 DAYS - 3 HOURS", "00001|TIMESTAMP|26|6|16"},
        {"I + S * 2 - B", "00001|BIGINT|19|0|8"},
        {"CASE WHEN I > 0 THEN I ELSE 0 END + S", "00001|INTEGER|10|0|4"},
        // Scalar functions by the host's rules for their arguments.
        {"DIGITS(I)", "00001|CHAR|10|0|10"},
        {"DIGITS(D)", "00001|CHAR|9|0|9"},
        {"HEX(S)", "00001|CHAR|4|0|4"},
        {"HEX(V)", "00001|VARCHAR|40|0|40"},
        {"CHAR(I)", "00001|CHAR|11|0|11"},
        {"CHAR(D)", "00001|CHAR|11|0|11"},
        {"CHAR(T)", "00001|CHAR|26|0|26"},
        {"VARCHAR(B)", "00001|VARCHAR|20|0|20"},
        {"TRIM(C)", "00001|VARCHAR|8|0|8"},
        {"RTRIM(V)", "00001|VARCHAR|20|0|20"},
        {"UPPER(C)", "00001|CHAR|8|0|8"},
        {"SUBSTR(C, 3)", "00001|CHAR|6|0|6"},
        {"LEFT(V, 3)", "00001|VARCHAR|3|0|3"},
        {"REPLACE(V, 'a', 'bc')", "00001|VARCHAR|40|0|40"},
        {"COALESCE(I, S)", "00001|INTEGER|10|0|4"},
        {"IFNULL(D, 0)", "00001|DECIMAL|13|2|15"},
        {"VALUE(V, C)", "00001|VARCHAR|20|0|20"},
        {"DECIMAL(D, 5, 1)", "00001|DECIMAL|5|1|7"},
        {"INTEGER(D)", "00001|INTEGER|10|0|4"},
        {"LENGTH(V)", "00001|INTEGER|10|0|4"},
        {"POSITION('a' IN V)", "00001|INTEGER|10|0|4"},
        {"LOCATE('a', V)", "00001|INTEGER|10|0|4"},
        {"TIMESTAMPDIFF(2, CHAR(T - T))", "00001|INTEGER|10|0|4"},
        {"DAYS(T)", "00001|INTEGER|10|0|4"},
        {"MONTH(T)", "00001|INTEGER|10|0|4"},
        {"ROUND(D, 1)", "00001|DECIMAL|10|2|12"},
        {"ABS(S)", "00001|SMALLINT|5|0|2"},
        {"ABS(D)", "00001|DECIMAL|9|2|11"},
        {"MOD(I, S)", "00001|INTEGER|10|0|4"},
        {"FLOOR(D)", "00001|DECIMAL|9|0|11"},
        {"SQRT(F)", "00001|DOUBLE|15|0|8"},
        {"MAX(I, B)", "00001|BIGINT|19|0|8"},
        {"MIN(V)", "00001|VARCHAR|20|0|20"},
        {"CAST(I AS CHAR(4))", "00001|CHAR|4|0|4"},
        {"CURRENT TIMESTAMP", "00001|TIMESTAMP|26|6|16"},
        {"(SELECT MAX(D) FROM QGPL/TYPED)", "00001|DECIMAL|9|2|11"},
        {"ROW_NUMBER() OVER (ORDER BY I)", "00001|BIGINT|19|0|8"},
        {"CASE WHEN I > 0 THEN TRIM(C) CONCAT '/' END CONCAT CASE WHEN V <> '' THEN V END", "00001|VARCHAR|29|0|29"},
        // Beside a star, and the common type of a set operation's branches.
        {"T - T, *", "00001|DECIMAL|20|6|22"},
        {"I FROM QGPL/TYPED UNION SELECT D", "I|DECIMAL|13|2|15"},
        {"C FROM QGPL/TYPED UNION ALL SELECT V", "C|VARCHAR|20|0|20"},
    };
    auto describe = [&](const std::string& sql)
    {
        OdbcStatement statement(m_connection.dbc);
        if (!SQL_SUCCEEDED(statement.Exec(sql)))
            return "ERROR " + statement.Diag().text;
        SQLCHAR name[64] = {};
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        SQLDescribeCol(statement.stmt, 1, name, sizeof name, &nameLength, &type, &size, &digits, &nullable);
        char typeName[32] = {};
        SQLSMALLINT typeLength = 0;
        SQLLEN octets = 0;
        SQLColAttribute(statement.stmt, 1, SQL_DESC_TYPE_NAME, typeName, sizeof typeName, &typeLength, nullptr);
        SQLColAttribute(statement.stmt, 1, SQL_DESC_OCTET_LENGTH, nullptr, 0, nullptr, &octets);
        return std::string(reinterpret_cast<char*>(name)) + "|" + typeName + "|" + std::to_string(size) + "|" +
               std::to_string(digits) + "|" + std::to_string(octets);
    };
    for (const char* table : {"QGPL/TYPED", "QGPL/TYPEDEMPTY"})
        for (const auto& [expression, expected] : golden)
            EXPECT_EQ(describe(std::string("SELECT ") + expression + " FROM " + table), expected)
                << expression << " over " << table;
    // The scale is the value's too.
    EXPECT_EQ(Rows("SELECT DEC(2, 10, 6), DEC(F, 5, 2) FROM QGPL/TYPED"), "2.000000,0.25");
}

// A result column can be null only where its expression can: from the declarations, the
// operators and functions, the aggregates and the outer joins, through both describers.
TEST_F(HostDialectOdbcTest, NullabilityFollowsTheExpressions)
{
    for (const char* sql : {"CREATE TABLE QGPL/NN (K INTEGER NOT NULL, N INTEGER, C CHAR(4) NOT NULL, V VARCHAR(8))",
                            "CREATE TABLE QGPL/NN2 (K INTEGER NOT NULL, W INTEGER NOT NULL)",
                            "INSERT INTO QGPL/NN VALUES(1, NULL, 'a', NULL)", "INSERT INTO QGPL/NN2 VALUES(2, 5)"})
        ASSERT_NE(Rows(sql).rfind("ERROR", 0), 0u) << sql;
    // One digit per column: 1 nullable, 0 not.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT K, N, C, V FROM QGPL/NN", "0101"},
        {"SELECT K + 1, N + 1, K + N, C || 'x', C || V, -K, K * 2.5 FROM QGPL/NN", "0110100"},
        {"SELECT COALESCE(N, 0), COALESCE(N, N), VALUE(V, 'x'), IFNULL(N, K), NULLIF(K, 1) FROM QGPL/NN", "01001"},
        {"SELECT COUNT(*), COUNT(N), COUNT_BIG(*), SUM(K), MAX(K), AVG(K), STDDEV(K) FROM QGPL/NN", "0001111"},
        {"SELECT CASE WHEN K > 0 THEN K ELSE 0 END, CASE WHEN K > 0 THEN K END, "
         "CASE WHEN K > 0 THEN N ELSE K END, CASE WHEN K > 0 THEN NULL ELSE K END FROM QGPL/NN",
         "0111"},
        {"SELECT LENGTH(C), SUBSTR(V, 1, 2), UPPER(C), CHAR(K), DIGITS(K), CAST(K AS CHAR(4)), CAST(N AS CHAR(4)), 1, "
         "'a', CURRENT DATE, NULL FROM QGPL/NN",
         "01000010001"},
        {"SELECT A.K, B.K, B.W, N FROM QGPL/NN A LEFT JOIN QGPL/NN2 B ON A.K = B.K", "0111"},
        {"SELECT A.K, C, B.W FROM QGPL/NN A RIGHT OUTER JOIN QGPL/NN2 B ON A.K = B.K", "110"},
        {"SELECT A.K, W FROM QGPL/NN A FULL OUTER JOIN QGPL/NN2 B ON A.K = B.K", "11"},
        {"SELECT A.K, W FROM QGPL/NN A INNER JOIN QGPL/NN2 B ON A.K = B.K", "00"},
        {"SELECT C, W, NN2.K FROM QGPL/NN, QGPL/NN2", "000"},
        {"SELECT (SELECT MAX(W) FROM QGPL/NN2), ROW_NUMBER() OVER (ORDER BY K) FROM QGPL/NN", "10"},
        // A star brings each column as declared; the side an outer join fills is nullable.
        {"SELECT * FROM QGPL/NN", "0101"},
        {"SELECT QGPL/NN.K, QGPL/NN.N FROM QGPL/NN", "01"},
        // A nested select's columns keep the nullability they have inside it.
        {"SELECT D.K, D.N, D.T, D.M FROM (SELECT K, N, K + 1 AS T, MAX(K) M FROM QGPL/NN GROUP BY K, N) AS D",
         "0101"},
        {"SELECT X, Y FROM (SELECT C, V FROM QGPL/NN) T(X, Y)", "01"},
        {"SELECT A.K, D.W FROM QGPL/NN A LEFT JOIN (SELECT K, W FROM QGPL/NN2) D ON A.K = D.K", "01"},
        {"SELECT O.K FROM (SELECT I.K FROM (SELECT K FROM QGPL/NN) I) O", "0"},
        {"WITH W AS (SELECT K, N FROM QGPL/NN) SELECT N, K FROM W", "10"},
        {"SELECT X FROM (SELECT K AS X FROM QGPL/NN UNION ALL SELECT N FROM QGPL/NN) D", "1"},
        {"WITH R(N) AS (SELECT 1 FROM SYSKVD/SYSDUMMY1 UNION ALL SELECT N + 1 FROM R WHERE N < 3) SELECT N FROM R",
         "1"},
        {"WITH W(A, B) AS (SELECT N, K FROM QGPL/NN), U AS (SELECT A, B FROM W) SELECT U.B, U.A FROM U", "01"},
        {"WITH W AS (SELECT K FROM QGPL/NN) SELECT W.K, B.K FROM QGPL/NN2 B LEFT JOIN W ON W.K = B.K", "10"},
        {"SELECT NN.* FROM QGPL/NN WHERE K > 0", "0101"},
        {"SELECT * FROM QGPL/NN A INNER JOIN QGPL/NN2 B ON A.K = B.K", "010100"},
        {"SELECT * FROM QGPL/NN A LEFT OUTER JOIN QGPL/NN2 B ON A.K = B.K", "010111"},
        {"SELECT B.*, A.* FROM QGPL/NN A RIGHT JOIN QGPL/NN2 B ON A.K = B.K", "001111"},
        {"SELECT * FROM QGPL/NN2 X FULL JOIN QGPL/NN2 Y ON X.K = Y.W", "1111"},
        // A star beside expressions, over nested selects and common tables.
        {"SELECT NN.*, K + 1, N + 1, COALESCE(N, 0) FROM QGPL/NN", "0101010"},
        {"SELECT 1, *, MAX(K) OVER () FROM QGPL/NN2", "0001"},
        {"SELECT * FROM (SELECT K, N, K + 1 AS T FROM QGPL/NN) D", "010"},
        {"SELECT D.*, 1 FROM (SELECT C, V FROM QGPL/NN) D(X, Y)", "010"},
        {"SELECT * FROM QGPL/NN A LEFT JOIN (SELECT K, W FROM QGPL/NN2) D ON A.K = D.K", "010111"},
        {"WITH W AS (SELECT K, N FROM QGPL/NN) SELECT W.*, B.W FROM W, QGPL/NN2 B", "010"},
        {"SELECT * FROM (SELECT * FROM (SELECT NN2.*, W * 2 AS Z FROM QGPL/NN2) I) O", "000"},
        // A set operation's column is nullable when one branch's is.
        {"SELECT K, C FROM QGPL/NN UNION SELECT K, 'x' FROM QGPL/NN2", "00"},
        {"SELECT K, N FROM QGPL/NN UNION ALL SELECT K, W FROM QGPL/NN2", "01"},
        {"SELECT W, K FROM QGPL/NN2 UNION SELECT K, N FROM QGPL/NN", "01"},
        {"SELECT * FROM QGPL/NN2 EXCEPT SELECT K, N FROM QGPL/NN", "01"},
        {"SELECT K FROM QGPL/NN INTERSECT SELECT W FROM QGPL/NN2", "0"},
        {"(SELECT K FROM QGPL/NN) UNION (SELECT W FROM QGPL/NN2) ORDER BY 1", "0"},
        {"SELECT K FROM QGPL/NN UNION SELECT W FROM QGPL/NN2 UNION SELECT NULLIF(K, 1) FROM QGPL/NN", "1"},
        {"SELECT X FROM (SELECT K AS X FROM QGPL/NN UNION SELECT W FROM QGPL/NN2) D", "0"},
        {"SELECT * FROM (SELECT K FROM QGPL/NN UNION SELECT W FROM QGPL/NN2) D", "0"},
        {"SELECT (SELECT K FROM QGPL/NN2 UNION SELECT K FROM QGPL/NN2) FROM QGPL/NN", "1"},
    };
    auto nullability = [&](const std::string& sql, bool prepared)
    {
        OdbcStatement statement(m_connection.dbc);
        const SQLRETURN rc =
            prepared ? SQLPrepare(statement.stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS)
                     : statement.Exec(sql);
        if (!SQL_SUCCEEDED(rc))
            return "ERROR " + statement.Diag().text;
        SQLSMALLINT columns = 0;
        SQLNumResultCols(statement.stmt, &columns);
        std::string digits;
        for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(columns); ++c)
        {
            SQLCHAR name[64] = {};
            SQLSMALLINT nameLength = 0, type = 0, scale = 0, described = -1;
            SQLULEN size = 0;
            SQLDescribeCol(statement.stmt, c, name, sizeof name, &nameLength, &type, &size, &scale, &described);
            SQLLEN attribute = -1;
            SQLColAttribute(statement.stmt, c, SQL_DESC_NULLABLE, nullptr, 0, nullptr, &attribute);
            if (attribute != described)
                return "describers differ at column " + std::to_string(c);
            digits += described == SQL_NULLABLE ? "1" : described == SQL_NO_NULLS ? "0" : "?";
        }
        return digits;
    };
    for (const auto& [sql, expected] : cases)
    {
        EXPECT_EQ(nullability(sql, false), expected) << sql;
        EXPECT_EQ(nullability(sql, true), expected) << "prepared: " << sql;
    }
}

// RRN of a nested select is the row number of the first file of its outer select; the
// host refuses one of a select that does not read its rows one for one.
TEST_F(HostDialectOdbcTest, RelativeRecordNumbersThroughNestedSelects)
{
    for (const char* sql : {"CREATE TABLE QGPL/RRNT (K INTEGER, C CHAR(2))",
                            "INSERT INTO QGPL/RRNT VALUES(30, 'aa'), (10, 'bb'), (20, 'cc')"})
        ASSERT_NE(Rows(sql).rfind("ERROR", 0), 0u) << sql << ": " << Rows(sql);
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT RRN(RRNT), K FROM QGPL/RRNT", "1,30;2,10;3,20"},
        {"SELECT RRN(GUI_FILTER) AS RELRECNBR, GUI_FILTER.* FROM (SELECT K, C FROM QGPL/RRNT ORDER BY K) GUI_FILTER "
         "ORDER BY RELRECNBR ASC",
         "1,30,aa;2,10,bb;3,20,cc"},
        {"SELECT * FROM (SELECT C FROM QGPL/RRNT) X WHERE RRN(X) = 2", "bb"},
        {"SELECT RRN(O), O.* FROM (SELECT * FROM (SELECT K FROM QGPL/RRNT A WHERE K > 10) I) O ORDER BY 1", "1,30;3,20"},
        {"SELECT RRN(J), J.K FROM (SELECT B.K FROM QGPL/RRNT B JOIN QGPL/RRNT D ON B.K = D.K) J ORDER BY 1",
         "1,30;2,10;3,20"},
    };
    for (const auto& [sql, rows] : cases)
        EXPECT_EQ(Rows(sql), rows) << sql;
    {
        // Described before it runs, the hidden row number is no column either.
        OdbcStatement statement(m_connection.dbc);
        const std::string sql = "SELECT RRN(F) AS R, F.* FROM (SELECT K, C FROM QGPL/RRNT) F";
        ASSERT_TRUE(SQL_SUCCEEDED(
            SQLPrepare(statement.stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS)));
        SQLSMALLINT columns = 0;
        SQLNumResultCols(statement.stmt, &columns);
        EXPECT_EQ(columns, 3);
    }
    for (const char* refused : {
             "SELECT RRN(G) FROM (SELECT MAX(K) AS M FROM QGPL/RRNT) G",
             "SELECT RRN(G) FROM (SELECT K FROM QGPL/RRNT GROUP BY K) G",
             "SELECT RRN(G) FROM (SELECT DISTINCT C FROM QGPL/RRNT) G",
             "SELECT RRN(G) FROM (SELECT K FROM QGPL/RRNT UNION SELECT K FROM QGPL/RRNT) G",
             "SELECT RRN(G) FROM (SELECT * FROM (VALUES (1)) AS V(A)) G",
         })
    {
        EXPECT_NE(Rows(refused).find("SQL0255 - Function not supported for query."), std::string::npos) << refused;
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM QGPL/RRNT"), "3");
    }
}

// CHAR(n) values are stored blank-padded to n, VARCHAR values as given; comparisons pad
// the shorter side, and no value is longer than its column but by blanks.
TEST_F(HostDialectOdbcTest, CharValuesAreStoredBlankPadded)
{
    for (const char* sql : {
             "CREATE TABLE QGPL/PADDED (ID INTEGER, C CHAR(10), V VARCHAR(10), D CHAR(5) NOT NULL WITH DEFAULT, "
             "E CHAR(4) DEFAULT 'x')",
             "INSERT INTO QGPL/PADDED (ID, C, V) VALUES(1, 'AB', 'AB')",
             "INSERT INTO QGPL/PADDED (ID, C, V) SELECT 2, 'CD', 'CD' FROM SYSKVD/SYSDUMMY1",
             "INSERT INTO QGPL/PADDED VALUES(3, 'GHIJKLMNOP   ', 'GH  ', 'D', 'E')",
             "UPDATE QGPL/PADDED SET C = 'EF', V = 'EF ' WHERE ID = 2",
             "UPDATE QGPL/PADDED SET E = '%2%1' WHERE ID = 3",
         })
        ASSERT_NE(Rows(sql).rfind("ERROR", 0), 0u) << sql << ": " << Rows(sql);
    {
        // A marker's value is stored as a literal is.
        OdbcStatement statement(m_connection.dbc);
        const std::string sql = "INSERT INTO QGPL/PADDED (ID, C, V) VALUES(4, ?, ?)";
        ASSERT_TRUE(SQL_SUCCEEDED(
            SQLPrepare(statement.stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS)));
        char value[] = "Q";
        SQLLEN length = SQL_NTS;
        for (SQLUSMALLINT p = 1; p <= 2; ++p)
            SQLBindParameter(statement.stmt, p, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_CHAR, 10, 0, value, 0, &length);
        ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(statement.stmt))) << statement.Diag().text;
    }
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT ID, LENGTH(C), LENGTH(V), LENGTH(D), LENGTH(E) FROM QGPL/PADDED ORDER BY ID",
         "1,10,2,5,4;2,10,3,5,4;3,10,4,5,4;4,10,1,5,4"},
        {"SELECT C || '|', V || '|', '[' || E || ']' FROM QGPL/PADDED WHERE ID = 1", "AB        |,AB|,[x   ]"},
        {"SELECT ID FROM QGPL/PADDED WHERE C = 'AB' OR C = 'EF  ' ORDER BY ID", "1;2"},
        {"SELECT ID FROM QGPL/PADDED WHERE C = V ORDER BY ID", "1;2;4"},
        {"SELECT COUNT(*) FROM QGPL/PADDED WHERE C LIKE 'AB%'", "1"},
        {"SELECT ID FROM QGPL/PADDED WHERE UPPER(C) = 'AB ' OR 'EF' = SUBSTR(C, 1, 4) ORDER BY ID", "1;2"},
        {"SELECT ID FROM QGPL/PADDED WHERE CASE WHEN ID > 0 THEN C END IN ('AB', 'Q ') ORDER BY ID", "1;4"},
        {"SELECT COUNT(DISTINCT D) FROM QGPL/PADDED", "2"},
        {"SELECT E FROM QGPL/PADDED WHERE ID = 3", "%2%1"},
        {"SELECT HEX(SUBSTR(C, 9, 2)) FROM QGPL/PADDED WHERE ID = 1", "4040"},
    };
    for (const auto& [sql, rows] : cases)
        EXPECT_EQ(Rows(sql), rows) << sql;

    // A file made from a query has the query's columns and stores as INSERT does.
    for (const char* sql : {
             "CREATE TABLE QGPL/PADCOPY AS (SELECT ID, C, V, D, TRIM(C) AS T, C CONCAT 'x' AS X, ID * 2 AS N "
             "FROM QGPL/PADDED) WITH DATA",
             "CREATE TABLE QGPL/PADNONE AS (SELECT C, D FROM QGPL/PADDED WHERE ID > 1) WITH NO DATA",
             "INSERT INTO QGPL/PADNONE VALUES('Z', 'Y')",
             "CREATE TABLE QGPL/PADWITH AS (\nWITH W AS (SELECT ID, C FROM QGPL/PADDED) SELECT C, ID FROM W WHERE ID < 3) "
             "WITH DATA",
             // A file CRTPF makes stores and compares its field as well.
             "CALL QSYS/QCMDEXC('CRTPF FILE(QGPL/PADPF) RCDLEN(6)', 0000000032.00000)",
             "INSERT INTO QGPL/PADPF VALUES('ab')",
             "INSERT INTO QGPL/PADPF VALUES('')",
         })
        ASSERT_NE(Rows(sql).rfind("ERROR", 0), 0u) << sql << ": " << Rows(sql);
    const std::pair<const char*, const char*> copies[] = {
        {"SELECT ID, LENGTH(C), LENGTH(V), LENGTH(T), LENGTH(X), N FROM QGPL/PADCOPY ORDER BY ID",
         "1,10,2,2,11,2;2,10,3,2,11,4;3,10,4,10,11,6;4,10,1,1,11,8"},
        {"SELECT ID FROM QGPL/PADCOPY WHERE C = 'AB' OR T = 'EF  ' OR C = V ORDER BY ID", "1;2;4"},
        {"SELECT COUNT(*), MAX(LENGTH(C)), MAX(LENGTH(D)) FROM QGPL/PADNONE WHERE C = 'Z  ' AND D = 'Y'", "1,10,5"},
        {"SELECT COLUMN_NAME, DATA_TYPE, LENGTH, IS_NULLABLE FROM QSYS2/SYSCOLUMNS WHERE TABLE_NAME = 'PADCOPY' "
         "ORDER BY ORDINAL_POSITION",
         "ID,INTEGER,4,Y;C,CHAR,10,Y;V,VARCHAR,10,Y;D,CHAR,5,N;T,VARCHAR,10,Y;X,VARCHAR,11,Y;N,INTEGER,4,Y"},
        {"SELECT LENGTH(PADPF), PADPF = 'ab' FROM QGPL/PADPF ORDER BY PADPF DESC", "6,1;6,0"},
        {"SELECT ID, LENGTH(C) FROM QGPL/PADWITH WHERE C IN ('AB', 'EF') ORDER BY ID", "1,10;2,10"},
        {"SELECT COUNT(*) FROM QGPL/PADPF WHERE PADPF = 'ab    ' OR PADPF = ''", "2"},
    };
    for (const auto& [sql, rows] : copies)
        EXPECT_EQ(Rows(sql), rows) << sql;
}

TEST_F(HostDialectOdbcTest, LabelsCommentsAndHeadingsStayApart)
{
    for (const char* sql : {
             "CREATE TABLE QGPL/LABELLED (CPU DECIMAL(5, 2), NAME VARCHAR(10))",
             "LABEL ON TABLE QGPL/LABELLED IS 'Table text'",
             "COMMENT ON TABLE QGPL/LABELLED IS 'Long table comment'",
             "LABEL ON COLUMN QGPL/LABELLED.CPU IS 'CPU                 percent             used'",
             "LABEL ON COLUMN QGPL/LABELLED.CPU TEXT IS 'CPU percent used'",
             "COMMENT ON COLUMN QGPL/LABELLED.CPU IS 'The processor time a job used'",
         })
        ASSERT_NE(Rows(sql).rfind("ERROR", 0), 0u) << sql;
    EXPECT_EQ(Rows("SELECT TABLE_TEXT, LONG_COMMENT, REMARKS FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND "
                   "TABLE_NAME = 'LABELLED'"),
              "Table text,Long table comment,Long table comment");
    EXPECT_EQ(Rows("SELECT COLUMN_HEADING, COLUMN_TEXT, LONG_COMMENT FROM QSYS2/SYSCOLUMNS WHERE TABLE_SCHEMA = "
                   "'QGPL' AND TABLE_NAME = 'LABELLED' ORDER BY ORDINAL_POSITION"),
              "CPU                 percent             used,CPU percent used,The processor time a job used;null,,null");

    // The label follows EXTCOLINFO: the heading with it, the name without.
    struct Case
    {
        const char* setting;
        const char* cpuLabel;
        const char* nameLabel;
        const char* baseColumn;
        const char* baseTable;
        const char* schema;
    };
    const Case cases[] = {
        {";EXTCOLINFO=1", "CPU                 percent             used", "NAME", "CPU", "LABELLED", "QGPL"},
        {";EXTCOLINFO=0", "CPU", "NAME", "", "", ""},
    };
    for (const Case& c : cases)
    {
        std::string text = s_host->DefaultConnectionString();
        const size_t at = text.find(";EXTCOLINFO=");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 13, c.setting);
        OdbcConnection connection;
        ASSERT_TRUE(SQL_SUCCEEDED(connection.Connect(text))) << connection.Diag().text;
        OdbcStatement statement(connection.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("SELECT CPU, NAME FROM QGPL/LABELLED")));
        auto attribute = [&](SQLUSMALLINT column, SQLUSMALLINT field)
        {
            char value[200] = {};
            SQLSMALLINT length = 0;
            SQLColAttribute(statement.stmt, column, field, value, sizeof value, &length, nullptr);
            return std::string(value);
        };
        EXPECT_EQ(attribute(1, SQL_DESC_LABEL), c.cpuLabel) << c.setting;
        EXPECT_EQ(attribute(2, SQL_DESC_LABEL), c.nameLabel) << c.setting;
        EXPECT_EQ(attribute(1, SQL_DESC_NAME), "CPU") << c.setting;
        EXPECT_EQ(attribute(1, SQL_DESC_BASE_COLUMN_NAME), c.baseColumn) << c.setting;
        EXPECT_EQ(attribute(1, SQL_DESC_BASE_TABLE_NAME), c.baseTable) << c.setting;
        EXPECT_EQ(attribute(1, SQL_DESC_SCHEMA_NAME), c.schema) << c.setting;
    }
}
// A job keeps the writes it ran prepared: one run again must see the file as it is now.
TEST_F(HostDialectOdbcTest, AWriteRunAgainSeesItsFileAsItIsNow)
{
    const std::string insert = "INSERT INTO QGPL/KEPT (K, V) VALUES (1, 'one')";
    auto run = [&](const std::string& sql)
    {
        OdbcStatement statement(m_connection.dbc);
        const bool ok = SQL_SUCCEEDED(statement.Exec(sql));
        return ok ? std::string("ok") : statement.Diag().state + " " + statement.Diag().text;
    };
    ASSERT_EQ(run("CREATE TABLE QGPL/KEPT (K INTEGER, V VARCHAR(10))"), "ok");
    ASSERT_EQ(run(insert), "ok");
    ASSERT_EQ(run(insert), "ok");
    EXPECT_EQ(Rows("SELECT K, V FROM QGPL/KEPT"), "1,one;1,one");
    ASSERT_EQ(run("UPDATE QGPL/KEPT SET V = 'two' WHERE K = 1"), "ok");
    EXPECT_EQ(Rows("SELECT K, V FROM QGPL/KEPT"), "1,two;1,two");

    // Made again with its columns in another order and one more: the same text writes there.
    ASSERT_EQ(run("DROP TABLE QGPL/KEPT"), "ok");
    ASSERT_EQ(run("CREATE TABLE QGPL/KEPT (V VARCHAR(10), W INTEGER DEFAULT 7, K INTEGER)"), "ok");
    ASSERT_EQ(run(insert), "ok");
    EXPECT_EQ(Rows("SELECT V, W, K FROM QGPL/KEPT"), "one,7,1");
    ASSERT_EQ(run("UPDATE QGPL/KEPT SET V = 'two' WHERE K = 1"), "ok");
    EXPECT_EQ(Rows("SELECT V FROM QGPL/KEPT"), "two");

    // Gone: the host's not-found error, and the job goes on.
    ASSERT_EQ(run("DROP TABLE QGPL/KEPT"), "ok");
    const std::string failed = run(insert);
    EXPECT_NE(failed.find("SQL0204"), std::string::npos) << failed;
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SYSKVD/SYSDUMMY1"), "1");
}
} // namespace

// What a column holds after an assignment: a decimal is cut to its scale, text is CCSID 37
// or refused whole, and a refused row leaves nothing behind.
TEST_F(HostDialectOdbcTest, AssignmentsStoreOnlyWhatTheColumnCanHold)
{
    ASSERT_EQ(Rows("CREATE TABLE QGPL/ASSIGNED (ID INTEGER, D DECIMAL(9, 2), N NUMERIC(5, 0), T VARCHAR(10))"), "");
    struct Case
    {
        const char* sql;
        const char* error; // "" when the statement runs
    };
    const Case cases[] = {
        {"INSERT INTO QGPL/ASSIGNED (ID, D, N) VALUES(1, 12.345, 7.9)", ""},
        {"INSERT INTO QGPL/ASSIGNED (ID, D, N) VALUES(2, -12.349, -7.9)", ""},
        {"INSERT INTO QGPL/ASSIGNED (ID, D) VALUES(3, '0.299')", ""},
        {"INSERT INTO QGPL/ASSIGNED (ID, D, T) VALUES(4, 9999999.999, 'caf\xc3\xa9 \xc2\xa3')", ""},
        {"INSERT INTO QGPL/ASSIGNED (ID, D) VALUES(5, 10000000)", "SQL0406"},
        {"INSERT INTO QGPL/ASSIGNED (ID, N) VALUES(5, 123456)", "SQL0406"},
        {"INSERT INTO QGPL/ASSIGNED (ID, D) VALUES(5, 'abc')", "SQL0420"},
        {"INSERT INTO QGPL/ASSIGNED (ID, T) VALUES(5, '\xe2\x82\xac 5')", "SQL0330"},
        {"INSERT INTO QGPL/ASSIGNED (ID, T) VALUES(5, 'ok'), (6, '\xce\xa9')", "SQL0330"},
        {"UPDATE QGPL/ASSIGNED SET T = 'x\xf0\x9f\x98\x80' WHERE ID = 1", "SQL0330"},
        {"UPDATE QGPL/ASSIGNED SET D = D / 3 WHERE ID = 1", ""},
    };
    for (const Case& c : cases)
    {
        const std::string result = Rows(c.sql);
        if (*c.error)
            EXPECT_NE(result.find(c.error), std::string::npos) << c.sql << ": " << result;
        else
            EXPECT_EQ(result, "") << c.sql;
    }
    EXPECT_EQ(Rows("SELECT ID, D, N, T FROM QGPL/ASSIGNED ORDER BY ID"),
              "1,4.11,7,null;2,-12.34,-7,null;3,0.29,null,null;4,9999999.99,null,caf\xc3\xa9 \xc2\xa3");
    EXPECT_EQ(Rows("DROP TABLE QGPL/ASSIGNED"), "");
}

// The catalogue as the host keeps it: long names have system names of 10 characters that
// every view and OBJECT_STATISTICS agree on, indexes show the host's columns only, a
// record-format file has no null-capable fields and a query's reads are counted.
TEST_F(HostDialectOdbcTest, TheCatalogueNamesFilesIndexesAndReadsAsTheHostDoes)
{
    for (const char* sql : {
             "CREATE TABLE QGPL/ORDER_LINES_CURRENT (K INTEGER NOT NULL, V VARCHAR(5))",
             "CREATE TABLE QGPL/ORDER_LINES_HISTORY (K INTEGER)",
             "INSERT INTO QGPL/ORDER_LINES_CURRENT VALUES(1, 'a'), (2, 'b'), (3, 'c')",
             "CREATE UNIQUE INDEX QGPL/ORDER_LINES_BY_KEY ON QGPL/ORDER_LINES_CURRENT (K, V)",
             "CREATE INDEX QGPL/OLHIST ON QGPL/ORDER_LINES_HISTORY (K)",
             "CALL QSYS/QCMDEXC('CRTPF FILE(QGPL/RECFMT) RCDLEN(8)', 0000000033.00000)",
         })
        ASSERT_NE(Rows(sql).rfind("ERROR", 0), 0u) << sql << ": " << Rows(sql);
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT TABLE_NAME, SYSTEM_TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME "
         "LIKE 'ORDER%' ORDER BY TABLE_NAME",
         "ORDER_LINES_CURRENT,ORDER00002;ORDER_LINES_HISTORY,ORDER00003"},
        {"SELECT DISTINCT SYSTEM_TABLE_NAME FROM QSYS2/SYSCOLUMNS WHERE TABLE_NAME = 'ORDER_LINES_HISTORY'",
         "ORDER00003"},
        {"SELECT OBJNAME, OBJLONGNAME FROM TABLE(QSYS2.OBJECT_STATISTICS('QGPL', '*FILE')) X WHERE OBJLONGNAME "
         "LIKE 'ORDER%' ORDER BY OBJNAME",
         "ORDER00001,ORDER_LINES_BY_KEY;ORDER00002,ORDER_LINES_CURRENT;ORDER00003,ORDER_LINES_HISTORY"},
        {"SELECT INDEX_NAME, SYSTEM_INDEX_NAME, TABLE_NAME, SYSTEM_TABLE_NAME, IS_UNIQUE, COLUMN_COUNT FROM "
         "QSYS2/SYSINDEXES WHERE INDEX_SCHEMA = 'QGPL' AND TABLE_NAME LIKE 'ORDER%' ORDER BY INDEX_NAME",
         "OLHIST,OLHIST    ,ORDER_LINES_HISTORY,ORDER00003,D,1;ORDER_LINES_BY_KEY,ORDER00001,ORDER_LINES_CURRENT,"
         "ORDER00002,U,2"},
        {"SELECT COUNT(*) FROM QSYS2/SYSCOLUMNS WHERE TABLE_SCHEMA = 'QSYS2' AND TABLE_NAME = 'SYSINDEXES' AND "
         "(COLUMN_NAME LIKE '%SQLITE%' OR COLUMN_NAME LIKE '%HOSTSIM%')",
         "0"},
        {"SELECT TABLE_NAME, COLUMN_NAME, IS_NULLABLE FROM QSYS2/SYSCOLUMNS WHERE TABLE_SCHEMA = 'QGPL' AND "
         "TABLE_NAME IN ('RECFMT', 'ORDER_LINES_CURRENT') ORDER BY TABLE_NAME, ORDINAL_POSITION",
         "ORDER_LINES_CURRENT,K,N;ORDER_LINES_CURRENT,V,Y;RECFMT,RECFMT,N"},
    };
    for (const auto& [sql, rows] : cases)
        EXPECT_EQ(Rows(sql), rows) << sql;

    // Each query of the member reads its rows.
    const char* const reads = "SELECT LOGICAL_READS, OPEN_OPERATIONS FROM QSYS2/SYSPARTITIONSTAT WHERE "
                              "TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = 'ORDER_LINES_CURRENT'";
    const std::string before = Rows(reads);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QGPL/ORDER_LINES_CURRENT WHERE V > 'a'"), "2");
    EXPECT_EQ(Rows("SELECT K FROM QGPL/ORDER_LINES_CURRENT WHERE K = 3"), "3");
    const std::string after = Rows(reads);
    EXPECT_EQ(std::stoll(after) - std::stoll(before), 6) << before << " -> " << after;
    for (const char* file : {"ORDER_LINES_CURRENT", "ORDER_LINES_HISTORY", "RECFMT"})
        EXPECT_EQ(Rows(std::string("DROP TABLE QGPL/") + file), "") << file;
}
