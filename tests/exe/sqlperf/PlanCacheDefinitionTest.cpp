// The plan-cache and SQL monitor definitions without a host: preparation of the templates,
// titles, view-info texts, copies and the row menu's statement commands.
#include "DBMONDataDefinition.h"

#include "CMenu.h"
#include "PlanCacheDataDefinition.h"
#include "PlanCacheTestRows.h"
#include "ReportDefinitionServices.h"
#include "SqlPerf.h"
#include "VirtualDataManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>

namespace
{
class PlanCacheDefinitionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InstallReportDefinitions();
        InstallSqlPerf();
    }
};

// One row of named values over a definition.
class RowManager : public PlanCacheTestRows
{
public:
    RowManager(CVantrelQueryDefinition* definition, Row row) : PlanCacheTestRows(definition, {std::move(row)}) {}
};

std::unique_ptr<CPlanCacheDataDefinition> Snapshot(const CString& sql)
{
    auto definition = std::make_unique<CPlanCacheDataDefinition>("SIMHOST", "SQLPERF", "PCSNAP1", "");
    definition->SetSnapshotName("DEMOSNAP");
    definition->SetSQL(sql);
    return definition;
}

// Remembers a value the way an earlier run of the report did.
void Remember(CVantrelQueryDefinition& definition, const CString& token, const CString& value)
{
    definition.m_mapParameterizedSQLValues[token] = value;
}

std::vector<std::pair<UINT, CString>> Items(CMenu& menu)
{
    std::vector<std::pair<UINT, CString>> items;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        items.emplace_back(menu.GetMenuItemID(i), text);
    }
    return items;
}
} // namespace

TEST_F(PlanCacheDefinitionTest, PreparationFillsThePlanCacheParameters)
{
    struct Case
    {
        const char* name;
        const char* sql;
        const char* release;
        const char* planHash;
        const char* user;
        const char* job;
        const char* expected;
        // The statement filter an earlier preparation left behind.
        const char* earlierFilter = "";
    } cases[] = {
        {"no filters comment their lines out", "SELECT * FROM SQLPERF/<<PCTABLE>> A WHERE 1=1\n<<USERFILTER>>AND "
                                               "QQUSER = '<<\"User Name\">>'\n<<JOBFILTER>>AND QQJOB = '<<JOBINFO>>'",
         "750", "", "", "",
         "SELECT * FROM SQLPERF/PCSNAP1 A WHERE 1=1\n--AND QQUSER = '<<\"User Name\">>'\n--AND QQJOB = "
         "'<<JOBINFO>>'"},
        {"remembered filters take their values",
         "SELECT * FROM T WHERE 1=1 <<USERFILTER>>AND QQUSER = '<<\"User Name\">>' <<JOBFILTER>>AND QQJOB = "
         "'<<JOBINFO>>'",
         "750", "", "O'HARA", "QZDASOINIT", "SELECT * FROM T WHERE 1=1 AND QQUSER = 'O''HARA' AND QQJOB = 'QZDASOINIT'"},
        {"a plan hash on 7.5", "SELECT * FROM T c WHERE <<STMTFILTER>>", "750", "5A17C0DE", "", "",
         "SELECT * FROM T c WHERE TRIM(CHAR(c.QQC83)) = TRIM('5A17C0DE')"},
        {"a plan hash on 7.6", "SELECT * FROM T c WHERE <<STMTFILTER>>", "760", "5A17C0DE", "", "",
         "SELECT * FROM T c WHERE TRIM(CHAR(c.QQC301)) = TRIM('5A17C0DE')"},
        {"no release compares the old column", "SELECT * FROM T c WHERE <<STMTFILTER>>", "", "1", "", "",
         "SELECT * FROM T c WHERE TRIM(CHAR(c.QQC83)) = TRIM('1')"},
        {"an apostrophe in the hash stays inside its literal", "SELECT * FROM T c WHERE <<STMTFILTER>>", "760",
         "A') OR ('1'='1", "", "", "SELECT * FROM T c WHERE TRIM(CHAR(c.QQC301)) = TRIM('A'') OR (''1''=''1')"},
        {"no hash", "SELECT * FROM T c WHERE <<STMTFILTER>><<PLANHASH>>", "760", "", "", "",
         "SELECT * FROM T c WHERE 1=1"},
        {"a hash given after a run without one", "SELECT * FROM T c WHERE <<STMTFILTER>>", "750", "5A17C0DE", "", "",
         "SELECT * FROM T c WHERE TRIM(CHAR(c.QQC83)) = TRIM('5A17C0DE')", "1=1"},
        {"no hash after a run with one", "SELECT * FROM T c WHERE <<STMTFILTER>>", "750", "", "", "",
         "SELECT * FROM T c WHERE 1=1", "TRIM(CHAR(c.QQC83)) = TRIM('5A17C0DE')"},
        {"the snapshot's name", "SELECT * FROM T WHERE N = '<<PCSNAPSHOT>>'", "760", "", "", "",
         "SELECT * FROM T WHERE N = 'DEMOSNAP'"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto definition = Snapshot(c.sql);
        definition->m_ReportRecord.m_strReportOSVRM = c.release;
        definition->SetPlanHash(c.planHash);
        if (*c.user)
            Remember(*definition, "<<\"User Name\">>", c.user);
        if (*c.job)
            Remember(*definition, "<<JOBINFO>>", c.job);
        if (*c.earlierFilter)
            Remember(*definition, "<<STMTFILTER>>", c.earlierFilter);
        ASSERT_TRUE(definition->PrepareDefinition());
        EXPECT_EQ(definition->m_strSQL, c.expected);
    }
}

TEST_F(PlanCacheDefinitionTest, TheLivePlanCacheGetsAFreshWorkTableAndNoSnapshotValues)
{
    auto definition = Snapshot("SELECT * FROM QTEMP/<<RANDOMFILE>> WHERE N = '<<PCSNAPSHOT>>' <<USERFILTER>>");
    definition->m_bLivePlanCache = true;
    // The name's parts (day, hour, minute, second, milliseconds) carry no leading zeros.
    ASSERT_TRUE(definition->PrepareDefinition());
    const std::string sql = definition->m_strSQL.ToStdString();
    EXPECT_TRUE(std::regex_match(sql, std::regex("SELECT \\* FROM QTEMP/T[0-9]{1,9} WHERE N = '<<PCSNAPSHOT>>' "
                                                 "<<USERFILTER>>")))
        << sql;
}

TEST_F(PlanCacheDefinitionTest, TitlesNameTheHashAndTheObject)
{
    auto definition = Snapshot("SELECT 1 FROM SYSIBM/SYSDUMMY1");
    definition->m_strObjValue = "7";
    EXPECT_EQ(definition->FormatTitle("Statements <<STMTFILTER>> unit <<STUNITNUM>>", nullptr),
              "Statements  unit 7");
    definition->SetPlanHash("5A17C0DE");
    EXPECT_EQ(definition->FormatTitle("Statements <<STMTFILTER>> in <<DEVRNAM>>/<<STASPNUM>>", nullptr),
              "Statements for QRO hash 5A17C0DE in 7/7");
}

TEST_F(PlanCacheDefinitionTest, ViewInfoAndCopiesCarryNameHashAndFlags)
{
    auto definition = Snapshot("SELECT 1 FROM SYSIBM/SYSDUMMY1");
    definition->SetPlanHash("5A17C0DE");
    definition->m_bSnapshotCollection = true;
    definition->m_bLivePlanCache = true;
    const CString text = definition->DumpViewInfo();
    EXPECT_GE(text.Find("<m_strName=DEMOSNAP"), 0) << text.GetString();
    EXPECT_GE(text.Find("<m_strPlanHash=5A17C0DE"), 0) << text.GetString();

    CPlanCacheDataDefinition restored;
    restored.m_strName = "STALE";
    restored.m_strPlanHash = "STALE";
    ASSERT_TRUE(restored.RestoreViewInfo(text));
    EXPECT_EQ(restored.m_strName, "DEMOSNAP");
    EXPECT_EQ(restored.m_strPlanHash, "5A17C0DE");
    // Empty values are not written, and absent keys read back empty.
    CPlanCacheDataDefinition empty;
    const CString bare = empty.DumpViewInfo();
    EXPECT_LT(bare.Find("m_strName"), 0);
    ASSERT_TRUE(restored.RestoreViewInfo(bare));
    EXPECT_EQ(restored.m_strName, "");
    EXPECT_EQ(restored.m_strPlanHash, "");

    std::unique_ptr<CPlanCacheDataDefinition> copy(definition->Clone());
    EXPECT_EQ(copy->m_strName, "DEMOSNAP");
    EXPECT_EQ(copy->m_strPlanHash, "5A17C0DE");
    EXPECT_TRUE(copy->m_bSnapshotCollection);
    EXPECT_TRUE(copy->m_bLivePlanCache);
    EXPECT_EQ(copy->m_iComponentType, 9);
    EXPECT_EQ(copy->GetContextMenuResourceID(), 5312u);
    EXPECT_EQ(copy->m_strFileName, "PCSNAP1");
}

TEST_F(PlanCacheDefinitionTest, MonitorDefinitionsKeepTheirComponentAndNameTheirTable)
{
    CDBMONDataDefinition byDefault;
    EXPECT_EQ(byDefault.m_iComponentType, 8);
    // Only the browse dialog builds one by names, and it keeps the plan cache's type.
    CDBMONDataDefinition byNames("SIMHOST", "SQLPERF", "DBMON1", "");
    EXPECT_EQ(byNames.m_iComponentType, 9);
    byNames.SetSnapshotName("DEMOMON");
    std::unique_ptr<CDBMONDataDefinition> copy(byNames.Clone());
    EXPECT_EQ(copy->m_iComponentType, 8);
    EXPECT_EQ(copy->m_strName, "DEMOMON");
    EXPECT_EQ(copy->GetContextMenuResourceID(), 5312u);
    std::unique_ptr<CVantrelQueryDefinition> dynamic(
        dynamic_cast<CVantrelQueryDefinition*>(CRuntimeClass::CreateObject("CDBMONDataDefinition")));
    ASSERT_NE(dynamic, nullptr);
    EXPECT_EQ(dynamic->m_iComponentType, 8);

    struct Case
    {
        const char* sql;
        const char* expected;
    } cases[] = {
        {"SELECT * FROM SQLPERF/<<DBMONTABLE>> WHERE '<<PCSNAPSHOT>>' <> ''",
         "SELECT * FROM SQLPERF/DBMON1 WHERE 'DEMOMON' <> ''"},
        {"SELECT * FROM SQLPERF/<<PCTABLE>> c WHERE <<STMTFILTER>>", "SELECT * FROM SQLPERF/DBMON1 c WHERE 1=1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sql);
        CDBMONDataDefinition monitor(copy.get());
        monitor.SetSQL(c.sql);
        ASSERT_TRUE(monitor.PrepareDefinition());
        EXPECT_EQ(monitor.m_strSQL, c.expected);
    }
}

TEST_F(PlanCacheDefinitionTest, TheMonitorsRowMenuStartsWithItsStatementCommands)
{
    struct Case
    {
        const char* name;
        const char* file;
        std::map<CString, CString> row;
        std::vector<UINT> leading;
    } cases[] = {
        {"text and values", "DBMON1", {{"\"Statement Text\"", "x"}, {"\"Variable Values\"", "1"}}, {32964, 32976, 0}},
        {"text only", "DBMON1", {{"\"Statement Text\"", "x"}}, {32964, 0}},
        {"undelimited names are not the columns", "DBMON1", {{"Statement Text", "x"}}, {}},
        {"no file", "", {{"\"Statement Text\"", "x"}, {"\"Variable Values\"", "1"}}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDBMONDataDefinition monitor;
        monitor.m_strFileName = c.file;
        RowManager manager(&monitor, c.row);
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, 57634, "Copy");
        monitor.AddComponentMenus(menu.GetSafeHmenu(), &manager);
        const auto items = Items(menu);
        ASSERT_EQ(items.size(), c.leading.size() + 1);
        for (size_t i = 0; i < c.leading.size(); ++i)
            EXPECT_EQ(items[i].first, c.leading[i]);
        if (!c.leading.empty())
        {
            EXPECT_EQ(items[0].second, "Work with SQL Statement(s)");
        }
        if (c.leading.size() == 3)
        {
            EXPECT_EQ(items[1].second, "Work with SQL Statement(s) and Variables");
        }
        EXPECT_EQ(items.back().first, 57634u);
    }
}

TEST_F(PlanCacheDefinitionTest, TheStatementCommandsFollowTheFirstSelectedRow)
{
    struct Case
    {
        const char* name;
        std::map<CString, CString> row;
        std::vector<int> rows;
        int listFlag;
        bool plain;
        bool withValues;
    } cases[] = {
        {"text, number and values", {{"SQLSTMT", "SELECT ?"}, {"QQUCNT", "3"}, {"HOSTVARS", "1"}}, {0}, 0, true, true},
        {"no values", {{"SQLSTMT", "SELECT 1"}, {"QQUCNT", "3"}}, {0}, 0, true, false},
        {"blank values", {{"SQLSTMT", "SELECT 1"}, {"QQUCNT", "3"}, {"HOSTVARS", "   "}}, {0}, 0, true, false},
        {"no number", {{"SQLSTMT", "SELECT 1"}, {"HOSTVARS", "1"}}, {0}, 0, false, false},
        {"the view's flag", {{"SQLSTMT", "SELECT ?"}, {"QQUCNT", "3"}, {"HOSTVARS", "1"}}, {0}, 1, false, false},
        {"nothing selected", {{"SQLSTMT", "SELECT ?"}, {"QQUCNT", "3"}, {"HOSTVARS", "1"}}, {}, 0, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto definition = Snapshot("SELECT 1 FROM SYSIBM/SYSDUMMY1");
        RowManager manager(definition.get(), c.row);
        CMenu menu;
        menu.CreatePopupMenu();
        for (UINT id : {37207u, 37210u, 37212u, 37214u})
            menu.AppendMenu(MF_STRING | MF_GRAYED, id, "statement");
        definition->PrepareContextMenu(menu.GetSafeHmenu(), nullptr, c.listFlag, &manager, &c.rows, false);
        auto enabled = [&](UINT id) { return (menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) == 0; };
        EXPECT_EQ(enabled(37207), c.plain);
        EXPECT_EQ(enabled(37210), c.plain);
        EXPECT_EQ(enabled(37212), c.withValues);
        EXPECT_EQ(enabled(37214), c.withValues);
    }
}

TEST_F(PlanCacheDefinitionTest, StatementTextNeedsExactlyOneRowWithTextAndNumber)
{
    auto definition = Snapshot("SELECT 1 FROM SYSIBM/SYSDUMMY1");
    RowManager manager(definition.get(), {{"SQLSTMT", "SELECT 1"}, {"QQUCNT", "3"}});
    CString error;
    EXPECT_FALSE(definition->CopyStatementText({0, 1}, &manager, false, error));
    EXPECT_EQ(error, "Unable to retrieve SQL statement(s)");
    EXPECT_FALSE(definition->CopyStatementText({}, &manager, false, error));
    EXPECT_EQ(error, "Unable to retrieve SQL statement(s)");
    // Without a number the list's own text is the statement; no host is asked.
    RowManager unnumbered(definition.get(), {{"SQLSTMT", "SELECT 2"}});
    EXPECT_EQ(definition->GetStatementText({0}, &unnumbered, true), "SELECT 2");
}
