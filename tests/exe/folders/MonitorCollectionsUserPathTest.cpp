// A job-wait monitor's collections on the real main window and the demo host: the component
// window launched from the components dialog, its "Monitors" folder and the monitor M opened
// by clicks, and the list showing the collections M made.
#include "ComponentWindowUserPath.h"

#include "FolderMonitor.h"
#include "JobWait.h"
#include "VantrelListView.h"
#include "VorskTreeView.h"

namespace
{
class MonitorCollectionsUserPathTest : public ComponentWindowUserPath<CVorskTreeView, CVantrelListView>
{
protected:
    MonitorCollectionsUserPathTest() : ComponentWindowUserPath(1) {}
    // The demo host of scripts/run: every server library, the monitors' own collections.
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.demoMonitorCollections = true;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallJobWait();
    }
};
} // namespace

TEST_F(MonitorCollectionsUserPathTest, OpeningAMonitorListsTheCollectionsItMade)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root});
    Open({root, "Monitors"});
    const QString monitor = ChildNamed({root, "Monitors"}, "M");
    ASSERT_FALSE(monitor.isEmpty());
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains(monitor); }, 30000))
        << "the monitors: " << ListedNames().join(" | ").toStdString();
    Open({root, "Monitors", monitor}, false);
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("M007"); }, 30000))
        << "the collections: " << ListedNames().join(" | ").toStdString() << "\n"
        << Logged().right(2000).toStdString();
    QStringList names = ListedNames();
    names.sort();
    EXPECT_EQ(names, QStringList({"M006", "M007"})) << "MX01 and the library's other collections are not M's";
}
