// A report's row context menu: commands enabled by the list's selection and the
// statement, the selected rows kept in the definition, the component entries and the
// "Properties" submenu.
#include "CListCtrl.h"
#include "CMenu.h"
#include "ReportContextMenu.h"
#include "ReportDefinitionServices.h"
#include "ReportIds.h"
#include "VantrelQueryDefinition.h"
#include "VirtualDataManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Records the component hook's arguments, as a collection definition's override would see them.
class MenuHookDefinition : public CVantrelQueryDefinition
{
public:
    void AddComponentMenus(HMENU menu, CVirtualDataManager* manager) override
    {
        m_hookMenu = menu;
        m_hookManager = manager;
        m_hookItemsBefore = CMenu::FromHandle(menu)->GetMenuItemCount();
    }
    HMENU m_hookMenu = nullptr;
    CVirtualDataManager* m_hookManager = nullptr;
    int m_hookItemsBefore = -1;
};

class ReportContextMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallReportDefinitions();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "report", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(
            m_list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &m_parent, 101));
        m_list.InsertColumn(0, "JOB");
        for (int row = 0; row < 5; ++row)
            m_list.InsertItem(row, "row");
        m_menu.CreatePopupMenu();
        for (UINT id : {ID_REPORT_ROWS_UNBLOCKED, ID_REPORT_ROWS, ID_REPORT_COPY, ID_REPORT_SELECT_STATEMENT,
                        ID_REPORT_ANY_STATEMENT})
            m_menu.AppendMenu(MF_STRING | MF_GRAYED, id, "command");
    }
    void TearDown() override { SetReportDefinitionLink(nullptr); }

    bool Enabled(UINT id) const { return (m_menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) == 0; }

    CWnd m_parent;
    CListCtrl m_list;
    CMenu m_menu;
};

TEST_F(ReportContextMenuTest, SelectionAndStatementEnableTheRowCommands)
{
    struct Case
    {
        const char* name;
        std::vector<int> selected;
        int listFlag;
        int isSelect;
        bool unblocked, rows, copy, select;
    };
    const std::vector<Case> cases = {
        {"rows selected, no block selection", {1, 3}, 0, 1, true, true, true, true},
        {"block selection", {2}, 1, 1, false, true, true, true},
        {"nothing selected", {}, 0, 1, false, false, false, true},
        {"not a SELECT", {0}, 0, 0, true, true, true, false},
    };
    for (const Case& c : cases)
    {
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            m_list.SetItemState(row, 0, LVIS_SELECTED);
        for (int row : c.selected)
            m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        MenuHookDefinition definition;
        definition.m_bIsSelectStatement = c.isSelect;
        CVirtualDataManager manager(&definition, 0);
        EXPECT_EQ(definition.PrepareContextMenu(m_menu.GetSafeHmenu(), m_list.GetSafeHwnd(), c.listFlag, &manager,
                                                nullptr, true),
                  1)
            << c.name;
        EXPECT_EQ(Enabled(ID_REPORT_ROWS_UNBLOCKED), c.unblocked) << c.name;
        EXPECT_EQ(Enabled(ID_REPORT_ROWS), c.rows) << c.name;
        EXPECT_EQ(Enabled(ID_REPORT_COPY), c.copy) << c.name;
        EXPECT_EQ(Enabled(ID_REPORT_SELECT_STATEMENT), c.select) << c.name;
        EXPECT_TRUE(Enabled(ID_REPORT_ANY_STATEMENT)) << c.name;
        EXPECT_EQ(definition.m_vecSelectedRows, c.selected) << c.name << ": the list's selection in list order";
        EXPECT_TRUE(definition.m_bLeafRowSelected) << c.name;
        EXPECT_EQ(definition.m_hookMenu, m_menu.GetSafeHmenu()) << c.name;
        EXPECT_EQ(definition.m_hookManager, &manager) << c.name;
        m_menu.DeleteMenu(m_menu.GetMenuItemCount() - 1, MF_BYPOSITION);
    }
}

TEST_F(ReportContextMenuTest, GivenRowsWinAndPropertiesFollowTheComponentEntries)
{
    m_list.SetItemState(4, LVIS_SELECTED, LVIS_SELECTED);
    MenuHookDefinition definition;
    definition.m_bGraphMode = true;
    const std::vector<int> rows = {7, 2};
    ASSERT_EQ(definition.PrepareContextMenu(m_menu.GetSafeHmenu(), m_list.GetSafeHwnd(), 0, nullptr, &rows, false), 1);
    EXPECT_EQ(definition.m_vecSelectedRows, rows) << "the caller's rows, not the list's";
    EXPECT_FALSE(definition.m_bLeafRowSelected);
    EXPECT_EQ(definition.m_hookItemsBefore, 5) << "the component entries come before \"Properties\"";

    ASSERT_EQ(m_menu.GetMenuItemCount(), 6);
    CString text;
    m_menu.GetMenuString(5, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Properties");
    CMenu* properties = m_menu.GetSubMenu(5);
    ASSERT_NE(properties, nullptr);
    const std::vector<std::pair<UINT, CString>> expected = {{ID_PROPERTIES_QUICK_VIEW, "Quick View"},
                                                            {ID_PROPERTIES_REPORT_SQL, "Report SQL"},
                                                            {ID_PROPERTIES_ODBC, "ODBC"},
                                                            {ID_PROPERTIES_COLLECTION, "Collection"}};
    ASSERT_EQ(properties->GetMenuItemCount(), 4);
    for (int i = 0; i < 4; ++i)
    {
        properties->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        EXPECT_EQ(properties->GetMenuItemID(i), expected[static_cast<size_t>(i)].first);
        EXPECT_EQ(text, expected[static_cast<size_t>(i)].second);
    }

    CVantrelQueryDefinition table;
    CMenu plain;
    plain.CreatePopupMenu();
    table.AddPropertiesMenu(plain.GetSafeHmenu());
    plain.GetSubMenu(0)->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Record Quick View") << "a table report's quick view";
}

TEST_F(ReportContextMenuTest, AHandleThatIsNoMenuChangesNothing)
{
    m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    MenuHookDefinition definition;
    definition.m_vecSelectedRows = {9};
    auto gone = std::make_unique<CMenu>();
    const HMENU stale = gone->GetSafeHmenu();
    gone.reset();
    EXPECT_EQ(definition.PrepareContextMenu(stale, m_list.GetSafeHwnd(), 0, nullptr, nullptr, true), 0);
    EXPECT_EQ(definition.PrepareContextMenu(nullptr, m_list.GetSafeHwnd(), 0, nullptr, nullptr, true), 0);
    EXPECT_EQ(definition.m_vecSelectedRows, std::vector<int>{9});
    EXPECT_FALSE(definition.m_bLeafRowSelected);
    EXPECT_EQ(definition.m_hookMenu, nullptr);
}
} // namespace

TEST(ReportContextMenuDuplicate, TheOpenEntriesReadAsDuplicatesAndTheTwoAfterTheGraphEntryGo)
{
    const std::vector<const char*> entries = {"Open", "Open Table(s)", "Open Merged Table", "Open Graph(s)",
                                              "Open Table(s) And Graph(s)", "Edit", "Delete"};
    CMenu menu;
    menu.CreatePopupMenu();
    UINT id = 100;
    for (const char* text : entries)
        menu.AppendMenu(MF_STRING, id++, text);
    CReportContextMenu::NameDuplicateEntries(menu);
    std::vector<CString> shown;
    for (int position = 0; position < menu.GetMenuItemCount(); ++position)
    {
        CString text;
        menu.GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
        shown.push_back(text);
    }
    const std::vector<CString> expected = {"Open", "as Table", "Open Merged Table", "as Graph", "Delete"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(menu.GetMenuItemID(3), 103u) << "the graph entry keeps its command";
}
