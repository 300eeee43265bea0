// The plan-cache root on hosts of the releases its commands depend on: the live plan cache
// from 7.2, the size and properties commands from 7.2, the clear from 7.3; the clear asks
// first and, answered Yes, empties the host's plan cache through the SQL queue.
#include "PlanCacheHostSuite.h"

#include "CMenu.h"
#include "FolderPlanCache.h"
#include "FolderPlanCacheCol.h"
#include "FolderPlanCacheSubRoot.h"
#include "QueueRuns.h"
#include "RemoteDBCommand.h"
#include "SqlPerfIds.h"
#include "SqlPerfResourceIds.h"
#include "TextHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace
{
template <class Release> class PlanCacheReleaseHostTest : public PlanCacheHostSuite
{
protected:
    static constexpr int kRelease = Release::value;
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.release = QString("V7R%1M0").arg((kRelease / 10) % 10);
        PlanCacheHostSuite::StartSuiteHost(options);
    }
    void SetUp() override
    {
        PlanCacheHostSuite::SetUp();
        CRemoteDBCommand::Clear();
        m_root = MakeRoot();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 60000);
        CRemoteDBCommand::Clear();
        m_root.reset();
        PlanCacheHostSuite::TearDown();
    }
    std::unique_ptr<CFolderPlanCache> m_root;
};

using Releases = ::testing::Types<std::integral_constant<int, 710>, std::integral_constant<int, 720>,
                                  std::integral_constant<int, 730>>;
TYPED_TEST_SUITE(PlanCacheReleaseHostTest, Releases);
} // namespace

TYPED_TEST(PlanCacheReleaseHostTest, TheRootsChildrenAndCommandsFollowTheHostsRelease)
{
    constexpr int release = TestFixture::kRelease;
    CFolderPlanCache& root = *this->m_root;
    ASSERT_EQ(root.GetServerVRMNumber(), release);
    root.Populate();
    ASSERT_GE(root.GetChildCount(), 1);
    EXPECT_EQ(dynamic_cast<CFolderPlanCacheCol*>(root.GetChild(0)) != nullptr, release >= 720)
        << "the live plan cache from 7.2";
    EXPECT_NE(dynamic_cast<CFolderPlanCacheSubRoot*>(root.GetChild(release >= 720 ? 1 : 0)), nullptr);

    CMenu resource;
    ASSERT_TRUE(resource.LoadMenu(IDR_PC_ROOT_MENU));
    CMenu* menu = resource.GetSubMenu(0);
    ASSERT_NE(menu, nullptr);
    root.EnableMenuItems(menu, TRUE);
    const struct
    {
        unsigned int command;
        int from;
    } commands[] = {{SqlPerfIds::kSizeToAuto, 720},
                    {SqlPerfIds::kSizeValue, 720},
                    {SqlPerfIds::kClearPlanCache, 730},
                    {SqlPerfIds::kPlanCacheProperties, 720},
                    {SqlPerfIds::kCreateSnapshot, 0}};
    for (const auto& c : commands)
        EXPECT_EQ((menu->GetMenuState(c.command, MF_BYCOMMAND) & MF_GRAYED) == 0, release >= c.from)
            << c.command << " at " << release;
    if (release < 720)
    {
        EXPECT_EQ(root.ShowPlanCacheProperties(), FALSE);
        EXPECT_TRUE(this->m_window->m_viewerRequests.empty()) << "no report is asked for";
        return;
    }
    if (release < 730)
        return;

    // No to the question queues nothing; Yes empties the host's plan cache after the worker.
    ASSERT_TRUE(this->Execute("CALL QSYS2/DUMP_PLAN_CACHE('SQLPERF', 'PCBEFORE')"));
    ASSERT_GT(TextToInt(this->Value("SELECT COUNT(*) AS N FROM SQLPERF/PCBEFORE", "N")), 0)
        << "the host's plan cache holds statements";
    this->m_window->m_iAnswer = ID_MESSAGE_BAR_NO;
    EXPECT_EQ(root.ClearPlanCache(), FALSE);
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0);
    ASSERT_EQ(this->m_window->m_questions.size(), 1u);
    EXPECT_EQ(this->m_window->m_questions.front(),
              "This function will clear all plans in the SQL plan cache. Continue?");
    this->m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    EXPECT_EQ(root.ClearPlanCache(), TRUE);
    ExpectQueueRan<CRemoteDBCommand>();
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 1);
    ASSERT_TRUE(this->Execute("CALL QSYS2/DUMP_PLAN_CACHE('SQLPERF', 'PCAFTER')"));
    EXPECT_EQ(this->Value("SELECT COUNT(*) AS N FROM SQLPERF/PCAFTER", "N"), "0");
}
