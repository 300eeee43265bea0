// The plan-cache snapshot list of a host that recorded 5,000 snapshots beside the demo's own,
// from the real main window by real events: Nesquor's "Plan cache snapshots" lists as many as
// the list's limit lets it (5,000 unless set) in under 3 seconds.
#include "ComponentWindowUserPath.h"

#include "FolderPlanCacheCol.h"
#include "FolderPlanCacheSubRoot.h"
#include "PlanCacheListView.h"
#include "PlanCacheTreeView.h"
#include "SqlPerf.h"
#include "SqlPerfIds.h"

#include <chrono>

namespace
{
constexpr int kSnapshots = 5000;
// The list's default limit: the demo's own three snapshots and 4,997 of the recorded ones.
constexpr int kLimit = 5000;

class LargePlanCacheListUserPathTest : public ComponentWindowUserPath<CPlanCacheTreeView, CPlanCacheListView>
{
protected:
    LargePlanCacheListUserPathTest() : ComponentWindowUserPath(SqlPerfIds::kPlanCacheComponentType) {}
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.demoPlanCacheSnapshots = kSnapshots;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSqlPerf();
        CFolderCollection::FreeMenuCache();
    }
};
} // namespace

TEST_F(LargePlanCacheListUserPathTest, TheSnapshotListOfFiveThousandSnapshotsFillsItsLimitInUnderThreeSeconds)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Nesquor"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Nesquor", "Plan cache snapshots"}) != nullptr; }, 30000));

    const auto start = std::chrono::steady_clock::now();
    Open({"Nesquor", "Plan cache snapshots"}, false);
    int listed = 0;
    const bool shown = PumpUntil(
        [&]
        {
            if (!dynamic_cast<CFolderPlanCacheSubRoot*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                return false;
            listed = 0;
            for (CFolder* folder : m_list->GetFolderArray())
                listed += dynamic_cast<CFolderPlanCacheCol*>(folder) ? 1 : 0;
            return listed == kLimit;
        },
        60000);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(shown) << listed << " snapshots listed";
    EXPECT_EQ(m_list->GetListCtrl().GetItemCount(), kLimit);
    EXPECT_LT(seconds, 3.0);
    RecordProperty("list_seconds", std::to_string(seconds));
}
