// Section folders on a demo host through the real client paths: the host's member
// functions, the output files of a system collection in both statement forms, the
// analysis output counts, the repositories of user-defined reports, the local user
// database's reports, graphs, saved lists and column overrides.
#include "AppHostSuite.h"
#include "CMenu.h"
#include "CodeLookups.h"
#include "FolderAnalysisOutput.h"
#include "FolderLinks.h"
#include "FolderMakers.h"
#include "FolderSection.h"
#include "FolderSubRoot.h"
#include "FolderTestSupport.h"
#include "FolderUserDefinedReport.h"
#include "FolderVantrelReport.h"
#include "FoldersResourceIds.h"
#include "GraphDefinitions.h"
#include "HostNames.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "RemoteDBCommand.h"
#include "ReportCatalogLink.h"
#include "ReportDefinitionLink.h"
#include "ReportDefinitionServices.h"
#include "TestComponentCS.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <tuple>

namespace
{
// A system collection whose sections are plain report sections.
class SectionCSCollection : public TestCSCollection
{
public:
    using TestCSCollection::TestCSCollection;
    CFolder* CreateSectionFolder(CFolder* parent) override { return new CFolderSection(parent, 49, 0); }
    // The collection menu of the component's collections.
    UINT GetMenuId() override { return IDR_FOLDER_COLLECTION_MENU; }
};

class SectionHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        InstallReportDefinitions();
        m_list = std::make_unique<TestCSLibrariesList>(kSystem);
        m_root = std::make_unique<TestCSRoot>(kSystem);
        m_libraries = m_list->Libraries(*m_root);
        ASSERT_NE(m_libraries, nullptr);
        m_list->m_view.m_iLast = 10;
        for (const char* table : {"QAZKMSQL", "QAZKMGPH", "QAZKMCATS", "QAZKMRGEN", "COLUMNDESCS"})
            RunStatementOnDataManager("LOCAL_VANTREL_USER", CString("DELETE FROM ") + table, nullptr);
    }
    void TearDown() override
    {
        FolderReportLinks() = CFolderReportLinks();
        CFolderCollection::FreeMenuCache();
        CVantrelPreferences::SetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1, TRUE);
        m_collection.reset();
        m_root.reset();
        m_list.reset();
        AppHostSuite::TearDown();
    }

    LookupRows Query(const CString& sql, const CString& source = kSystem)
    {
        LookupRows rows;
        if (RunLookupQueryOnDataManager(source, sql, {}, 10000, nullptr, rows))
            return rows;
        CVantrelQueryDefinition definition(source, CString(), CString(), CString());
        definition.SetSQL(sql);
        CODBCDataManager manager(&definition, nullptr, FALSE, source == kSystem ? 0 : 5, CString(), FALSE, FALSE,
                                 nullptr, nullptr, FALSE);
        manager.RetrieveAllRecordsIntoCache(0, 10000, FALSE, FALSE, FALSE, -1);
        ADD_FAILURE() << sql.ToStdString() << "\n" << manager.GetLastErrorText().ToStdString();
        return rows;
    }
    // The two newest system collections with pool data: library and name of each.
    struct PoolCollections
    {
        CString firstLib, first, secondLib, second;
    };
    bool TwoPoolCollections(PoolCollections& pools)
    {
        const LookupRows members = Query(
            "SELECT C.LIBNAME, C.COLNAME FROM QUSRSYS/QAZKMCOLS C WHERE C.COLTYPE = 'CS' AND EXISTS (SELECT 1 "
            "FROM QSYS2/SYSPARTITIONSTAT P WHERE P.TABLE_SCHEMA = C.LIBNAME AND P.TABLE_NAME = 'QAPMPOOLB' AND "
            "P.TABLE_PARTITION = C.COLNAME) ORDER BY C.STARTTOD DESC");
        if (members.rows.size() < 2)
            return false;
        pools = {members.Value(0, "LIBNAME").Trim(), members.Value(0, "COLNAME").Trim(),
                 members.Value(1, "LIBNAME").Trim(), members.Value(1, "COLNAME").Trim()};
        return true;
    }
    // The user reports database: the local file, or a library of the host.
    static void UseUserDB(int local, const char* library)
    {
        CVantrelPreferences::SetInt("CVantrelChangeUserDBDlg_m_iLocalDB", local, TRUE);
        CVantrelPreferences::SetString("CVantrelChangeUserDBDlg_m_strLibraryName", library, TRUE);
        CVantrelPreferences::SetString("CVantrelChangeUserDBDlg_m_strSystemName", kSystem, TRUE);
    }
    // Runs the case with the local user file, then with the demo's ZKMREPORTS, each under its title.
    void ForLocalAndHostUserDB(const char* localTitle, const char* hostTitle,
                               const std::function<void(const CString& title)>& run)
    {
        const std::tuple<int, const char*, const char*> targets[] = {{1, "", localTitle}, {0, "ZKMREPORTS", hostTitle}};
        for (const auto& [local, library, title] : targets)
        {
            SCOPED_TRACE(title);
            UseUserDB(local, library);
            run(title);
        }
    }
    // The catalogue's pool report (49008) prepared for the collection, as its menu opens it;
    // null when it cannot be.
    std::unique_ptr<CVantrelQueryDefinition> PreparedPoolReport(SectionCSCollection& owner, CReportCatalogEntry*& entry)
    {
        owner.m_strVRM = "750";
        CMenu menu;
        entry = nullptr;
        if (!menu.LoadMenu(owner.GetMenuId()) ||
            owner.LoadSummaryGraphMenu(menu.GetSubMenu(0), &owner, FALSE, nullptr, nullptr, FALSE, FALSE) != 1 ||
            !(entry = owner.FindCatalogEntry("49008")))
            return nullptr;
        std::unique_ptr<CVantrelQueryDefinition> prepared(owner.CreateDefinition());
        if (owner.PrepareDefinitionForReportID(entry, prepared.get(), m_window.get()) != 1)
            return nullptr;
        return prepared;
    }
    // A collection of the library with its own sections, below the libraries list.
    SectionCSCollection& Collection(const CString& library, const CString& member)
    {
        m_collection = std::make_unique<SectionCSCollection>(m_libraries, library, member);
        m_collection->m_strVRM = "750";
        return *m_collection;
    }
    // The newest system collection of QPFRDATA.
    CString NewestMember()
    {
        const LookupRows rows = Query("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'QPFRDATA' AND COLTYPE = "
                                      "'CS' ORDER BY STARTTOD DESC");
        return rows.rows.empty() ? CString() : rows.Value(0, "COLNAME").Trim();
    }

    std::unique_ptr<TestCSLibrariesList> m_list;
    std::unique_ptr<TestCSRoot> m_root;
    CFolderSubRoot* m_libraries = nullptr;
    std::unique_ptr<SectionCSCollection> m_collection;
};

void Repopulate(CFolder& folder)
{
    folder.DeleteChildren(0);
    folder.Populate();
}

std::set<CString> Rows(CODBCDataManager* manager)
{
    std::set<CString> rows;
    for (long row = 0; row < manager->GetRecordCount(); ++row)
    {
        CString table;
        CString member;
        manager->GetFieldValue("TABLE_NAME", table, row);
        manager->GetFieldValue("TABLE_PARTITION", member, row);
        rows.insert(table.Trim() + "(" + member.Trim() + ")");
    }
    return rows;
}
} // namespace

TEST_F(SectionHostTest, MemberFunctionsAnswerFromTheMembersState)
{
    const CString member = NewestMember();
    ASSERT_FALSE(member.IsEmpty());
    const LookupRows stat = Query("SELECT NUMBER_ROWS, TABLE_PARTITION FROM QSYS2/SYSPSTAT WHERE TABLE_SCHEMA = "
                                  "'QPFRDATA' AND TABLE_NAME = 'QAPMSYSTEM' AND TABLE_PARTITION = '" +
                                  member + "'");
    ASSERT_EQ(stat.rows.size(), 1u) << "SYSPSTAT is the system name of SYSPARTITIONSTAT";
    const LookupRows counted = Query("SELECT GETRECCNT('QPFRDATA', 'QAPMSYSTEM', '" + member +
                                     "') AS N, GETRECCNT('QPFRDATA', 'QAPMSYSTEM', 'NOSUCH') AS MISSING, "
                                     "GETMBRL2('QAPMSYSTEM', 'QPFRDATA', '" +
                                     member +
                                     "') AS ONE, GETMBRL2('QAPMSYSTEM', 'QPFRDATA', 'NOSUCH') AS NOMEMBER, "
                                     "GETCHGDATE('QAPMSYSTEMQPFRDATA            ') AS CHANGED FROM QSYS2/SYSTABLES "
                                     "WHERE TABLE_SCHEMA = 'QPFRDATA' AND TABLE_NAME = 'QAPMSYSTEM'");
    ASSERT_EQ(counted.rows.size(), 1u);
    EXPECT_EQ(counted.Value(0, "N").Trim(), stat.Value(0, "NUMBER_ROWS").Trim());
    EXPECT_GT(TextToInt(counted.Value(0, "N")), 0);
    EXPECT_EQ(counted.Value(0, "MISSING"), "");
    EXPECT_EQ(counted.Value(0, "ONE").Trim(), member);
    EXPECT_EQ(counted.Value(0, "NOMEMBER"), "");
    const LookupRows altered = Query("SELECT LAST_ALTERED_TIMESTAMP FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = "
                                     "'QPFRDATA' AND TABLE_NAME = 'QAPMSYSTEM'");
    EXPECT_EQ(counted.Value(0, "CHANGED"), altered.Value(0, "LAST_ALTERED_TIMESTAMP"));

    const LookupRows pieces = Query("SELECT ID, VAL FROM TABLE(QZKMSPLIT('A,B,,C', ',')) X");
    std::vector<CString> values;
    for (size_t row = 0; row < pieces.rows.size(); ++row)
        values.push_back(pieces.Value(row, "ID").Trim() + ":" + pieces.Value(row, "VAL"));
    EXPECT_EQ(values, (std::vector<CString>{"1:A", "2:B", "3:", "4:C"}));
    EXPECT_EQ(Query("SELECT COUNT(*) AS N FROM QZKMGUI/QAZKMOT").Value(0, "N").Trim(), "8")
        << "the server library's reference tables hold rows";
}

TEST_F(SectionHostTest, OutputFilesListTheCollectionsMembersInBothFormsAndOpenThem)
{
    const CString member = NewestMember();
    SectionCSCollection& collection = Collection("QPFRDATA", member);
    CFolderSection current(&collection, 49, 0);
    current.SetSectionKind(2);
    // The server code's level as the document caches it: current form.
    current.EditDocument().m_ServerLevel.m_strBuildStamp = "2024-03-01-10.00.00.000000";
    current.Populate();
    CODBCDataManager* manager = current.GetDataManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_GT(manager->GetRecordCount(), 5) << manager->GetLastErrorText().ToStdString();
    const std::set<CString> currentRows = Rows(manager);
    for (const CString& expected : {"QAPMSYSTEM(" + member + ")", "QAPMCONF(" + member + ")",
                                    CString("QAZKMOT(QAZKMOT)"), CString("QAPGMDESCS(QAPGMDESCS)")})
        EXPECT_TRUE(currentRows.count(expected)) << expected << " in " << ::testing::PrintToString(currentRows);
    for (const CString& row : currentRows)
        EXPECT_TRUE(row.Find("(" + member + ")") > 0 || row.Left(5) == "QAZKM" || row.Left(5) == "QAPGM") << row;
    ASSERT_EQ(current.GetChildCount(), manager->GetRecordCount());
    int made = 0;
    for (CFolder* child : *current.m_pChildren)
        made += child ? 1 : 0;
    EXPECT_EQ(made, std::min<long>(manager->GetRecordCount(), 100)) << "folders for the rows of the first block";

    // A reference table's folder opens its own rows.
    CFolderVantrelReport* reference = nullptr;
    for (size_t i = 0; i < current.m_pChildren->size(); ++i)
    {
        manager->m_lCurrentRow = static_cast<long>(i);
        CString table;
        manager->GetFieldValue("TABLE_NAME", table, static_cast<long>(i));
        if (table.Trim() == "QAZKMOT")
        {
            m_list->m_view.m_iTop = static_cast<int>(i);
            m_list->m_view.m_iLast = static_cast<int>(i) + 1;
            manager->PrepareCache(static_cast<long>(i), static_cast<long>(i) + 2);
            current.LoadNewRows();
            reference = dynamic_cast<CFolderVantrelReport*>((*current.m_pChildren)[i]);
        }
    }
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(reference->m_bOutputFile);
    EXPECT_EQ(reference->GetValue(0), "Qazkmot");
    std::unique_ptr<CVantrelQueryDefinition> definition(reference->CreateDefinition());
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(reference->GetEntry().m_strSQL, "SELECT * FROM QZKMGUI/QAZKMOT");
    EXPECT_EQ(Query(reference->GetEntry().m_strSQL).rows.size(),
              static_cast<size_t>(TextToInt(reference->GetValueByName("NUMBER_ROWS"))));

    // A server build of 2022-06-07 gets the old statement over SYSPSTAT: the same rows.
    CFolderSection old(&collection, 49, 0);
    old.SetSectionKind(2);
    old.EditDocument().m_ServerLevel.m_strBuildStamp = "2022-06-07-23.59.59.000000";
    old.Populate();
    ASSERT_NE(old.GetQueryDefinition(), nullptr);
    Query(old.GetQueryDefinition()->m_strSQL);
    EXPECT_GE(old.GetQueryDefinition()->m_strSQL.Find("qsys2/syspstat"), 0);
    EXPECT_EQ(Rows(old.GetDataManager()), currentRows);
}

TEST_F(SectionHostTest, AnalysisOutputCountsEachAnalysisAndDropsEmptyOnes)
{
    const LookupRows planted = Query("SELECT SYSTEM_TABLE_SCHEMA, TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_NAME "
                                     "LIKE 'QAZKMCSANL%' ORDER BY 1, 2");
    ASSERT_FALSE(planted.rows.empty());
    const CString library = planted.Value(0, "SYSTEM_TABLE_SCHEMA").Trim();
    const CString member = planted.Value(0, "TABLE_NAME").Trim().Mid(11);
    // A second collection whose name only begins with the first one's must not count.
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CREATE TABLE " + library + "/QAZKMCSANL_" + member + "9 (N INTEGER)", nullptr));
    SectionCSCollection& collection = Collection(library, member);
    CFolderSection tables(&collection, 213, 0);
    tables.Populate();
    // The demo's other analyses (job summaries, runs) may have tables of this collection
    // too; every listed analysis counts some, and the situation analysis counts its one.
    ASSERT_GE(tables.GetChildCount(), 1) << "the analyses found no tables" << Logged().right(3000).toStdString();
    CFolderAnalysisOutput* analysis = nullptr;
    for (int i = 0; i < tables.GetChildCount(); ++i)
    {
        auto* child = dynamic_cast<CFolderAnalysisOutput*>(tables.GetChild(i));
        ASSERT_NE(child, nullptr);
        EXPECT_GT(TextToInt(child->GetValue(2)), 0) << child->GetValue(0).ToStdString();
        if (child->GetValue(0) == "Situation analysis")
            analysis = child;
    }
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(analysis->GetValue(2), "1");
    EXPECT_TRUE(analysis->m_bShowParameters);
    EXPECT_EQ(analysis->m_strProgram, "QZKMANLCS");
    EXPECT_EQ(analysis->m_strLibrary, library);

    SectionCSCollection& empty = Collection(library, "NOSUCHCOL");
    CFolderSection none(&empty, 213, 0);
    none.Populate();
    EXPECT_EQ(none.GetChildCount(), 0);
    EXPECT_TRUE(Logged().contains(" - No data found")) << Logged().right(1500).toStdString();
    EXPECT_FALSE(none.BuildAnalysisOutput()) << "all analyses counting 0 give no list";
}

// The delete of one collection's analysis output drops that collection's tables on the host
// and leaves those of a collection whose name only begins with it.
TEST_F(SectionHostTest, AnAnalysisDeletedForC1LeavesTheTablesOfC12)
{
    const CString library = "QPFRDATA";
    const char* const tables[] = {"QAZKMCSANL_C1", "QAZKMCSANL_C12", "QAZKMCSANL_XC1"};
    for (const char* table : tables)
        ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE TABLE " + library + "/" + table + " (N INTEGER)", nullptr))
            << Logged().right(1500).toStdString();
    const auto present = [&]
    {
        std::set<CString> names;
        const LookupRows rows = Query("SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = '" + library +
                                      "' AND TABLE_NAME IN('QAZKMCSANL_C1', 'QAZKMCSANL_C12', 'QAZKMCSANL_XC1')");
        for (size_t i = 0; i < rows.rows.size(); ++i)
            names.insert(CString(rows.Value(i, "TABLE_NAME")).Trim());
        return names;
    };
    ASSERT_EQ(present().size(), 3u);
    SectionCSCollection& collection = Collection(library, "C1");
    CFolderAnalysisOutput output(&collection, "Situation analysis", "", "TABLE_NAME LIKE 'QAZKMCSANL%'", true, false);
    output.m_strLibrary = library;
    output.m_strCollection = "C1";
    EXPECT_EQ(output.Delete(), 1);
    EXPECT_EQ(present(), (std::set<CString>{"QAZKMCSANL_C12", "QAZKMCSANL_XC1"})) << Logged().right(2000).toStdString();
    for (const char* table : {"QAZKMCSANL_C12", "QAZKMCSANL_XC1"})
        RunStatementOnDataManager(kSystem, "DROP TABLE " + library + "/" + table, nullptr);
}

// An analysis that makes indexes lists them through the host's index statistics: each row a
// collection folder of the component flagged as an SQL index, over the index it names.
TEST_F(SectionHostTest, AnIndexAnalysisListsItsIndexesThroughTheIndexStatistics)
{
    const LookupRows planted = Query("SELECT SYSTEM_TABLE_SCHEMA, TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_NAME "
                                     "LIKE 'QAZKMCSANL%' ORDER BY 1, 2");
    ASSERT_FALSE(planted.rows.empty());
    const CString library = planted.Value(0, "SYSTEM_TABLE_SCHEMA").Trim();
    const CString table = planted.Value(0, "TABLE_NAME").Trim();
    const CString member = table.Mid(11);
    const CString index = "QAZKMCSIX_" + member;
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE TABLE " + library + "/QAZKMCSIXT (N INTEGER)", nullptr));
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CREATE INDEX " + library + "/" + index + " ON " + library + "/QAZKMCSIXT (N)", nullptr))
        << Logged().right(1500).toStdString();
    const bool registered = CFolderMakers::IsRegistered(FolderRole::CollectionFolder, "CS");
    if (!registered)
        CFolderMakers::Register(FolderRole::CollectionFolder, "CS",
                                [](const FolderMakeArgs& args) -> CFolder*
                                { return new SectionCSCollection(args.parent, args.library, args.collection); });
    SectionCSCollection& collection = Collection(library, member);
    CFolderAnalysisOutput indexes(&collection, "Indexes", "", "INDEX_NAME LIKE 'QAZKMCSIX%'", false, true);
    indexes.m_strLibrary = library;
    indexes.Populate();
    ASSERT_EQ(indexes.GetChildCount(), 1) << Logged().right(3000).toStdString();
    auto* row = dynamic_cast<CFolderCollection*>(indexes.GetChild(0));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->m_bSQLIndex);
    EXPECT_FALSE(row->m_bSQLTable);
    EXPECT_EQ(row->m_strSQLObjectName, index);
    // The row's index columns are the host's.
    EXPECT_EQ(row->GetValueByName("SQLTBL"), index);
    EXPECT_EQ(row->GetValueByName("SQLTBLLIB"), library);
    EXPECT_EQ(row->GetValueByName("UNIQUE"), "DUPLICATE");
    EXPECT_EQ(row->GetValueByName("TABLE"), "QAZKMCSIXT");
    EXPECT_EQ(row->GetValueByName("TABLELIB"), library);
    EXPECT_EQ(row->GetValueByName("ISVALID"), "YES");
    EXPECT_EQ(row->GetValueByName("IDXKEY"), "N");
    EXPECT_EQ(row->GetValueByName("COL"), "QAZKMCSIXT") << "the statement reads COL from the index's table's name";
    EXPECT_FALSE(row->GetValueByName("PHYSFILE").IsEmpty());
    EXPECT_EQ(row->GetColumnIndex("JOB"), -1) << "no parameter columns in index mode";
    ASSERT_NE(row->m_pCatalogEntry, nullptr);
    EXPECT_EQ(row->m_pCatalogEntry->m_strFile, index);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "DROP TABLE " + library + "/QAZKMCSIXT", nullptr));
}

// The demo's job analysis carries its run's job selection in its long comment: the analysis
// listed with its parameters shows it on the collection's row.
TEST_F(SectionHostTest, AJobAnalysisShowsTheJobSelectionOfItsRun)
{
    const LookupRows planted = Query("SELECT SYSTEM_TABLE_SCHEMA, TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_NAME "
                                     "LIKE 'QAZKMCSAJ%' ORDER BY 1, 2");
    ASSERT_EQ(planted.rows.size(), 1u);
    const CString library = planted.Value(0, "SYSTEM_TABLE_SCHEMA").Trim();
    const CString table = planted.Value(0, "TABLE_NAME").Trim();
    const CString member = table.Mid(10);
    if (!CFolderMakers::IsRegistered(FolderRole::CollectionFolder, "CS"))
        CFolderMakers::Register(FolderRole::CollectionFolder, "CS",
                                [](const FolderMakeArgs& args) -> CFolder*
                                { return new SectionCSCollection(args.parent, args.library, args.collection); });
    SectionCSCollection& collection = Collection(library, member);
    CFolderAnalysisOutput runs(&collection, "Job analysis", "", "TABLE_NAME LIKE 'QAZKMCSAJ%'", true, false);
    runs.m_strLibrary = library;
    runs.Populate();
    ASSERT_EQ(runs.GetChildCount(), 1) << Logged().right(3000).toStdString();
    CFolder* row = runs.GetChild(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetValue(0), "Job analysis of the payroll jobs");
    EXPECT_EQ(row->GetValueByName("JOB"), "PAY%") << "a generic job stands as it is";
    EXPECT_EQ(row->GetValueByName("CURUSER"), "") << "*ALL shows nothing";
    // The list reads 1000 bytes of a comment: of the parameter text after the 900-character
    // field, the job fits.
    EXPECT_EQ(row->GetValueByName("COLLIB"), library);
    EXPECT_EQ(row->GetValueByName("COL"), member);
    EXPECT_EQ(row->GetValueByName("SQLTBL"), table);
}

TEST_F(SectionHostTest, RepositoriesListTheUserLibrariesAndADeleteDropsTheirTables)
{
    SectionCSCollection& collection = Collection("QPFRDATA", NewestMember());
    CFolderUserDefinedReports node(&collection, TRUE);
    CFolderUserDefinedOthers others(&node);
    others.Populate();
    std::vector<CString> names;
    for (int i = 0; i < others.GetChildCount(); ++i)
        names.push_back(others.GetChild(i)->GetValue(0));
    EXPECT_EQ(names, (std::vector<CString>{"ZKMREPORTS", "ZKMTEAMRPT"})) << "no copy of the server library";
    auto* team = dynamic_cast<CFolderUserDefinedLib*>(others.GetChild(1));
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->GetValue(1), "Team user-defined reports");

    auto* reports = dynamic_cast<CFolderUserDefinedLib*>(others.GetChild(0));
    reports->Populate();
    ASSERT_EQ(reports->GetChildCount(), 2);
    CFolder* tablesFolder = reports->GetChild(1);
    tablesFolder->Populate();
    std::vector<CString> titles;
    for (int i = 0; i < tablesFolder->GetChildCount(); ++i)
        titles.push_back(tablesFolder->GetChild(i)->GetValue(0));
    EXPECT_EQ(titles.size(), 2u) << ::testing::PrintToString(titles);
    EXPECT_NE(std::find(titles.begin(), titles.end(), CString("Processor time by interval")), titles.end());

    const int before = CRemoteDBCommand::GetCommandCount();
    EXPECT_EQ(team->Delete(), 1);
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount() - before, 5);
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(before).m_strCommand, "DROP TABLE ZKMTEAMRPT/QAZKMSQL");
    CRemoteDBCommand::StartThread();
    auto left = [this]
    { return Query("SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'ZKMTEAMRPT'").rows.size(); };
    EXPECT_TRUE(PumpUntil([&] { return left() == 0; }, 20000)) << left() << " tables left";
}

TEST_F(SectionHostTest, LocalUserReportsFillGraphsAndTablesAndDeleteTheirRows)
{
    for (const char* sql :
         {"INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SREFNO, MINVRM, MAXVRM, SQLSTMT, SDESC, SQRYCATSUB, MODIFIEDON, "
          "SCRTUSR) VALUES('CS', 'DTL', 1, 710, 0, 'SELECT * FROM QAPMCONF', 'Config rows', 'USR', '2026-01-02', "
          "'ANNE')",
          "INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SREFNO, MINVRM, MAXVRM, SQLSTMT, SDESC, SQRYCATSUB, MODIFIEDON) "
          "VALUES('CS', 'DTL', 2, 710, 0, 'SELECT * FROM QAPMSYSTEM', 'System rows', 'USR', '2026-01-01')",
          "INSERT INTO QAZKMGPH(SIDCOMP, SQRYCAT, GRAPHID, SREFNO, MINVRM, MAXVRM, GRAPHDESC, SQRYCATSUB, MODIFIEDON) "
          "VALUES('CS', 'SUM', 1, 3, 710, 0, 'CPU graph', 'USR', '2026-01-03')",
          "INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SREFNO, MINVRM, MAXVRM, SQLSTMT, SDESC, SQRYCATSUB) VALUES('CS', "
          "'SUM', 3, 710, 0, 'SELECT * FROM QAPMSYSTEM', 'CPU graph', 'USR')"})
        ASSERT_TRUE(RunStatementOnDataManager("LOCAL_VANTREL_USER", sql, nullptr)) << sql;
    SectionCSCollection& collection = Collection("QPFRDATA", NewestMember());
    CFolderUserDefinedReports node(&collection, TRUE);
    node.Populate();
    ASSERT_EQ(node.GetChildCount(), 4) << "graphs, tables, column overrides and other repositories";
    CFolder* graphs = node.GetChild(0);
    CFolder* tables = node.GetChild(1);
    EXPECT_EQ(graphs->GetValue(0), "Graphs");
    EXPECT_EQ(tables->GetValue(0), "Tables");
    EXPECT_NE(dynamic_cast<CFolderUserDefinedOthers*>(node.GetChild(3)), nullptr);
    graphs->Populate();
    tables->Populate();
    ASSERT_EQ(graphs->GetChildCount(), 1);
    EXPECT_EQ(graphs->GetChild(0)->GetValue(0), "CPU graph");
    ASSERT_EQ(tables->GetChildCount(), 2);
    EXPECT_EQ(tables->GetChild(0)->GetValue(0), "Config rows") << "newest first";
    EXPECT_EQ(tables->GetChild(0)->GetValue(1), "ANNE");

    auto* report = dynamic_cast<CFolderUserDefinedReport*>(tables->GetChild(0));
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->OpensReport());
    EXPECT_EQ(report->Delete(), 1);
    EXPECT_EQ(Query("SELECT SREFNO FROM QAZKMSQL WHERE SQRYCAT = 'DTL'", "LOCAL_VANTREL_USER").rows.size(), 1u);
    Repopulate(*tables);
    EXPECT_EQ(tables->GetChildCount(), 1);
}

TEST_F(SectionHostTest, ColumnOverridesShowTheirFallbacksAndADeleteRemovesTheRow)
{
    for (const char* sql :
         {"INSERT INTO COLUMNDESCS(RCNAM, RCDESC, COLOR, PALETTE, BORDERCOLOR, BORDERWIDTH, LINEWIDTH, PATTERNINDEX, "
          "RESERVED1, RESERVED2, RESERVED3) VALUES('SYSPTU', 'Processor', '255,0,0', '1', 0, 1, '1', 2, 'Bar', "
          "'0,128,0025', '5  3')",
          "INSERT INTO COLUMNDESCS(RCNAM, RCDESC) VALUES('SYDBR', 'Reads')"})
        ASSERT_TRUE(RunStatementOnDataManager("LOCAL_VANTREL_USER", sql, nullptr)) << sql;
    SectionCSCollection& collection = Collection("QPFRDATA", NewestMember());
    CFolderUserDefinedReports node(&collection, TRUE);
    CFolderUserDefinedColumnsList overrides(&node);
    overrides.Populate();
    ASSERT_EQ(overrides.GetChildCount(), 2);
    CFolder* reads = overrides.GetChild(0);
    CFolder* processor = overrides.GetChild(1);
    EXPECT_EQ(reads->GetValue(0), "SYDBR");
    EXPECT_EQ(reads->GetValue(6), "2");
    EXPECT_EQ(reads->GetValue(10), "0,0,255");
    EXPECT_EQ(processor->GetValue(8), "3");
    EXPECT_EQ(processor->GetValue(9), "Bar");
    EXPECT_EQ(processor->GetValue(10), "0,128,00255");
    EXPECT_EQ(processor->Delete(), 1);
    EXPECT_TRUE(Query("SELECT RCNAM FROM COLUMNDESCS WHERE RCNAM = 'SYSPTU'", "LOCAL_VANTREL_USER").rows.empty());

    // A row without a name sorts first and hides itself and every row after it.
    ASSERT_TRUE(RunStatementOnDataManager("LOCAL_VANTREL_USER", "INSERT INTO COLUMNDESCS(RCNAM) VALUES('')", nullptr));
    Repopulate(overrides);
    EXPECT_EQ(overrides.GetChildCount(), 0);
}

TEST_F(SectionHostTest, SavedListsBecomeSectionsOfTheirReports)
{
    for (const char* sql :
         {"INSERT INTO QAZKMRGEN VALUES('Morning', '750CS     40001,49008,99999')",
          "INSERT INTO QAZKMRGEN VALUES('', '750CS     40010')", "INSERT INTO QAZKMRGEN VALUES('Short', '750CS')",
          "INSERT INTO QAZKMRGEN VALUES('Other release', '740CS     40010')"})
        ASSERT_TRUE(RunStatementOnDataManager("LOCAL_VANTREL_USER", sql, nullptr)) << sql;
    // The collection's own menu loads its report and graph lists with their menu ids.
    InstallFolderReportLinks();
    SectionCSCollection& collection = Collection("QPFRDATA", NewestMember());
    CFolderSection favourites(&collection, 49, 0);
    favourites.m_strSubCategory = "FAVS";
    favourites.Populate();
    ASSERT_EQ(favourites.GetChildCount(), 2) << "no section without a name; only lists of the release";
    auto* morning = dynamic_cast<CFolderSection*>(favourites.GetChild(0));
    ASSERT_NE(morning, nullptr);
    EXPECT_EQ(morning->GetValue(0), "Morning");
    EXPECT_EQ(morning->GetValue(1), "User-defined reports DB LOCAL_VANTREL_USER QAZKMRGEN Generate Reports saved list");
    EXPECT_EQ(morning->m_strSubCategory, "FAVS_Morning");
    morning->Populate();
    ASSERT_EQ(morning->GetChildCount(), 2) << "an id in neither list adds nothing";
    auto* first = dynamic_cast<CFolderVantrelReport*>(morning->GetChild(0));
    auto* second = dynamic_cast<CFolderVantrelReport*>(morning->GetChild(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetEntry().m_strGraphID, "1");
    EXPECT_EQ(second->GetEntry().m_strReportID, "8");
    auto* shortList = dynamic_cast<CFolderSection*>(favourites.GetChild(1));
    shortList->Populate();
    EXPECT_EQ(shortList->GetChildCount(), 0) << "an id list of ten characters or fewer is empty";
}

TEST_F(SectionHostTest, ACategoryCountedTwiceStaysAndOnceItsRowsGo)
{
    for (const char* sql : {"INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYNAME) VALUES('CS', 'MINE', 'Mine')",
                            "INSERT INTO QAZKMCATS(SIDCOMP, SQRYCAT, SQRYNAME) VALUES('CS', 'MINE', 'Mine again')",
                            "INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SREFNO, SDESC) VALUES('CS', 'MINE', 1, 'A')"})
        ASSERT_TRUE(RunStatementOnDataManager("LOCAL_VANTREL_USER", sql, nullptr)) << sql;
    SectionCSCollection& collection = Collection("QPFRDATA", NewestMember());
    CFolderSection category(&collection, 49, 0);
    category.SetSectionKind(3);
    category.SetValue(2, "1");
    category.SetValue(3, "MINE");
    category.SetValue(4, "No");
    EXPECT_EQ(category.Delete(), 0);
    EXPECT_EQ(Query("SELECT SID FROM QAZKMCATS WHERE SQRYCAT = 'MINE'", "LOCAL_VANTREL_USER").rows.size(), 2u);
    ASSERT_TRUE(RunStatementOnDataManager("LOCAL_VANTREL_USER", "DELETE FROM QAZKMCATS WHERE SQRYNAME = 'Mine again'",
                                          nullptr));
    EXPECT_EQ(category.Delete(), 1);
    EXPECT_TRUE(Query("SELECT SID FROM QAZKMCATS WHERE SQRYCAT = 'MINE'", "LOCAL_VANTREL_USER").rows.empty());
    EXPECT_TRUE(Query("SELECT SREFNO FROM QAZKMSQL WHERE SQRYCAT = 'MINE'", "LOCAL_VANTREL_USER").rows.empty());
}

namespace
{
// The rows of the definition's report on the host, one text per row.
std::vector<CString> ReportRows(CVantrelQueryDefinition& definition, IVantrelWindow* window)
{
    std::vector<CString> rows;
    if (!definition.PrepareDefinition())
    {
        ADD_FAILURE() << "not prepared: " << definition.m_strSQL.ToStdString();
        return rows;
    }
    CODBCDataManager manager(&definition, window, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1))
    {
        ADD_FAILURE() << manager.GetMessageLog().ToStdString();
        return rows;
    }
    for (long row = 0; row < manager.GetRecordCount(); ++row)
    {
        CString interval;
        CString pool;
        CString faults;
        manager.GetFieldValue("INTNUM", interval, row);
        manager.GetFieldValue("POOL", pool, row);
        manager.GetFieldValue("PODBF", faults, row);
        rows.push_back(interval.Trim() + "/" + pool.Trim() + "/" + faults.Trim());
    }
    return rows;
}
} // namespace

TEST_F(SectionHostTest, ASavedCatalogueReportOpensForAnotherCollection)
{
    InstallFolderReportLinks();
    PoolCollections pools;
    ASSERT_TRUE(TwoPoolCollections(pools));
    const CString& firstLib = pools.firstLib;
    const CString& first = pools.first;
    const CString& secondLib = pools.secondLib;
    const CString& second = pools.second;
    ForLocalAndHostUserDB(
        "Pool faults saved locally", "Pool faults saved on the host",
        [&](const CString& title)
        {
            // The catalogue's report prepared for the first collection, as its menu opens it.
            SectionCSCollection owner(m_libraries, firstLib, first);
            CReportCatalogEntry* entry = nullptr;
            std::unique_ptr<CVantrelQueryDefinition> saved = PreparedPoolReport(owner, entry);
            ASSERT_NE(saved, nullptr);
            ASSERT_FALSE(ReportRows(*saved, m_window.get()).empty());
            saved->m_strDescription = title;
            saved->SetReportDesc(title);
            ASSERT_TRUE(GetReportDefinitionLink()->SaveQueryDefinition(m_window.get(), *saved, false, false));

            CString table = "QAZKMSQL";
            QualifyUserDBTable(table);
            const LookupRows stored =
                Query("SELECT SQLSTMT FROM " + table + " WHERE SDESC = '" + title + "'", GetUserDBSystemName());
            ASSERT_EQ(stored.rows.size(), 1u);
            const CString sql = stored.Value(0, "SQLSTMT");
            EXPECT_GE(sql.Find("<<LIBNAME>>"), 0) << sql.ToStdString();
            EXPECT_GE(sql.Find("<<MBRNAME>>"), 0) << sql.ToStdString();
            EXPECT_LT(sql.Find(firstLib), 0) << sql.ToStdString();
            EXPECT_LT(sql.Find(first), 0) << sql.ToStdString();

            // Reloaded from the user-defined reports of the second collection.
            SectionCSCollection other(m_libraries, secondLib, second);
            other.m_strVRM = "750";
            CFolderUserDefinedReports node(&other, TRUE);
            node.Populate();
            ASSERT_GE(node.GetChildCount(), 2);
            CFolder* tables = node.GetChild(1);
            tables->Populate();
            CFolderUserDefinedReport* report = nullptr;
            for (int i = 0; i < tables->GetChildCount(); ++i)
                if (tables->GetChild(i)->GetValue(0) == title)
                    report = dynamic_cast<CFolderUserDefinedReport*>(tables->GetChild(i));
            ASSERT_NE(report, nullptr);
            // The catalogue entry read back is the report as saved, field by field.
            const CReportCatalogEntry& back = *report->GetEntry();
            const std::pair<CString, CString> fields[] = {
                {back.m_strComponent, "CS"},
                // Saved as a detail report: the save was not a summary.
                {back.m_strReportCategory, "DTL"},
                {back.m_strReportID, saved->m_strReportID},
                {back.m_strTitle, title},
                {back.m_strSQL, sql},
                {back.m_strFile, entry->m_strFile},
                {back.m_strReportOSVRM, entry->m_strReportOSVRM},
            };
            for (auto [read, written] : fields)
                EXPECT_EQ(read.Trim(), written.Trim());
            std::unique_ptr<CVantrelQueryDefinition> reloaded(report->CreateDefinition());
            ASSERT_NE(reloaded, nullptr);
            const std::vector<CString> rows = ReportRows(*reloaded, m_window.get());

            // The same catalogue report opened for the second collection directly.
            std::unique_ptr<CVantrelQueryDefinition> direct(other.CreateDefinition());
            ASSERT_EQ(other.PrepareDefinitionForReportID(entry, direct.get(), m_window.get()), 1);
            const std::vector<CString> expected = ReportRows(*direct, m_window.get());
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(rows, expected);
            EXPECT_LT(reloaded->m_strSQL.Find(first), 0) << reloaded->m_strSQL.ToStdString();
            EXPECT_EQ(report->Delete(), 1);
        });
}

// A graph saved over a catalogue report, locally and into the demo's ZKMREPORTS: numbered
// after the category's graphs, replaced, and reloaded from another collection's user-defined
// graphs with its fields, titles and scales.
TEST_F(SectionHostTest, ASavedGraphIsNumberedReplacedAndReloadsWithItsFieldsAndScales)
{
    InstallFolderReportLinks();
    InstallGraphDefinitions();
    struct Restore
    {
        ~Restore() { SetGraphDefinitionLink(nullptr); }
    } restore;
    PoolCollections pools;
    ASSERT_TRUE(TwoPoolCollections(pools));
    const CString& firstLib = pools.firstLib;
    const CString& first = pools.first;
    const CString& secondLib = pools.secondLib;
    const CString& second = pools.second;
    ForLocalAndHostUserDB(
        "Pool graph saved locally", "Pool graph saved on the host",
        [&](const CString& title)
        {
            CString graphs = "QAZKMGPH";
            QualifyUserDBTable(graphs);
            const CString source = GetUserDBSystemName();
            auto lastGraph = [&]
            {
                const LookupRows rows =
                    Query("SELECT MAX(GRAPHID) AS LAST FROM " + graphs + " WHERE SQRYCAT = 'SUM'", source);
                return rows.rows.empty() ? 0 : TextToInt(CString(rows.Value(0, "LAST")).Trim());
            };
            const int before = lastGraph();

            SectionCSCollection owner(m_libraries, firstLib, first);
            CReportCatalogEntry* entry = nullptr;
            std::unique_ptr<CVantrelQueryDefinition> saved = PreparedPoolReport(owner, entry);
            ASSERT_NE(saved, nullptr);
            auto* graph = new CVantrelGraphDefinition;
            saved->SetGraphDefinition(graph);
            graph->m_strGraphDesc = title;
            graph->m_strTitle = "Faults of the pools";
            graph->m_strXTitle = "Interval";
            graph->m_strY1Title = "Faults";
            graph->m_vecXFields = {CVantrelGraphDefinition::MakeGraphField("INTNUM", "Interval")};
            graph->m_vecY1Fields = {CVantrelGraphDefinition::MakeGraphField("PODBF", "Database faults"),
                                    CVantrelGraphDefinition::MakeGraphField("PONDBF", "Other faults")};
            graph->m_strY1ScaleMin = "0";
            graph->m_strY1ScaleMax = "250";

            // Saved twice: the category's next numbers; then replaced, the second one's rows go.
            ASSERT_TRUE(GetReportDefinitionLink()->SaveGraphDefinition(m_window.get(), *saved, false));
            EXPECT_EQ(graph->m_lGraphID, before + 1);
            ASSERT_TRUE(GetReportDefinitionLink()->SaveGraphDefinition(m_window.get(), *saved, false));
            EXPECT_EQ(graph->m_lGraphID, before + 2);
            ASSERT_TRUE(GetReportDefinitionLink()->SaveGraphDefinition(m_window.get(), *saved, true));
            EXPECT_EQ(graph->m_lGraphID, before + 3);
            const LookupRows stored =
                Query("SELECT GRAPHID FROM " + graphs + " WHERE GRAPHDESC = '" + title + "' ORDER BY GRAPHID", source);
            ASSERT_EQ(stored.rows.size(), 2u);
            EXPECT_EQ(TextToInt(CString(stored.Value(0, "GRAPHID")).Trim()), before + 1);
            EXPECT_EQ(TextToInt(CString(stored.Value(1, "GRAPHID")).Trim()), before + 3);

            // Reloaded from the user-defined graphs of the second collection.
            SectionCSCollection other(m_libraries, secondLib, second);
            other.m_strVRM = "750";
            CFolderUserDefinedReports node(&other, TRUE);
            node.Populate();
            ASSERT_GE(node.GetChildCount(), 1);
            CFolder* list = node.GetChild(0);
            list->Populate();
            std::vector<CFolderUserDefinedReport*> found;
            for (int i = 0; i < list->GetChildCount(); ++i)
                if (list->GetChild(i)->GetValue(0) == title)
                    if (auto* report = dynamic_cast<CFolderUserDefinedReport*>(list->GetChild(i)))
                        found.push_back(report);
            ASSERT_EQ(found.size(), 2u) << "the graphs " << before + 1 << " and " << before + 3;
            // As the list that shows it, the window the graph's catalogue statement runs for.
            found.front()->SetOwnerWindow(m_window.get());
            std::unique_ptr<CVantrelQueryDefinition> reloaded(found.front()->CreateDefinition());
            ASSERT_NE(reloaded, nullptr);
            ASSERT_NE(reloaded->m_pGraphDefinition, nullptr);
            const CVantrelGraphDefinition& back = *reloaded->m_pGraphDefinition;
            auto names = [](const std::vector<CGraphField>& fields)
            {
                CString text;
                for (const CGraphField& field : fields)
                    text += field.m_strName + ",";
                return text;
            };
            EXPECT_EQ(names(back.m_vecXFields), "INTNUM,");
            EXPECT_EQ(names(back.m_vecY1Fields), "PODBF,PONDBF,");
            EXPECT_EQ(back.m_strXTitle, "Interval");
            EXPECT_EQ(back.m_strY1Title, "Faults");
            EXPECT_EQ(CString(back.m_strY1ScaleMin).Trim(), "0");
            EXPECT_EQ(CString(back.m_strY1ScaleMax).Trim(), "250");
            EXPECT_LT(reloaded->m_strSQL.Find(first), 0) << reloaded->m_strSQL.ToStdString();
            for (CFolderUserDefinedReport* report : found)
                EXPECT_EQ(report->Delete(), 1);
            EXPECT_EQ(lastGraph(), before);
        });
}

TEST_F(SectionHostTest, ChangedPropertiesOfAUserReportReplaceItsRow)
{
    InstallFolderReportLinks();
    ASSERT_TRUE(RunStatementOnDataManager(
        "LOCAL_VANTREL_USER",
        "INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SREFNO, MINVRM, MAXVRM, SQLSTMT, SDESC, SQRYCATSUB, MODIFIEDON) "
        "VALUES('CS', 'DTL', 1, 710, 0, 'SELECT * FROM <<LIBNAME>>/QAPMCONF', 'Config rows', 'USR', '2026-01-02')",
        nullptr));
    SectionCSCollection& collection = Collection("QPFRDATA", NewestMember());
    CFolderUserDefinedReports node(&collection, TRUE);
    node.Populate();
    ASSERT_GE(node.GetChildCount(), 2);
    CFolder* tables = node.GetChild(1);
    tables->Populate();
    ASSERT_EQ(tables->GetChildCount(), 1);
    auto* report = dynamic_cast<CFolderUserDefinedReport*>(tables->GetChild(0));
    ASSERT_NE(report, nullptr);
    // The properties sheet ends with OK and a new name.
    FolderReportLinks().userReportPropertiesSheet =
        [](IVantrelWindow*, CReportCatalogEntry*, CVantrelQueryDefinition* definition)
    {
        definition->SetReportDesc("Configuration rows");
        return TRUE;
    };
    report->DisplayProperties(m_window.get());
    const LookupRows rows =
        Query("SELECT SREFNO, SDESC, SQLSTMT FROM QAZKMSQL WHERE SQRYCAT = 'DTL'", "LOCAL_VANTREL_USER");
    ASSERT_EQ(rows.rows.size(), 1u) << "the old row goes once the new one is stored";
    EXPECT_EQ(rows.Value(0, "SDESC"), "Configuration rows");
    EXPECT_EQ(rows.Value(0, "SQLSTMT"), "SELECT * FROM <<LIBNAME>>/QAPMCONF");
}
