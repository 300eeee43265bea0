// Properties on the demo host (seed 1): the report sheet of plan-cache reports (its title
// with and without system names, the page it opens on by the row's plan id, the statement
// page only for a row with a statement) and the live plan cache's properties report, whose
// analysis the host writes from its plan cache as it stands.
#include "PlanCacheHostSuite.h"

#include "FolderPlanCache.h"
#include "ODBCDataManager.h"
#include "PlanCacheDataDefinition.h"
#include "PlanCacheReportPropSheet.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class PlanCacheReportSheetHostTest : public PlanCacheHostSuite
{
protected:
    // A report of the snapshot's first run with the statement and plan id columns given.
    void Load(const CString& statement, const CString& planID)
    {
        m_pDefinition = std::make_unique<CPlanCacheDataDefinition>(kSystem, "SQLPERF", "PCSNAP1", "PCSNAP1");
        m_pDefinition->m_bSnapshotCollection = true;
        m_pDefinition->SetSnapshotName("Demo plan cache");
        m_pDefinition->SetCollectionAndLibrary("PCSNAP1", "SQLPERF");
        m_pDefinition->SetReportDesc("Statements by elapsed time");
        m_pDefinition->SetOwnerWnd(m_window.get());
        m_pDefinition->SetSQL("SELECT QQUCNT, QQJNUM, " + statement + " AS SQLSTMT, CAST('" + planID +
                              "' AS VARCHAR(20)) AS PLAN_ID FROM SQLPERF/PCSNAP1 WHERE QQRID = 1000 ORDER BY QQTIME "
                              "FETCH FIRST 1 ROWS ONLY");
        m_pDefinition->PrepareDefinition();
        m_pManager = std::make_unique<CODBCDataManager>(m_pDefinition.get(), m_window.get(), FALSE, 0, CString(),
                                                        FALSE, TRUE, nullptr, nullptr, TRUE);
        ASSERT_TRUE(m_pManager->RetrieveAllRecordsIntoCache(TRUE, -1, FALSE, FALSE, FALSE, -1))
            << m_pManager->GetLastErrorText().GetString();
    }
    std::unique_ptr<CPropertySheet> Sheet(int startPage)
    {
        return std::unique_ptr<CPropertySheet>(m_pDefinition->CreateReportPropSheet(
            m_window.get(), m_pManager.get(), startPage, CString(), &m_vecRows, CString(), nullptr));
    }
    void TearDown() override
    {
        m_pManager.reset();
        m_pDefinition.reset();
        PlanCacheHostSuite::TearDown();
    }

    std::unique_ptr<CPlanCacheDataDefinition> m_pDefinition;
    std::unique_ptr<CODBCDataManager> m_pManager;
    std::vector<int> m_vecRows{0};
};
} // namespace

TEST_F(PlanCacheReportSheetHostTest, APlanIdOpensTheStatementPageAndNoTextLeavesItOut)
{
    Load("QQ1000L", "");
    auto sheet = Sheet(0);
    auto* plan = dynamic_cast<CPlanCacheReportPropSheet*>(sheet.get());
    ASSERT_NE(plan, nullptr) << "a plan-cache definition makes its own sheet";
    EXPECT_FALSE(plan->m_strStatement.IsEmpty());
    EXPECT_TRUE(plan->m_bStatementPage);
    EXPECT_EQ(plan->m_nStartPage, 0) << "no plan id: the first page";
    EXPECT_EQ(plan->GetCaptionText(),
              CString(kSystem) + ": NQR SQLPERF/PCSNAP1 Statements by elapsed time Properties - " + kSystem);

    Load("QQ1000L", "PLAN0001");
    EXPECT_EQ(dynamic_cast<CPlanCacheReportPropSheet*>(Sheet(0).get())->m_nStartPage, 1);
    EXPECT_EQ(dynamic_cast<CPlanCacheReportPropSheet*>(Sheet(2).get())->m_nStartPage, 2) << "the page asked for";
    m_pDefinition->m_bLivePlanCache = true;
    EXPECT_EQ(dynamic_cast<CPlanCacheReportPropSheet*>(Sheet(0).get())->m_nStartPage, 0) << "the live plan cache";

    Load("CAST('' AS VARCHAR(10))", "PLAN0001");
    plan = dynamic_cast<CPlanCacheReportPropSheet*>((sheet = Sheet(0)).get());
    ASSERT_NE(plan, nullptr);
    EXPECT_TRUE(plan->m_strStatement.IsEmpty());
    EXPECT_FALSE(plan->m_bStatementPage) << "a row without statement text has no statement page";
    EXPECT_EQ(plan->GetPageIndex(&plan->m_pageStatement), -1);

    CVantrelPreferences::SetInt("ExcludeSystemNames", 1, TRUE);
    EXPECT_EQ(dynamic_cast<CPlanCacheReportPropSheet*>(Sheet(0).get())->GetCaptionText(),
              "NQR SQLPERF/PCSNAP1 Statements by elapsed time Properties");
    CVantrelPreferences::SetInt("ExcludeSystemNames", 0, TRUE);
}

TEST_F(PlanCacheReportSheetHostTest, ThePropertiesReportGivesTheHostsAnalysisOfItsPlanCache)
{
    ASSERT_TRUE(Execute("CALL QSYS2/CHANGE_PLAN_CACHE_SIZE(300)"));
    // The report's two statements as the prepared definition holds them: the call, then the query.
    CPlanCacheDataDefinition definition;
    definition.m_strSystemName = kSystem;
    definition.m_bLivePlanCache = true;
    definition.SetOwnerWnd(m_window.get());
    definition.SetSQL(CFolderPlanCache::PropertiesStatement());
    definition.PrepareDefinition();
    const CString script = definition.m_strSQL;
    const int separator = script.Find(";\r\n");
    ASSERT_GT(separator, 0) << script.GetString();
    // The plan cache as it stands, dumped apart from the analysis and before the queries
    // below, which the cache learns.
    ASSERT_TRUE(Execute("CALL QSYS2/DUMP_PLAN_CACHE('SQLPERF', 'PCANLZ')"));
    ASSERT_TRUE(Execute(script.Left(separator)));
    const CString plans = Value("SELECT COUNT(*) AS N FROM SQLPERF/PCANLZ WHERE QQRID = 1000", "N");
    const CString runs = Value("SELECT SUM(QQUCNT) AS N FROM SQLPERF/PCANLZ WHERE QQRID = 1000", "N");
    ASSERT_GT(TextToInt(plans), 1);
    EXPECT_EQ(Value("SELECT COUNT(DISTINCT QQ1000L) AS N FROM SQLPERF/PCANLZ WHERE QQRID = 1000", "N"), plans)
        << "each plan of the cache is dumped with its own statement";
    CString query = script.Mid(separator + 3);
    query.TrimRight(";");
    const LookupRows rows = Query(query);
    std::map<CString, CString> facts;
    for (size_t row = 0; row < rows.rows.size(); ++row)
        facts[CString(rows.Value(row, "HEADING")).Trim()] = CString(rows.Value(row, "VALUE")).Trim();
    EXPECT_EQ(facts["Plan cache size threshold"], "300 MB");
    EXPECT_EQ(facts["Number of plans"], plans + " statements");
    EXPECT_EQ(facts["Number of runs"], runs + " runs");
    EXPECT_EQ(facts.count("First run"), 1u);

    // An emptied cache is analysed as empty; a library that does not exist is the host's error.
    ASSERT_TRUE(Execute("CALL QSYS2/CHANGE_PLAN_CACHE_SIZE(0)"));
    ASSERT_TRUE(Execute("CALL QSYS2/CLEAR_PLAN_CACHE()"));
    ASSERT_TRUE(Execute("CALL QSYS2/ANALYZE_PLAN_CACHE('0300000000011', 'SQLPERF', 'PCFACTS', VARBINARY('', 1), "
                        "'%')"));
    EXPECT_EQ(Value("SELECT VALUE FROM SQLPERF/PCFACTS WHERE HEADING = 'Number of plans'", "VALUE"), "0");
    EXPECT_EQ(Value("SELECT VALUE FROM SQLPERF/PCFACTS WHERE HEADING = 'Plan cache size threshold'", "VALUE"),
              "*AUTO");
    EXPECT_FALSE(Execute("CALL QSYS2/ANALYZE_PLAN_CACHE('0300000000011', 'SQLPERF', 'PCFACTS', '%')"))
        << "the table exists already";
    EXPECT_FALSE(Execute("CALL QSYS2/ANALYZE_PLAN_CACHE('0300000000011', 'NOSUCHLIB', 'PCFACTS', '%')"));
}
