// The row menu of job-wait reports: properties, call-stack reports, the graph categories of
// the catalogue as submenus, and what the selected row leaves in the definition.
#include "VorskDataDefinition.h"

#include "CMenu.h"
#include "JobWaitIds.h"
#include "ReportDefinitionServices.h"
#include "SqlTestSupport.h"
#include "TextVariables.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VorskDataManager.h"

#include <gtest/gtest.h>

namespace
{
// "text=id" per item, "text>" and its items in braces per submenu.
CString Layout(CMenu& menu)
{
    CString text;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        CString caption;
        menu.GetMenuString(static_cast<UINT>(i), caption, MF_BYPOSITION);
        if (CMenu* sub = menu.GetSubMenu(i))
            text += caption + ">{" + Layout(*sub) + "}";
        else if (menu.GetMenuItemID(i) == 0)
            text += "-";
        else
            text += caption + CString::Formatted("=%u", menu.GetMenuItemID(i));
        text += ";";
    }
    return text;
}

std::unique_ptr<CReportCatalogEntry> Entry(const char* sub, const char* graph, const char* description,
                                           const char* alt = "")
{
    auto entry = std::make_unique<CReportCatalogEntry>();
    entry->m_strReportSubType = sub;
    entry->m_strGraphID = graph;
    entry->m_strDescription = description;
    entry->m_strAltID = alt;
    return entry;
}

class VorskMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app = std::make_unique<SqlTestAppWnd>("", "");
        InstallReportDefinitions();
        g_strInternalMode.Empty();
        CVantrelPreferences::SetInt("ReportMode", 2, TRUE);
        m_definition.m_strSystemName = "LOCAL_HOSTLESS";
        m_definition.SetReportOSVRM("750");
    }
    void TearDown() override
    {
        g_strInternalMode.Empty();
        SetReportDefinitionLink(nullptr);
        CVantrelDBConnectionMap::DisconnectAll(CString());
        m_app.reset();
    }
    std::vector<CString> Categories(const CString* parent)
    {
        std::vector<CVorskDataDefinition::CCatalogCategory> categories;
        m_definition.LoadCatalogCategories(1000, parent, categories, "1");
        std::vector<CString> names;
        for (const auto& category : categories)
            names.push_back(category.m_strSubCategory);
        return names;
    }
    std::unique_ptr<SqlTestAppWnd> m_app;
    CVorskDataDefinition m_definition;
};

TEST_F(VorskMenuTest, PropertiesByRowKind)
{
    const struct
    {
        const char* category;
        const char* interval;
        const char* rankings;
        bool summarized;
        const char* taskCount;
        const char* type;
        const char* layout;
    } cases[] = {
        {"SUM", "3", "", false, "", "",
         "Record Quick View=32848;Waits=32856;Objects waited on=32858;Holders=32859;SQL statistics=32838;"
         "Other statistics=32833;Report SQL=32851;ODBC=32845;Collection=32860;"},
        {"SUM", "3", "", true, "", "",
         "Record Quick View=32848;Waits=32856;Wait bucket totals=32857;Objects waited on=32858;Holders=32859;"
         "SQL statistics=32838;Bad current waits=32826;Situations=32820;Physical disk I/Os=32846;Logical DB=32847;"
         "IFS=32836;Other statistics=32833;Report SQL=32851;ODBC=32845;Collection=32860;"},
        {"SUM", "3", "1", false, "12", "S",
         "Record Quick View=32848;Call stack=32945;Waits=32856;Objects waited on=32858;Physical disk I/Os=32846;"
         "Logical DB=32847;IFS=32836;SQL/Client=32838;Other statistics=32833;Report SQL=32851;ODBC=32845;"
         "Collection=32860;"},
        {"DTL", "", "", false, "12", "T",
         "Record Quick View=32848;Call stack=32945;Waits=32856;Objects waited on=32858;Physical disk I/Os=32846;"
         "Other statistics=32833;Report SQL=32851;ODBC=32845;Collection=32860;"},
        {"SUM", "3", "1", false, "", "", "Record Quick View=32848;Report SQL=32851;ODBC=32845;Collection=32860;"},
    };
    for (const auto& c : cases)
    {
        CVorskDataDefinition definition;
        definition.m_strReportCategory = c.category;
        definition.m_strSelectedInterval = c.interval;
        definition.m_strReportRankings = c.rankings;
        definition.m_bSummarized = c.summarized;
        definition.m_strTaskCount = c.taskCount;
        definition.m_strTDEType = c.type;
        CMenu menu;
        menu.CreatePopupMenu();
        definition.AddPropertiesMenu(menu.GetSafeHmenu());
        ASSERT_EQ(menu.GetMenuItemCount(), 1);
        EXPECT_EQ(Layout(*menu.GetSubMenu(0)), c.layout) << c.category << c.taskCount << c.rankings;
    }
    // A failed report: only its statement and the collection.
    CVorskDataDefinition failed;
    failed.m_strTaskCount = "12";
    CVorskDataManager manager(&failed, nullptr, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    manager.SetCanceled(TRUE);
    failed.m_pMenuManager = &manager;
    CMenu menu;
    menu.CreatePopupMenu();
    failed.AddPropertiesMenu(menu.GetSafeHmenu());
    EXPECT_EQ(Layout(*menu.GetSubMenu(0)), "Report SQL=32851;Collection=32860;");
}

TEST_F(VorskMenuTest, GraphCategoriesOfTheCatalogue)
{
    EXPECT_EQ(m_definition.BuildCategoriesStatement(1000, nullptr),
              "SELECT * FROM QAZKMCATS WHERE  SQRYCAT = 'ODG' AND MINVRM <= 750 AND (MAXVRM = 0 OR MAXVRM >= 750)  "
              "AND (INTERNAL IS NULL OR INTERNAL = 0)  AND (MODE IS NULL OR MODE <= 2)  AND SPARENTID IS NULL AND "
              "SQRYVER IN(0, 3) ORDER BY SORDER");
    EXPECT_EQ(Categories(nullptr), (std::vector<CString>{"THREAD", "THROBJ", "THRADV"}));
    const CString root = "100";
    EXPECT_EQ(Categories(&root), (std::vector<CString>{"THRSIG"}));
    g_strInternalMode = "1";
    EXPECT_EQ(Categories(nullptr), (std::vector<CString>{"THREAD", "THROBJ", "THRINT", "THRADV"}));
    g_strInternalMode.Empty();
    CVantrelPreferences::SetInt("ReportMode", 1, TRUE);
    EXPECT_EQ(Categories(nullptr), (std::vector<CString>{"THREAD", "THROBJ"}));
    m_definition.m_iJobGroupType = 1;
    EXPECT_EQ(Categories(nullptr), (std::vector<CString>{"THROBJ", "JOBGPH"}));
    m_definition.m_bSummarized = true;
    EXPECT_EQ(Categories(nullptr), (std::vector<CString>{"THRSUM"}));

    std::vector<CVorskDataDefinition::CCatalogCategory> none;
    const CString empty;
    const CString word = "1 OR 1=1";
    EXPECT_FALSE(m_definition.LoadCatalogCategories(1000, &empty, none, "1"));
    EXPECT_FALSE(m_definition.LoadCatalogCategories(1000, &word, none, "1"));
    EXPECT_FALSE(m_definition.LoadCatalogCategories(2000, nullptr, none, "1"));
    EXPECT_TRUE(none.empty());
}

TEST_F(VorskMenuTest, CategoriesOfOneNameShareASubmenuWithBothSetsOfItems)
{
    CReportCatalogList entries;
    entries.push_back(Entry("THREAD", "5", "Thread wait time signature"));
    entries.push_back(Entry("THROBJ", "7", "Objects of the thread"));
    entries.push_back(Entry("THRSIG", "9", "Bucket signature", "1"));
    entries.push_back(Entry("THREAD", "11", "<<OBJTYPE>> <<OBJDESC>>"));
    entries.push_back(Entry("THREAD", "x", "Not a number"));
    m_definition.m_strReportDesc = "Thread wait time signature by interval";
    CMenu menu;
    menu.CreatePopupMenu();
    EXPECT_EQ(m_definition.BuildCatalogMenu(menu.GetSafeHmenu(), 1000, nullptr, entries, nullptr, 0), 10);
    EXPECT_EQ(Layout(menu), "Thread graphs>{Thread wait time signature=1005;Wait signatures>{Bucket "
                            "signature=1010;};Objects of the thread=1007;};");
    EXPECT_EQ(m_definition.m_DefaultDrillDown.m_strReportID, "1005") << "the report shown";

    CMenu empty;
    empty.CreatePopupMenu();
    EXPECT_EQ(m_definition.BuildCatalogMenu(empty.GetSafeHmenu(), 2000, nullptr, entries, nullptr, 0), -1);
}

TEST_F(VorskMenuTest, CallStackReportsOfTheSelectedEntry)
{
    const struct
    {
        int levels;
        const char* tbt;
        const char* interval;
        const char* layout;
    } cases[] = {
        {1, "8000000000001234", "3",
         "Call stack reports>{Threads calling this procedure=6051;Call stacks of the interval=6052;N level call "
         "stack summary=6053;};"},
        {1, "", "3", "Call stack reports>{Call stacks of the interval=6052;N level call stack summary=6053;};"},
        {2, "", "", "Call stack reports>{Threads with the selected call levels=6050;};"},
        // The summary of the whole collection asks for no entry of its own.
        {1, "", "", "Call stack reports>{N level call stack summary=6053;};"},
    };
    for (const auto& c : cases)
    {
        m_definition.m_strTBTAddress = c.tbt;
        m_definition.m_strSelectedInterval = c.interval;
        CMenu menu;
        menu.CreatePopupMenu();
        m_definition.BuildCallStackReportsMenu(menu.GetSafeHmenu(), c.levels);
        EXPECT_EQ(Layout(menu), c.layout) << c.levels << c.tbt << c.interval;
    }
}

TEST_F(VorskMenuTest, TheSelectedRowsEntryAndTheJobMenu)
{
    CVorskDataDefinition definition("LOCAL_VANTREL_UI", "", "", "");
    definition.m_iDataSourceKind = 5;
    definition.SetReportOSVRM("750");
    definition.m_strTaskCount = "12";
    definition.m_strCurTimeStart = "2026-12-01-10.00.00.000000";
    definition.SetSQL("SELECT 'PX' AS FLAGS, 'S' AS TDETYPE, 12 AS TASKCOUNT, 3 AS INTERVAL, '8000000000001234' AS "
                      "TBTADDR, 'procA' AS PROCNAME, '0040' AS OFFSET, 99 AS HTASKCNT FROM QAZKMOT LIMIT 2");
    CVorskDataManager manager(&definition, nullptr, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 2, FALSE, FALSE, FALSE, -1));
    const struct
    {
        std::vector<int> rows;
        bool split;
    } cases[] = {{{0}, false}, {{0, 1}, true}};
    for (const auto& c : cases)
    {
        CMenu menu;
        menu.CreatePopupMenu();
        ASSERT_EQ(definition.PrepareContextMenu(menu.GetSafeHmenu(), nullptr, 0, &manager, &c.rows, false), 1);
        EXPECT_EQ(definition.m_strTDEType, "P");
        EXPECT_EQ(definition.m_strTBTAddress, "8000000000001234");
        EXPECT_EQ(definition.m_strSelectedInterval, "3");
        EXPECT_EQ(definition.m_strProcName, "procA");
        EXPECT_EQ(definition.m_strHolderTaskCount, "99");
        const CString layout = Layout(menu);
        // The holder's entries with the catalogue's thread graphs go to the top, then the
        // call-stack reports before the row's own call stack.
        EXPECT_TRUE(layout.Q().startsWith("Holder>{Display call stack=33092;Holder's own waits=49041;Holder by "
                                          "interval=49040;Thread graphs>{Thread wait time signature=1006;};Advanced thread "
                                          "graphs>{Waits of interest=1008;};};"
                                          "Call stack reports>{Threads calling this procedure=6051;Call stacks of "
                                          "the interval=6052;N level call stack summary=6053;};Display call "
                                          "stack=32945;"))
            << layout.ToStdString();
        EXPECT_GE(layout.Find(c.split ? "Split Collection...=33099;-;Properties>" : "32945;-;Properties>"), 0)
            << "a separator after the job entries";
        EXPECT_EQ(layout.Find("Split Collection...=33099") >= 0, c.split) << layout.ToStdString();
    }
    CVorskDataDefinition noStacks;
    noStacks.m_bCallStackAvailable = 0;
    noStacks.m_strTaskCount = "12";
    CMenu menu;
    menu.CreatePopupMenu();
    const std::vector<int> rows{0};
    noStacks.PrepareContextMenu(menu.GetSafeHmenu(), nullptr, 0, &manager, &rows, false);
    EXPECT_EQ(Layout(menu).Find("Display call stack=32945"), -1);
    EXPECT_EQ(noStacks.PrepareContextMenu(nullptr, nullptr, 0, &manager, &rows, false), 0);
}
} // namespace
