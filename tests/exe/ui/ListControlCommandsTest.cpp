// The list control's commands: which context menu a list gets by its binding, dialog and
// kind, the menu opened by a real right-click with its items' states and a chosen
// command reaching the list, the header click refused while busy, the sort term and
// the deletion of the selected rows.
#include "ListCommandIds.h"
#include "ListContextMenus.h"
#include "ListHostWindow.h"
#include "NumberReleaseText.h"
#include "PopupChooser.h"
#include "ResourceLibrary.h"
#include "SheetIds.h"
#include "UiResourceIds.h"
#include "Util.h"
#include "VirtualHeaderCtrl.h"
#include "VirtualListCtrl.h"
#include "PumpUntil.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QAbstractScrollArea>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace
{
TEST(ListContextMenuChoice, FollowsTheKindTable)
{
    struct Case
    {
        bool ownerData;
        bool modal;
        int kind;
        UINT menu;
        UINT command;
    };
    const Case cases[] = {
        {true, true, 0, IDR_LIST_MENU_MODAL, 0},
        {true, false, 8, IDR_LIST_MENU_OWNER_DATA, 0},
        {false, true, 8, IDR_LIST_MENU_COMPONENTS, ID_LIST_LAUNCH},
        {false, false, 8, IDR_LIST_MENU_COMPONENTS, ID_LIST_LAUNCH},
        {false, true, 1, IDR_LIST_MENU_MODAL, ID_LIST_ROW_PROPERTIES},
        {false, false, 0, IDR_LIST_MENU_GENERAL, ID_LIST_ROW_PROPERTIES},
        {false, false, 1, IDR_LIST_MENU_JOBS, ID_LIST_ROW_PROPERTIES},
        {false, false, 2, IDR_LIST_MENU_CALL_STACK, ID_LIST_ROW_PROPERTIES},
        {false, false, 3, IDR_LIST_MENU_OBJECTS, ID_LIST_ROW_PROPERTIES},
        {false, false, 4, IDR_LIST_MENU_MODAL, ID_LIST_ROW_PROPERTIES},
        {false, false, 5, 0, 0},
        {false, false, 6, IDR_LIST_MENU_MESSAGES, ID_LIST_OPEN_ROW},
        {false, false, 7, IDR_LIST_MENU_MESSAGES, ID_LIST_OPEN_ROW},
        {false, false, 9, 0, 0},
    };
    for (const Case& c : cases)
    {
        const ListContextMenu chosen = ChooseListContextMenu(c.ownerData, c.modal, c.kind);
        EXPECT_EQ(chosen.menu, c.menu) << c.ownerData << c.modal << " kind " << c.kind;
        EXPECT_EQ(chosen.command, c.command) << c.ownerData << c.modal << " kind " << c.kind;
    }
}

TEST(ListSortTerm, NamesTheColumnsExpressionElseItsNumber)
{
    struct Case
    {
        const char* expressions;
        int column;
        bool ascending;
        const char* term;
    };
    const Case cases[] = {
        {"", 0, true, "1"},
        {"", 3, false, "4 DESC"},
        {" job_name , cpu_ms,elapsed ", 1, true, "CPU_MS"},
        {" job_name , cpu_ms,elapsed ", 2, false, "ELAPSED DESC"},
        {"a,,c", 1, true, "2"},
        {"a,b", 5, true, "6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortOrderByTerm(c.expressions, c.column, c.ascending), c.term) << c.expressions << c.column;
}

struct ListControlCommandsTest : ::testing::Test
{
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
            << error.toStdString();
    }
    static void TearDownTestSuite() { resources::UnloadResourceLibrary(); }
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
        ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 480, 380), &host, 2348));
        ASSERT_EQ(list.Init(&host), 1);
        list.AddColumn("Name", LVCFMT_LEFT);
        list.AddColumn("Size", LVCFMT_RIGHT);
        list.BeginFill();
        const char* rows[][2] = {{"pear", "10"}, {"apple", "9"}, {"fig", "100"}, {"kiwi", "7"}};
        for (int row = 0; row < 4; ++row)
        {
            list.InsertItem(row, rows[row][0]);
            list.SetItemText(row, 1, rows[row][1]);
        }
        list.EndFill(TRUE);
    }
    void TearDown() override
    {
        if (host.GetSafeHwnd())
            host.DestroyWindow();
    }
    void RightClickRow(int row) { RightClickListRow(list, row); }

    ListHostWindow host;
    CVirtualListCtrl list;
};

namespace
{
bool MenuHolds(const std::vector<resources::MenuItemTemplate>& items, UINT id)
{
    for (const resources::MenuItemTemplate& item : items)
        if (item.id == id || (item.popup && MenuHolds(item.items, id)))
            return true;
    return false;
}
} // namespace

// Some menus serve lists of several subsystems under one id; each finds its commands there.
TEST_F(ListControlCommandsTest, SharedListMenusHoldTheCommandsOfEveryListThatShowsThem)
{
    const struct
    {
        UINT menu;
        std::vector<UINT> commands;
    } cases[] = {
        {IDR_LIST_MENU_OWNER_DATA, {ID_EDIT_COPY, ID_LIST_RECONNECT, ID_LIST_CHOOSE_FONT, 33093, 33092}},
        {IDR_LIST_MENU_OBJECTS, {ID_LIST_ROW_PROPERTIES, ID_LIST_EXPORT_ALL, 33097, 37874}},
        {6364, {ID_EDIT_COPY, ID_COPY_BOOKMARK, ID_LIST_RECONNECT, ID_LIST_REFRESH, ID_EDIT_SELECT_ALL}},
        {6386, {ID_LIST_ROW_PROPERTIES, ID_LIST_REFRESH, 32856, 32851, 32860}},
    };
    const std::shared_ptr<const resources::ResourceSet> set = resources::CurrentResources();
    ASSERT_TRUE(set);
    for (const auto& c : cases)
    {
        const resources::MenuTemplate* menu = resources::FindMenu(*set, c.menu);
        ASSERT_NE(menu, nullptr) << c.menu;
        for (UINT command : c.commands)
            EXPECT_TRUE(MenuHolds(menu->items, command)) << "menu " << c.menu << " lacks " << command;
    }
}

TEST_F(ListControlCommandsTest, RightClickShowsTheKindsMenuWithItsItemStates)
{
    list.m_nListKind = 0;
    PopupItemStates states;
    ChooseFromNextPopup(ID_EDIT_SELECT_ALL, &states);
    list.SetItemState(-1, 0, LVIS_SELECTED);
    RightClickRow(2);
    EXPECT_EQ(list.m_nContextMenuId, IDR_LIST_MENU_GENERAL);
    ASSERT_EQ(states.enabled.count(ID_LIST_ROW_PROPERTIES), 1u) << "menu 5048 opened";
    EXPECT_TRUE(states.enabled[ID_LIST_ROW_PROPERTIES]) << "the clicked row is selected";
    EXPECT_TRUE(states.enabled[ID_EDIT_COPY]);
    EXPECT_TRUE(states.enabled[ID_LIST_EXPORT_ALL]);
    // The chosen command reaches the list once the menu has closed.
    EXPECT_EQ(list.GetSelectedCount(), 4u) << "select all ran in the list";
    EXPECT_FALSE(list.IsBusy()) << "the guard ended with the menu";

    // A block selection leaves the row properties greyed.
    list.SetBlockSelection(0, 0, 1, 1);
    PopupItemStates block;
    ChooseFromNextPopup(0, &block);
    RightClickRow(1);
    ASSERT_EQ(block.enabled.count(ID_LIST_ROW_PROPERTIES), 1u);
    ASSERT_TRUE(list.m_bBlockSelection);
    EXPECT_FALSE(block.enabled[ID_LIST_ROW_PROPERTIES]);
}

TEST_F(ListControlCommandsTest, ResetColumnWidthsFromTheMenuSizesAWidenedColumnToItsTextsAgain)
{
    list.m_nListKind = 0;
    const int sized = list.GetColumnWidth(0);
    list.SetColumnWidth(0, sized + 150);
    ASSERT_EQ(list.GetColumnWidth(0), sized + 150);
    ChooseFromNextPopup(ID_LIST_RESET_WIDTHS);
    RightClickRow(1);
    EXPECT_EQ(list.GetColumnWidth(0), sized);
    EXPECT_FALSE(list.IsBusy());
}

namespace
{
// Counts the paints a widget gets.
struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};
} // namespace

TEST_F(ListControlCommandsTest, PressingAndReleasingAltRepaintsTheHeadingsOnTheTimersNextLook)
{
    CVirtualHeaderCtrl* header = list.GetHeaderCtrl();
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->GetWidget(), nullptr);
    // The headings paint on the header view's viewport.
    auto* view = qobject_cast<QAbstractScrollArea*>(header->GetWidget());
    QWidget* painted = view ? view->viewport() : header->GetWidget();
    PaintCounter counter;
    painted->installEventFilter(&counter);
    // Through the window, as the window system sends keys, so that the modifiers follow.
    QWindow* window = list.GetWidget()->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    for (const bool down : {true, false})
    {
        ASSERT_TRUE(PumpUntil([] { return true; }, 10));
        counter.paints = 0;
        if (down)
            QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
        else
            QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
        EXPECT_TRUE(PumpUntil([&] { return (CVirtualHeaderCtrl::s_bAltDown != FALSE) == down && counter.paints > 0; },
                              5000))
            << down << " alt " << CVirtualHeaderCtrl::s_bAltDown << " paints " << counter.paints;
    }
    painted->removeEventFilter(&counter);
}

TEST_F(ListControlCommandsTest, ACallStackListAllowsItsObjectCommandsForOneRowOnly)
{
    list.m_nListKind = 2;
    list.SetItemState(-1, 0, LVIS_SELECTED);
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    PopupItemStates two;
    ChooseFromNextPopup(0, &two);
    RightClickRow(3);
    ASSERT_EQ(two.enabled.count(ID_LIST_CALL_STACK_PROGRAM), 1u) << "menu 5108 opened";
    EXPECT_EQ(two.enabled[ID_LIST_CALL_STACK_PROGRAM], list.GetSelectedCount() == 1);
    EXPECT_EQ(two.enabled[ID_LIST_CALL_STACK_MODULE], list.GetSelectedCount() == 1);

    list.SetItemState(-1, 0, LVIS_SELECTED);
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    PopupItemStates one;
    ChooseFromNextPopup(0, &one);
    RightClickRow(1);
    ASSERT_EQ(list.GetSelectedCount(), 1u);
    EXPECT_TRUE(one.enabled[ID_LIST_CALL_STACK_PROGRAM]);
    EXPECT_TRUE(one.enabled[ID_LIST_CALL_STACK_MODULE]);
}

TEST_F(ListControlCommandsTest, APlainListOfKindFiveShowsNoMenu)
{
    list.m_nListKind = 5;
    PopupItemStates states;
    ChooseFromNextPopup(ID_EDIT_SELECT_ALL, &states);
    RightClickRow(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(states.enabled.empty());
    EXPECT_EQ(list.m_nContextMenuId, 0u);
    EXPECT_LE(list.GetSelectedCount(), 1u);
}

TEST_F(ListControlCommandsTest, AHeaderClickWhileBusyIsRefusedAndKeepsTheOrder)
{
    list.SetBusy(TRUE, FALSE);
    host.m_vecTexts.clear();
    ClickListHeading(list, 0);
    EXPECT_EQ(ListColumnTexts(list, 0), (std::vector<CString>{"pear", "apple", "fig", "kiwi"}));
    ASSERT_EQ(host.m_vecTexts.size(), 1u);
    EXPECT_EQ(host.m_vecTexts[0], "Interface already in use.CVirtualListCtrl::OnHeaderClicked");

    list.SetBusy(FALSE, FALSE);
    ClickListHeading(list, 0);
    EXPECT_EQ(ListColumnTexts(list, 0), (std::vector<CString>{"apple", "fig", "kiwi", "pear"}));
    EXPECT_FALSE(list.IsBusy()) << "the guard ended with the sort";
    EXPECT_EQ(list.GetSortOrderByTerm(), "1");
    list.m_strSortExpressions = "upper(name), size";
    ClickListHeading(list, 0);
    EXPECT_EQ(list.GetSortOrderByTerm(), "UPPER(NAME) DESC");
}

TEST_F(ListControlCommandsTest, DeletingTheSelectedRowsKeepsTheOthersInOrder)
{
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(GetLastSelectedItem(&list), 2);
    list.DeleteSelectedItems();
    EXPECT_EQ(ListColumnTexts(list, 0), (std::vector<CString>{"apple", "kiwi"}));
    EXPECT_EQ(GetLastSelectedItem(&list), -1);
    EXPECT_EQ(list.GetRowRangeText(), "1 - 2 of 2");
}
} // namespace

TEST_F(ListControlCommandsTest, TheUtilityObjectFollowsTheListsSystemAndGoesWithTheList)
{
    list.SetSystem("SYS1");
    CUtil* util = list.GetUtil();
    ASSERT_NE(util, nullptr);
    EXPECT_EQ(util->m_strSystemName, "SYS1");
    EXPECT_EQ(util->m_iComponentType, 0);
    EXPECT_EQ(util->m_hOwnerWnd, list.GetSafeHwnd()) << "the list owns it";

    // One object: a call names another system and type, an empty system is the list's.
    EXPECT_EQ(list.GetUtil("SYS2", 7), util);
    EXPECT_EQ(util->m_strSystemName, "SYS2");
    EXPECT_EQ(util->m_iComponentType, 7);
    EXPECT_EQ(list.GetUtil("", -1), util);
    EXPECT_EQ(util->m_strSystemName, "SYS1");
    EXPECT_EQ(util->m_iComponentType, 7) << "a negative type keeps the type";
    list.SetSystem("SYS3");
    EXPECT_EQ(util->m_strSystemName, "SYS3");

    // Closing frees it and makes none.
    host.DestroyWindow();
    EXPECT_EQ(list.GetExistingUtil(), nullptr);
    EXPECT_EQ(list.GetUtil(), nullptr);
}

TEST_F(ListControlCommandsTest, CellTextsGetThousandsSeparatorsOnlyForWholeNumbersPastTheFirstColumn)
{
    EXPECT_FALSE(list.IsColumnRightAligned(0));
    list.SetFirstColumnRightAligned();
    EXPECT_TRUE(list.IsColumnRightAligned(0));
    EXPECT_TRUE(list.IsColumnRightAligned(1)) << "the other columns keep their format";
    list.SetItemText(0, 0, "1234567");
    list.SetItemText(1, 1, "1234567");
    list.SetItemText(2, 1, "123456/QSYS/JOB");
    const CString grouped = FormatNumberText("1234567", TRUE);
    ASSERT_NE(grouped, "1234567");
    struct Case
    {
        BOOL thousands;
        int row;
        int column;
        CString expected;
    };
    const Case cases[] = {{TRUE, 1, 1, grouped},
                          {TRUE, 0, 0, "1234567"},
                          {TRUE, 2, 1, "123456/QSYS/JOB"},
                          {FALSE, 1, 1, "1234567"},
                          {TRUE, 9, 1, ""}};
    const BOOL before = CVirtualList::s_bThousands;
    for (const Case& c : cases)
    {
        CVirtualList::s_bThousands = c.thousands;
        EXPECT_EQ(GetListCellText(&list, c.row, c.column), c.expected) << c.row << "," << c.column;
    }
    CVirtualList::s_bThousands = before;
}
