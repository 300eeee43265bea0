// The folder node: construction from a parent, row values, children, the liveness of
// pointers to freed folders, window bindings, the data folder and the folder selection.
#include "CoreTestSupport.h"
#include "FolderData.h"
#include "FolderLiveness.h"
#include "FolderTestSupport.h"
#include "RoutingTestSupport.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace
{

std::unique_ptr<TestFolder> MakeRoot(const CString& system = "SYS1")
{
    auto root = std::make_unique<TestFolder>(nullptr, system, 5, "Root");
    root->SetComponentType(kSessionHistory, CString());
    return root;
}

class FolderNodeTest : public CoreTest
{
};
} // namespace

TEST_F(FolderNodeTest, ChildTakesParentsSystemOrItsOwn)
{
    auto root = MakeRoot();
    root->SetConnection("SYS1DSN", 0, "text");
    TestFolder inherited(root.get(), CString());
    EXPECT_EQ(inherited.GetSystem(), "SYS1");
    EXPECT_EQ(inherited.GetConnection(), "SYS1DSN");
    EXPECT_EQ(inherited.GetConnectionText(), "text");
    EXPECT_EQ(inherited.GetQualifier(), "/");
    EXPECT_TRUE(inherited.GetHasChildren());

    TestFolder own(root.get(), "SYS2");
    EXPECT_EQ(own.GetSystem(), "SYS2");
    EXPECT_EQ(own.GetConnection(), "SYS2");
    EXPECT_EQ(own.GetConnectionType(), 0);
    EXPECT_EQ(own.GetQualifier(), "/");
    EXPECT_EQ(own.GetDocument().m_strSystemName, "SYS2");
    EXPECT_EQ(own.GetParent(), root.get());
}

TEST_F(FolderNodeTest, SettingsChangedBetweenTwoFoldersReachTheSecond)
{
    constexpr char kGeneral[] = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\General Settings";
    auto root = MakeRoot();
    EXPECT_EQ(TestFolder(root.get(), CString(), 1, "A").GetFetchSize(), 200);

    CVantrelPreferences::SetString("SQLCompViewFetchSize2", "50", FALSE);
    CVantrelPreferences::SetInt("ExcludeSystemNames", 1, FALSE);
    const TestFolder second(root.get(), CString(), 1, "B");
    EXPECT_EQ(second.GetFetchSize(), 50);
    EXPECT_EQ(second.m_iExcludeSystemNames, 1);

    // A registry change reaches folders once the settings cache is cleared, as every read.
    WriteRegText(kGeneral, "SQLCompViewFetchSize2", "75");
    EXPECT_EQ(TestFolder(root.get(), CString(), 1, "C").GetFetchSize(), 50);
    CVantrelPreferences::Cleanup();
    const TestFolder fourth(root.get(), CString(), 1, "D");
    EXPECT_EQ(fourth.GetFetchSize(), 75);
    EXPECT_EQ(fourth.m_iExcludeSystemNames, 0);
}

// Siblings share the document their parent gave them until one changes its own; a change of
// the parent reaches the children made after it, and no change reaches another folder.
TEST_F(FolderNodeTest, ADocumentChangedByOneFolderStaysItsOwn)
{
    auto root = MakeRoot();
    root->EditDocument().m_strWorkWithKind = "WRKOBJ";
    TestFolder first(root.get(), CString());
    TestFolder second(root.get(), CString());
    EXPECT_EQ(&first.GetDocument(), &second.GetDocument());
    EXPECT_EQ(first.GetDocument().m_strWorkWithKind, "WRKOBJ");

    first.SetComponentType(kSessionHistory + 1, "Pellor");
    second.SetComponentType(kSessionHistory, CString()); // as it stands: nothing to change
    EXPECT_EQ(first.GetDocument().m_iComponentType, static_cast<UINT>(kSessionHistory + 1));
    EXPECT_EQ(first.GetDocument().m_strWorkWithKind, "WRKOBJ");
    EXPECT_EQ(second.GetDocument().m_iComponentType, static_cast<UINT>(kSessionHistory));
    EXPECT_EQ(second.GetDocument().m_strSystemType, "Halvos");
    EXPECT_EQ(root->GetDocument().m_iComponentType, static_cast<UINT>(kSessionHistory));

    root->EditDocument().m_strWorkWithKind = "WRKLNK";
    TestFolder third(root.get(), CString());
    EXPECT_EQ(third.GetDocument().m_strWorkWithKind, "WRKLNK");
    EXPECT_EQ(second.GetDocument().m_strWorkWithKind, "WRKOBJ");
    TestFolder grandchild(&second, CString());
    grandchild.EditDocument().m_strUserName = "OTHER";
    EXPECT_TRUE(second.GetDocument().m_strUserName.IsEmpty());
}

TEST_F(FolderNodeTest, PartitionConnectionChoices)
{
    struct Case
    {
        int type;
        const char* connection;
        const char* qualifier;
    };
    // No partition layer is registered here, so the analysis system is "".
    const Case cases[] = {{1, "LOCAL_SQLITE", "."}, {0, "", "/"}, {3, "P1", "."}};
    for (const Case& c : cases)
    {
        auto root = MakeRoot("P1");
        root->EditDocument().SetSystem("P1", "AIX");
        root->SetConnection(CString(), c.type, CString());
        EXPECT_EQ(root->GetConnection(), c.connection) << c.type;
        EXPECT_EQ(root->GetQualifier(), c.qualifier) << c.type;
    }
    // On a host the connection is the system itself, type 0.
    auto host = MakeRoot("SYS1");
    host->SetConnection(CString(), 1, CString());
    EXPECT_EQ(host->GetConnection(), "SYS1");
    EXPECT_EQ(host->GetConnectionType(), 0);
}

TEST_F(FolderNodeTest, RowValuesGrowAndReadOutsideAsEmpty)
{
    auto folder = MakeRoot();
    folder->m_vecValues.clear();
    folder->SetValue(3, "D");
    ASSERT_EQ(folder->GetValueCount(), 4);
    EXPECT_EQ(folder->GetValue(0), "");
    EXPECT_EQ(folder->GetValue(3), "D");
    folder->SetValue(-1, "X");
    EXPECT_EQ(folder->GetValueCount(), 4);
    EXPECT_EQ(folder->GetValue(10), "");
    EXPECT_EQ(folder->GetValue(-2), "");
}

TEST_F(FolderNodeTest, ChildrenAtIndexesAndOnlyOnceLoaded)
{
    auto root = MakeRoot();
    auto* child = new TestFolder(root.get(), CString(), 13, "Five");
    ASSERT_TRUE(root->AddChild(child, 5));
    ASSERT_EQ(root->GetChildCount(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ((*root->m_pChildren)[i], nullptr);
    EXPECT_EQ(root->GetChild(5), nullptr) << "not loaded yet";
    root->m_bChildrenLoaded = TRUE;
    EXPECT_EQ(root->GetChild(5), child);
    EXPECT_EQ(root->GetChild(2), nullptr);
    EXPECT_EQ(root->GetChild(6), nullptr);
    EXPECT_FALSE(root->AddChild(nullptr, 0));
}

TEST_F(FolderNodeTest, FreedFoldersAreAbsentWithoutReadingThem)
{
    auto root = MakeRoot();
    TestTreeView tree;
    root->SetTreeView(&tree);
    root->m_childNames = {"A", "B"};
    TestAppWnd app;
    root->Populate();
    ASSERT_EQ(root->GetChildCount(), 2);
    CFolder* first = root->GetChild(0);
    ASSERT_TRUE(CFolder::IsValidFolder(first));

    // A folder kept outside its parent outlives it: its parent reads as absent.
    auto orphan = std::make_unique<TestFolder>(root.get(), CString());
    root->DeleteChildren(0);
    EXPECT_FALSE(CFolder::IsValidFolder(first));
    EXPECT_EQ(tree.m_forgotten.size(), 2u);
    EXPECT_EQ(root->GetChildCount(), 0);
    EXPECT_FALSE(root->GetChildrenLoaded());
    root.reset();
    EXPECT_EQ(orphan->GetParent(), nullptr);
    EXPECT_EQ(orphan->GetColumnIndex("DESC"), -1);
    EXPECT_EQ(orphan->GetListTitle(), orphan->GetSystem() + ":  " + orphan->GetDocument().m_strComponentName);
}

TEST_F(FolderNodeTest, ClosedWindowsReadAsNull)
{
    TestAppWnd app;
    auto root = MakeRoot();
    auto owner = std::make_unique<TestViewWindow>();
    TestListView list;
    root->SetOwnerWindow(owner.get());
    root->SetListView(&list);
    EXPECT_EQ(root->GetOwnerWindow(), owner.get());
    EXPECT_EQ(root->GetListView(), &list);
    // A child takes the bindings that are still windows.
    TestFolder child(root.get(), CString());
    EXPECT_EQ(child.GetOwnerWindow(), owner.get());
    EXPECT_EQ(child.GetListView(), &list);

    owner->Destroy();
    EXPECT_EQ(root->GetOwnerWindow(), nullptr);
    root->SetMessage("still here", 1);
    ASSERT_FALSE(app.ShownTexts().empty());
    EXPECT_EQ(app.ShownTexts().back().text, "still here");

    // A binding to a dead window is not stored.
    root->SetOwnerWindow(owner.get());
    EXPECT_EQ(root->m_hOwnerWnd, nullptr);
}

TEST_F(FolderNodeTest, RowCountOfOwnerDataAndOtherFolders)
{
    struct OwnerDataFolder : TestFolder
    {
        using TestFolder::TestFolder;
        bool IsVirtualList() const override { return true; }
    };
    OwnerDataFolder ownerData(nullptr, "SYS1");
    TestFolder plain(nullptr, "SYS1");
    EXPECT_EQ(ownerData.GetRowCount(), 0);
    EXPECT_EQ(plain.GetRowCount(), -1);
    plain.m_lRowCount = 42;
    EXPECT_EQ(plain.GetRowCount(), 42);
}

TEST_F(FolderNodeTest, DataFolderMenusAndPredicates)
{
    auto root = MakeRoot();
    CFolderData message(root.get(), 104);
    CFolderData other(root.get(), 7);
    EXPECT_EQ(message.GetMenuId(), 5320u);
    EXPECT_EQ(other.GetMenuId(), 5176u);
    EXPECT_TRUE(message.HasProperties());
    EXPECT_TRUE(message.OpensOnDoubleClick());
    EXPECT_TRUE(message.BuildList());
    EXPECT_EQ(message.GetFolderType(), 104);
}

TEST_F(FolderNodeTest, CopyKeepsRowTypesAndConnectionButNotChildren)
{
    auto root = MakeRoot();
    TestFolder source(root.get(), CString(), 40, "Source");
    source.SetValue(2, "two");
    source.m_iView = 3;
    source.SetExtraText("extra");
    source.m_bChildrenLoaded = TRUE;
    source.m_strSortColumn = "DESC";
    TestFolder copy(source);
    EXPECT_EQ(copy.GetValue(0), "Source");
    EXPECT_EQ(copy.GetValue(2), "two");
    EXPECT_EQ(copy.GetFolderType(), 40);
    EXPECT_EQ(copy.m_iView, 3);
    EXPECT_EQ(copy.GetExtraText(), "extra");
    EXPECT_EQ(copy.GetParent(), root.get());
    EXPECT_EQ(copy.GetConnection(), source.GetConnection());
    EXPECT_EQ(copy.GetDocument().m_iComponentType, static_cast<UINT>(kSessionHistory));
    EXPECT_TRUE(copy.GetChildrenLoaded());
    EXPECT_EQ(copy.m_pChildren, nullptr);
    EXPECT_EQ(copy.m_strSortColumn, "");
}

TEST_F(FolderNodeTest, SelectionDescribesTheFolder)
{
    auto root = MakeRoot();
    TestFolder child(root.get(), CString(), 13, "Libraries");
    const FolderSelection selection = child.MakeFolderSelection();
    EXPECT_TRUE(selection.bValid);
    EXPECT_TRUE(selection.bHasParent);
    EXPECT_TRUE(selection.bParentIsRoot);
    EXPECT_FALSE(selection.bTopLevel);
    EXPECT_EQ(selection.nFolderType, 13);
    EXPECT_EQ(selection.nComponentType, kSessionHistory);
    EXPECT_EQ(selection.strFolderClass, "TestFolder");
    EXPECT_EQ(selection.strSystem, "SYS1");
    EXPECT_EQ(child.GetSignature(), IFolderListItem::kFolderSignature);
}

// The liveness registry against a plain set, through growth, many leaves and re-entries at
// the same addresses: an entered pointer is alive until it leaves, a left one never is. Both
// densely packed objects and folder-sized ones spread over many memory regions.
TEST_F(FolderNodeTest, LivenessFollowsEnterAndLeaveThroughGrowthAndReuse)
{
    for (const auto& [count, stride] : {std::pair<size_t, size_t>{20000, 8}, {5000, 2048}})
    {
        SCOPED_TRACE(stride);
        std::vector<char> arena(count * stride);
        std::set<const void*> model;
        auto at = [&](size_t i) { return static_cast<const void*>(arena.data() + i * stride); };
        unsigned seed = 12345;
        auto next = [&seed, count = count] { return seed = seed * 1103515245u + 12345u, (seed >> 8) % count; };
        for (int step = 0; step < 200000; ++step)
        {
            const void* object = at(next());
            switch (step % 3)
            {
            case 0:
            case 1:
                if (model.count(object) || step % 7 == 0)
                {
                    CFolderLiveness::Leave(object);
                    model.erase(object);
                }
                else
                {
                    CFolderLiveness::Enter(object);
                    model.insert(object);
                }
                break;
            default:
                ASSERT_EQ(CFolderLiveness::IsAlive(object), model.count(object) == 1) << step;
            }
        }
        size_t alive = 0;
        for (size_t i = 0; i < count; ++i)
        {
            ASSERT_EQ(CFolderLiveness::IsAlive(at(i)), model.count(at(i)) == 1) << i;
            alive += CFolderLiveness::IsAlive(at(i)) ? 1 : 0;
        }
        EXPECT_GT(alive, count / 20);
        for (const void* object : model)
            CFolderLiveness::Leave(object);
        for (size_t i = 0; i < count; ++i)
            ASSERT_FALSE(CFolderLiveness::IsAlive(at(i))) << i;
    }
    EXPECT_FALSE(CFolderLiveness::IsAlive(nullptr));
}
