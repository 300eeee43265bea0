#include "SqlPerf.h"

#include "DBMONDataDefinition.h"
#include "ExplorerViewClasses.h"
#include "FolderMakers.h"
#include "FolderPlanCache.h"
#include "FolderPlanCacheCol.h"
#include "PlanCacheListView.h"
#include "PlanCacheTreeView.h"
#include "VantrelPCGraphView.h"
#include "PlanCacheDataDefinition.h"
#include "ReportWindowClasses.h"
#include "SheetFactories.h"
#include "TreeLinks.h"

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

TEST(SqlPerfInstall, TheComponentsFoldersViewsAndGraphViewsAreFoundAsTheOthersLookThemUp)
{
    InstallSqlPerf();
    // The graph window looks for "CVantrel" + code + "GraphView"; a monitor graph gets the plan-cache view.
    const CRuntimeClass* planCache = CRuntimeClass::FromName("CVantrelPCGraphView");
    const CRuntimeClass* monitor = CRuntimeClass::FromName("CVantrelDBGraphView");
    ASSERT_NE(planCache, nullptr);
    ASSERT_NE(monitor, nullptr);
    std::unique_ptr<CObject> view(monitor->CreateObject());
    EXPECT_NE(dynamic_cast<CVantrelPCGraphView*>(view.get()), nullptr);

    const CExplorerViewClasses views = FindExplorerViewClasses(9);
    EXPECT_EQ(views.pTreeView, RUNTIME_CLASS(CPlanCacheTreeView));
    EXPECT_EQ(views.pListView, RUNTIME_CLASS(CPlanCacheListView));

    FolderMakeArgs args;
    args.system = "SIMHOST";
    std::unique_ptr<CFolder> root(CFolderMakers::Make(FolderRole::ComponentRoot, "PC", args));
    EXPECT_NE(dynamic_cast<CFolderPlanCache*>(root.get()), nullptr);
    EXPECT_TRUE(CFolderMakers::IsRegistered(FolderRole::ProductReport, "DB"));
    EXPECT_TRUE(CFolderMakers::IsRegistered(FolderRole::UserReport, "PC"));
    // The tree's and the explorer list's link of a snapshot, in every component's views.
    EXPECT_TRUE(LinkVorskerDialogLink().Get());
}

TEST(SqlPerfInstall, ASnapshotIsOldFromAYearOfThe365Point2425DaysOn)
{
    const CString now = "2026-12-29-12.00.00.000000";
    // 365.2425 days before: 2025-12-29 06:10:48 (the year's 0.2425 days are 5 h 49 m 12 s).
    EXPECT_TRUE(CFolderPlanCacheCol::IsOldSnapshot("2025-12-29-06.10.48.000000", now));
    EXPECT_FALSE(CFolderPlanCacheCol::IsOldSnapshot("2025-12-29-06.10.49.000000", now));
    // Shorter than a full timestamp: never old.
    EXPECT_FALSE(CFolderPlanCacheCol::IsOldSnapshot("2020-01-01-00.00.00", now));
    EXPECT_FALSE(CFolderPlanCacheCol::IsOldSnapshot("", now));
}

TEST(SqlPerfInstall, TheSnapshotPropertiesSheetIsMadeOnlyForASnapshotsReport)
{
    InstallSqlPerf();
    const TypedSheetFactory factory = GetTypedSheetFactory("CPCColPropertiesSheet");
    ASSERT_TRUE(factory) << "the report views find the sheet by its class name";
    CPlanCacheDataDefinition live;
    live.m_bLivePlanCache = true;
    SheetRequest request;
    request.m_pDefinition = &live;
    EXPECT_EQ(factory(nullptr, request), nullptr) << "the live plan cache has no collection properties";
    request.m_pDefinition = nullptr;
    EXPECT_EQ(factory(nullptr, request), nullptr);
}
