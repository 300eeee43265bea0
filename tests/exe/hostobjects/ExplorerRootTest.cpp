// The explorer root: its names, menu and component, and which children it makes for a
// root at the top of its tree or under a component root, by release and server code date.
#include "CoreTestSupport.h"
#include "FolderHalvosExplorer.h"
#include "FolderMakers.h"
#include "HostObjects.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Child = CFolderHalvosExplorer::Child;
using ExplorerRootTest = CoreTest;
} // namespace

TEST_F(ExplorerRootTest, TheRootNamesItselfAndIsMadeForComponentRoots)
{
    InstallHostObjects();
    FolderMakeArgs args;
    args.system = "SYS1";
    std::unique_ptr<CFolder> made(CFolderMakers::Make(FolderRole::HostExplorer, CString(), args));
    auto* root = dynamic_cast<CFolderHalvosExplorer*>(made.get());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetValue(0), "Halvos Explorer");
    EXPECT_EQ(root->GetValue(1), "Work with system metrics, tables, graphs, IFS, libraries, objects, jobs, disks, SQL "
                                 "functions and more.");
    EXPECT_EQ(root->GetFolderType(), 8);
    EXPECT_EQ(root->GetMenuId(), 5321u);
    EXPECT_EQ(root->GetDocument().m_strComponentCode, "BA");
    EXPECT_EQ(root->m_strSystem, "SYS1");
    CFolderMakers::Register(FolderRole::HostExplorer, CString(), nullptr);
}

TEST(ExplorerRootChildren, ByPlaceReleaseAndServerCode)
{
    const CString july16 = "2023-07-16-10.00.00";
    const CString july17 = "2023-07-17-00.00.00";
    const CString later = "2024-02-01-08.30.00";
    const CString empty;
    const std::vector<Child> front = {Child::Tables,         Child::Indexes, Child::GraphSearch, Child::FileSystemRoot,
                                      Child::Libraries,      Child::Objects, Child::WorkManagement};
    const std::vector<Child> back = {Child::HalvosDatabase, Child::FindCollectionResults, Child::SavedCollections};
    const auto join = [&](std::vector<Child> middle)
    {
        std::vector<Child> children = front;
        children.insert(children.end(), middle.begin(), middle.end());
        children.insert(children.end(), back.begin(), back.end());
        return children;
    };
    const std::vector<Child> nested = join({});
    const std::vector<Child> monitors = join({Child::Monitors});
    const std::vector<Child> all = join({Child::Monitors, Child::FTPDefinitions});
    const std::vector<Child> library = {Child::Library};
    struct Case
    {
        const char* what;
        const char* library;
        bool top;
        const char* code;
        int release;
        const CString* stamp;
        std::vector<Child> children;
    };
    // From release 720 the system folder comes first.
    const auto withSystem = [](std::vector<Child> children)
    {
        children.insert(children.begin(), Child::System);
        return children;
    };
    const Case cases[] = {
        {"under a component root", "", false, "BA", 750, &later, withSystem(nested)},
        {"under a component root, release 720", "", false, "BA", 720, &later, withSystem(nested)},
        {"under a component root, release 710", "", false, "BA", 710, &later, nested},
        {"top, release 730, 16 July", "", true, "BA", 730, &july16, withSystem(monitors)},
        {"top, release 730, 17 July", "", true, "BA", 730, &july17, withSystem(all)},
        {"top, release 720, later date", "", true, "BA", 720, &later, withSystem(monitors)},
        {"top, empty date", "", true, "BA", 750, &empty, withSystem(monitors)},
        {"top, no server code record", "", true, "BA", 750, nullptr, withSystem(monitors)},
        {"top, unknown release", "", true, "BA", 0, &later, monitors},
        {"top, RQ", "", true, "RQ", 750, &later, withSystem(nested)},
        {"top, KB", "", true, "KB", 750, &later, withSystem(nested)},
        {"one library, top, 730 and 17 July", "USERLIB", true, "BA", 730, &july17, library},
        {"one library, nested, unknown release", "USERLIB", false, "BA", 0, nullptr, library},
    };
    for (const Case& c : cases)
    {
        CFolderHalvosExplorer::Facts facts;
        facts.library = c.library;
        facts.top = c.top;
        facts.componentCode = c.code;
        facts.release = c.release;
        facts.serverBuildStamp = c.stamp;
        EXPECT_EQ(CFolderHalvosExplorer::PlanChildren(facts), c.children) << c.what;
    }
}
