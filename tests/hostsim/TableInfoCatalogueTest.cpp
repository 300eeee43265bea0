// The catalogue the table reports read, on the demo host's orders table of USERLIB with
// its index, view and logical file: indexes with their keys, constraints and their columns,
// dependent files both ways, the generated SQL, and the server library's object list with
// the application's programs and modules in USERLIB and APPQSYS.
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class TableInfoCatalogueTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 3;
        StartSuiteHost(s_host, options);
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

HostSimFixture* TableInfoCatalogueTest::s_host = nullptr;

TEST_F(TableInfoCatalogueTest, CatalogueAnswersFromTheTablesMetadata)
{
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT INDEX_NAME, SYSTEM_INDEX_NAME, INDEX_TYPE, COLUMN_NAMES, INDEX_VALID, QUERY_USE_COUNT FROM "
         "QSYS2/SYSPARTITIONINDEXES WHERE TABLE_SCHEMA = 'USERLIB' AND TABLE_NAME = 'ORDERS'",
         "ORDERSIX,ORDERSIX  ,INDEX,CUSTNO, ORDDATE,YES,0"},
        {"SELECT INDEX_NAME, SYSTEM_INDEX_NAME, SYSTEM_INDEX_SCHEMA FROM QSYS2/SYSINDEXES WHERE TABLE_SCHEMA = "
         "'USERLIB'",
         "ORDERSIX,ORDERSIX  ,USERLIB   "},
        {"SELECT TABLE_NAME, TABLE_TYPE FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'USERLIB' AND TABLE_NAME LIKE "
         "'ORDERS%' ORDER BY 1",
         "ORDERS,T;ORDERSL,L;ORDERSV,V"},
        {"SELECT ORDINAL_POSITION, COLUMN_NAME, DATA_TYPE, IS_NULLABLE, INTERNAL_FIELD_NAME FROM QSYS2/SYSCOLUMNS2 "
         "WHERE SYSTEM_TABLE_SCHEMA = 'USERLIB' AND SYSTEM_TABLE_NAME = 'ORDERS' ORDER BY ORDINAL_POSITION",
         "1,ORDNO,INTEGER,N,ORDNO;2,CUSTNO,CHAR,N,CUSTNO;3,ORDDATE,DATE,Y,ORDDATE;4,AMOUNT,DECIMAL,Y,AMOUNT"},
        {"SELECT CONSTRAINT_NAME, CONSTRAINT_TYPE, CONSTRAINT_KEYS, ENABLED FROM QSYS2/SYSCST WHERE "
         "SYSTEM_TABLE_SCHEMA = 'USERLIB'",
         "Q_USERLIB_ORDERS_ORDNO_00001,PRIMARY KEY,1,YES"},
        // The column list as the constraint-columns report joins it, with the blanks it writes.
        {"select A.COLUMN_NAME, CONSTRAINT_TYPE from qsys2 / syscstcol A LEFT OUTER JOIN QSYS2/SYSCST B ON "
         "A.CONSTRAINT_NAME = B.CONSTRAINT_NAME where A.system_table_schema = 'USERLIB' AND A.system_table_name = "
         "'ORDERS'",
         "ORDNO,PRIMARY KEY"},
        {"SELECT SQL_OBJECT_TYPE, SQL_NAME, SYSTEM_NAME FROM TABLE(SYSTOOLS/RELATED_OBJECTS(LIBRARY_NAME => "
         "'USERLIB', FILE_NAME => 'ORDERS')) X ORDER BY 1",
         "INDEX,ORDERSIX,ORDERSIX;LOGICAL FILE,ORDERSL,ORDERSL;VIEW,ORDERSV,ORDERSV"},
        {"SELECT DBFLIB, DBFFIL, DBFFDP, DBFTDP FROM QSYS/QADBFDEP WHERE (DBFLIB = 'USERLIB' AND DBFFIL = 'ORDERS') "
         "OR (DBFLDP = 'USERLIB' AND DBFFDP = 'ORDERS') ORDER BY 3",
         "USERLIB   ,ORDERS    ,ORDERSIX  ,D;USERLIB   ,ORDERS    ,ORDERSL   ,D;USERLIB   ,ORDERS    ,ORDERSV   ,V"},
        // Dependents of the index name the table from the dependent side.
        {"SELECT DBFFIL FROM QSYS/QADBFDEP WHERE DBFLDP = 'USERLIB' AND DBFFDP = 'ORDERSIX'", "ORDERS    "},
        {"SELECT COUNT(*) FROM TABLE(QSYS2/MTI_INFO('USERLIB', 'ORDERS')) X", "0"},
    };
    for (const auto& [sql, rows] : cases)
        EXPECT_EQ(Rows(sql), rows) << sql;
}

// A query whose plan reads an index counts once for it, with its time; a query that reads the
// table alone does not. The index list of the analysis output reads the same counts.
TEST_F(TableInfoCatalogueTest, AnIndexCountsTheQueriesWhosePlanReadsIt)
{
    ASSERT_EQ(Rows("CREATE INDEX USERLIB/ORDAMTIX ON USERLIB/ORDERS (AMOUNT)"), "");
    const std::string uses = "SELECT INDEX_NAME, QUERY_USE_COUNT, LAST_QUERY_USE IS NOT NULL FROM "
                             "QSYS2/SYSPARTITIONINDEXES WHERE TABLE_SCHEMA = 'USERLIB' AND INDEX_NAME = 'ORDAMTIX'";
    EXPECT_EQ(Rows(uses), "ORDAMTIX,0,0");
    for (int i = 0; i < 2; ++i)
        Rows("SELECT ORDNO FROM USERLIB/ORDERS WHERE AMOUNT = 5");
    Rows("SELECT * FROM USERLIB/ORDERS");
    EXPECT_EQ(Rows(uses), "ORDAMTIX,2,1");
    EXPECT_EQ(Rows("SELECT YEAR(LAST_QUERY_USE) > 2000 FROM QSYS2/SYSPARTITIONINDEXES WHERE INDEX_NAME = "
                   "'ORDAMTIX'"),
              "1");
    // The analysis output's index columns, as its list selects them.
    EXPECT_EQ(Rows("SELECT SYSTEM_INDEX_SCHEMA, INDEX_NAME, SYSTEM_INDEX_NAME, UNIQUE, ACCPTH_TYPE , TABLE_NAME, "
                   "TABLE_SCHEMA, INDEX_VALID, COLUMN_NAMES, QUERY_USE_COUNT, CREATE_TIMESTAMP IS NOT NULL FROM "
                   "QSYS2/SYSINDEXSTAT WHERE (INDEX_NAME LIKE 'ORDAMT%') AND SYSTEM_TABLE_SCHEMA = 'USERLIB'"),
              "USERLIB   ,ORDAMTIX,ORDAMTIX  ,DUPLICATE,MAXIMUM,ORDERS,USERLIB,YES,AMOUNT,2,1");
    Rows("DROP INDEX USERLIB/ORDAMTIX");
}

TEST_F(TableInfoCatalogueTest, GenerateSqlGivesTheSourceOfTablesViewsAndIndexes)
{
    const std::string table = Rows("CALL QSYS2/GENERATE_SQL('ORDERS', 'USERLIB', 'TABLE', REPLACE_OPTION => '1')");
    EXPECT_NE(table.find("CREATE OR REPLACE TABLE USERLIB/ORDERS ( "), std::string::npos) << table;
    EXPECT_NE(table.find("CUSTNO CHAR(8) NOT NULL"), std::string::npos) << table;
    const std::string view = Rows("CALL QSYS2/GENERATE_SQL('ORDERSV', 'USERLIB', 'VIEW', REPLACE_OPTION => '1')");
    EXPECT_NE(view.find("CREATE OR REPLACE VIEW USERLIB/ORDERSV AS SELECT"), std::string::npos) << view;
    EXPECT_NE(view.find("USERLIB/ORDERS WHERE AMOUNT > 100"), std::string::npos) << view;
    const std::string index = Rows("CALL QSYS2/GENERATE_SQL('ORDERSIX', 'USERLIB', 'INDEX')");
    EXPECT_NE(index.find("ON USERLIB/ORDERS ( CUSTNO ASC , ORDDATE ASC )"), std::string::npos) << index;
    // A type the object is not, and an object that does not exist, are the host's errors.
    EXPECT_EQ(Rows("CALL QSYS2/GENERATE_SQL('ORDERSV', 'USERLIB', 'TABLE')").rfind("ERROR", 0), 0u);
    EXPECT_EQ(Rows("CALL QSYS2/GENERATE_SQL('NOSUCH', 'USERLIB', 'TABLE')").rfind("ERROR", 0), 0u);
}

TEST_F(TableInfoCatalogueTest, ObjectListNamesProgramsAndModulesOfBothLibraries)
{
    OdbcStatement statement(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("CALL QSYS/QCMDEXC('CRTLIB LIB(QZKMGUI)', 0000000019.00000)")) ||
                Rows("SELECT COUNT(*) FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = 'QZKMGUI'") == "1");
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT LIB, OBJTYPE, OBJATTR FROM TABLE(QZKMGUI/VAVEROVEVI('ORDENTRY', '*PGM', '*ALL', '')) X ORDER BY 1",
         "APPQSYS,*PGM,CLE;USERLIB,*PGM,CLE"},
        {"SELECT LIB, OBJNAME, OBJTYPE FROM TABLE(QZKMGUI/VAVEROVEVI('CUSTUTIL', '*ALL', '*ALL', '')) X ORDER BY 1, 3",
         "APPQSYS,CUSTUTIL,*MODULE;USERLIB,CUSTUTIL,*MODULE;USERLIB,CUSTUTIL,*SRVPGM"},
        {"SELECT OBJNAME, OBJATTR, OBJTEXT FROM TABLE(QZKMGUI/VAVEROVEVI('ORDERS', '*FILE', 'USERLIB', '')) X",
         "ORDERS,PF,Customer orders"},
        {"SELECT COUNT(*) FROM TABLE(QZKMGUI/VAVEROVEVI('*ALL', '*MODULE', 'USERLIB', '')) X", "3"},
    };
    for (const auto& [sql, rows] : cases)
        EXPECT_EQ(Rows(sql), rows) << sql;
    // A deleted program leaves the list.
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("CALL QSYS/QCMDEXC('DLTPGM PGM(APPQSYS/ORDENTRY)', 0000000028.00000)")))
        << statement.Diag().text;
    EXPECT_EQ(Rows("SELECT LIB FROM TABLE(QZKMGUI/VAVEROVEVI('ORDENTRY', '*PGM', '*ALL', '')) X"), "USERLIB");
}
} // namespace
