#include "SqlPerf.h"

#include "DBMONDataDefinition.h"
#include "PlanCacheDataDefinition.h"
#include "ReportWindowClasses.h"

#include <gtest/gtest.h>

#include <memory>

TEST(SqlPerfInstall, CopiesOfBothDefinitionsKeepTheirClass)
{
    InstallSqlPerf();
    CPlanCacheDataDefinition snapshot("SIMHOST", "SQLPERF", "PCSNAP1", "");
    snapshot.SetSnapshotName("DEMOSNAP");
    snapshot.SetPlanHash("5A17C0DE");
    std::unique_ptr<CVantrelQueryDefinition> copy(CopyReportDefinition(&snapshot, true));
    auto* plan = dynamic_cast<CPlanCacheDataDefinition*>(copy.get());
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(dynamic_cast<CDBMONDataDefinition*>(copy.get()), nullptr);
    EXPECT_EQ(plan->m_strName, "DEMOSNAP");
    EXPECT_EQ(plan->m_strPlanHash, "5A17C0DE");

    CDBMONDataDefinition monitor;
    monitor.SetSnapshotName("DEMOMON");
    std::unique_ptr<CVantrelQueryDefinition> monitorCopy(CopyReportDefinition(&monitor, true));
    auto* own = dynamic_cast<CDBMONDataDefinition*>(monitorCopy.get());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->m_iComponentType, 8);
    EXPECT_EQ(own->m_strName, "DEMOMON");
}
