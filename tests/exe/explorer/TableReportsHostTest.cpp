// The ten table reports on the demo host's orders table of USERLIB, its index, view and
// logical file: each statement as built runs on the host and answers its real rows.
#include "OdbcApi.h"

#include "ExplorerMergeStatement.h"
#include "ExplorerReportIds.h"
#include "ExplorerTableStatements.h"
#include "TableRowCases.h"
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
class TableReportsHostTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 5;
        StartSuiteHost(s_host, options);
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(SQL_SUCCEEDED(m_connection.Connect(s_host->DefaultConnectionString()))) << m_connection.Diag().text;
    }
    std::string Rows(int command, const ExplorerTableRow& row)
    {
        const ExplorerTableReport report = BuildTableReport(command, row);
        EXPECT_TRUE(report.refusal.IsEmpty()) << report.refusal.ToStdString();
        return RowsText(m_connection.dbc, report.sql.ToStdString());
    }

    static HostSimFixture* s_host;
    OdbcConnection m_connection;
};

HostSimFixture* TableReportsHostTest::s_host = nullptr;
} // namespace

TEST_F(TableReportsHostTest, EveryReportAnswersFromTheHostsCatalogue)
{
    const ExplorerTableRow orders = Row("USERLIB", "ORDERS", "ORDERS", "PF");
    struct Case
    {
        int command;
        ExplorerTableRow row;
        const char* expected; // the whole answer
    };
    const Case cases[] = {
        {ID_TABLE_COLUMNS, orders,
         "USERLIB,ORDERS,ORDERS    ,1,ORDNO,,INTEGER,4,0,10,N,null,null,ORDNO;"
         "USERLIB,ORDERS,ORDERS    ,2,CUSTNO,,CHAR,8,null,null,N,37,null,CUSTNO;"
         "USERLIB,ORDERS,ORDERS    ,3,ORDDATE,,DATE,10,null,null,Y,null,null,ORDDATE;"
         "USERLIB,ORDERS,ORDERS    ,4,AMOUNT,,DECIMAL,11,2,11,Y,null,null,AMOUNT"},
        {ID_TABLE_CONSTRAINTS, orders, "USERLIB,ORDERS,Q_USERLIB_ORDERS_ORDNO_00001,PRIMARY KEY,1,ESTABLISHED,YES,NO,"},
        {ID_TABLE_CONSTRAINT_COLUMNS, orders,
         "USERLIB,ORDERS,ORDERS    ,ORDNO,PRIMARY KEY,Q_USERLIB_ORDERS_ORDNO_00001,,YES,NO"},
        {ID_TABLE_MTI_INFO, orders, ""},
        {ID_TABLE_INDEXES_ADVISED, orders, ""},
        {ID_TABLE_FAMILY_INDEXES_ADVISED, orders, ""},
        // The logical file's dependencies name the table it is built over.
        {ID_TABLE_DB_RELATIONS, Row("USERLIB", "ORDERSL", "ORDERSL", "LF"),
         "USERLIB,ORDERS,ORDERS,D,USERLIB,ORDERSL,ORDERSL,null,0"},
        {ID_TABLE_DB_RELATIONS, Row("USERLIB", "ORDERSIX", "ORDERSIX", "LF", "INDEX"),
         "USERLIB,ORDERS,ORDERS,D,USERLIB,ORDERSIX,null,ORDERSIX,0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rows(c.command, c.row), c.expected) << c.command << " " << c.row.systemTable.ToStdString();

    const std::string indexes = Rows(ID_TABLE_CURRENT_INDEXES, orders);
    EXPECT_EQ(indexes.rfind("ORDERSIX  ,ORDERSIX,USERLIB,ORDERS,TABLE,INDEX,CUSTNO, ORDDATE,YES,", 0), 0u) << indexes;
    // Without a library the report looks in every library and still finds the one table.
    EXPECT_EQ(Rows(ID_TABLE_CURRENT_INDEXES, Row("", "ORDERS", "ORDERS", "PF")), indexes);

    const std::string relations = Rows(ID_TABLE_DB_RELATIONS, orders);
    for (const char* dependent : {"INDEX,USERLIB,ORDERSIX", "LOGICAL FILE,USERLIB,ORDERSL", "VIEW,USERLIB,ORDERSV"})
        EXPECT_NE(relations.find(dependent), std::string::npos) << relations;

    const std::string source = Rows(ID_TABLE_GENERATE_SQL, orders);
    EXPECT_NE(source.find("CREATE OR REPLACE TABLE USERLIB/ORDERS ( "), std::string::npos) << source;
    const std::string view = Rows(ID_TABLE_GENERATE_SQL, Row("USERLIB", "ORDERSL", "ORDERSL", "LF"));
    EXPECT_NE(view.find("CREATE OR REPLACE VIEW USERLIB/ORDERSL AS SELECT"), std::string::npos) << view;
}

// The merged statement as kinds 4 and 5 build it runs on the host: the new table holds the
// rows of every output table with their labels and the 100-blank comment.
TEST_F(TableReportsHostTest, MergedTableHoldsEveryRowWithItsLabels)
{
    const std::string tables = RowsText(m_connection.dbc, "SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = "
                                                          "'QPFRDATA' AND TABLE_NAME LIKE 'QAZKMCSJ_%' ORDER BY 1");
    // The job summaries of two collections: names with one underscore, before the collection.
    std::vector<std::string> summaries;
    for (size_t start = 0; start <= tables.size();)
    {
        const size_t end = std::min(tables.find(';', start), tables.size());
        const std::string name = tables.substr(start, end - start);
        // LIKE's "_" also matches the summary files' "B_" and the like: the prefix itself counts.
        if (name.rfind("QAZKMCSJ_", 0) == 0 && name.find('_') == name.rfind('_'))
            summaries.push_back(name);
        start = end + 1;
    }
    ASSERT_GE(summaries.size(), 2u) << tables;
    const std::string first = summaries[0];
    const std::string second = summaries[1];
    OdbcStatement statement(m_connection.dbc);
    for (const std::string& sql :
         {"INSERT INTO QPFRDATA/" + first + " VALUES('JOB1', 'USER1', '000001', 1.5), ('JOB2', 'USER1', '000002', 2)",
          "INSERT INTO QPFRDATA/" + second + " VALUES('JOB3', 'USER2', '000003', 7.25)"})
        ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec(sql))) << sql << ": " << statement.Diag().text;
    const CString merged = BuildMergedStatement({{CString(first.substr(9).c_str()), "QPFRDATA", CString(first.c_str())},
                                                 {CString(second.substr(9).c_str()), "QPFRDATA", CString(second.c_str())}});
    const CString create = BuildCreateMergedTable("QGPL", "ALLJOBS", merged, false);
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec(create.ToStdString()))) << statement.Diag().text;
    EXPECT_EQ(RowsText(m_connection.dbc, "SELECT COUNT(*), MIN(LENGTH(COMMENT)), MAX(LENGTH(TRIM(COMMENT))) FROM "
                                         "QGPL/ALLJOBS"),
              "3,100,0");
    EXPECT_EQ(RowsText(m_connection.dbc, "SELECT TRIM(COLNAME), TRIM(LIBNAME), TRIM(SQLTABLENAME), JBNAME FROM "
                                         "QGPL/ALLJOBS ORDER BY JBNAME"),
              first.substr(9) + ",QPFRDATA," + first + ",JOB1      ;" + first.substr(9) + ",QPFRDATA," + first +
                  ",JOB2      ;" + second.substr(9) + ",QPFRDATA," + second + ",JOB3      ");
}
