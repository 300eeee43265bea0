// Filling a folder's children, the fetch range, the limit mark in its name, its list
// title and its bookmark text.
#include "CoreTestSupport.h"
#include "FolderTestSupport.h"
#include "HostNames.h"
#include "RoutingTestSupport.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr int kBookmarks = 21;

std::unique_ptr<TestFolder> MakePagingRoot(int componentType = kSessionHistory)
{
    auto root = std::make_unique<TestFolder>(nullptr, "SYS1", 5, "Root");
    root->SetComponentType(componentType, CString());
    return root;
}

class FolderPagingTest : public CoreTest
{
};
} // namespace

TEST_F(FolderPagingTest, PopulateBuildsOnceUntilChildrenAreDeleted)
{
    TestAppWnd app;
    auto root = MakePagingRoot();
    root->m_childNames = {"A", "B"};
    root->Populate();
    root->Populate();
    EXPECT_EQ(root->m_iBuilds, 1);
    EXPECT_TRUE(root->GetChildrenLoaded());
    EXPECT_TRUE(root->GetHasChildren());
    ASSERT_FALSE(app.ShownTexts().empty());
    const QString shown = app.ShownTexts().back().text.GetString();
    EXPECT_TRUE(QRegularExpression("^List SYS1:  .+, loaded 2 rows \\(\\d+ ms\\)$").match(shown).hasMatch())
        << shown.toStdString();
    EXPECT_EQ(app.ShownTexts().back().kind, 1);

    root->DeleteChildren(0);
    root->m_childNames = {};
    root->Populate();
    EXPECT_EQ(root->m_iBuilds, 2);
    EXPECT_FALSE(root->GetHasChildren());
}

TEST_F(FolderPagingTest, FailedBuildRepaintsEmptyAndNoMainWindowBuildsNothing)
{
    auto root = MakePagingRoot();
    root->Populate();
    EXPECT_EQ(root->m_iBuilds, 0);
    EXPECT_TRUE(root->GetChildrenLoaded());

    TestAppWnd app;
    TestListView view;
    auto failing = MakePagingRoot();
    failing->SetListView(&view);
    failing->m_bBuildResult = FALSE;
    failing->Populate();
    EXPECT_EQ(failing->m_iBuilds, 1);
    EXPECT_EQ(view.m_iInvalidated, 1);
    EXPECT_TRUE(failing->GetChildrenLoaded());
    // A folder that is no owner-data list clears the list's sort column.
    ASSERT_FALSE(view.m_sortColumns.empty());
    EXPECT_EQ(view.m_sortColumns.front(), -1);
}

TEST_F(FolderPagingTest, FetchRangeFromTheVisibleRows)
{
    auto root = MakePagingRoot();
    int first = -1, last = -1;
    EXPECT_FALSE(root->GetFetchRange(first, last));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 199);

    TestListView view;
    view.m_iTop = 10;
    view.m_iLast = 40;
    root->SetListView(&view);
    EXPECT_TRUE(root->GetFetchRange(first, last));
    EXPECT_EQ(first, 10);
    EXPECT_EQ(last, 210);
    view.m_iLast = 400;
    EXPECT_TRUE(root->GetFetchRange(first, last));
    EXPECT_EQ(last, 400);
}

TEST_F(FolderPagingTest, LimitMarkComesAndGoes)
{
    TestAppWnd app;
    TestTreeView tree;
    auto root = MakePagingRoot();
    TestFolder collections(root.get(), CString(), 20, "Collections");
    collections.SetTreeView(&tree);
    for (int i = 0; i < 500; ++i)
        collections.m_childNames.push_back(CString::Formatted("C%d", i));
    collections.Populate();
    collections.ShowLimitInName(500);
    EXPECT_EQ(collections.GetValue(0), "Collections (500 only)");
    collections.ShowLimitInName(500);
    EXPECT_EQ(collections.GetValue(0), "Collections (500 only)");
    collections.ShowLimitInName(0);
    EXPECT_EQ(collections.GetValue(0), "Collections");
    ASSERT_EQ(tree.m_texts.size(), 3u);
    EXPECT_EQ(tree.m_texts.back(), "Collections");
    collections.ShowLimitInName(501);
    EXPECT_EQ(collections.GetValue(0), "Collections");
}

TEST_F(FolderPagingTest, TitlesOfTopLevelAndNestedFolders)
{
    auto root = MakePagingRoot();
    const CString component = root->GetDocument().m_strComponentName;
    EXPECT_EQ(root->GetListTitle(), "SYS1:  " + component);
    root->m_iExcludeSystemNames = 1;
    EXPECT_EQ(root->GetListTitle(), component);
    TestFolder child(root.get(), CString(), 12, "Libraries");
    child.SetTitleSuffix(" (filtered)");
    EXPECT_EQ(child.GetListTitle(), component + "\\Libraries (filtered)");
}

TEST_F(FolderPagingTest, ViewInfoTextsAndTitles)
{
    struct Case
    {
        int componentType;
        const char* parentName;
        const char* name;
        const char* text;
    };
    // The root of these trees is no component root, so it is part of the paths.
    const Case cases[] = {
        {1, "Libraries", "Reports", "type=CFolder,sys=SYS1,comp=VK,folderType=5-12-40,view=0-1-2,folder=Reports"},
        {kBookmarks, "Libraries", "Reports", "type=CFolder,comp=BM,folderType=5-12-40,view=0-1-2,folder=Reports"},
        {1, "Jobs", "Jobs - active", "type=CFolder,sys=SYS1,comp=VK,folderType=5-12-40,view=0-1-2,folder=active"},
    };
    for (const Case& c : cases)
    {
        auto root = std::make_unique<TestFolder>(nullptr, "SYS1", 5, "Root");
        root->SetComponentType(c.componentType, CString());
        // Host folders of type 1 look their release up: none is reached without a session.
        root->EditDocument().m_strSystemType = "Local";
        TestFolder parent(root.get(), CString(), 12, c.parentName);
        parent.m_iView = 1;
        TestFolder folder(&parent, CString(), 40, c.name);
        folder.m_iView = 2;
        CString title;
        EXPECT_EQ(folder.GetViewInfo(title), c.text);
        EXPECT_EQ(title,
                  folder.GetDocument().m_strComponentName + " - Root - " + c.parentName + " - " + c.name + " SYS1");
        EXPECT_EQ(GetViewInfoValue("[" + folder.GetViewInfo(title) + "]", "folderType"), "5-12-40");
    }
    // Directly below a root without a "-" in its name: no folder key.
    TestFolder top(nullptr, "SYS1", 5, "Root");
    CString title;
    EXPECT_EQ(top.GetViewInfo(title).Find(",folder="), -1);
}
