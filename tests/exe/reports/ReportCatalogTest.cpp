// The report and graph catalogues, their caches and the column descriptions over the
// catalogues built beside the program.
#include "ReportCatalog.h"
#include "CMenu.h"
#include "ColumnDescriptions.h"
#include "ComponentTypes.h"
#include "DiskResponseMapping.h"
#include "ProgramCaches.h"
#include "ReportCatalogLink.h"
#include "ReportTree.h"
#include "SqlTestSupport.h"
#include "TextHelpers.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "Workstation.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>

#include <set>
#include <string>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace
{
// Counts the statements, and can fail them, in front of the data manager's runner.
struct CountingRunner
{
    int statements = 0;
    int failures = 0; // the next so many statements fail
    std::vector<CString> sql;
};

class ReportCatalogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVantrelPreferences::Cleanup();
        m_app = std::make_unique<SqlTestAppWnd>("", "");
        CReportCatalog::Install();
        CReportCatalog::ClearCatalogCaches();
        CReportCatalog::SetDeveloperMode(0);
        CountingRunner* counter = &m_counter;
        CReportCatalog::SetQueryRunner(
            [counter](const CString& source, const CString& sql, const std::vector<CString>& parameters, int limit,
                      IVantrelWindow* owner, LookupRows& rows)
            {
                ++counter->statements;
                counter->sql.push_back(sql);
                if (counter->failures > 0)
                {
                    --counter->failures;
                    return false;
                }
                return RunLookupQueryOnDataManager(source, sql, parameters, limit, owner, rows);
            });
    }
    void TearDown() override
    {
        CReportCatalog::SetQueryRunner(nullptr);
        CReportCatalog::SetStatementExecutor(nullptr);
        CReportCatalog::ClearCatalogCaches();
        SetReportCatalogGetters({});
        CVantrelDBConnectionMap::DisconnectAll(CString());
        m_app.reset();
        for (const CString& file : m_created)
            QFile::remove(file.Q());
    }

    static CReportCatalogFilter Filter(const CString& component, const CString& release = "750")
    {
        CReportCatalogFilter filter;
        filter.m_strComponentCode = component;
        filter.m_strRelease = release;
        filter.m_strCategory = "SUM";
        return filter;
    }

    // A user-defined reports database of its own, from the template beside the program.
    CString UseOwnUserDatabase(const char* script)
    {
        const CString target = CString(std::getenv("VANTREL_TEST_ROOT")) + "/data/UserReports.mdb";
        QFile::remove(target.Q());
        if (!QFile::copy(CVantrelPaths::JoinPath(GetExeDir(), "VantrelUserDefinedTemplate.mdb").Q(), target.Q()))
            return CString();
        QFile::setPermissions(target.Q(), QFile::ReadOwner | QFile::WriteOwner);
        sqlite3* db = nullptr;
        sqlite3_open(target.ToStdString().c_str(), &db);
        const bool ok = sqlite3_exec(db, script, nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        CVantrelPreferences::SetString("LocalReportsDB", target, TRUE);
        return ok ? target : CString();
    }

    std::unique_ptr<SqlTestAppWnd> m_app;
    CountingRunner m_counter;
    std::vector<CString> m_created;
};

TEST_F(ReportCatalogTest, ProductLookupsAreReadOnceAndClearedWithTheProgramCaches)
{
    const CReportCatalogListPtr first = GetReportCatalog(Filter("CS"));
    ASSERT_EQ(first->size(), 38u);
    EXPECT_EQ(m_counter.statements, 2) << "the reports and the alternates of the report that names them";
    EXPECT_EQ(GetReportCatalog(Filter("CS")), first);
    EXPECT_EQ(m_counter.statements, 2);
    const CString sql = m_counter.sql.front();
    EXPECT_EQ(sql.Find("TRIM(A.SIDCOMP)"), -1) << "a component's own database needs no component condition";
    EXPECT_GE(sql.Find(" AND A.MINVRM <= 750 AND (A.MAXVRM = 0 OR A.MAXVRM >= 750) "), 0);

    const CReportCatalogEntry* cpu = CReportCatalog::FindReportCatalogEntryByID("2", first.get());
    ASSERT_NE(cpu, nullptr);
    EXPECT_EQ(cpu->m_strTitle, "CPU by interval");
    EXPECT_EQ(cpu->m_strGraphRef, "1");
    ASSERT_EQ(cpu->m_vecAltSQL.size(), 2u);
    EXPECT_EQ(cpu->m_vecAltSQL[1].m_strFields, "INTNUM, DTETIM, SYSPTU, SYDBR, SYDBW");
    // The release picks one of the two windows of the disk report.
    const CReportCatalogEntry* disk = CReportCatalog::FindReportCatalogEntryByID("7", first.get());
    ASSERT_NE(disk, nullptr);
    EXPECT_EQ(disk->m_strMinVRM, "750");

    CProgramCaches::ClearAll();
    EXPECT_NE(GetReportCatalog(Filter("CS")), first) << "cleared caches read again";
    EXPECT_EQ(m_counter.statements, 4);
    EXPECT_EQ(first->size(), 38u) << "the list a caller held stays whole";
}

TEST_F(ReportCatalogTest, AReportThatAGraphSectionAndAReportSectionShareIsListedOnce)
{
    // The trace and plan-cache catalogues have a graph section and a report section over one
    // subcategory: the lookup's join with the categories matches each report twice.
    for (const char* component : {"GV", "DB"})
    {
        const CReportCatalogListPtr list = GetReportCatalog(Filter(component));
        ASSERT_FALSE(list->empty()) << component;
        std::set<std::string> seen;
        for (const auto& entry : *list)
            EXPECT_TRUE(seen.insert((entry->m_strReportSubType + "/" + entry->m_strReportID + "/" +
                                     entry->m_strReportVersion + "/" + entry->m_strMinVRM)
                                        .ToStdString())
                            .second)
                << component << " lists report " << entry->m_strReportID.ToStdString() << " twice";
    }
}

TEST_F(ReportCatalogTest, FailedLookupIsNotKeptAnEmptyOneIs)
{
    m_counter.failures = 1;
    EXPECT_TRUE(GetReportCatalog(Filter("VK"))->empty());
    EXPECT_FALSE(GetReportCatalog(Filter("VK"))->empty()) << "a failed statement does not stick";
    const int read = m_counter.statements;
    CReportCatalogFilter nothing = Filter("VK");
    nothing.m_strCategory = "NONE";
    EXPECT_TRUE(GetReportCatalog(nothing)->empty());
    EXPECT_TRUE(GetReportCatalog(nothing)->empty());
    EXPECT_EQ(m_counter.statements, read + 1) << "an empty result is kept";
}

TEST_F(ReportCatalogTest, StatementsQuoteTextsAndKeysNameEveryFilterMember)
{
    CReportCatalogFilter filter = Filter("CS");
    filter.m_strDataSource = "local_vantrel_user ";
    filter.m_strSubType = "O'X%";
    filter.m_strCreator = "OPS'TEAM";
    filter.m_strVersionCondition = " AND SQRYVER IN (1,2)";
    filter.m_strFileFilter = "qapm*";
    CReportCatalog::LoadQueryCatalog(nullptr, filter);
    ASSERT_EQ(m_counter.sql.size(), 1u);
    const CString sql = m_counter.sql[0];
    for (const char* piece : {" AND TRIM(A.SIDCOMP) = 'CS'", " AND (TRIM(A.SQRYCATSUB) LIKE 'O''X%')",
                              " AND A.SQRYVER IN (1,2)", " AND A.SFILE LIKE 'QAPM%' ", " AND A.SCRTUSR = 'OPS''TEAM'",
                              " AND A.SIDCOMP = B.SIDCOMP ", " ORDER BY MODIFIEDON DESC"})
        EXPECT_GE(sql.Find(piece), 0) << piece << " in " << sql.ToStdString();

    CReportCatalogFilter other = filter;
    other.m_strReserved2 = "X";
    EXPECT_NE(CReportCatalog::QueryCatalogKey(filter, 2), CReportCatalog::QueryCatalogKey(other, 2));
    other = filter;
    other.m_strFileFilter = "QAPMDISK";
    EXPECT_NE(CReportCatalog::QueryCatalogKey(filter, 2), CReportCatalog::QueryCatalogKey(other, 2));
    CReportCatalogFilter graph = Filter("CS");
    CReportCatalogFilter graph2 = graph;
    graph2.m_strGraphID = "3";
    EXPECT_NE(CReportCatalog::GraphCatalogKey(graph, 2), CReportCatalog::GraphCatalogKey(graph2, 2))
        << "the graph number without a report number";
}

TEST_F(ReportCatalogTest, UserCatalogueIsReadEveryTimeAndAnEarlierListStaysReadable)
{
    ASSERT_FALSE(UseOwnUserDatabase("INSERT INTO QAZKMSQL VALUES('CS', 'SUM', 1, 710, ' ', 0, 0, 0, "
                                    "'SELECT 1 FROM SYSKVD/SYSDUMMY1', 'Mine', ' ', 0, '2026-01-01', 'ME', ' ', ' ', "
                                    "' ', ' ')")
                     .IsEmpty());
    CReportCatalogFilter filter = Filter("CS");
    filter.m_strDataSource = "LOCAL_VANTREL_USER";
    const CReportCatalogListPtr first = GetReportCatalog(filter);
    ASSERT_EQ(first->size(), 1u) << m_counter.sql.back().ToStdString();
    const CReportCatalogListPtr second = GetReportCatalog(filter);
    EXPECT_EQ(m_counter.statements, 2);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->front()->m_strTitle, "Mine");
    EXPECT_TRUE(first->front()->m_strGraphRef.IsEmpty()) << "the saves' blank lands in SGRAPH";
    EXPECT_EQ(first->front()->m_strMenuText, "");
}

TEST_F(ReportCatalogTest, SavedGraphRowsOfFortySixValuesReadBackByName)
{
    // The report row and the graph row as the saves write them: values only, in their order.
    ASSERT_FALSE(UseOwnUserDatabase(
                     "INSERT INTO QAZKMSQL VALUES('CS', 'SUM', 4, 710, 'QAPMSYSTEM', 0, 0, 0, "
                     "'SELECT INTNUM, SYSPTU, DTETIM FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>>', 'CPU of mine', "
                     "' ', 0, '2026-01-02', 'ME', ' ', ' ', ' ', ' ');"
                     "INSERT INTO QAZKMGPH VALUES('CS', 'SUM', 3, 710, 'QAPMSYSTEM', 4, 0, 0, 0, 'My CPU graph', ' ', "
                     "'INTNUM', ',', 'Interval', 'SYSPTU', 'CPU used', '', '', 'DTETIM', 0, 0, 0, 1, 'LINE', 0, '', "
                     "'100', '', '', 0, ' ', 0, 1, 0, 0, 0, 2, 0, '', 0, '2026-01-02-00.00.00.000000', 'ME', ' ', "
                     "' ', ' ', ' ');"
                     "INSERT INTO QAZKMRGEN VALUES('Morning', '750CS     4,7');")
                     .IsEmpty());
    CReportCatalogFilter filter = Filter("CS");
    filter.m_strDataSource = "LOCAL_VANTREL_USER";
    const CReportCatalogListPtr graphs = GetGraphCatalog(filter);
    ASSERT_EQ(graphs->size(), 1u) << m_counter.sql.back().ToStdString();
    const CReportCatalogEntry& graph = *graphs->front();
    EXPECT_EQ(graph.m_strGraphID, "3");
    EXPECT_EQ(graph.m_strReportID, "4");
    EXPECT_EQ(graph.m_strTitle, "My CPU graph");
    EXPECT_EQ(graph.m_strMenuText, "") << "no saved constant becomes the menu text";
    EXPECT_EQ(graph.m_strFile, "QAPMSYSTEM");
    EXPECT_EQ(graph.m_strMinVRM, "710");
    EXPECT_EQ(graph.m_strMaxVRM, "0");
    EXPECT_EQ(graph.m_strReportVersion, "0");
    EXPECT_TRUE(graph.m_strJobGroupType.IsEmpty());
    EXPECT_TRUE(graph.m_strReportSubType.IsEmpty());
    EXPECT_EQ(graph.m_strSQL, "SELECT INTNUM, SYSPTU, DTETIM FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>>")
        << "the graph takes its saved report";

    // What the graph definition loader reads by name.
    LookupRows row;
    ASSERT_TRUE(CReportCatalog::RunCatalogQuery("LOCAL_VANTREL_USER", "SELECT * FROM QAZKMGPH", 10, row));
    const std::pair<const char*, const char*> named[] = {
        {"XFIELDS", "INTNUM"},  {"XFIELDSEP", ","},     {"XTITLE", "Interval"},  {"Y1FIELDS", "SYSPTU"},
        {"Y1TITLE", "CPU used"}, {"FLYOVERS", "DTETIM"}, {"LEGENDHIDE", "1"},     {"GRAPHTYPE", "LINE"},
        {"Y1MAXSCALE", "100"},  {"MERGESCALE", "1"},    {"DEFAULTTIME", "2"},    {"STACKEDFILTER", "0"},
        {"MODIFIEDBY", "ME"},   {"MODIFIEDON", "2026-01-02-00.00.00.000000"}};
    for (const auto& [column, value] : named)
        EXPECT_EQ(row.Value(0, column), value) << column;
    LookupRows lists;
    ASSERT_TRUE(CReportCatalog::RunCatalogQuery("LOCAL_VANTREL_USER", "SELECT GENNAME, IDLIST FROM QAZKMRGEN", 10,
                                                lists));
    ASSERT_EQ(lists.rows.size(), 1u);
    EXPECT_EQ(lists.Value(0, "IDLIST").Mid(10), "4,7");
}

TEST_F(ReportCatalogTest, GraphsTakeTheirReportsAndAlternatesAreFoundByGraphPlusAlternate)
{
    CReportCatalogFilter filter = Filter("CS");
    const CReportCatalogListPtr graphs = GetGraphCatalog(filter);
    ASSERT_EQ(graphs->size(), 34u) << "eighteen plain graphs and the alternates of the grouped jobs and disks graphs";
    const CReportCatalogEntry* second = CReportCatalog::FindReportCatalogEntryByGraph("12", graphs.get(), "");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_strGraphID, "10");
    EXPECT_EQ(second->m_strAltID, "2");
    EXPECT_EQ(second->m_strJobGroupType, "1");
    ASSERT_EQ(second->m_vecParmNames.size(), 3u);
    EXPECT_EQ(second->m_vecParmNames[0], "<<JOBGRPTYPE>>");
    EXPECT_EQ(second->m_vecParmNames[1], "<<OBJTYPE>>");
    EXPECT_EQ(second->m_strTitle.Find("<<"), -1) << second->m_strTitle.ToStdString();
    EXPECT_EQ(CReportCatalog::FindReportCatalogEntryByGraph("12", graphs.get(), "SYS"), nullptr);

    const CReportCatalogEntry* disk = CReportCatalog::FindReportCatalogEntryByGraph("2", graphs.get(), "");
    ASSERT_NE(disk, nullptr);
    EXPECT_GE(disk->m_strSQL.Find("DSBLKR"), 0) << "the variant of the release's window";
    EXPECT_EQ(disk->m_mapSQLByRelease.size(), 1u);
    const CReportCatalogListPtr all = GetGraphCatalog(
        []
        {
            CReportCatalogFilter f;
            f.m_strComponentCode = "CS";
            f.m_strCategory = "SUM";
            return f;
        }());
    const CReportCatalogEntry* both = CReportCatalog::FindReportCatalogEntryByGraph("2", all.get(), "");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->m_mapSQLByRelease.size(), 2u) << "the report's two release windows";
    EXPECT_EQ(both->m_strSQL, both->m_mapSQLByRelease.begin()->second);
}

TEST_F(ReportCatalogTest, SystemCollectionReportsAsAMenuTree)
{
    const CReportCatalogListPtr list = GetReportCatalog(Filter("CS"));
    std::vector<const CReportCatalogEntry*> entries;
    for (const auto& entry : *list)
        entries.push_back(entry.get());
    CVantrelQueryDefinition definition;
    definition.m_iComponentType = GetComponentType("CS");
    definition.m_ReportRecord.m_strReportOSVRM = "750";
    CMenu menu;
    menu.CreatePopupMenu();
    EXPECT_EQ(CReportTree::BuildReportTree(definition, &menu, 49000, "SUM", nullptr, entries, nullptr, 0, false), 60);
    auto text = [](const CMenu& m, int position)
    {
        CString value;
        m.GetMenuString(static_cast<UINT>(position), value, MF_BYPOSITION);
        return value;
    };
    ASSERT_EQ(menu.GetMenuItemCount(), 6);
    EXPECT_EQ(text(menu, 0), "System reports");
    EXPECT_EQ(text(menu, 2), "Disk reports");
    EXPECT_EQ(text(menu, 3), "Processor time of jobs");
    EXPECT_EQ(text(menu, 4), "Interval summaries");
    EXPECT_EQ(text(menu, 5), "Top 10 jobs by CPU") << "the one-report STACK folder is hoisted";
    EXPECT_EQ(menu.GetMenuItemID(5), 49009u);
    const CMenu* disk = menu.GetSubMenu(2);
    ASSERT_NE(disk, nullptr);
    ASSERT_EQ(disk->GetMenuItemCount(), 7);
    EXPECT_EQ(disk->GetMenuItemID(0), 49006u);
    EXPECT_EQ(text(*disk, 4), "Disk units by type");
    EXPECT_EQ(text(*disk, 5), "Disk operations of one ASP");
    EXPECT_EQ(text(*disk, 6), "Memory pools");
    ASSERT_NE(disk->GetSubMenu(6), nullptr);
    EXPECT_EQ(disk->GetSubMenu(6)->GetMenuItemID(0), 49008u);
}

TEST_F(ReportCatalogTest, DrillDownRowsNameExistingCategories)
{
    LookupRows drills;
    ASSERT_TRUE(CReportCatalog::RunCatalogQuery("LOCAL_VANTREL_CS", "SELECT * FROM QAZKMDD", 10000, drills));
    ASSERT_EQ(drills.rows.size(), 5u);
    LookupRows categories;
    ASSERT_TRUE(CReportCatalog::RunCatalogQuery("LOCAL_VANTREL_CS", "SELECT SQRYCAT, SQRYCATSUB FROM QAZKMCATS", 10000,
                                                categories));
    auto exists = [&categories](const CString& category, const CString& subType)
    {
        // An empty subtype is any of the category's.
        for (size_t row = 0; row < categories.rows.size(); ++row)
            if (categories.Value(row, "SQRYCAT") == category &&
                (subType.IsEmpty() || categories.Value(row, "SQRYCATSUB") == subType))
                return true;
        return false;
    };
    bool inPiece = false;
    bool notPiece = false;
    for (size_t row = 0; row < drills.rows.size(); ++row)
    {
        EXPECT_FALSE(drills.Value(row, "SQRYCATSUB").IsEmpty()) << row;
        EXPECT_TRUE(exists(drills.Value(row, "SQRYCAT"), drills.Value(row, "SQRYCATSUB"))) << row;
        EXPECT_TRUE(exists(drills.Value(row, "SPARENTCAT"), drills.Value(row, "SPARENTCATSUB"))) << row;
        inPiece = inPiece || drills.Value(row, "SREQFIELDS").Find("IN_") >= 0;
        notPiece = notPiece || drills.Value(row, "SREQFIELDS").Find("!") >= 0;
    }
    EXPECT_TRUE(inPiece && notPiece);
}

TEST_F(ReportCatalogTest, DeveloperModeFollowsThePreferenceOnlyThroughGetCatalogEntries)
{
    CVantrelPreferences::SetInt("DeveloperMode", 1, TRUE);
    EXPECT_EQ(CReportCatalog::FindReportCatalogEntryByID("1", GetReportCatalog(Filter("VK")).get())->m_strTitle,
              "Waits by interval");
    CReportCatalog::ClearCatalogCaches();
    const CReportCatalogListPtr list = CReportCatalog::GetCatalogEntries(false, Filter("VK"));
    const CReportCatalogEntry* entry = CReportCatalog::FindReportCatalogEntryByID("1", list.get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_strTitle, "Waits by interval (1) 0");
    EXPECT_EQ(entry->m_strMenuText, "Waits by interval (1) 0");
}

TEST_F(ReportCatalogTest, DamagedCatalogueGivesEmptyListsAndStaysAsItIs)
{
    const CString path = CVantrelPaths::JoinPath(GetExeDir(), "KelvZQ.mdb");
    QFile file(path.Q());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database, truncated");
    file.close();
    m_created.push_back(path);
    const QByteArray before = QCryptographicHash::hash("not a database, truncated", QCryptographicHash::Sha1);
    EXPECT_TRUE(GetReportCatalog(Filter("ZQ"))->empty());
    EXPECT_TRUE(GetGraphCatalog(Filter("ZQ"))->empty());
    EXPECT_EQ(CColumnDescriptions::GetCatalogColumnCaption("LOCAL_VANTREL_ZQ", "JBCPU", ""), "CPU (ms)")
        << "the shared captions still answer";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1), before);
}

// A graph field takes its colour from its column's description: a field without one draws
// its bars in the style's white, unseen on the white plot.
TEST_F(ReportCatalogTest, EveryCatalogueGraphsFieldsHaveAColour)
{
    for (const char* component : {"CS", "VK", "QX", "GV", "PC", "DB", "SQ"})
    {
        LookupRows graphs;
        ASSERT_TRUE(CReportCatalog::RunCatalogQuery(CString("LOCAL_VANTREL_") + component,
                                                    "SELECT GRAPHID, Y1FIELDS FROM QAZKMGPH WHERE GRAPHTYPE <> 'TABLE'",
                                                    10000, graphs))
            << component;
        for (size_t row = 0; row < graphs.rows.size(); ++row)
        {
            for (CString field : SplitDelimitedString(graphs.Value(row, "Y1FIELDS"), ','))
            {
                field.Trim();
                // A bucket template becomes one field per bucket, in the bucket's colour.
                if (field.IsEmpty() || field.Find("<<") == 0)
                    continue;
                const CGraphField described = CColumnDescriptions::LookupColumnDescription(field, component);
                EXPECT_FALSE(described.m_strColor.IsEmpty() || described.m_strColor == "0,0,0")
                    << component << " graph " << graphs.Value(row, "GRAPHID").GetString() << ": " << field.GetString();
            }
        }
    }
}

// A graph is found by its id within its report category and release: two graphs sharing
// them open as one.
TEST_F(ReportCatalogTest, NoTwoCatalogueGraphsOfOneCategoryAndReleaseShareAnId)
{
    for (const char* component : {"CS", "VK", "QX", "GV", "PC", "DB", "SQ"})
    {
        LookupRows shared;
        ASSERT_TRUE(CReportCatalog::RunCatalogQuery(
            CString("LOCAL_VANTREL_") + component,
            "SELECT SQRYCAT, GRAPHID, COUNT(*) AS GRAPHS FROM QAZKMGPH WHERE GRAPHID <> 0 "
            "GROUP BY SQRYCAT, GRAPHID, MINVRM, MAXVRM, SQRYVER HAVING COUNT(*) > 1",
            10000, shared))
            << component;
        for (size_t row = 0; row < shared.rows.size(); ++row)
            ADD_FAILURE() << component << " " << shared.Value(row, "SQRYCAT").GetString() << " graph "
                          << shared.Value(row, "GRAPHID").GetString() << " x" << shared.Value(row, "GRAPHS").GetString();
    }
}

TEST_F(ReportCatalogTest, ColumnDescriptionsFallBackToTheSharedOnesAndUserOverridesComeFirst)
{
    const CGraphField cpu = CColumnDescriptions::LookupColumnDescription("JBCPU", "CS");
    EXPECT_EQ(cpu.m_strDesc, "CPU (ms)");
    EXPECT_EQ(cpu.m_strLineWidth, "2");
    EXPECT_EQ(cpu.m_strWidgetColor, "0,0,255") << "an empty widget colour";
    EXPECT_EQ(CColumnDescriptions::LookupColumnDescription("NOSUCH", "CS").m_strName, "NOSUCH");
    EXPECT_TRUE(CColumnDescriptions::LookupColumnDescription("A + B", "CS").m_strName.IsEmpty());
    EXPECT_FALSE(CColumnDescriptions::LoadColumnDescriptions("LOCAL_VANTREL_BA", ""));

    const CGraphField packed = CColumnDescriptions::ReadRecord("X", "X", "", "", "3", "x", "2", "", "", "", "");
    EXPECT_EQ(packed.m_strLineWidth, "3");
    EXPECT_EQ(packed.m_iBorderColor, 0) << "a number that is no number reads as the default";

    ASSERT_FALSE(UseOwnUserDatabase("INSERT INTO COLUMNDESCS VALUES('JBCPU', 'My CPU', '', '', 0, 1, '1', 0, "
                                    "'GAUGE', '255,255,25', '5104')")
                     .IsEmpty());
    EXPECT_EQ(CColumnDescriptions::GetCatalogColumnCaption("LOCAL_VANTREL_CS", "JBCPU", ""), "My CPU");
    const CGraphField mine = CColumnDescriptions::GetUserColumnDescriptionMap()->at("JBCPU");
    EXPECT_EQ(mine.m_strWidget, "GAUGE");
    EXPECT_EQ(mine.m_strWidgetColor, "255,255,255");
    EXPECT_EQ(mine.m_iLineStyle, 4);
    CString deleted;
    CReportCatalog::SetStatementExecutor(
        [&deleted](const CString&, const CString& sql, bool)
        {
            deleted = sql;
            return TRUE;
        });
    EXPECT_TRUE(CColumnDescriptions::DeleteUserColumnDescription(mine));
    EXPECT_EQ(deleted, "DELETE FROM COLUMNDESCS WHERE RCNAM = 'JBCPU'");
    EXPECT_EQ(CColumnDescriptions::GetCatalogColumnCaption("LOCAL_VANTREL_CS", "JBCPU", ""), "")
        << "the component's own (empty) descriptions";
    // The lower layers' link falls back to the shared captions.
    EXPECT_EQ(LookupCachedColumnDescription("LOCAL_VANTREL_CS", "JBCPU", ""), "CPU (ms)");
    EXPECT_EQ(LookupCachedColumnDescription("LOCAL_VANTREL_VK", "WAITTIME", ""), "Wait time (us)");
}

TEST_F(ReportCatalogTest, ColumnOverridesAreStoredInRangePackedAndReadBackWhole)
{
    const CString database = UseOwnUserDatabase("SELECT 1");
    ASSERT_FALSE(database.IsEmpty());
    CGraphField night;
    night.m_strName = "JBCPU";
    night.m_strDesc = "Night's CPU";
    night.m_strColor = "255,128,0";
    night.m_iBorderColor = 77;
    night.m_iBorderWidth = 12;
    night.m_iPattern = 101;
    night.m_strLineWidth = "1";
    night.m_strWidget = "GAUGE";
    night.m_strWidgetColor = "255,255,255";
    night.m_iLineStyle = 4;
    EXPECT_EQ(CColumnDescriptions::ColumnDescriptionValues(night),
              (std::vector<CString>{"'JBCPU'", "'Night''s CPU'", "'255,128,0'", "''", "0", "1", "2", "0", "'GAUGE'",
                                    "'255,255,25'", "'5104'"}));
    CGraphField day = night;
    day.m_iBorderColor = -3;
    day.m_iBorderWidth = 10;
    day.m_iPattern = 100;
    day.m_strLineWidth = "3";
    day.m_strWidgetColor = "0,0,255";
    const std::vector<CString> dayValues = CColumnDescriptions::ColumnDescriptionValues(day);
    EXPECT_EQ((std::vector<CString>(dayValues.begin() + 4, dayValues.end())),
              (std::vector<CString>{"0", "10", "3", "100", "'GAUGE'", "'0,0,255'", "' 104'"}));

    ASSERT_TRUE(SaveColumnOverride(night)) << "the link the column descriptions registered";
    EXPECT_EQ(CColumnDescriptions::GetUserColumnDescriptionMap()->at("JBCPU").m_iBorderColor, 77)
        << "the cache keeps the caller's values";
    const auto rows = [&database]
    {
        sqlite3* db = nullptr;
        sqlite3_open(database.ToStdString().c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*), MAX(RCDESC) FROM COLUMNDESCS WHERE RCNAM = 'JBCPU'", -1, &statement,
                           nullptr);
        std::pair<int, std::string> result{-1, ""};
        if (sqlite3_step(statement) == SQLITE_ROW)
        {
            const unsigned char* text = sqlite3_column_text(statement, 1);
            result = {sqlite3_column_int(statement, 0), text ? reinterpret_cast<const char*>(text) : ""};
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return result;
    };
    EXPECT_EQ(rows(), std::make_pair(1, std::string("Night's CPU")));

    CReportCatalog::ClearCatalogCaches();
    CGraphField reread;
    ASSERT_TRUE(LookupColumnOverride("JBCPU", "CS", reread));
    CGraphField expected = night;
    expected.m_iBorderColor = 0;
    expected.m_iBorderWidth = 1;
    expected.m_iPattern = 0;
    expected.m_strLineWidth = "2";
    EXPECT_EQ(reread, expected) << "every field, the packed widget colour and line style too";

    // A second save updates the row; a failed write keeps it as it was.
    reread.m_strDesc = "Day CPU";
    ASSERT_TRUE(CColumnDescriptions::SaveColumnDescription(reread));
    EXPECT_EQ(rows(), std::make_pair(1, std::string("Day CPU")));
    CReportCatalog::SetStatementExecutor([](const CString&, const CString&, bool) { return FALSE; });
    reread.m_strDesc = "Lost";
    EXPECT_FALSE(CColumnDescriptions::SaveColumnDescription(reread));
    CReportCatalog::SetStatementExecutor(nullptr);
    EXPECT_EQ(rows(), std::make_pair(1, std::string("Day CPU")));
}

TEST_F(ReportCatalogTest, UserDeletesNameTheirRowsWithQuotedTexts)
{
    std::vector<CString> statements;
    CReportCatalog::SetStatementExecutor(
        [&statements](const CString&, const CString& sql, bool)
        {
            statements.push_back(sql);
            return TRUE;
        });
    CReportCatalogEntry entry;
    entry.m_strComponent = "CS";
    entry.m_strReportCategory = "O'X";
    entry.m_strReportID = "12";
    entry.m_strGraphID = "101";
    entry.m_strUserLibrary = "MYLIB";
    EXPECT_TRUE(CReportCatalog::DeleteUserGraphDefinition(entry, true));
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0],
              "DELETE FROM MYLIB/QAZKMSQL WHERE TRIM(SIDCOMP) = 'CS' AND TRIM(SQRYCAT) = 'O''X'  AND SREFNO = 12");
    EXPECT_EQ(statements[1],
              "DELETE FROM MYLIB/QAZKMGPH WHERE TRIM(SIDCOMP) = 'CS' AND TRIM(SQRYCAT) = 'O''X'  AND GRAPHID = 101");
}

TEST_F(ReportCatalogTest, DiskBucketLabels)
{
    const CDiskResponseMapping* vk = CDiskResponseMapping::GetDiskResponseMapping("SYS", "VK", "L", "C", nullptr);
    ASSERT_NE(vk, nullptr);
    const std::vector<CString> coarse = {"<= 1 ms",      ">1 - 16 ms",     ">16 - 64 ms",
                                         ">64 - 256 ms", ">256 - 1024 ms", ">1024 ms"};
    EXPECT_EQ(vk->m_vecCoarseLabels, coarse);
    EXPECT_EQ(CDiskResponseMapping::GetDiskResponseMapping("sys", "VK", "l", "c", nullptr), vk);
    CDiskResponseMapping cs;
    cs.m_vecCoarseBounds = {1, 16, 64, 256, 1024};
    cs.m_vecFineBounds = {15, 250, 1000, 4000, 8000, 16000, 64000, 256000, 500000, 1024000};

    cs.MakeLabels("CS");
    ASSERT_EQ(cs.m_vecFineLabels.size(), 11u);
    EXPECT_EQ(cs.m_vecFineLabels[0], "< 15 us");
    EXPECT_EQ(cs.m_vecFineLabels[2], ">250 us - 1 ms");
    EXPECT_EQ(cs.m_vecFineLabels[3], ">1 - 4 ms");
    EXPECT_EQ(cs.m_vecFineLabels[10], ">1024 ms");
    EXPECT_EQ(cs.m_vecCoarseLabels[0], "<= 1 us") << "system collections count microseconds";
    CDiskResponseMapping small = cs;
    small.m_vecCoarseBounds[0] = 0.5;
    small.MakeLabels("VK");
    EXPECT_EQ(small.m_vecCoarseLabels[0], "<= 500 us");
    EXPECT_EQ(small.m_vecCoarseLabels[1], ">500 us - 16 ms");
    small.m_vecFineBounds.pop_back();
    small.MakeLabels("VK");
    EXPECT_TRUE(small.m_vecFineLabels.empty()) << "nine fine bounds give no labels";
}
} // namespace
