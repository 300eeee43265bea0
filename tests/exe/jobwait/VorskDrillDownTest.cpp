// The reports the job-wait menus open, caught by a recording opener instead of a viewer.
#include "VorskDataDefinition.h"

#include "JobWaitIds.h"
#include "JobWaitLinks.h"
#include "ReportDefinitionServices.h"
#include "SqlTestSupport.h"
#include "StackSearchPattern.h"
#include "VantrelDBConnectionMap.h"
#include "VorskDataManager.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <memory>

namespace
{
class VorskDrillDownTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app = std::make_unique<SqlTestAppWnd>("", "");
        InstallReportDefinitions();
        SetJobWaitReportOpener(
            [this](CVorskDataDefinition* definition)
            {
                if (!m_bViewer)
                    return FALSE;
                m_opened.emplace_back(definition);
                return TRUE;
            });
        m_definition.m_strSystemName = "LOCAL_HOSTLESS";
        m_definition.SetReportOSVRM("750");
        m_definition.m_strSelectedInterval = "3";
        m_definition.m_strTaskCount = "12";
        m_definition.m_strHolderTaskCount = "99";
        // A pool grouping: the copies take their identity from the rows, not from a host.
        m_definition.m_iJobGroupType = 6;
    }
    void TearDown() override
    {
        // Texts posted to the message bar are delivered before the window goes.
        QCoreApplication::processEvents();
        SetJobWaitReportOpener(nullptr);
        m_opened.clear();
        SetReportDefinitionLink(nullptr);
        CVantrelDBConnectionMap::DisconnectAll(CString());
        m_app.reset();
    }
    std::unique_ptr<SqlTestAppWnd> m_app;
    CVorskDataDefinition m_definition;
    std::vector<std::unique_ptr<CVorskDataDefinition>> m_opened;
    bool m_bViewer = true;
};

TEST(StackSearchPatternTest, LevelsAtTheirDistance)
{
    const CString gap24 = " '________________________' || ";
    const CString gap32 = " '________________________________' || ";
    CString pattern;
    ASSERT_EQ(BuildStackSearchPattern({"006BBBB", "003AAAA"}, pattern), StackPatternResult::Built);
    EXPECT_EQ(pattern, "'%' || x'AAAA' ||" + gap24 + gap32 + gap32 + "x'BBBB' ||'%'");
    ASSERT_EQ(BuildStackSearchPattern({"004AA", "005BB"}, pattern), StackPatternResult::Built);
    EXPECT_EQ(pattern, "'%' || x'AA' ||" + gap24 + "x'BB' ||'%'");
    const struct
    {
        std::vector<CString> selection;
        StackPatternResult result;
    } cases[] = {{{"001AA", "040BB"}, StackPatternResult::RangeTooWide},
                 {{"001AA", "031BB"}, StackPatternResult::Built},
                 {{"001AA", "002B'"}, StackPatternResult::NotHexadecimal},
                 {{"00xAA"}, StackPatternResult::NotHexadecimal}};
    for (const auto& c : cases)
        EXPECT_EQ(BuildStackSearchPattern(c.selection, pattern), c.result) << c.selection.back().ToStdString();
}

TEST_F(VorskDrillDownTest, CallStackReports)
{
    m_definition.m_strTBTAddress = "8000000000001234";
    m_definition.m_strProcName = "procA";
    m_definition.m_strOffset = "0040";
    m_definition.RunCallStackReport(6051);
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_GE(m_opened[0]->m_strSQL.Find("X'8000000000001234'"), 0) << m_opened[0]->m_strSQL.ToStdString();
    EXPECT_EQ(m_opened[0]->m_strReportDesc, "Threads calling this procedure for procedure procA offset 0040");
    EXPECT_EQ(m_opened[0]->m_strReportSubType, "TBT");

    const char* refused[] = {"12' OR 1=1", "", "80G0"};
    for (const char* address : refused)
    {
        m_definition.m_strTBTAddress = address;
        m_definition.RunCallStackReport(6051);
    }
    EXPECT_EQ(m_opened.size(), 1u) << "no report with an address that is not hexadecimal";

    m_definition.m_strSelectedInterval = "3 OR 1=1";
    m_definition.RunCallStackReport(6052);
    EXPECT_EQ(m_opened.size(), 1u);
    m_definition.m_strSelectedInterval = "3";
    m_definition.RunCallStackReport(6052);
    ASSERT_EQ(m_opened.size(), 2u);
    EXPECT_GE(m_opened[1]->m_strSQL.Find("WHERE INTERVAL = 3"), 0);

    m_definition.m_arrStackSelection = {"003AAAA", "006BBBB"};
    m_definition.RunCallStackReport(6050);
    ASSERT_EQ(m_opened.size(), 3u);
    EXPECT_GE(m_opened[2]->m_strSQL.Find("WHERE STACK LIKE '%' || x'AAAA' ||"), 0);
    const size_t messages = m_app->Texts().size();
    m_definition.m_arrStackSelection = {"001AAAA", "040BBBB"};
    m_definition.RunCallStackReport(6050);
    EXPECT_EQ(m_opened.size(), 3u);
    ASSERT_EQ(m_app->Texts().size(), messages + 1);
    EXPECT_EQ(m_app->Texts().back(), kStackRangeTooWide);
    m_definition.RunCallStackReport(6099);
    EXPECT_EQ(m_opened.size(), 3u) << "no catalogue entry";
}

TEST_F(VorskDrillDownTest, HolderReportsWithoutRows)
{
    // Opened from a thread report: the holder report is found whatever the report's own subcategory.
    m_definition.m_ReportRecord.m_strReportSubType = "THREADS";
    EXPECT_FALSE(m_definition.InstantiateReport(49040, {}, nullptr));
    ASSERT_EQ(m_opened.size(), 1u);
    const CVorskDataDefinition& holder = *m_opened[0];
    EXPECT_EQ(holder.m_strReportDesc, "Holder by interval for interval 3");
    EXPECT_EQ(holder.m_strTaskCount, "12") << "commands from 3000 on carry the row's own task count";
    EXPECT_GE(holder.m_strParameterizedSQL.Find("WHERE TASKCOUNT = <<TASKCOUNT>>"), 0);

    const size_t messages = m_app->Texts().size();
    m_definition.InstantiateReport(56899, {}, nullptr);
    const std::vector<CString> texts = m_app->Texts();
    EXPECT_NE(std::find(texts.begin() + static_cast<std::ptrdiff_t>(messages), texts.end(),
                        CString("Unable to retrieve graph definition for graph ID = 55899")),
              texts.end())
        << "56899 is no holder report";
    m_definition.InstantiateReport(49999, {}, nullptr);
    EXPECT_EQ(m_app->Texts().back(), "Unable to retrieve SQL statement for this report; SREFNO 999");
    EXPECT_EQ(m_opened.size(), 1u) << "a report that could not be prepared does not open";

    m_bViewer = false;
    const size_t before = m_opened.size();
    m_definition.InstantiateReport(49040, {}, nullptr);
    EXPECT_EQ(m_opened.size(), before);
    EXPECT_EQ(m_app->Texts().back(), "Unable to create report because a Data Viewer window could not be created");
}

TEST_F(VorskDrillDownTest, OneReportPerRowAskingFromSixRows)
{
    CVorskDataDefinition rowsDefinition("LOCAL_VANTREL_UI", "", "", "");
    rowsDefinition.m_iDataSourceKind = 5;
    rowsDefinition.SetSQL("SELECT 12 AS TASKCOUNT, '' AS INTERVAL, 7 AS MININT, 'JOB' AS TDEJOBNAME FROM QAZKMOT "
                          "LIMIT 6");
    CVorskDataManager manager(&rowsDefinition, nullptr, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 6, FALSE, FALSE, FALSE, -1));
    const std::vector<int> five{0, 1, 2, 3, 4};
    m_definition.InstantiateReport(49040, five, &manager);
    ASSERT_EQ(m_opened.size(), 5u);
    EXPECT_EQ(m_opened[0]->m_strReportDesc, "Holder by interval for interval 7") << "MININT when INTERVAL is empty";
    EXPECT_EQ(m_opened[0]->m_strTaskCount, "12");

    const size_t messages = m_app->Texts().size();
    const std::vector<int> six{0, 1, 2, 3, 4, 5};
    m_definition.InstantiateReport(49040, six, &manager);
    EXPECT_EQ(m_opened.size(), 5u) << "the question was not answered Yes";
    ASSERT_GT(m_app->Texts().size(), messages);
    EXPECT_EQ(m_app->Texts()[messages], "This action will produce 6 reports.  Are you sure you wish to do this?");
}
} // namespace
