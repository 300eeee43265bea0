// Referential constraints on the host: FOREIGN KEY made by CREATE TABLE and ALTER TABLE,
// shown by the catalogue views, enforced after every write with the host's errors (the
// whole statement undone), with the delete rules applied down the files they reach; a
// constraint that cannot be made is refused and leaves nothing behind.
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

namespace
{
class ReferentialConstraintsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StartSuiteHost(s_host); }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(SQL_SUCCEEDED(m_connection.Connect(s_host->DefaultConnectionString()))) << m_connection.Diag().text;
    }
    std::string Rows(const std::string& sql) { return RowsText(m_connection.dbc, sql); }
    // Empty when the statement ran, else its state and message.
    std::string Run(const std::string& sql)
    {
        OdbcStatement statement(m_connection.dbc);
        const SQLRETURN rc = statement.Exec(sql);
        if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA)
            return {};
        const std::string text = statement.Diag().text;
        const size_t id = text.find("SQL");
        return statement.Diag().state + " " + (id == std::string::npos ? text : text.substr(id));
    }
    void RunAll(std::initializer_list<const char*> statements)
    {
        for (const char* sql : statements)
            ASSERT_EQ(Run(sql), "") << sql;
    }

    static HostSimFixture* s_host;
    OdbcConnection m_connection;
};

HostSimFixture* ReferentialConstraintsTest::s_host = nullptr;
} // namespace

TEST_F(ReferentialConstraintsTest, KeysAreMadeShownByTheCatalogueAndDroppedWithTheirFiles)
{
    RunAll({"CREATE TABLE QGPL/RCUST (CNO INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20))",
            "CREATE TABLE QGPL/RSITE (REGION CHAR(2) NOT NULL, SITE INTEGER NOT NULL, UNIQUE (REGION, SITE))",
            "CREATE TABLE QGPL/RORD (ONO INTEGER NOT NULL, CNO INTEGER REFERENCES QGPL/RCUST ON DELETE CASCADE, "
            "REGION CHAR(2), SITE INTEGER, CONSTRAINT RORD_SITE FOREIGN KEY (REGION, SITE) REFERENCES "
            "QGPL/RSITE (REGION, SITE) ON DELETE SET NULL ON UPDATE RESTRICT, PRIMARY KEY (ONO))",
            "CREATE TABLE QGPL/RLINE (ONO INTEGER NOT NULL, LNO INTEGER NOT NULL)",
            "ALTER TABLE QGPL/RLINE ADD CONSTRAINT RLINE_ORD FOREIGN KEY (ONO) REFERENCES QGPL/RORD"});
    EXPECT_EQ(Rows("SELECT TABLE_NAME, CONSTRAINT_TYPE, CONSTRAINT_NAME, CONSTRAINT_KEYS FROM QSYS2/SYSCST WHERE "
                   "TABLE_SCHEMA = 'QGPL' AND TABLE_NAME IN ('RORD', 'RLINE') ORDER BY 1, 2, 3"),
              "RLINE,FOREIGN KEY,RLINE_ORD,1;"
              "RORD,FOREIGN KEY,Q_QGPL_RORD_CNO_00002,1;RORD,FOREIGN KEY,RORD_SITE,2;"
              "RORD,PRIMARY KEY,Q_QGPL_RORD_ONO_00001,1");
    // Each foreign key names the parent's key it refers to and its rules.
    EXPECT_EQ(Rows("SELECT CONSTRAINT_NAME, UNIQUE_CONSTRAINT_SCHEMA, UNIQUE_CONSTRAINT_NAME, UPDATE_RULE, "
                   "DELETE_RULE, COLUMN_COUNT FROM QSYS2/SYSREFCST WHERE CONSTRAINT_SCHEMA = 'QGPL' AND "
                   "CONSTRAINT_NAME IN ('RLINE_ORD', 'RORD_SITE', 'Q_QGPL_RORD_CNO_00002') ORDER BY 1"),
              "Q_QGPL_RORD_CNO_00002,QGPL,Q_QGPL_RCUST_CNO_00001,NO ACTION,CASCADE,1;"
              "RLINE_ORD,QGPL,Q_QGPL_RORD_ONO_00001,NO ACTION,NO ACTION,1;"
              "RORD_SITE,QGPL,Q_QGPL_RSITE_REGION_00002,RESTRICT,SET NULL,2");
    EXPECT_EQ(Rows("SELECT COLUMN_NAME, ORDINAL_POSITION, COLUMN_POSITION FROM QSYS2/SYSKEYCST WHERE "
                   "CONSTRAINT_SCHEMA = 'QGPL' AND CONSTRAINT_NAME = 'RORD_SITE' ORDER BY 2"),
              "REGION,1,3;SITE,2,4");
    EXPECT_EQ(Rows("SELECT COLUMN_NAME FROM QSYS2/SYSCSTCOL WHERE CONSTRAINT_NAME = 'RLINE_ORD'"), "ONO");

    ASSERT_EQ(Run("ALTER TABLE QGPL/RLINE DROP FOREIGN KEY RLINE_ORD"), "");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSREFCST WHERE CONSTRAINT_NAME = 'RLINE_ORD'"), "0");
    EXPECT_EQ(Run("INSERT INTO QGPL/RLINE VALUES(99, 1)"), "");
    // Dropping a parent drops the constraints that refer to it.
    ASSERT_EQ(Run("DROP TABLE QGPL/RCUST"), "");
    EXPECT_EQ(Rows("SELECT CONSTRAINT_NAME FROM QSYS2/SYSREFCST WHERE CONSTRAINT_SCHEMA = 'QGPL' AND "
                   "CONSTRAINT_NAME LIKE '%RORD%' ORDER BY 1"),
              "RORD_SITE");
    RunAll({"DROP TABLE QGPL/RLINE", "DROP TABLE QGPL/RORD", "DROP TABLE QGPL/RSITE"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSREFCST WHERE CONSTRAINT_SCHEMA = 'QGPL'"), "0");
}

TEST_F(ReferentialConstraintsTest, AWriteThatBreaksAKeyIsRefusedWholeWithTheHostsError)
{
    RunAll({"CREATE TABLE QGPL/WPART (PNO INTEGER NOT NULL PRIMARY KEY)",
            "CREATE TABLE QGPL/WSTOCK (SNO INTEGER NOT NULL, PNO INTEGER, CONSTRAINT WSTOCK_PART FOREIGN KEY (PNO) "
            "REFERENCES QGPL/WPART)",
            "INSERT INTO QGPL/WPART VALUES(1), (2)", "INSERT INTO QGPL/WSTOCK VALUES(10, 1), (11, NULL)"});
    const std::pair<const char*, const char*> cases[] = {
        {"INSERT INTO QGPL/WSTOCK VALUES(12, 2), (13, 3)",
         "23503 SQL0530 - Operation not allowed by referential constraint WSTOCK_PART in QGPL."},
        {"UPDATE QGPL/WSTOCK SET PNO = 7 WHERE SNO = 10",
         "23503 SQL0530 - Operation not allowed by referential constraint WSTOCK_PART in QGPL."},
        {"DELETE FROM QGPL/WPART WHERE PNO = 1",
         "23504 SQL0532 - Delete prevented by referential constraint WSTOCK_PART in QGPL."},
        {"UPDATE QGPL/WPART SET PNO = PNO + 10",
         "23504 SQL0531 - Update prevented by referential constraint WSTOCK_PART in QGPL."},
    };
    for (const auto& [sql, refusal] : cases)
        EXPECT_EQ(Run(sql), refusal) << sql;
    // Nothing of a refused statement stays; what breaks no key goes through.
    EXPECT_EQ(Rows("SELECT SNO, COALESCE(PNO, 0) FROM QGPL/WSTOCK ORDER BY 1"), "10,1;11,0");
    EXPECT_EQ(Rows("SELECT PNO FROM QGPL/WPART ORDER BY 1"), "1;2");
    EXPECT_EQ(Run("INSERT INTO QGPL/WSTOCK VALUES(12, 2), (13, NULL)"), "");
    EXPECT_EQ(Run("DELETE FROM QGPL/WSTOCK WHERE PNO = 2"), "");
    EXPECT_EQ(Run("DELETE FROM QGPL/WPART WHERE PNO = 2"), "");

    // CASCADE goes down every file it reaches; SET NULL leaves the rows without their key.
    RunAll({"CREATE TABLE QGPL/WORD (ONO INTEGER NOT NULL PRIMARY KEY, PNO INTEGER REFERENCES QGPL/WPART ON DELETE "
            "CASCADE)",
            "CREATE TABLE QGPL/WLINE (ONO INTEGER REFERENCES QGPL/WORD ON DELETE CASCADE, LNO INTEGER)",
            "CREATE TABLE QGPL/WNOTE (ONO INTEGER REFERENCES QGPL/WORD ON DELETE SET NULL, TXT VARCHAR(10))",
            "INSERT INTO QGPL/WPART VALUES(5)", "INSERT INTO QGPL/WORD VALUES(100, 5), (101, 1)",
            "INSERT INTO QGPL/WLINE VALUES(100, 1), (100, 2), (101, 1)",
            "INSERT INTO QGPL/WNOTE VALUES(100, 'a'), (101, 'b')"});
    ASSERT_EQ(Run("DELETE FROM QGPL/WPART WHERE PNO = 5"), "");
    EXPECT_EQ(Rows("SELECT ONO FROM QGPL/WORD"), "101");
    EXPECT_EQ(Rows("SELECT ONO, LNO FROM QGPL/WLINE"), "101,1");
    EXPECT_EQ(Rows("SELECT COALESCE(ONO, 0), TXT FROM QGPL/WNOTE ORDER BY 2"), "0,a;101,b");
    // A cascade that would reach a restricted row is refused as a whole.
    EXPECT_EQ(Run("DELETE FROM QGPL/WPART WHERE PNO = 1"),
              "23504 SQL0532 - Delete prevented by referential constraint WSTOCK_PART in QGPL.");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QGPL/WLINE"), "1");
    RunAll({"DROP TABLE QGPL/WNOTE", "DROP TABLE QGPL/WLINE", "DROP TABLE QGPL/WORD", "DROP TABLE QGPL/WSTOCK",
            "DROP TABLE QGPL/WPART"});
}

TEST_F(ReferentialConstraintsTest, AKeyThatCannotBeMadeIsRefusedAndLeavesNothing)
{
    RunAll({"CREATE TABLE QGPL/KPAR (A INTEGER NOT NULL, B INTEGER NOT NULL, C INTEGER, PRIMARY KEY (A, B))",
            "CREATE TABLE QGPL/KDEP (A INTEGER, B INTEGER)", "INSERT INTO QGPL/KPAR VALUES(1, 1, 1), (2, 2, 2)",
            "INSERT INTO QGPL/KDEP VALUES(1, 1), (3, 3)"});
    const std::pair<const char*, const char*> cases[] = {
        {"CREATE TABLE QGPL/KNEW (A INTEGER REFERENCES QGPL/NOSUCH)", "42704 SQL0204 - NOSUCH in QGPL type *FILE not found."},
        {"CREATE TABLE QGPL/KNEW (C INTEGER REFERENCES QGPL/KPAR (C))",
         "42890 SQL0573 - Table KPAR in QGPL does not have a matching parent key."},
        {"CREATE TABLE QGPL/KNEW (A INTEGER REFERENCES QGPL/KPAR)",
         "42830 SQL0538 - FOREIGN KEY does not match the parent key of KPAR in QGPL."},
        {"CREATE TABLE QGPL/KNEW (A INTEGER, FOREIGN KEY (A, Z) REFERENCES QGPL/KPAR)",
         "42703 SQL0205 - Column Z not in table KNEW in QGPL."},
        {"ALTER TABLE QGPL/KDEP ADD FOREIGN KEY (A, B) REFERENCES QGPL/KPAR",
         "23520 SQL0667 - FOREIGN KEY Q_QGPL_KDEP_A_00001 in QGPL not valid."},
        {"ALTER TABLE QGPL/KPAR ADD PRIMARY KEY (C)", "42889 SQL0624 - Table KPAR in QGPL already has a primary key."},
        {"ALTER TABLE QGPL/KDEP DROP FOREIGN KEY NOSUCH", "42704 SQL0204 - NOSUCH in QGPL type *N not found."},
        {"CREATE TABLE QTEMP/KNEW (A INTEGER, B INTEGER, FOREIGN KEY (A, B) REFERENCES QGPL/KPAR)",
         "55019 SQL7008 - KNEW in QTEMP not valid for operation."},
    };
    for (const auto& [sql, refusal] : cases)
        EXPECT_EQ(Run(sql), refusal) << sql;
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = 'KNEW'"), "0");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSREFCST WHERE CONSTRAINT_SCHEMA = 'QGPL'"), "0");

    // A key added to a file that meets it; a unique key as the parent of a second constraint.
    RunAll({"DELETE FROM QGPL/KDEP WHERE A = 3", "ALTER TABLE QGPL/KDEP ADD CONSTRAINT KDEP_PAR FOREIGN KEY (A, B) "
            "REFERENCES QGPL/KPAR", "ALTER TABLE QGPL/KDEP ADD UNIQUE (A)"});
    EXPECT_EQ(Run("ALTER TABLE QGPL/KDEP ADD CONSTRAINT KDEP_PAR FOREIGN KEY (B, A) REFERENCES QGPL/KPAR (B, A)"),
              "42890 SQL0573 - Table KPAR in QGPL does not have a matching parent key.");
    EXPECT_EQ(Run("INSERT INTO QGPL/KDEP VALUES(1, 1)"), "23505 SQL0803 - Duplicate key value specified.");
    EXPECT_EQ(Run("ALTER TABLE QGPL/KPAR ADD UNIQUE (C)"), "");
    EXPECT_EQ(Run("ALTER TABLE QGPL/KDEP ADD CONSTRAINT KDEP_PAR FOREIGN KEY (A) REFERENCES QGPL/KPAR (C)"),
              "42710 SQL0601 - KDEP_PAR in QGPL type *N already exists.");
    RunAll({"DROP TABLE QGPL/KDEP", "DROP TABLE QGPL/KPAR"});

    // A unique index over rows that repeat its key is not made, and the file stays as it was.
    RunAll({"CREATE TABLE QGPL/KDUP (A INTEGER)", "INSERT INTO QGPL/KDUP VALUES(1), (1), (2)"});
    EXPECT_EQ(Run("CREATE UNIQUE INDEX QGPL/KDUPIX ON QGPL/KDUP (A)"),
              "23515 SQL0603 - Unique index cannot be created because of duplicate keys.");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSINDEXES WHERE INDEX_SCHEMA = 'QGPL' AND INDEX_NAME = 'KDUPIX'"), "0");
    EXPECT_EQ(Rows("SELECT A FROM QGPL/KDUP ORDER BY 1"), "1;1;2");
    RunAll({"CREATE INDEX QGPL/KDUPIX ON QGPL/KDUP (A)", "DROP INDEX QGPL/KDUPIX", "DROP TABLE QGPL/KDUP"});
}

TEST_F(ReferentialConstraintsTest, ANamedKeyKeepsItsNameInTheCatalogueAndIsDroppedByIt)
{
    RunAll({"CREATE TABLE QGPL/NPAR (A INTEGER NOT NULL CONSTRAINT NPAR_PK PRIMARY KEY, B CHAR(2) NOT NULL, C "
            "INTEGER NOT NULL, CONSTRAINT NPAR_BC UNIQUE (B, C))",
            "CREATE TABLE QGPL/NDEP (A INTEGER CONSTRAINT NDEP_A REFERENCES QGPL/NPAR, B CHAR(2), C INTEGER, "
            "CONSTRAINT NDEP_BC FOREIGN KEY (B, C) REFERENCES QGPL/NPAR (B, C))",
            "ALTER TABLE QGPL/NDEP ADD CONSTRAINT NDEP_U UNIQUE (C)",
            "INSERT INTO QGPL/NPAR VALUES(1, 'XA', 1), (2, 'XB', 1)", "INSERT INTO QGPL/NDEP VALUES(1, 'XA', 1)"});
    EXPECT_EQ(Rows("SELECT TABLE_NAME, CONSTRAINT_TYPE, CONSTRAINT_NAME FROM QSYS2/SYSCST WHERE TABLE_SCHEMA = "
                   "'QGPL' AND TABLE_NAME IN ('NPAR', 'NDEP') ORDER BY 1, 3"),
              "NDEP,FOREIGN KEY,NDEP_A;NDEP,FOREIGN KEY,NDEP_BC;NDEP,UNIQUE,NDEP_U;"
              "NPAR,UNIQUE,NPAR_BC;NPAR,PRIMARY KEY,NPAR_PK");
    EXPECT_EQ(Rows("SELECT COLUMN_NAME, ORDINAL_POSITION FROM QSYS2/SYSKEYCST WHERE CONSTRAINT_SCHEMA = 'QGPL' AND "
                   "CONSTRAINT_NAME = 'NPAR_BC' ORDER BY 2"),
              "B,1;C,2");
    EXPECT_EQ(Rows("SELECT CONSTRAINT_NAME, UNIQUE_CONSTRAINT_NAME FROM QSYS2/SYSREFCST WHERE CONSTRAINT_SCHEMA = "
                   "'QGPL' AND CONSTRAINT_NAME LIKE 'NDEP%' ORDER BY 1"),
              "NDEP_A,NPAR_PK;NDEP_BC,NPAR_BC");

    // A name is the library's once; a refused CREATE TABLE leaves no file.
    const std::pair<const char*, const char*> refusals[] = {
        {"ALTER TABLE QGPL/NDEP ADD CONSTRAINT NPAR_PK UNIQUE (B)",
         "42710 SQL0601 - NPAR_PK in QGPL type *N already exists."},
        {"CREATE TABLE QGPL/NOTHER (X INTEGER NOT NULL, CONSTRAINT NDEP_U PRIMARY KEY (X))",
         "42710 SQL0601 - NDEP_U in QGPL type *N already exists."},
        {"ALTER TABLE QGPL/NPAR DROP UNIQUE NPAR_BC RESTRICT",
         "42893 SQL0478 - DROP, ALTER, TRANSFER OWNERSHIP or REVOKE on object NPAR_BC in QGPL type *N not allowed."},
        {"ALTER TABLE QGPL/NPAR DROP CONSTRAINT NDEP_U", "42704 SQL0204 - NDEP_U in QGPL type *N not found."},
        {"ALTER TABLE QGPL/NPAR DROP UNIQUE NPAR_PK", "42704 SQL0204 - NPAR_PK in QGPL type *N not found."},
    };
    for (const auto& [sql, refusal] : refusals)
        EXPECT_EQ(Run(sql), refusal) << sql;
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = 'NOTHER'"), "0");
    EXPECT_EQ(Run("CREATE TABLE QTEMP/NTEMP (A INTEGER NOT NULL CONSTRAINT NTEMP_PK PRIMARY KEY)"), "");

    // A dropped key takes the foreign keys over it; the rows stay and the key no longer binds.
    ASSERT_EQ(Run("ALTER TABLE QGPL/NPAR DROP CONSTRAINT NPAR_BC"), "");
    EXPECT_EQ(Rows("SELECT CONSTRAINT_NAME FROM QSYS2/SYSCST WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME IN ('NPAR', "
                   "'NDEP') ORDER BY 1"),
              "NDEP_A;NDEP_U;NPAR_PK");
    EXPECT_EQ(Run("INSERT INTO QGPL/NPAR VALUES(3, 'XA', 1)"), "");
    EXPECT_EQ(Run("INSERT INTO QGPL/NDEP VALUES(9, 'ZZ', 2)"),
              "23503 SQL0530 - Operation not allowed by referential constraint NDEP_A in QGPL.");
    ASSERT_EQ(Run("ALTER TABLE QGPL/NPAR DROP PRIMARY KEY"), "");
    EXPECT_EQ(Run("ALTER TABLE QGPL/NPAR DROP PRIMARY KEY"),
              "42888 SQL0539 - Table NPAR in QGPL does not have a primary or unique key.");
    EXPECT_EQ(Run("INSERT INTO QGPL/NPAR VALUES(1, 'XC', 5)"), "");
    EXPECT_EQ(Rows("SELECT A, B, C FROM QGPL/NPAR ORDER BY 1, 2"), "1,XA,1;1,XC,5;2,XB,1;3,XA,1");
    EXPECT_EQ(Run("ALTER TABLE QGPL/NDEP DROP UNIQUE NDEP_U"), "");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSCST WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME IN ('NPAR', "
                   "'NDEP')"),
              "0");
    // The name is free again once its key is gone.
    EXPECT_EQ(Run("ALTER TABLE QGPL/NDEP ADD CONSTRAINT NPAR_PK UNIQUE (B)"), "");
    RunAll({"DROP TABLE QGPL/NDEP", "DROP TABLE QGPL/NPAR"});

    // The name the host gave a key stays its name as the file gains and loses other keys.
    RunAll({"CREATE TABLE QGPL/UPAR (A INTEGER NOT NULL, B INTEGER NOT NULL, C INTEGER NOT NULL, UNIQUE (C), "
            "UNIQUE (A))",
            "CREATE TABLE QGPL/UDEP (A INTEGER REFERENCES QGPL/UPAR (A))"});
    const std::string keys = "SELECT CONSTRAINT_NAME, COLUMN_NAME FROM QSYS2/SYSKEYCST WHERE TABLE_SCHEMA = 'QGPL' "
                             "AND TABLE_NAME = 'UPAR' ORDER BY 2";
    EXPECT_EQ(Rows(keys), "Q_QGPL_UPAR_A_00002,A;Q_QGPL_UPAR_C_00003,C");
    RunAll({"ALTER TABLE QGPL/UPAR ADD UNIQUE (B)", "ALTER TABLE QGPL/UPAR DROP CONSTRAINT Q_QGPL_UPAR_C_00003"});
    EXPECT_EQ(Rows(keys), "Q_QGPL_UPAR_A_00002,A;Q_QGPL_UPAR_B_00003,B");
    EXPECT_EQ(Rows("SELECT UNIQUE_CONSTRAINT_NAME FROM QSYS2/SYSREFCST WHERE CONSTRAINT_SCHEMA = 'QGPL' AND "
                   "CONSTRAINT_NAME LIKE 'Q_QGPL_UDEP%'"),
              "Q_QGPL_UPAR_A_00002");
    RunAll({"DROP TABLE QGPL/UDEP", "DROP TABLE QGPL/UPAR"});
}

TEST_F(ReferentialConstraintsTest, SetDefaultGivesTheDependentRowsTheirColumnsDefaults)
{
    RunAll({"CREATE TABLE QGPL/DPAR (K INTEGER NOT NULL PRIMARY KEY)", "INSERT INTO QGPL/DPAR VALUES(0), (1), (2)",
            "CREATE TABLE QGPL/DDEP (N INTEGER, K INTEGER NOT NULL WITH DEFAULT, CONSTRAINT DDEP_K FOREIGN KEY (K) "
            "REFERENCES QGPL/DPAR ON DELETE SET DEFAULT)",
            "INSERT INTO QGPL/DDEP VALUES(1, 1), (2, 2)"});
    EXPECT_EQ(Rows("SELECT DELETE_RULE FROM QSYS2/SYSREFCST WHERE CONSTRAINT_NAME = 'DDEP_K'"), "SET DEFAULT");
    ASSERT_EQ(Run("DELETE FROM QGPL/DPAR WHERE K = 1"), "");
    EXPECT_EQ(Rows("SELECT N, K FROM QGPL/DDEP ORDER BY 1"), "1,0;2,2");
    // A default that meets no parent row keeps the delete from happening.
    EXPECT_EQ(Run("DELETE FROM QGPL/DPAR WHERE K = 0"),
              "23504 SQL0532 - Delete prevented by referential constraint DDEP_K in QGPL.");
    EXPECT_EQ(Rows("SELECT K FROM QGPL/DPAR ORDER BY 1"), "0;2");
    EXPECT_EQ(Run("CREATE TABLE QGPL/DBAD (K INTEGER REFERENCES QGPL/DPAR ON DELETE SET ZERO)").substr(0, 12),
              "42601 SQL010");
    RunAll({"DROP TABLE QGPL/DDEP", "DROP TABLE QGPL/DPAR"});
}

TEST_F(ReferentialConstraintsTest, CommandsThatWriteOrMoveAFileKeepItsConstraints)
{
    const auto command = [&](const std::string& text)
    {
        char length[32];
        std::snprintf(length, sizeof length, "%015.5f", static_cast<double>(text.size()));
        return Run("CALL QSYS/QCMDEXC('" + text + "', " + length + ")");
    };
    RunAll({"CREATE TABLE QGPL/CPAR (K INTEGER NOT NULL CONSTRAINT CPAR_PK PRIMARY KEY)",
            "CREATE TABLE QGPL/CDEP (K INTEGER CONSTRAINT CDEP_K REFERENCES QGPL/CPAR)",
            "INSERT INTO QGPL/CPAR VALUES(1), (2)", "INSERT INTO QGPL/CDEP VALUES(1)"});
    // The parent's rows cannot go while a dependent row refers to them; the dependent's can.
    EXPECT_EQ(command("RMVM FILE(QGPL/CPAR) MBR(*ALL)"),
              "38501 SQL0443 - CPF7310 - Member *ALL not removed from file CPAR in QGPL.");
    // Nor through an alias of its member, as the product clears a member.
    ASSERT_EQ(Run("CREATE ALIAS QTEMP/CPARA FOR QGPL/CPAR (CPAR)"), "");
    EXPECT_EQ(Run("DELETE FROM QTEMP/CPARA"),
              "23504 SQL0532 - Delete prevented by referential constraint CDEP_K in QGPL.");
    EXPECT_EQ(Rows("SELECT K FROM QGPL/CPAR ORDER BY 1"), "1;2");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = 'CPAR'"),
              "1");

    // A restore that would take back a parent row a dependent row refers to restores nothing.
    ASSERT_EQ(command("CRTSAVF FILE(QGPL/RCSAVF)"), "");
    RunAll({"DELETE FROM QGPL/CDEP", "DELETE FROM QGPL/CPAR WHERE K = 1"});
    ASSERT_EQ(command("SAVOBJ OBJ(CPAR) LIB(QGPL) DEV(*SAVF) SAVF(QGPL/RCSAVF)"), "");
    RunAll({"INSERT INTO QGPL/CPAR VALUES(1)", "INSERT INTO QGPL/CDEP VALUES(1)"});
    EXPECT_EQ(command("RSTOBJ OBJ(CPAR) SAVLIB(QGPL) DEV(*SAVF) SAVF(QGPL/RCSAVF) MBROPT(*ALL)"),
              "38501 SQL0443 - CPF3773 - Objects not restored: CPAR in QGPL differs from what was saved.");
    EXPECT_EQ(Rows("SELECT K FROM QGPL/CPAR ORDER BY 1"), "1;2");
    ASSERT_EQ(command("DLTF FILE(QGPL/RCSAVF)"), "");

    // Lines a spooled file copies in that meet no parent row leave the file as it was.
    RunAll({"CREATE TABLE QGPL/SPLPAR (LINE CHAR(378) NOT NULL PRIMARY KEY)",
            "CREATE TABLE QGPL/SPLDEP (LINE CHAR(378) REFERENCES QGPL/SPLPAR)"});
    ASSERT_EQ(command("DSPJOB OUTPUT(*PRINT)"), "");
    EXPECT_EQ(command("CPYSPLF FILE(QPDSPJOB) TOFILE(QGPL/SPLDEP) JOB(*) SPLNBR(*LAST) MBROPT(*ADD)"),
              "38501 SQL0443 - CPF3220 - Cannot do operation on file SPLDEP in QGPL.");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QGPL/SPLDEP"), "0");
    RunAll({"DROP TABLE QGPL/SPLDEP", "DROP TABLE QGPL/SPLPAR"});

    // A renamed or moved file takes its constraints, and those over it follow it.
    ASSERT_EQ(command("RNMOBJ OBJ(QGPL/CPAR) OBJTYPE(*FILE) NEWOBJ(CPARENT)"), "");
    ASSERT_EQ(command("CRTLIB LIB(RCMOVE)"), "");
    ASSERT_EQ(command("MOVOBJ OBJ(QGPL/CDEP) OBJTYPE(*FILE) TOLIB(RCMOVE)"), "");
    EXPECT_EQ(Rows("SELECT CONSTRAINT_SCHEMA, CONSTRAINT_NAME, UNIQUE_CONSTRAINT_SCHEMA, UNIQUE_CONSTRAINT_NAME FROM "
                   "QSYS2/SYSREFCST WHERE CONSTRAINT_NAME = 'CDEP_K'"),
              "RCMOVE,CDEP_K,QGPL,CPAR_PK");
    EXPECT_EQ(Rows("SELECT TABLE_NAME, CONSTRAINT_NAME FROM QSYS2/SYSCST WHERE CONSTRAINT_NAME IN ('CPAR_PK', "
                   "'CDEP_K') ORDER BY 1"),
              "CDEP,CDEP_K;CPARENT,CPAR_PK");
    EXPECT_EQ(Run("DELETE FROM QGPL/CPARENT WHERE K = 1"),
              "23504 SQL0532 - Delete prevented by referential constraint CDEP_K in RCMOVE.");
    EXPECT_EQ(Run("INSERT INTO RCMOVE/CDEP VALUES(7)"),
              "23503 SQL0530 - Operation not allowed by referential constraint CDEP_K in RCMOVE.");
    // So does every file of a renamed library.
    ASSERT_EQ(command("RNMOBJ OBJ(RCMOVE) OBJTYPE(*LIB) NEWOBJ(RCMOVED)"), "");
    EXPECT_EQ(Run("INSERT INTO RCMOVED/CDEP VALUES(7)"),
              "23503 SQL0530 - Operation not allowed by referential constraint CDEP_K in RCMOVED.");
    ASSERT_EQ(command("RMVM FILE(RCMOVED/CDEP) MBR(*ALL)"), "");
    EXPECT_EQ(command("RMVM FILE(QGPL/CPARENT) MBR(*ALL)"), "");
    EXPECT_EQ(command("DLTLIB LIB(RCMOVED)"), "");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSREFCST WHERE CONSTRAINT_NAME = 'CDEP_K'"), "0");
    EXPECT_EQ(command("DLTF FILE(QGPL/CPARENT)"), "");
}
