// Opening the selected rows: the merged statement over output tables, each row as table and
// graph in one frame, files shown whole, the merged table created on the SQL command queue
// after the dialog, and the messages for rows that cannot be opened.
#include "ExplorerMergeStatement.h"
#include "ExplorerOpenerFixture.h"
#include "ExplorerRowOpener.h"
#include "FolderBaseMember.h"
#include "FolderBaseObject.h"
#include "FolderKinds.h"
#include "FolderSQLViewable.h"

#include "NextModalDialog.h"
#include "RemoteDBCommand.h"
#include "VantrelCreateTableDlg.h"
#include "ViewerDialogSteps.h"

#include <gtest/gtest.h>

namespace
{
const CString kBlanks(' ', 100);

CString Golden3()
{
    return "SELECT 'C1' AS COLNAME, 'L' AS LIBNAME, 'T1' AS SQLTABLENAME, '" + kBlanks + "' AS COMMENT, \tA.* \r\n" +
           " FROM L/T1 A UNION ALL SELECT 'C2' AS COLNAME, 'L' AS LIBNAME, 'T2' AS SQLTABLENAME, '" + kBlanks +
           "' AS COMMENT,  A.* \r\n FROM L/T2 A UNION ALL SELECT 'C3' AS COLNAME, 'L' AS LIBNAME, 'T3' AS "
           "SQLTABLENAME, '" +
           kBlanks + "' AS COMMENT,  A.* \r\n FROM L/T3 A";
}

class PlainRow : public CFolder
{
public:
    PlainRow() : CFolder(nullptr, "ROW") {}
    BOOL BuildList() override { return TRUE; }
};

// A row of another kind that is also a file shown whole: which of the two it opens as
// shows the order in which the kinds are tried.
template <class Base> class AlsoViewable : public Base, public ISqlViewableFolder
{
public:
    using Base::Base;
    CString GetViewLibrary() override { return "VIEWLIB"; }
    CString GetViewName() override { return "WHOLEFILE"; }
    CString GetViewSQL() override { return "SELECT * FROM VIEWLIB/WHOLEFILE"; }
};
} // namespace

TEST(MergedStatement, JointsLabelsAndNames)
{
    EXPECT_EQ(BuildMergedStatement({{"C1", "L", "T1"}, {"C2", "L", "T2"}, {"C3", "L", "T3"}}), Golden3());
    // Disk mappings carry no labels; names that are no host names build nothing.
    EXPECT_EQ(BuildMergedStatement({{"C1", "L", "M1", true}, {"C2", "L", "M2", true}}),
              "SELECT \tA.* \r\n FROM L/M1 A UNION ALL SELECT  A.* \r\n FROM L/M2 A");
    EXPECT_TRUE(BuildMergedStatement({{"C1", "L", "T1 A; DROP TABLE X --"}}).IsEmpty());
    EXPECT_TRUE(BuildMergedStatement({{"C1", "LIBRARYTOOLONG", "T1"}}).IsEmpty());
    EXPECT_GE(BuildMergedStatement({{"O'NEIL", "L", "T1"}}).Find("'O''NEIL' AS COLNAME"), 0);

    EXPECT_EQ(SuggestedMergedTableName("QAZKMCSJ_Q123_X_Q123", "Q123"), "QAZKMCSJ_X");
    const struct
    {
        const char* name;
        bool disk;
        const char* statement;
    } creates[] = {
        {"MERGED", false, "CREATE TABLE QGPL/MERGED AS (S) WITH DATA"},
        {"DISKS", true, "CREATE TABLE QGPL/QAZKMCORR_DISKS AS (S) WITH DATA"},
        {"QAZKMCORR_DISKS", true, "CREATE TABLE QGPL/QAZKMCORR_DISKS AS (S) WITH DATA"},
    };
    for (const auto& c : creates)
        EXPECT_EQ(BuildCreateMergedTable("QGPL", c.name, "S", c.disk), c.statement) << c.name;
}

TEST_F(ExplorerOpenerTest, MergedReportOfThreeOutputTablesPostsTheUnion)
{
    auto t1 = OutputTable("L", "C1", "T1");
    auto t2 = OutputTable("L", "C2", "T2");
    PlainRow other;
    auto t3 = OutputTable("L", "C3", "T3");
    m_host.m_folders = {t1.get(), t2.get(), t3.get()};
    CExplorerRowOpener opener(m_host);
    opener.OnOpenMergedTable();
    ASSERT_TRUE(PumpUntil([&] { return m_reports.size() == 1; }));
    EXPECT_EQ(m_reports[0]->m_strSQL, Golden3());
    EXPECT_FALSE(m_reports[0]->m_bGraphMode);
    EXPECT_EQ(m_reports[0]->m_vecAnalysisOutputs, (std::vector<CString>{"L/T1", "L/T2", "L/T3"}));
    ASSERT_EQ(m_host.m_viewerRequests.size(), 1u);
    EXPECT_TRUE(m_host.m_viewerRequests[0].created) << "merged tables open in a new data viewer";
    EXPECT_EQ(m_host.m_mainMessages.back(), "Ready");

    // A row that is no table ends the request before anything opens.
    m_host.m_folders = {t1.get(), &other};
    opener.OpenMergedTables(CExplorerRowOpener::kOpenMerged, -2);
    EXPECT_EQ(m_host.m_mainMessages.back(), "This function is not available for the selected folder type.");
    m_host.m_folders = {t1.get(), nullptr};
    opener.OpenMergedTables(CExplorerRowOpener::kOpenAsTable, -1);
    EXPECT_EQ(m_host.m_mainMessages.back(), "Folder is NULL.  Refresh the list.");
    m_host.m_folders.clear();
    opener.OpenMergedTables(CExplorerRowOpener::kOpenAsTable, -1);
    EXPECT_EQ(m_host.m_mainMessages.back(), "Nothing selected");
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(m_reports.size(), 1u);
}

TEST_F(ExplorerOpenerTest, TableAndGraphOfEachRowGoToOneFrame)
{
    auto t1 = OutputTable("QPFRDATA", "Q001", "QAZKMCSJ_Q001");
    auto t2 = OutputTable("QPFRDATA", "Q002", "QAZKMCSJ_Q002");
    m_host.m_folders = {t1.get(), t2.get()};
    CExplorerRowOpener opener(m_host);
    opener.OpenMergedTables(CExplorerRowOpener::kOpenAsTableAndGraph, 3);
    ASSERT_TRUE(PumpUntil([&] { return m_reports.size() == 4; }));
    const bool graphs[] = {false, true, false, true};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(m_reports[i]->m_bGraphMode, graphs[i]) << i;
    EXPECT_EQ(m_reports[2]->m_vecOfCollections, (std::vector<CString>{"QPFRDATA/Q002(750)"}));
    EXPECT_EQ(m_reports[3]->m_vecAnalysisOutputs,
              (std::vector<CString>{"QPFRDATA/QAZKMCSJ_Q001", "QPFRDATA/QAZKMCSJ_Q002"}));
    ASSERT_EQ(m_host.m_viewerRequests.size(), 1u) << "the frame is chosen once";
    EXPECT_EQ(m_host.m_viewerRequests[0].number, 3);

    m_host.m_viewer = nullptr;
    opener.OpenMergedTables(CExplorerRowOpener::kOpenForEdit, -1);
    EXPECT_EQ(m_host.m_mainMessages.back(), "Unable to create Data Viewer!");
}

TEST_F(ExplorerOpenerTest, CreateMergedTableQueuesTheStatementForTheDialogsNames)
{
    CRemoteDBCommand::Clear();
    auto t1 = OutputTable("QPFRDATA", "Q001", "QAZKMCSJ_Q001");
    auto t2 = OutputTable("QPFRDATA", "Q002", "QAZKMCSJ_Q002");
    m_host.m_folders = {t1.get(), t2.get()};
    CExplorerRowOpener opener(m_host);
    CString offered;
    OnNextModal<CVantrelCreateTableDlg>([](CVantrelCreateTableDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                        [&](CVantrelCreateTableDlg& dialog)
                                        {
                                            offered = ControlText(dialog, 2663);
                                            TypeInto(dialog, 2663, "ALLJOBS");
                                            TypeInto(dialog, 4178, "QGPL");
                                            ClickDialogControl(dialog, IDOK);
                                        });
    opener.OnCreateMergedTable();
    EXPECT_EQ(offered, "QAZKMCSJ");
    ASSERT_GE(CRemoteDBCommand::GetCommandCount(), 1);
    const CommandInfo queued = CRemoteDBCommand::GetCommandInfoAt(0);
    EXPECT_EQ(queued.m_strCommand,
              "CREATE TABLE QGPL/ALLJOBS AS (" +
                  BuildMergedStatement({{"Q001", "QPFRDATA", "QAZKMCSJ_Q001"}, {"Q002", "QPFRDATA", "QAZKMCSJ_Q002"}}) +
                  ") WITH DATA");
    CString queuedSystem = queued.m_strSystem;
    queuedSystem.MakeUpper();
    EXPECT_EQ(queuedSystem, "SIMHOST") << "the component document's system";
    EXPECT_EQ(m_host.m_activeListViewCalls, 1);

    // A name that is no host name is refused in the dialog; cancelled, nothing is queued.
    bool stayed = false;
    OnNextModal<CVantrelCreateTableDlg>([](CVantrelCreateTableDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                        [&](CVantrelCreateTableDlg& dialog)
                                        {
                                            TypeInto(dialog, 2663, "ALL JOBS;DROP");
                                            ClickDialogControl(dialog, IDOK);
                                            stayed = dialog.GetSafeHwnd() && dialog.IsWindowVisible();
                                            ClickDialogControl(dialog, IDCANCEL);
                                        });
    const int before = CRemoteDBCommand::GetCommandCount();
    opener.OnCreateMergedTable();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), before);
    if (HANDLE worker = CRemoteDBCommand::GetThreadHandle())
        WaitForSingleObject(worker, 30000);
    CRemoteDBCommand::Clear();
}

TEST_F(ExplorerOpenerTest, ALibrarysTablesAndMembersOpenAsOneTableEach)
{
    CFolderBaseObject table(nullptr, "USERLIB", "ORDERS", "*FILE", "TABLE", "Orders", "ORDERS", "1", "10");
    CFolderBaseMember only(nullptr, "SIM", "USERLIB", "ORDDATA", "ORDDATA", "");
    only.m_strMemberSQL = "SELECT * FROM USERLIB/ORDDATA";
    CFolderBaseMember several(nullptr, "SIM", "USERLIB", "QRPGLESRC", "ORDERS", "RPGLE");
    several.m_strMemberSQL = "SELECT * FROM QTEMP/QRPGLESRC_USERLIB_ORDERS";
    // A logical file's member text makes the alias, then selects.
    CFolderBaseMember logical(nullptr, "SIM", "USERLIB", "ORDHISTL", "ORD2026", "");
    logical.m_strMemberSQL = "CREATE OR REPLACE ALIAS QTEMP/ORDHISTL_USERLIB_ORD2026 FOR USERLIB/ORDHISTL(ORD2026); "
                             "\r\nSELECT * FROM  QTEMP/ORDHISTL_USERLIB_ORD2026";
    logical.m_bIsLogicalFile = true;
    // Each definition keeps its row's component, not the plain definition's.
    for (CFolder* row : std::initializer_list<CFolder*>{&table, &only, &several, &logical})
        row->EditDocument().m_iComponentType = 5;
    m_host.m_folders = {&table, &only, &several, &logical};
    CExplorerRowOpener opener(m_host);
    // As table and graph each row opens its table alone.
    opener.OpenMergedTables(CExplorerRowOpener::kOpenAsTableAndGraph, -1);
    ASSERT_TRUE(PumpUntil([&] { return m_reports.size() == 4; }));
    const struct
    {
        const char* sql;
        const char* description;
        std::vector<CString> before;
        bool logicalFile;
    } expected[] = {
        {"SELECT * FROM USERLIB/ORDERS", "ORDERS Orders", {}, false},
        {"SELECT * FROM USERLIB/ORDDATA", "SIM:   USERLIB/ORDDATA (ORDDATA)", {}, false},
        {"SELECT * FROM QTEMP/QRPGLESRC_USERLIB_ORDERS",
         "SIM:   USERLIB/QRPGLESRC (ORDERS)",
         {"CREATE OR REPLACE ALIAS QTEMP/QRPGLESRC_USERLIB_ORDERS FOR USERLIB/QRPGLESRC(ORDERS)"},
         false},
        {"SELECT * FROM  QTEMP/ORDHISTL_USERLIB_ORD2026",
         "SIM:   USERLIB/ORDHISTL (ORD2026)",
         {"CREATE OR REPLACE ALIAS QTEMP/ORDHISTL_USERLIB_ORD2026 FOR USERLIB/ORDHISTL(ORD2026)"},
         true},
    };
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(m_reports[i]->m_strSQL, expected[i].sql) << i;
        EXPECT_EQ(m_reports[i]->m_strReportDesc, expected[i].description) << i;
        EXPECT_EQ(m_reports[i]->m_vecPreSQLStatements, expected[i].before) << i;
        EXPECT_FALSE(m_reports[i]->m_bGraphMode) << i;
        EXPECT_EQ(m_reports[i]->m_iComponentType, 5) << i;
        EXPECT_EQ(m_reports[i]->m_bIsLogicalFile, expected[i].logicalFile) << i;
    }
    EXPECT_EQ(m_host.m_mainMessages.back(), "Ready");

    // A program is no table; a name that is no host name opens nothing.
    CFolderBaseObject program(nullptr, "USERLIB", "MYPGM", "*PGM", "CLLE", "", "MYPGM", "", "");
    CFolderBaseObject quoted(nullptr, "USERLIB", "O'RDERS", "*FILE", "TABLE", "", "O'RDERS", "", "");
    CFolderBaseMember badMember(nullptr, "SIM", "USERLIB", "QRPGLESRC", "X') --", "");
    badMember.m_strMemberSQL = "SELECT * FROM USERLIB/QRPGLESRC";
    m_host.m_folders = {&program};
    opener.OpenMergedTables(CExplorerRowOpener::kOpenAsTable, -1);
    ASSERT_FALSE(m_host.m_listErrors.empty());
    EXPECT_EQ(m_host.m_listErrors.back(), "Unable to open object USERLIB/MYPGM *PGM CLLE as a table view");
    for (CFolder* row : std::initializer_list<CFolder*>{&quoted, &badMember})
    {
        m_host.m_mainMessages.clear();
        m_host.m_folders = {row};
        opener.OpenMergedTables(CExplorerRowOpener::kOpenAsTable, -1);
        ASSERT_FALSE(m_host.m_mainMessages.empty());
        EXPECT_EQ(m_host.m_mainMessages.back(), "This function is not available for the selected folder type.");
    }
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(m_reports.size(), 4u);
}

TEST_F(ExplorerOpenerTest, AFileShownWholeOpensItsOwnStatementAloneAndEndsTheCollectionPass)
{
    auto t1 = OutputTable("QPFRDATA", "Q001", "QAZKMCSJ_Q001");
    auto t2 = OutputTable("QPFRDATA", "Q002", "QAZKMCSJ_Q002");
    CFolderSQLViewable file(nullptr, "USERLIB", "ORDER_HISTORY", "ORDHIST");
    file.SetSystemName("SIMHOST", CString());
    file.EditDocument().SetComponentType(22, CString());
    m_host.m_folders = {t1.get(), &file, t2.get()};
    CExplorerRowOpener opener(m_host);
    opener.OpenMergedTables(CExplorerRowOpener::kOpenAsTableAndGraph, 3);
    // Each output table as table and graph, the file as its table alone, all in one frame.
    ASSERT_TRUE(PumpUntil([&] { return m_reports.size() == 5; }));
    const bool graphs[] = {false, true, false, false, true};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(m_reports[i]->m_bGraphMode, graphs[i]) << i;
    CVantrelQueryDefinition& shown = *m_reports[2];
    EXPECT_EQ(shown.m_strSQL, "SELECT * FROM USERLIB/ORDER_HISTORY");
    EXPECT_EQ(shown.m_strReportDesc, "ORDER_HISTORY");
    EXPECT_EQ(shown.GetSystemName(), "SIMHOST");
    EXPECT_EQ(shown.GetLibraryName(), "USERLIB");
    EXPECT_EQ(shown.m_iComponentType, 22);
    EXPECT_EQ(shown.m_iDataViewerNumber, m_frame->m_nFrameNumber);
    // The pass ended at the file: the outputs are those before it, its own collections none.
    for (const auto& report : m_reports)
    {
        EXPECT_EQ(report->m_vecAnalysisOutputs, (std::vector<CString>{"QPFRDATA/QAZKMCSJ_Q001"}));
        EXPECT_TRUE(report->m_vecOfCollections.empty());
    }
    ASSERT_EQ(m_host.m_viewerRequests.size(), 1u);
    EXPECT_EQ(m_host.m_viewerRequests[0].number, 3);
    EXPECT_EQ(m_host.m_mainMessages.back(), "Ready");

    // A file first chooses the frame: its system, library and component.
    m_host.m_viewerRequests.clear();
    m_host.m_folders = {&file};
    opener.OpenMergedTables(CExplorerRowOpener::kOpenAsTable, -2);
    ASSERT_TRUE(PumpUntil([&] { return m_reports.size() == 6; }));
    ASSERT_EQ(m_host.m_viewerRequests.size(), 1u);
    EXPECT_TRUE(m_host.m_viewerRequests[0].created);
    EXPECT_EQ(m_host.m_viewerRequests[0].library, "USERLIB");
    EXPECT_EQ(m_host.m_viewerRequests[0].componentType, 22);

    // A schema or name that could change the statement opens nothing.
    CFolderSQLViewable quoted(nullptr, "USERLIB", "ORDERS' OR 1=1 --", "");
    CFolderSQLViewable spaced(nullptr, "USER LIB", "ORDERS", "ORDERS");
    for (CFolderSQLViewable* row : {&quoted, &spaced})
    {
        row->SetSystemName("SIMHOST", CString());
        m_host.m_mainMessages.clear();
        m_host.m_folders = {row};
        opener.OpenMergedTables(CExplorerRowOpener::kOpenAsTable, -1);
        ASSERT_FALSE(m_host.m_mainMessages.empty());
        EXPECT_EQ(m_host.m_mainMessages.back(), "This function is not available for the selected folder type.");
    }
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(m_reports.size(), 6u);
}

TEST_F(ExplorerOpenerTest, ARowOfSeveralKindsOpensAsTheFirstInTheKindsOrder)
{
    // Members and output tables come before files shown whole; these before spooled files
    // and a library's objects.
    AlsoViewable<CFolderBaseMember> member(nullptr, "SIMHOST", "USERLIB", "ORDDATA", "ORDDATA", "");
    member.m_strMemberSQL = "SELECT * FROM USERLIB/ORDDATA";
    AlsoViewable<OpenerTestCollection> output("QPFRDATA", "Q001", 5);
    output.m_bSQLTable = true;
    output.m_strSQLObjectName = "QAZKMCSJ_Q001";
    AlsoViewable<CFolderBaseSpoolFile> spooled(nullptr, "SIMHOST", "QPDSPJOB", "1", "QPADEV0001QSECOFR   123456");
    AlsoViewable<CFolderBaseObject> object(nullptr, "USERLIB", "ORDERS", "*FILE", "TABLE", "Orders", "ORDERS", "1",
                                           "10");
    const struct
    {
        CFolder* row;
        size_t reports;
        const char* sql;
        const char* description;
    } cases[] = {
        {&member, 1, "SELECT * FROM USERLIB/ORDDATA", "SIMHOST:   USERLIB/ORDDATA (ORDDATA)"},
        {&output, 2, nullptr, nullptr},
        {&spooled, 1, "SELECT * FROM VIEWLIB/WHOLEFILE", "WHOLEFILE"},
        {&object, 1, "SELECT * FROM VIEWLIB/WHOLEFILE", "WHOLEFILE"},
    };
    CExplorerRowOpener opener(m_host);
    for (const auto& c : cases)
    {
        c.row->SetSystemName("SIMHOST", CString());
        m_reports.clear();
        m_host.m_folders = {c.row};
        opener.OpenMergedTables(CExplorerRowOpener::kOpenAsTableAndGraph, -1);
        ASSERT_TRUE(PumpUntil([&] { return m_reports.size() == c.reports; })) << c.row->GetValue(0).GetString();
        if (c.sql)
        {
            EXPECT_EQ(m_reports[0]->m_strSQL, c.sql);
            EXPECT_EQ(m_reports[0]->m_strReportDesc, c.description);
        }
        else
        {
            // An output table's own definition, as table and then graph.
            EXPECT_NE(m_reports[0]->m_strSQL, "SELECT * FROM VIEWLIB/WHOLEFILE");
            EXPECT_TRUE(m_reports[1]->m_bGraphMode);
        }
        EXPECT_EQ(m_host.m_mainMessages.back(), "Ready");
    }
}
