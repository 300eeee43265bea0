// The report properties sheet of plan-cache reports over the demo snapshot (seed 1): its
// title with and without system names, the page it opens on by the row's plan id, and the
// statement page only for a row with a statement.
#include "PlanCacheHostSuite.h"

#include "ODBCDataManager.h"
#include "PlanCacheDataDefinition.h"
#include "PlanCacheReportPropSheet.h"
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
