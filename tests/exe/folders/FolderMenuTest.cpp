// The folders' context menus from the resource library, shown for real, and the folder
// icon table with every icon it names.
#include "CMenu.h"
#include "CoreTestSupport.h"
#include "FolderData.h"
#include "FolderIconTable.h"
#include "FolderTestSupport.h"
#include "FoldersResourceIds.h"
#include "ListHostWindow.h"
#include "PopupChooser.h"
#include "WindowRouting.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
constexpr UINT kNoSuchCommand = 1;

class MenuFolder : public TestFolder
{
public:
    using TestFolder::TestFolder;
    UINT GetMenuId() override { return m_nMenu; }
    bool CanClear() override { return m_bClear; }
    bool IsExplorable() override { return m_bExplorable; }
    bool HasProperties() override { return m_bProperties; }
    bool IsPropertiesDefault() override { return m_bPropertiesDefault; }
    bool CanDelete() override { return m_bDelete; }
    UINT m_nMenu = IDR_FOLDER_SUBROOT_MENU;
    bool m_bClear = false;
    bool m_bExplorable = true;
    bool m_bProperties = false;
    bool m_bPropertiesDefault = false;
    bool m_bDelete = false;
};

class FolderMenuTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        folder = std::make_unique<MenuFolder>(nullptr, "SYS1", 0, "Libraries");
        folder->SetComponentType(kSessionHistory, CString());
    }
    void TearDown() override
    {
        if (host.GetSafeHwnd())
            host.DestroyWindow();
        CoreTest::TearDown();
    }
    // The states of the items of the folder's menu as it showed them.
    PopupItemStates Show(BOOL fromTree, int selected)
    {
        PopupItemStates states;
        folder->m_iSelectedCount = selected;
        ChooseFromNextPopup(kNoSuchCommand, &states);
        folder->BuildPopupMenu(&host, fromTree, ID_FOLDER_EXPLORE);
        return states;
    }

    ListHostWindow host;
    std::unique_ptr<MenuFolder> folder;
};
} // namespace

TEST_F(FolderMenuTest, CommandsFollowSelectionAndSource)
{
    struct Case
    {
        BOOL fromTree;
        int selected;
        bool clear;
        bool singleRow;
        bool explore;
        bool copyPerLibrary;
    };
    const Case cases[] = {
        {FALSE, 1, false, true, true, false},
        {FALSE, 2, false, false, false, false},
        // From the tree the single-row commands stay and Explore keeps the resource's state.
        {TRUE, 2, false, true, true, false},
        {FALSE, 1, true, true, true, false},
        {TRUE, 1, true, true, true, true},
    };
    for (const Case& c : cases)
    {
        folder->m_bClear = c.clear;
        const PopupItemStates states = Show(c.fromTree, c.selected);
        ASSERT_FALSE(states.enabled.empty());
        for (UINT command : {ID_FOLDER_COPY_LIBRARY, ID_FOLDER_CLEAR, ID_FOLDER_SAVE_LIBRARY})
            EXPECT_EQ(states.enabled.at(command), c.singleRow) << command << " " << c.fromTree << c.selected;
        EXPECT_EQ(states.enabled.at(ID_FOLDER_EXPLORE), c.explore) << c.fromTree << c.selected;
        EXPECT_EQ(states.enabled.at(ID_FOLDER_COPY_ONE_PER_LIBRARY), c.copyPerLibrary) << c.fromTree << c.clear;
        EXPECT_FALSE(states.enabled.at(ID_FOLDER_DELETE));
        EXPECT_FALSE(states.enabled.at(ID_FOLDER_PROPERTIES));
    }
    // Not explorable: the list greys Explore, the tree leaves the resource's state.
    folder->m_bExplorable = false;
    EXPECT_FALSE(Show(FALSE, 1).enabled.at(ID_FOLDER_EXPLORE));
    EXPECT_TRUE(Show(TRUE, 1).enabled.at(ID_FOLDER_EXPLORE));
}

TEST_F(FolderMenuTest, PredicatesAndDefaultItem)
{
    folder->m_bProperties = true;
    folder->m_bDelete = true;
    folder->m_nMenu = IDR_FOLDER_PARTITION_OBJECTS_MENU;
    const PopupItemStates states = Show(FALSE, 2);
    EXPECT_TRUE(states.enabled.at(ID_FOLDER_PROPERTIES));
    EXPECT_TRUE(states.enabled.at(ID_FOLDER_DELETE));
    EXPECT_FALSE(states.enabled.at(ID_FOLDER_OPEN_FILE));
    EXPECT_FALSE(states.enabled.at(ID_FOLDER_COPY_OBJECTS));

    CMenu menu;
    CMenu* popup = folder->PreparePopupMenu(menu, &host, FALSE, ID_FOLDER_EXPLORE);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetMenuDefaultItem(0), ID_FOLDER_EXPLORE);
    folder->m_bPropertiesDefault = true;
    CMenu second;
    popup = folder->PreparePopupMenu(second, &host, FALSE, ID_FOLDER_EXPLORE);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetMenuDefaultItem(0), ID_FOLDER_PROPERTIES);
}

TEST_F(FolderMenuTest, NoMenuAndMissingMenu)
{
    folder->m_nMenu = 0;
    CMenu none;
    EXPECT_EQ(folder->PreparePopupMenu(none, &host, FALSE, ID_FOLDER_EXPLORE), nullptr);
    folder->m_nMenu = 1;
    CMenu missing;
    EXPECT_EQ(folder->PreparePopupMenu(missing, &host, FALSE, ID_FOLDER_EXPLORE), nullptr);
    EXPECT_TRUE(LogText().contains("Menu 1 is not in the resource library"));
    // Every menu of the folder model is in the library.
    for (UINT id :
         {IDR_FOLDER_SUBROOT_MENU, IDR_FOLDER_ACTIVE_JOBS_MENU, IDR_FOLDER_MONITORS_MENU,
          IDR_FOLDER_PARTITION_OBJECTS_MENU, IDR_FOLDER_SQL_TABLES_MENU, IDR_FOLDER_DATA_MENU, IDR_FOLDER_MESSAGE_MENU})
    {
        CMenu menu;
        EXPECT_TRUE(menu.LoadMenu(id)) << id;
    }
}

TEST_F(FolderMenuTest, FolderDeletedWhileItsMenuIsOpenIsNotTouched)
{
    MenuFolder* shown = folder.release();
    PopupItemStates states;
    // Inside the menu's loop the folder goes, then the menu closes.
    QTimer::singleShot(0, [shown] { delete shown; });
    ChooseFromNextPopup(kNoSuchCommand, &states);
    shown->BuildPopupMenu(&host, FALSE, ID_FOLDER_EXPLORE);
    EXPECT_FALSE(CFolder::IsValidFolder(shown));
    EXPECT_FALSE(states.enabled.empty());
}

TEST(FolderIconTableTest, TableRowsAndEveryIconLoads)
{
    const std::vector<int>& table = CFolderIconTable::GetFolderIconTable();
    ASSERT_EQ(table.size(), 943u);
    EXPECT_EQ(&CFolderIconTable::GetFolderIconTable(), &table);
    EXPECT_EQ(std::count(table.begin(), table.end(), static_cast<int>(IDI_FOLDER_DEFAULT)), 560);
    struct Row
    {
        int type;
        unsigned int icon;
    };
    const Row rows[] = {{0, 4689},   {34, 4838},  {109, 4838}, {199, 4838}, {850, 4605}, {869, 4838}, {899, 4838},
                        {422, 5888}, {436, 5888}, {465, 4644}, {467, 5890}, {472, 915},  {493, 4644}, {230, 4774},
                        {231, 4764}, {232, 5960}, {920, 4774}, {941, 4764}, {942, 5960}};
    for (const Row& row : rows)
        EXPECT_EQ(CFolderIconTable::GetFolderIcon(row.type), static_cast<int>(row.icon)) << row.type;
    EXPECT_EQ(CFolderIconTable::GetFolderIcon(943), static_cast<int>(IDI_FOLDER_DEFAULT));
    EXPECT_EQ(CFolderIconTable::GetFolderIcon(-1), static_cast<int>(IDI_FOLDER_DEFAULT));
    std::vector<int> ids(table);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (int id : ids)
    {
        EXPECT_NE(LoadSmallIcon(static_cast<UINT>(id)), nullptr) << id;
        EXPECT_NE(LoadSmallIcon(static_cast<UINT>(id), TRUE), nullptr) << id;
    }
}

TEST(FolderIconTableTest, AFoldersOwnIconComesPastTheTableAndEveryOwnIconLoads)
{
    const int tableSize = static_cast<int>(CFolderIconTable::GetFolderIconTable().size());
    const std::vector<int>& own = CFolderIconTable::GetOwnFolderIcons();
    ASSERT_FALSE(own.empty());
    for (size_t i = 0; i < own.size(); ++i)
    {
        EXPECT_EQ(CFolderIconTable::GetImage(902, own[i]), tableSize + static_cast<int>(i)) << own[i];
        EXPECT_NE(LoadSmallIcon(static_cast<UINT>(own[i])), nullptr) << own[i];
        EXPECT_NE(LoadSmallIcon(static_cast<UINT>(own[i]), TRUE), nullptr) << own[i];
    }
    EXPECT_EQ(CFolderIconTable::GetImage(465, 0), 465) << "no own icon: the type's";
    EXPECT_EQ(CFolderIconTable::GetImage(465, 12345), 465) << "an icon no image list holds: the type's";
}
