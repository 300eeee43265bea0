// CREATE SCHEMA and CREATE COLLECTION make a library with its journal and catalogue views,
// which the session can then fill, make its default and use unqualified; DROP SCHEMA
// deletes it with everything in it. A name that is there, or not, is refused as the host
// refuses it.
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class SchemaStatementsTest : public ::testing::Test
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
    // Empty when the statement ran, else its diagnostic.
    std::string Run(const std::string& sql)
    {
        return ExecError(m_connection.dbc, sql, true);
    }

    static HostSimFixture* s_host;
    OdbcConnection m_connection;
};

HostSimFixture* SchemaStatementsTest::s_host = nullptr;
} // namespace

TEST_F(SchemaStatementsTest, ASchemaIsMadeFilledUsedAsTheDefaultAndDropped)
{
    for (const char* kind : {"SCHEMA", "COLLECTION"})
    {
        SCOPED_TRACE(kind);
        ASSERT_EQ(Run(std::string("CREATE ") + kind + " SCHEMX"), "");
        EXPECT_EQ(Rows("SELECT SCHEMA_NAME FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = 'SCHEMX'"), "SCHEMX");
        EXPECT_EQ(Rows("SELECT OBJNAME, OBJTYPE FROM TABLE(QSYS2/OBJECT_STATISTICS('SCHEMX', '*JRN *JRNRCV')) X "
                       "ORDER BY 1"),
                  "QSQJRN,*JRN;QSQJRN0001,*JRNRCV");

        ASSERT_EQ(Run("CREATE TABLE SCHEMX/T (ID INTEGER NOT NULL, NAME VARCHAR(20))"), "");
        ASSERT_EQ(Run("SET SCHEMA SCHEMX"), "");
        ASSERT_EQ(Run("INSERT INTO T VALUES(1, 'one')"), "");
        EXPECT_EQ(Rows("SELECT ID, NAME FROM T"), "1,one");
        // The schema's own catalogue views show what it holds, and nothing of other libraries.
        EXPECT_EQ(Rows("SELECT TABLE_NAME, TABLE_TYPE FROM SYSTABLES WHERE TABLE_NAME = 'T'"), "T,T");
        EXPECT_EQ(Rows("SELECT COLUMN_NAME FROM SCHEMX/SYSCOLUMNS WHERE TABLE_NAME = 'T' ORDER BY ORDINAL_POSITION"),
                  "ID;NAME");
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM SCHEMX/SYSTABLES WHERE TABLE_SCHEMA <> 'SCHEMX'"), "0");

        ASSERT_EQ(Run(std::string("DROP ") + kind + " SCHEMX"), "");
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = 'SCHEMX'"), "0");
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'SCHEMX'"), "0");
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM TABLE(QSYS2/OBJECT_STATISTICS('SCHEMX', '*ALL')) X"), "0");
        EXPECT_NE(Run("SELECT * FROM T").find("SQL0204"), std::string::npos);
        ASSERT_EQ(Run("SET SCHEMA QGPL"), "");
    }
}

TEST_F(SchemaStatementsTest, ASchemaThatIsThereOrIsNotIsRefused)
{
    ASSERT_EQ(Run("CREATE SCHEMA TWICE"), "");
    const std::pair<const char*, const char*> cases[] = {
        {"CREATE SCHEMA TWICE", "42710 [KVD][Ferrolink ODBC Driver][Jovane for Halvos]SQL0601 - TWICE in QSYS type "
                                "*LIB already exists."},
        {"CREATE SCHEMA QGPL", "42710"},
        {"DROP SCHEMA NOSUCHLIB", "42704"},
        {"CREATE SCHEMA TOOLONGANAME", "42602"},
        {"CREATE SCHEMA TWICE2 EXTRA", "42601"},
        {"DROP SCHEMA QSYS", "38501"},
    };
    for (const auto& [sql, refused] : cases)
        EXPECT_EQ(Run(sql).substr(0, std::string(refused).size()), refused) << sql;
    // The schema holds its six catalogue views.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'TWICE'"), "6")
        << "the refused CREATE left the schema's views as they were";
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME IN ('TWICE2', 'TOOLONGANA')"), "0");
    EXPECT_EQ(Run("DROP SCHEMA TWICE RESTRICT"), "");
}
