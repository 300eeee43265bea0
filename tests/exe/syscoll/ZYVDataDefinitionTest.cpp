#include "ZYVDataDefinition.h"

#include "AppPropertySheet.h"
#include "CMenu.h"
#include "ReportDefinitionServices.h"
#include "ReportWindowClasses.h"
#include "SheetFactories.h"
#include "SysColl.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
class ZYVDataDefinitionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InstallReportDefinitions();
        InstallSysColl();
    }
};

std::vector<std::pair<UINT, CString>> PropertiesItems(CMenu& menu)
{
    std::vector<std::pair<UINT, CString>> items;
    const int last = menu.GetMenuItemCount() - 1;
    if (last < 0)
        return items;
    CString caption;
    menu.GetMenuString(static_cast<UINT>(last), caption, MF_BYPOSITION);
    EXPECT_EQ(caption, "Properties");
    CMenu* popup = menu.GetSubMenu(last);
    for (int i = 0; popup && i < popup->GetMenuItemCount(); ++i)
    {
        CString text;
        popup->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        items.emplace_back(popup->GetMenuItemID(i), text);
    }
    return items;
}
} // namespace

TEST_F(ZYVDataDefinitionTest, JobKeysAndDescriptionsConvertBothWays)
{
    struct Case
    {
        const char* key;
        const char* thread;
        const char* description;
    } cases[] = {
        {"QZDASOINIT      QUSER     123456", "00000000ABCD1234", "QZDASOINIT / QUSER / 123456: ABCD1234"},
        {"QZDASOINIT      QUSER     123456", "12AB", "QZDASOINIT / QUSER / 123456: 12AB"},
        {"QPADEV0001 ANALYST    654321", "", "QPADEV0001 / ANALYST / 654321"},
        {"SMPOL001:0000000A", "", "SMPOL001:0000000A"},
        {"QPADEV0001 ANALYST   654321", "", ""},    // 27 characters
        {"QPADEV0001 ANALYST     654321", "", ""},  // 29 characters
        {"QZDASOINIT       QUSER     123456", "", ""}, // 33 characters
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        CZYVDataDefinition definition;
        definition.m_strJobInfo = c.key;
        definition.m_strThreadID = c.thread;
        EXPECT_EQ(definition.GetJobDesc(), c.description);
    }

    struct Back
    {
        const char* description;
        const char* key;
        const char* thread;
        const char* type;
    } backs[] = {
        {"QPADEV0001 / ANALYST / 654321: 0000ABCD", "QPADEV0001 ANALYST    654321", "000000000000ABCD", ""},
        {"SMPOL001:0000000A", "SMPOL001", "0000000000000000", "T"},
        {"QPADEV0001 / ANALYST / 654321", "QPADEV0001 / ANALYST / 654321", "", ""},
        {"O'BRIEN / USER / 1: 1", "OBRIEN     USER       1", "000000001", ""},
    };
    for (const Back& b : backs)
    {
        SCOPED_TRACE(b.description);
        CZYVDataDefinition definition;
        definition.SetJobDesc(b.description);
        EXPECT_EQ(definition.m_strJobInfo, b.key);
        EXPECT_EQ(definition.m_strThreadID, b.thread);
        EXPECT_EQ(definition.m_strJobType, b.type);
    }

    CZYVDataDefinition definition;
    definition.SetJobInfo("QZDASOINIT      QUSER     123456", "00000000ABCD1234");
    EXPECT_EQ(definition.m_strJobDesc, "QZDASOINIT / QUSER / 123456: ABCD1234");
}

TEST_F(ZYVDataDefinitionTest, TaskValuesAndTitlesTakeTheirQuotingAndPlaceholders)
{
    const std::pair<const char*, const char*> tde[] = {{"AB", "AB"}, {"'ABC'", "'ABC'"}, {"ABC", "'ABC'"}, {"", ""}};
    for (const auto& [value, stored] : tde)
    {
        CZYVDataDefinition definition;
        definition.SetTDE(value);
        EXPECT_EQ(definition.m_strTDE, stored) << value;
    }

    CZYVDataDefinition definition;
    definition.m_strJobInfo = "QPADEV0001 ANALYST    654321";
    definition.m_strJobDesc = "QPADEV0001 / ANALYST / 654321";
    const std::pair<const char*, const char*> titles[] = {
        {"Waits for <job/task/thread>", "Waits for QPADEV0001 ANALYST    654321"},
        {"<Job> <<JOBDESC>> waits", "<Job> QPADEV0001 / ANALYST / 654321 waits"},
        {"Plain title <<JOBDESC>", "Plain title <<JOBDESC>"},
        {"No placeholders", "No placeholders"},
        {"Only > here <<JOBDESC", "Only > here <<JOBDESC"},
    };
    for (const auto& [format, title] : titles)
        EXPECT_EQ(definition.FormatTitle(format, nullptr), title) << format;
}

TEST_F(ZYVDataDefinitionTest, PropertiesSubmenuFollowsTheReportKind)
{
    using Items = std::vector<std::pair<UINT, CString>>;
    struct Case
    {
        const char* name;
        BOOL sqlOnly;
        const char* category;
        const char* interval;
        const char* tde;
        bool summarised;
        bool graph;
        Items items;
    } cases[] = {
        {"report SQL only", TRUE, "SUM", "5", "", false, false, {{32851, "Report SQL"}, {32860, "Collection"}}},
        {"summary interval", FALSE, "SUM", "5", "", true, true,
         {{32848, "Quick View"},
          {32856, "Waits"},
          {32857, "Wait bucket totals"},
          {32826, "Bad current waits"},
          {32820, "Situations"},
          {32810, "Disk units"},
          {32846, "Physical disk I/Os"},
          {32847, "Logical DB"},
          {32851, "Report SQL"},
          {32845, "ODBC"},
          {32860, "Collection"}}},
        {"job interval", FALSE, "JOB", "5", "'ABC'", false, false,
         {{32848, "Record Quick View"},
          {32856, "Waits"},
          {32857, "CPU"},
          {32846, "Physical disk I/Os"},
          {32847, "Logical DB"},
          {32851, "Report SQL"},
          {32845, "ODBC"},
          {32860, "Collection"}}},
        {"no interval", FALSE, "SUM", "", "'ABC'", false, false,
         {{32848, "Record Quick View"}, {32851, "Report SQL"}, {32845, "ODBC"}, {32860, "Collection"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CZYVDataDefinition definition;
        definition.m_strReportCategory = c.category;
        definition.m_strSelectedInterval = c.interval;
        definition.m_strTDE = c.tde;
        definition.m_bSummarized = c.summarised;
        definition.m_bGraphMode = c.graph;
        CMenu menu;
        menu.CreatePopupMenu();
        definition.AddPropertiesMenu(menu.GetSafeHmenu(), c.sqlOnly);
        EXPECT_EQ(PropertiesItems(menu), c.items);
    }
}

TEST_F(ZYVDataDefinitionTest, ContextMenuAndVersionChecksReadTheReport)
{
    CZYVDataDefinition definition;
    EXPECT_EQ(definition.m_iComponentType, 5);
    EXPECT_EQ(definition.GetContextMenuResourceID(), 5050u);
    definition.m_strFileName = "QAZKMCSAJ1";
    EXPECT_EQ(definition.GetContextMenuResourceID(), 6386u);
    definition.m_strCategoryVersionSQL = " AND (SQRYVER IS NULL OR SQRYVER IN(-1, 0, 103))";
    EXPECT_TRUE(definition.HasReportVersion103());
    EXPECT_EQ(definition.GetReportVersionFilter(), definition.m_strCategoryVersionSQL);
    definition.m_strCategoryVersionSQL = " AND (SQRYVER IS NULL OR SQRYVER IN(-1, 0, 102))";
    EXPECT_FALSE(definition.HasReportVersion103());
}

TEST_F(ZYVDataDefinitionTest, PreparationFillsTheSystemCollectionParameters)
{
    struct Case
    {
        int ascending;
        const char* order;
    } cases[] = {{1, ""}, {0, "DESC"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ascending);
        CVantrelPreferences::SetInt("GraphHistAsc", c.ascending, FALSE);
        CZYVDataDefinition definition("SIMHOST", "QPFRHIST", "QAPMHMSYS", "");
        definition.m_strSQL = "SELECT <<DSTYPEDESCS>> AS T, <<TASKCOUNT>> AS C, <<CPC>> AS P FROM X ORDER BY 1 "
                              "<<GRAPHHISTASC>>";
        definition.SetTDE("TASK01");
        definition.m_strCPC = "4";
        definition.m_strReportDesc = "Disk page faults rankings";
        ASSERT_TRUE(definition.PrepareDefinition());
        EXPECT_EQ(definition.m_strBucketID, "05");
        EXPECT_GE(definition.m_strSQL.Find(CZYVDataDefinition::DiskTypeExpression() + " AS T"), 0);
        EXPECT_GE(definition.m_strSQL.Find("'TASK01' AS C, 4 AS P"), 0) << definition.m_strSQL;
        EXPECT_EQ(definition.m_strSQL.Right(CString(c.order).GetLength() + 11), CString("ORDER BY 1 ") + c.order)
            << definition.m_strSQL;
    }
    CVantrelPreferences::SetInt("GraphHistAsc", 0, FALSE);
    const CString expression = CZYVDataDefinition::DiskTypeExpression();
    EXPECT_EQ(expression.Left(40), "CASE WHEN DSTYPE LIKE '67%' THEN '10K SC");
    const CString tail = "WHEN DSTYPE IN ('6B22') THEN 'Virtual' ELSE 'Other' END";
    EXPECT_EQ(expression.Right(tail.GetLength()), tail);
    // A task value that would end its literal early is refused, so the token stays.
    CZYVDataDefinition hostile("SIMHOST", "QPFRDATA", "QAPMJOBMI", "Q001");
    hostile.m_strSQL = "SELECT * FROM X WHERE TDE = <<TASKCOUNT>>";
    hostile.SetTDE("AB' OR '1'='1");
    hostile.PrepareDefinition();
    EXPECT_EQ(hostile.m_strSQL, "SELECT * FROM X WHERE TDE = <<TASKCOUNT>>");
}

TEST_F(ZYVDataDefinitionTest, CopiesTakeTheJobAndFlagsButNotTheCarriedTexts)
{
    CZYVDataDefinition source("SIMHOST", "QPFRDATA", "QAPMJOBMI", "Q001");
    source.SetJobInfo("QPADEV0001 ANALYST    654321", "000000000000ABCD");
    source.m_strTDE = "'T1'";
    source.m_strCPC = "2.5";
    source.m_bMgtCol = TRUE;
    source.m_bRMember = TRUE;
    source.m_strPgmName = "MYPGM";
    source.SetRealTime(1);
    std::unique_ptr<CZYVDataDefinition> clone(source.Clone());
    EXPECT_EQ(clone->m_strJobInfo, source.m_strJobInfo);
    EXPECT_EQ(clone->m_strJobDesc, "QPADEV0001 / ANALYST / 654321: 0000ABCD");
    EXPECT_EQ(clone->m_strTDE, "'T1'");
    EXPECT_EQ(clone->m_strCPC, "2.5");
    EXPECT_TRUE(clone->m_bMgtCol);
    EXPECT_TRUE(clone->m_bRMember);
    EXPECT_TRUE(clone->m_strPgmName.IsEmpty());
    EXPECT_EQ(clone->IsRealTime(), 1);
    EXPECT_EQ(clone->m_iComponentType, 5);

    // A merged window's copy of a component-5 report is again a system-collection definition.
    std::unique_ptr<CVantrelQueryDefinition> copied(CopyReportDefinition(&source));
    auto* own = dynamic_cast<CZYVDataDefinition*>(copied.get());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->m_strJobInfo, source.m_strJobInfo);

    CVantrelQueryDefinition plain("SIMHOST", "QPFRDATA", "QAPMJOBMI", "Q001");
    plain.SetRunning(1);
    const CZYVDataDefinition fromAny(&plain);
    EXPECT_EQ(fromAny.IsRealTime(), 1);
    EXPECT_EQ(fromAny.m_iComponentType, 5);
    EXPECT_TRUE(fromAny.m_strJobInfo.IsEmpty());
}

TEST_F(ZYVDataDefinitionTest, ViewInfoAppendsTheOwnEntriesAndRestoresThem)
{
    CZYVDataDefinition definition("SIMHOST", "QPFRDATA", "QAPMJOBMI", "Q001");
    definition.SetJobInfo("QPADEV0001 ANALYST    654321", "000000000000ABCD");
    definition.SetTDE("T01");
    definition.m_strCPC = "4";
    definition.m_strSubCategory = "JOBS";
    definition.m_bMgtCol = TRUE;
    definition.m_iReportType = 4;
    definition.SetRealTime(0);
    const CString text = definition.DumpViewInfo();
    const CString golden = "<m_strJobInfo=QPADEV0001 ANALYST    654321>*;\r\n"
                           "<m_strThreadID=000000000000ABCD>*;\r\n"
                           "<m_strJobDesc=QPADEV0001 / ANALYST / 654321: 0000ABCD>*;\r\n"
                           "<m_strTDE='T01'>*;\r\n"
                           "<m_bIsRunning=0>*;\r\n"
                           "<m_strCPC=4>*;\r\n"
                           "<m_strSubCategory=JOBS>*;\r\n"
                           "<m_iReportType=4>*;\r\n"
                           "<m_bMgtCol=1>*;\r\n";
    ASSERT_GT(text.GetLength(), golden.GetLength());
    EXPECT_EQ(text.Right(golden.GetLength()), golden);

    CZYVDataDefinition restored;
    ASSERT_TRUE(restored.RestoreViewInfo(text));
    EXPECT_EQ(restored.m_strJobInfo, definition.m_strJobInfo);
    EXPECT_EQ(restored.m_strThreadID, definition.m_strThreadID);
    EXPECT_EQ(restored.m_strJobDesc, definition.m_strJobDesc);
    EXPECT_EQ(restored.m_strTDE, "'T01'");
    EXPECT_EQ(restored.m_strCPC, "4");
    EXPECT_TRUE(restored.m_bMgtCol);
    EXPECT_EQ(restored.m_strFileName, "QAPMJOBMI");

    // The base's running entry comes first and wins over the own one.
    CString edited = text;
    edited.Replace("<m_bIsRunning=0>*;\r\n<m_strCPC", "<m_bIsRunning=1>*;\r\n<m_strCPC");
    CZYVDataDefinition quirk;
    quirk.RestoreViewInfo(edited);
    EXPECT_EQ(edited.Find("<m_bIsRunning=0>"), text.Find("<m_bIsRunning=0>")) << "base entry kept first";
    EXPECT_EQ(quirk.IsRealTime(), 0);

    // Entries without their end marker are absent.
    CZYVDataDefinition unterminated;
    unterminated.RestoreViewInfo("<m_strJobInfo=QPADEV0001 ANALYST    654321<m_strTDE='T01'");
    EXPECT_TRUE(unterminated.m_strJobInfo.IsEmpty());
    EXPECT_TRUE(unterminated.m_strTDE.IsEmpty());
    EXPECT_EQ(unterminated.IsRealTime(), 0);
}

TEST_F(ZYVDataDefinitionTest, PropertySheetChoiceFollowsIntervalTaskAndCategory)
{
    std::vector<CString> made;
    for (const char* sheet : {"CSWIntervalReportPropSheet", "CSWIntervalSumReportPropSheet"})
        RegisterTypedSheetFactory(sheet,
                                  [&made, sheet](CWnd*, const SheetRequest& request) -> CAppPropertySheet*
                                  {
                                      made.push_back(CString(sheet) + ":" + request.m_strObject);
                                      return nullptr;
                                  });
    struct Case
    {
        const char* interval;
        const char* tde;
        const char* category;
        const char* expected;
    } cases[] = {
        {"7", "'T1'", "SUM", "CSWIntervalReportPropSheet:7"},
        {"7", "", "SUM", "CSWIntervalSumReportPropSheet:7"},
        {"7", "", "JOB", ""},
        {"", "'T1'", "SUM", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        made.clear();
        CZYVDataDefinition definition;
        definition.m_strTDE = c.tde;
        definition.m_strReportCategory = c.category;
        definition.CreateReportPropSheet(nullptr, nullptr, 0, c.interval, nullptr, CString(), nullptr);
        EXPECT_EQ(made.empty() ? CString() : made.front(), c.expected);
    }
    RegisterTypedSheetFactory("CSWIntervalReportPropSheet", {});
    RegisterTypedSheetFactory("CSWIntervalSumReportPropSheet", {});
}
