// A component the components dialog offers opens on the real main window and the demo host:
// the dialog dates each component's build, and the root's list ends its load and says what
// it holds, even when the root has no rows yet.
#include "ComponentWindowUserPath.h"

#include "VantrelListView.h"
#include "VantrelTreeView.h"

namespace
{
struct Component
{
    int type;
    const char* name;
};

class ComponentRootUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>,
                                  public ::testing::WithParamInterface<Component>
{
protected:
    ComponentRootUserPathTest() : ComponentWindowUserPath(GetParam().type) {}
    static void SetUpTestSuite() { StartDemoHost(); }
};

TEST_P(ComponentRootUserPathTest, TheRootsListEndsItsLoadAndSaysWhatItHolds)
{
    // The window opens on its root's list: no click on the tree refills it.
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    // Every row of the dialog dates its build from the host's install check: the demo's
    // build level is 20220715.
    ASSERT_FALSE(m_componentsRows.empty());
    for (const auto& [type, date] : m_componentsRows)
        EXPECT_EQ(date, "07/15/22") << "component type " << type;
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsBusy(); }, 30000))
        << "the list still says: " << m_list->GetLastStatusMessage().ToStdString() << "\n"
        << Logged().right(2000).toStdString();
    if (m_list->GetFolderArray().empty())
    {
        // What the list last painted: the load's end repaints it without another event.
        EXPECT_TRUE(PumpUntil([&] { return m_list->GetLastStatusMessage() == "No data found."; }, 10000))
            << "the list shows: " << m_list->GetLastStatusMessage().ToStdString();
    }
}

// Roots of their own with no rows on the demo host.
INSTANTIATE_TEST_SUITE_P(EmptyRoots, ComponentRootUserPathTest,
                         ::testing::Values(Component{16, "Tamrisk"}, Component{15, "JVM Analysis"}));
} // namespace
