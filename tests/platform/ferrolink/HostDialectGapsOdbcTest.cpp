// Statements the host takes that SQLite has no form of: CURRENT SERVER, the one-argument
// QSYS2.QCMDEXC, replacing declared and created tables, procedures over programs that do
// not exist yet, LISTAGG with its order and GROUP BY ROLLUP.
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class HostDialectGapsOdbcTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        StartSuiteHost(s_host);
        OdbcConnection connection;
        ASSERT_TRUE(SQL_SUCCEEDED(connection.Connect(s_host->DefaultConnectionString())));
        OdbcStatement statement(connection.dbc);
        for (const char* sql : {
                 "CREATE TABLE QGPL/SALES (REGION CHAR(5), ITEM VARCHAR(10), QTY INTEGER)",
                 "INSERT INTO QGPL/SALES VALUES('north', 'bolt', 3), ('north', 'Nut', 4), ('south', 'bolt', 5), "
                 "('south', 'axle', 1), ('north', 'axle', 2), ('west', NULL, 7)",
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
    // "" when the statement ran, else its diagnostic.
    std::string Exec(const std::string& sql)
    {
        OdbcStatement statement(m_connection.dbc);
        return SQL_SUCCEEDED(statement.Exec(sql)) ? std::string() : statement.Diag().text;
    }

    static HostSimFixture* s_host;
    OdbcConnection m_connection;
};

HostSimFixture* HostDialectGapsOdbcTest::s_host = nullptr;

TEST_F(HostDialectGapsOdbcTest, CurrentServerAndTheOneArgumentCommandCall)
{
    EXPECT_EQ(Rows("SELECT CURRENT SERVER FROM SYSKVD/SYSDUMMY1"), "SIMHOST");
    EXPECT_EQ(Rows("VALUES CURRENT SERVER"), "SIMHOST");

    EXPECT_EQ(Exec("CALL QSYS2.QCMDEXC('CRTLIB LIB(ONEARG)')"), "");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = 'ONEARG'"), "1");
    // The command's own failure comes back as the host's.
    const std::string again = Exec("CALL QSYS2/QCMDEXC('CRTLIB LIB(ONEARG)')");
    EXPECT_NE(again.find("CPF2111"), std::string::npos) << again;
    // Each library's form takes its own parameters.
    for (const char* call : {"CALL QSYS2.QCMDEXC('CRTLIB LIB(TWOARG)', 17)", "CALL QSYS.QCMDEXC('CRTLIB LIB(TWOARG)')"})
    {
        const std::string refused = Exec(call);
        EXPECT_NE(refused.find("SQL0440"), std::string::npos) << call << ": " << refused;
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = 'TWOARG'"), "0");
}

TEST_F(HostDialectGapsOdbcTest, ReplacingDeclaredAndCreatedTables)
{
    ASSERT_EQ(Exec("DECLARE GLOBAL TEMPORARY TABLE WORK1 (A INTEGER) WITH REPLACE"), "");
    ASSERT_EQ(Exec("INSERT INTO QTEMP/WORK1 VALUES 1"), "");
    // Over the job's own table: the old one goes with its rows.
    ASSERT_EQ(Exec("DECLARE GLOBAL TEMPORARY TABLE WORK1 (B CHAR(3)) WITH REPLACE"), "");
    EXPECT_EQ(Rows("SELECT COUNT(B) FROM QTEMP/WORK1"), "0");
    const std::string twice = Exec("DECLARE GLOBAL TEMPORARY TABLE SESSION.WORK1 (C INTEGER)");
    EXPECT_NE(twice.find("SQL0601 - WORK1 in QTEMP type *FILE already exists."), std::string::npos) << twice;
    // A file of the same name in a library of the list is another table.
    ASSERT_EQ(Exec("CREATE TABLE QGPL/WORK2 (A INTEGER)"), "");
    ASSERT_EQ(Exec("DECLARE GLOBAL TEMPORARY TABLE WORK2 (Z INTEGER)"), "");
    EXPECT_EQ(Rows("SELECT COUNT(Z) FROM QTEMP/WORK2"), "0");

    ASSERT_EQ(Exec("INSERT INTO QGPL/WORK2 VALUES 5"), "");
    ASSERT_EQ(Exec("CREATE OR REPLACE TABLE QGPL/WORK2 (N VARCHAR(4))"), "");
    EXPECT_EQ(Rows("SELECT COUNT(N) FROM QGPL/WORK2"), "0");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = 'WORK2'"), "1");
    const std::string plain = Exec("CREATE TABLE QGPL/WORK2 (N INTEGER)");
    EXPECT_NE(plain.find("SQL0601"), std::string::npos) << plain;
    EXPECT_EQ(Exec("DROP TABLE QGPL/WORK2"), "");
}

TEST_F(HostDialectGapsOdbcTest, ProcedureOverAMissingProgramIsMadeAndItsCallFails)
{
    ASSERT_EQ(Exec("CREATE PROCEDURE QGPL/LATERPGM (IN A CHAR(10)) LANGUAGE C EXTERNAL NAME 'QGPL/NOTYET' "
                   "PARAMETER STYLE GENERAL"),
              "");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSPROCS WHERE SPECIFIC_SCHEMA = 'QGPL' AND "
                   "ROUTINE_NAME = 'LATERPGM'"),
              "1");
    const std::string call = Exec("CALL QGPL/LATERPGM('X')");
    EXPECT_NE(call.find("SQL0204 - NOTYET in QGPL type *PGM not found."), std::string::npos) << call;
    EXPECT_EQ(Exec("DROP PROCEDURE QGPL/LATERPGM"), "");
}
// LISTAGG orders inside the group as WITHIN GROUP says, text in the host's collation
// (lower case before upper case), nulls left out; CHAR values keep their blanks.
TEST_F(HostDialectGapsOdbcTest, ListAggregatesInTheirOwnOrder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT LISTAGG(ITEM, ',') WITHIN GROUP (ORDER BY ITEM) FROM QGPL/SALES WHERE REGION = 'north'",
         "axle,bolt,Nut"},
        {"SELECT REGION, LISTAGG(TRIM(ITEM) CONCAT '=' CONCAT QTY, '; ') WITHIN GROUP (ORDER BY QTY DESC) "
         "FROM QGPL/SALES GROUP BY REGION ORDER BY REGION",
         "north,Nut=4; bolt=3; axle=2;south,bolt=5; axle=1;west ,null"},
        {"SELECT LISTAGG(REGION) WITHIN GROUP (ORDER BY REGION DESC, QTY) FROM QGPL/SALES WHERE QTY > 2",
         "west southnorthnorth"},
        {"SELECT LISTAGG(ITEM, '|') FROM QGPL/SALES WHERE QTY = 3", "bolt"},
        {"SELECT LISTAGG(ITEM, ',') WITHIN GROUP (ORDER BY ITEM) FROM QGPL/SALES WHERE QTY > 100", "null"},
    };
    for (const auto& [sql, rows] : cases)
        EXPECT_EQ(Rows(sql), rows) << sql;
    const std::string bad = Rows("SELECT LISTAGG(ITEM, ',') WITHIN (ORDER BY ITEM) FROM QGPL/SALES");
    EXPECT_NE(bad.find("SQL0104"), std::string::npos) << bad;
}

// GROUP BY ROLLUP: each grouping from all the terms down to the grand total, the terms
// rolled up NULL, GROUPING() telling which.
TEST_F(HostDialectGapsOdbcTest, RollupGivesEachLevelsTotals)
{
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT REGION, SUM(QTY) FROM QGPL/SALES GROUP BY ROLLUP(REGION) ORDER BY 1", "north,9;south,6;west ,7;null,22"},
        {"SELECT S.REGION, ITEM, SUM(QTY) AS TOTAL, GROUPING(ITEM) FROM QGPL/SALES S WHERE ITEM IS NOT NULL "
         "GROUP BY ROLLUP(S.REGION, ITEM) HAVING SUM(QTY) > 2 ORDER BY S.REGION, ITEM",
         "north,bolt,3,0;north,Nut,4,0;north,null,9,1;south,bolt,5,0;south,null,6,1;null,null,15,1"},
        {"SELECT COUNT(*) FROM (SELECT REGION, COUNT(*) AS N FROM QGPL/SALES GROUP BY ROLLUP(REGION)) AS T", "4"},
        // Nulls order above every value, rolled up or stored.
        {"SELECT ITEM, COUNT(*) FROM QGPL/SALES GROUP BY ROLLUP(ITEM) ORDER BY ITEM DESC, 2", "null,1;null,6;Nut,1;bolt,2;axle,2"},
    };
    for (const auto& [sql, rows] : cases)
        EXPECT_EQ(Rows(sql), rows) << sql;
}
// ALTER TABLE adds and drops columns in every member of the file, as the catalogue then lists.
TEST_F(HostDialectGapsOdbcTest, AlterTableAddsAndDropsColumnsOfEveryMember)
{
    for (const char* sql : {"CREATE TABLE QGPL/ALTERED (A INTEGER)", "INSERT INTO QGPL/ALTERED VALUES 1",
                            "CALL QSYS2.QCMDEXC('ADDPFM FILE(QGPL/ALTERED) MBR(SECOND)')",
                            "CREATE ALIAS QTEMP/SECOND FOR QGPL/ALTERED(SECOND)", "INSERT INTO QTEMP/SECOND VALUES 2",
                            "ALTER TABLE QGPL/ALTERED ADD COLUMN B CHAR(4) NOT NULL DEFAULT 'x'"})
        ASSERT_EQ(Exec(sql), "") << sql;
    EXPECT_EQ(Rows("SELECT A, B FROM QGPL/ALTERED"), "1,x   ");
    EXPECT_EQ(Rows("SELECT A, B FROM QTEMP/SECOND"), "2,x   ");
    EXPECT_EQ(Rows("SELECT COLUMN_NAME, DATA_TYPE, LENGTH FROM QSYS2/SYSCOLUMNS WHERE TABLE_SCHEMA = 'QGPL' AND "
                   "TABLE_NAME = 'ALTERED' ORDER BY ORDINAL_POSITION"),
              "A,INTEGER,4;B,CHAR,4");
    ASSERT_EQ(Exec("ALTER TABLE QGPL/ALTERED DROP COLUMN A"), "");
    EXPECT_EQ(Rows("SELECT * FROM QTEMP/SECOND"), "x   ");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSCOLUMNS WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = 'ALTERED'"), "1");

    ASSERT_EQ(Exec("CREATE VIEW QGPL/ALTVIEW AS SELECT B FROM QGPL/ALTERED"), "");
    const std::pair<const char*, const char*> refused[] = {
        {"ALTER TABLE QGPL/ALTVIEW ADD COLUMN C INTEGER", "SQL0156"},
        {"ALTER TABLE QGPL/NOSUCHFILE ADD C INTEGER", "SQL0204"},
        {"ALTER TABLE QGPL/ALTERED DROP COLUMN NOSUCH", "SQL0206"},
        {"ALTER TABLE QGPL/ALTERED RENAME TO X", "SQL0104"},
    };
    for (const auto& [sql, message] : refused)
    {
        const std::string answer = Exec(sql);
        EXPECT_NE(answer.find(message), std::string::npos) << sql << ": " << answer;
    }
    for (const char* sql : {"DROP VIEW QGPL/ALTVIEW", "DROP TABLE QGPL/ALTERED"})
        EXPECT_EQ(Exec(sql), "") << sql;
}
// ALTER COLUMN … SET DATA TYPE makes each member's table again: a CCSID 65535 column becomes
// CCSID 37, rows, other members and indexes stay; a missing column or file changes nothing.
TEST_F(HostDialectGapsOdbcTest, AlterColumnChangesTheTypeOfEveryMemberAndKeepsTheRows)
{
    for (const char* sql :
         {"CREATE TABLE QGPL/BITS (N INTEGER, DTETIM CHAR(12) FOR BIT DATA NOT NULL WITH DEFAULT)",
          "INSERT INTO QGPL/BITS VALUES (1, '260329101500'), (2, '260329103000')",
          "CREATE INDEX QGPL/BITSIX ON QGPL/BITS (N)", "CALL QSYS2.QCMDEXC('ADDPFM FILE(QGPL/BITS) MBR(SECOND)')",
          "CREATE ALIAS QTEMP/BITS2 FOR QGPL/BITS(SECOND)", "INSERT INTO QTEMP/BITS2 VALUES (3, '260330000000')"})
        ASSERT_EQ(Exec(sql), "") << sql;
    const std::string ccsid = "SELECT CCSID, LENGTH, IS_NULLABLE FROM QSYS2/SYSCOLUMNS WHERE TABLE_SCHEMA = 'QGPL' "
                              "AND TABLE_NAME = 'BITS' AND COLUMN_NAME = 'DTETIM'";
    ASSERT_EQ(Rows(ccsid), "65535,12,N");

    ASSERT_EQ(Exec("ALTER TABLE QGPL/BITS ALTER COLUMN DTETIM SET DATA TYPE CHARACTER ( 12) CCSID 37 NOT NULL WITH "
                   "DEFAULT"),
              "");
    EXPECT_EQ(Rows(ccsid), "37,12,N");
    EXPECT_EQ(Rows("SELECT N, DTETIM FROM QGPL/BITS ORDER BY N"), "1,260329101500;2,260329103000");
    EXPECT_EQ(Rows("SELECT N, DTETIM FROM QTEMP/BITS2"), "3,260330000000");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSINDEXES WHERE INDEX_SCHEMA = 'QGPL' AND INDEX_NAME = 'BITSIX'"), "1");
    // The new default is the host's for the type: blanks.
    ASSERT_EQ(Exec("INSERT INTO QGPL/BITS (N) VALUES 4"), "");
    EXPECT_EQ(Rows("SELECT '[' || DTETIM || ']' FROM QGPL/BITS WHERE N = 4"), "[            ]");

    const std::pair<const char*, const char*> refused[] = {
        {"ALTER TABLE QGPL/BITS ALTER COLUMN NOSUCH SET DATA TYPE CHAR(2)", "SQL0205"},
        {"ALTER TABLE QGPL/NOSUCHFILE ALTER COLUMN N SET DATA TYPE BIGINT", "SQL0204"},
        {"ALTER TABLE QGPL/BITS ALTER COLUMN N SET TYPE BIGINT", "SQL0104"},
    };
    for (const auto& [sql, message] : refused)
    {
        const std::string answer = Exec(sql);
        EXPECT_NE(answer.find(message), std::string::npos) << sql << ": " << answer;
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QGPL/BITS"), "3");
    for (const char* sql : {"DROP ALIAS QTEMP/BITS2", "DROP TABLE QGPL/BITS"})
        EXPECT_EQ(Exec(sql), "") << sql;
}
} // namespace
