// The table information reports: their statements and titles for each row kind, the
// refusals, names that cannot be system names, and the helper that posts the report to
// the data viewer, opens the indexes pane or says why it cannot.
#include "ExplorerOpenerFixture.h"
#include "ExplorerReportIds.h"
#include "ExplorerTableReports.h"
#include "ExplorerTableRows.h"
#include "ExplorerTableStatements.h"
#include "TableRowCases.h"

#include "ConnectionListHost.h"
#include "FolderVantrelReport.h"
#include "NumberReleaseText.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>


TEST(TableReportStatements, CurrentIndexesGoldenAndWithoutLibrary)
{
    const ExplorerTableReport report = BuildTableReport(ID_TABLE_CURRENT_INDEXES, Row("USERLIB", "ORDERS", "ORDERS", "PF"));
    EXPECT_EQ(report.sql,
              "SELECT SYSTEM_INDEX_NAME, INDEX_NAME, A.TABLE_SCHEMA as LIBNAME, A.TABLE_NAME, \r\n"
              "case when TABLE_TYPE = 'P' Then 'PF' \r\n"
              "     when TABLE_TYPE = 'L' Then 'LF' \r\n"
              "     WHEN TABLE_TYPE = 'A' THEN 'ALIAS' \r\n"
              "     when TABLE_TYPE = 'V' Then 'VIEW' ELSE 'TABLE' END AS TABLE_TYPE, \r\n"
              "INDEX_TYPE, COLUMN_NAMES, INDEX_VALID, \r\n"
              "DEC(DOUBLE(INDEX_SIZE) / 1048576, 25, 1) AS INDEX_SIZE_MBS, \r\n"
              "QUERY_USE_COUNT, LAST_QUERY_USE, \r\n"
              "INDEX_TEXT, INDEX_PARTITION, A.TABLE_TEXT \r\n"
              "FROM QSYS2/SYSTABLES A INNER JOIN QSYS2/SYSPARTITIONINDEXES B ON \r\n"
              " A.TABLE_NAME = B.TABLE_NAME AND A.TABLE_SCHEMA = B.TABLE_SCHEMA \r\n"
              " WHERE 1=1 \r\n"
              " AND A.SYSTEM_TABLE_SCHEMA = 'USERLIB' \r\n"
              " AND A.SYSTEM_TABLE_NAME = 'ORDERS' \r\n"
              "ORDER BY QUERY_USE_COUNT DESC ");
    EXPECT_EQ(report.title, "Current indexes for table USERLIB/ORDERS");
    const ExplorerTableReport noLibrary = BuildTableReport(ID_TABLE_CURRENT_INDEXES, Row("", "ORDERS", "ORDERS", "PF"));
    EXPECT_EQ(noLibrary.sql.Find("SYSTEM_TABLE_SCHEMA"), -1);
    EXPECT_GE(noLibrary.sql.Find(" AND A.SYSTEM_TABLE_NAME = 'ORDERS' \r\n"), 0);
    EXPECT_EQ(noLibrary.title, "Current indexes for table ORDERS");
}

TEST(TableReportStatements, RowKindsDecideStatementsAndRefusals)
{
    struct Case
    {
        int command;
        ExplorerTableRow row;
        const char* sqlPart; // in the statement; empty when refused
        const char* titleOrRefusal;
    };
    const Case cases[] = {
        {ID_TABLE_GENERATE_SQL, Row("USERLIB", "ORDERS", "ORDERS", "PF"),
         "CALL QSYS2/GENERATE_SQL('ORDERS', 'USERLIB', 'TABLE', REPLACE_OPTION => '1')",
         "Generate SQL for table USERLIB/ORDERS"},
        {ID_TABLE_GENERATE_SQL, Row("USERLIB", "ORDALIAS", "ORDERS_ALIAS", "ALIAS DDMF"),
         "'ALIAS', REPLACE_OPTION", "Generate SQL for alias USERLIB/ORDERS_ALIAS"},
        {ID_TABLE_GENERATE_SQL, Row("USERLIB", "ORDERSL", "ORDERSL", "LF"), "'VIEW', REPLACE", "Generate SQL for view USERLIB/ORDERSL"},
        {ID_TABLE_GENERATE_SQL, Row("USERLIB", "ORDERSIX", "ORDERSIX", "LF", "INDEX"), "",
         "Generate SQL option is not available for SQL created indexes"},
        {ID_TABLE_COLUMNS, Row("USERLIB", "ORDERSIX", "ORDERSIX", "INDEX"), "",
         "Columns option is not available for SQL created indexes"},
        {ID_TABLE_COLUMNS, Row("USERLIB", "ORDERSL", "ORDERSL", "LF"),
         "where system_table_schema = 'USERLIB' AND system_table_name = 'ORDERSL' \r\nORDER BY ORDINAL_POSITION",
         "Columns for table USERLIB/ORDERSL"},
        {ID_TABLE_DB_RELATIONS, Row("USERLIB", "ORDERS", "ORDERS", "PF"),
         "FROM TABLE(SYSTOOLS/RELATED_OBJECTS(LIBRARY_NAME => 'USERLIB', FILE_NAME => 'ORDERS'))\r\nORDER BY 1, 2",
         "DB relations for table USERLIB/ORDERS"},
        {ID_TABLE_DB_RELATIONS, Row("USERLIB", "ORDERSL", "ORDERSL", "LF"),
         "WHERE (DBFLIB = 'USERLIB' AND DBFFIL = 'ORDERSL') OR \r\n\t\t (DBFLDP = 'USERLIB' AND DBFFDP = 'ORDERSL') "
         "\r\nORDER BY 1, 2",
         "DB relations for table USERLIB/ORDERSL"},
        {ID_TABLE_DB_RELATIONS, Row("USERLIB", "ORDERSV", "ORDERSV", "VIEW"), "",
         "Database relations option is not available for the selected object"},
        {ID_TABLE_MTI_INFO, Row("USERLIB", "ORDERS", "ORDERS", "PF"),
         "SELECT * FROM TABLE(QSYS2/MTI_INFO('USERLIB', 'ORDERS')) \r\nORDER BY REFERENCE_COUNT DESC ",
         "MTI info for table USERLIB/ORDERS"},
        {ID_TABLE_INDEXES_ADVISED, Row("QPFRDATA", "QAZKM00001", "QAZKMJOB_Q001", "PF"),
         " AND TABLE_SCHEMA = 'QPFRDATA'  AND TABLE_NAME = 'QAZKMJOB_Q001' GROUP BY TABLE_SCHEMA, TABLE_NAME, INDEX_TYPE",
         "Indexes advised for table QPFRDATA/QAZKMJOB_Q001"},
        // The family of analysis tables: the prefix and three letters before the underscore.
        {ID_TABLE_FAMILY_INDEXES_ADVISED, Row("QPFRDATA", "QAZKM00001", "QAZKMJOB_Q001", "PF"),
         " AND TABLE_NAME LIKE 'QAZKMJOB%' GROUP BY LEFT(TABLE_NAME, POSITION(TABLE_NAME, '_')) CONCAT '*', INDEX_TYPE",
         "Indexes advised for table QAZKMJOB_Q001"},
        // A long SQL name enters only as a literal, its apostrophe doubled.
        {ID_TABLE_INDEXES_ADVISED, Row("USERLIB", "ORDER00001", "O'BRIEN_ORDERS", "PF"),
         " AND TABLE_NAME = 'O''BRIEN_ORDERS' ", "Indexes advised for table USERLIB/O'BRIEN_ORDERS"},
        // Library and system table name are system names, or nothing is built.
        {ID_TABLE_COLUMNS, Row("USERLIB' OR '1'='1", "ORDERS", "ORDERS", "PF"), "",
         "This function is not available for the selected folder type."},
        {ID_TABLE_CONSTRAINTS, Row("USERLIB", "ORDERS_TOO_LONG", "ORDERS", "PF"), "",
         "This function is not available for the selected folder type."},
    };
    for (const Case& c : cases)
    {
        const ExplorerTableReport report = BuildTableReport(c.command, c.row);
        SCOPED_TRACE(std::to_string(c.command) + " " + c.row.systemTable.ToStdString());
        if (*c.sqlPart)
        {
            EXPECT_GE(report.sql.Find(c.sqlPart), 0) << report.sql.ToStdString();
            EXPECT_EQ(report.title, c.titleOrRefusal);
            EXPECT_TRUE(report.refusal.IsEmpty());
        }
        else
        {
            EXPECT_TRUE(report.sql.IsEmpty());
            EXPECT_EQ(report.refusal, c.titleOrRefusal);
        }
    }
    EXPECT_TRUE(BuildTableReport(ID_TABLE_INDEXES_PANE, Row("USERLIB", "ORDERS", "ORDERS", "PF")).indexesPane);
    EXPECT_EQ(BuildOpenTableStatement("USERLIB", "ORDERS", ""), "SELECT * FROM USERLIB/ORDERS");
    EXPECT_EQ(BuildOpenTableStatement("USERLIB", "ORDERS", "ORDNO DESC"), "SELECT * FROM USERLIB/ORDERS ORDER BY ORDNO DESC");
    EXPECT_TRUE(BuildOpenTableStatement("USERLIB", "ORDERS;DROP", "").IsEmpty());
}

namespace
{
class PlainFolder : public CFolder
{
public:
    PlainFolder() : CFolder(nullptr, "USERLIB") {}
    BOOL BuildList() override { return TRUE; }
};

class PaneRecorder : public IConnectionListHost
{
public:
    BOOL OpenSystemPane(const SystemPaneRequest& request) override
    {
        m_requests.push_back(request);
        return TRUE;
    }
    std::vector<SystemPaneRequest> m_requests;
};

class TableReportHelperTest : public ExplorerOpenerTest
{
protected:
    void SetUp() override
    {
        ExplorerOpenerTest::SetUp();
        CReportCatalogEntry entry;
        entry.m_strFileLibrary = "USERLIB";
        entry.m_strFile = "ORDERS";
        entry.m_strObjectName = "ORDERS";
        m_report = std::make_unique<CFolderVantrelReport>(nullptr, &entry);
        m_report->SetSystemName("SIMHOST", CString());
        m_host.m_folders = {m_report.get()};
    }
    void TearDown() override
    {
        SetConnectionListHost(nullptr);
        g_bGeneratingReports = false;
        ExplorerOpenerTest::TearDown();
    }

    std::unique_ptr<CFolderVantrelReport> m_report;
};
} // namespace

TEST_F(TableReportHelperTest, ReportRowPostsItsReportToTheDataViewer)
{
    CExplorerTableReports reports(m_host);
    reports.TableReportHelper(ID_TABLE_COLUMNS);
    ASSERT_TRUE(PumpUntil([&] { return m_reports.size() == 1; }));
    EXPECT_GE(m_reports[0]->m_strSQL.Find("from qsys2/syscolumns2 "), 0);
    EXPECT_EQ(m_reports[0]->m_strReportDesc, "Columns for table USERLIB/ORDERS");
    EXPECT_EQ(m_reports[0]->GetSystemName(), "SIMHOST");
    ASSERT_EQ(m_host.m_viewerRequests.size(), 1u);
    EXPECT_EQ(m_host.m_viewerRequests[0].number, -1);
    EXPECT_TRUE(m_host.m_viewerRequests[0].connection.IsEmpty());
    EXPECT_TRUE(m_host.m_listErrors.empty());
}

TEST_F(TableReportHelperTest, IndexesPaneNoFrameNoRowAndOtherFolders)
{
    PaneRecorder panes;
    SetConnectionListHost(&panes);
    CExplorerTableReports reports(m_host);
    reports.TableReportHelper(ID_TABLE_INDEXES_PANE);
    ASSERT_EQ(panes.m_requests.size(), 1u);
    EXPECT_EQ(panes.m_requests[0].m_kind, SystemPaneKind::Indexes);
    EXPECT_EQ(panes.m_requests[0].m_strLibrary, "USERLIB");
    EXPECT_EQ(panes.m_requests[0].m_strObject, "ORDERS");
    EXPECT_TRUE(m_host.m_viewerRequests.empty());

    m_host.m_viewer = nullptr;
    reports.TableReportHelper(ID_TABLE_CONSTRAINTS);
    m_host.m_folders = {nullptr};
    reports.TableReportHelper(ID_TABLE_CONSTRAINTS);
    PlainFolder library;
    m_host.m_folders = {&library};
    reports.TableReportHelper(ID_TABLE_CONSTRAINTS);
    EXPECT_EQ(m_host.m_listErrors, (std::vector<CString>{"Unable to create report since Data Viewer could not be created.",
                                                          "Nothing selected",
                                                          "This function is not available for the selected folder."}));
}

TEST_F(TableReportHelperTest, OpenTableReportLowerCasesTheSystemAndOpensAtOnceWhileGenerating)
{
    CExplorerTableReports reports(m_host);
    EXPECT_TRUE(reports.OpenTableReport("USERLIB", "ORDERS", "Orders", "ORDNO"));
    ASSERT_TRUE(PumpUntil([&] { return m_reports.size() == 1; }));
    EXPECT_EQ(m_reports[0]->m_strSQL, "SELECT * FROM USERLIB/ORDERS ORDER BY ORDNO");
    EXPECT_EQ(m_reports[0]->m_strReportDesc, "Orders");
    EXPECT_EQ(m_host.m_system, "simhost");
    EXPECT_EQ(m_host.m_viewerRequests.back().componentType, 1);

    g_bGeneratingReports = true;
    EXPECT_TRUE(reports.OpenTableReport("USERLIB", "ORDERSV", "Large", ""));
    EXPECT_EQ(m_reports.size(), 2u) << "opened before any event ran";
    EXPECT_EQ(m_reports[1]->m_strSQL, "SELECT * FROM USERLIB/ORDERSV");
    g_bGeneratingReports = false;

    m_host.m_ready = false;
    EXPECT_FALSE(reports.OpenTableReport("USERLIB", "ORDERS", "Orders", ""));
    m_host.m_ready = true;
    m_host.m_viewer = nullptr;
    EXPECT_FALSE(reports.OpenTableReport("USERLIB", "ORDERS", "Orders", ""));
}
