// Toolbar buttons with windows and menus of their own: edit boxes over their button,
// menu buttons and menu-bar items opening pop-up windows of the class they make, and
// bars and tips filled through the visual manager.
#include "CBitmap.h"
#include "CContextMenuManager.h"
#include "CDC.h"
#include "CEdit.h"
#include "CFrameWnd.h"
#include "CImageList.h"
#include "CMFCMenuBar.h"
#include "CMFCPopupMenu.h"
#include "CMFCToolBar.h"
#include "CMFCToolBarEditBoxButton.h"
#include "CMFCToolBarMenuButton.h"
#include "CMFCToolTipCtrl.h"
#include "CMFCVisualManager.h"
#include "CMenu.h"
#include "PumpUntil.h"
#include "RectPrinter.h"
#include "ResourceLibrary.h"
#include "SampleResourceIds.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>

#include <gmock/gmock.h>

#include <map>

namespace
{
class CommandFrame : public CFrameWnd
{
public:
    std::vector<std::pair<UINT, LPARAM>> m_vecCommands;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_vecCommands.emplace_back(LOWORD(wParam), lParam);
        return TRUE;
    }

protected:
    // Handled, so the frame's idle update greys neither command before a test clicks it.
    void OnOpen() {}
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CommandFrame, CFrameWnd)
ON_COMMAND(ID_SAMPLE_OPEN, OnOpen)
ON_COMMAND(ID_SAMPLE_REFRESH, OnOpen)
END_MESSAGE_MAP()

class CountingEditBox : public CMFCToolBarEditBoxButton
{
    DECLARE_DYNCREATE(CountingEditBox)
public:
    CountingEditBox() = default;
    CountingEditBox(UINT id, int width) : CMFCToolBarEditBoxButton(id, 0, ES_AUTOHSCROLL, width) {}
    static int s_nEdits;
    CEdit* CreateEdit(CWnd* parent, const CRect& rect) override
    {
        ++s_nEdits;
        return CMFCToolBarEditBoxButton::CreateEdit(parent, rect);
    }
};
IMPLEMENT_DYNCREATE(CountingEditBox, CMFCToolBarEditBoxButton)
int CountingEditBox::s_nEdits = 0;

class CountingPopup : public CMFCPopupMenu
{
};

class CountingMenuButton : public CMFCToolBarMenuButton
{
    DECLARE_DYNCREATE(CountingMenuButton)
public:
    CountingMenuButton() = default;
    CountingMenuButton(UINT id, HMENU menu) : CMFCToolBarMenuButton(id, menu, -1, "Menu") {}
    static int s_nPopups;
    static int s_nDraws;
    CMFCPopupMenu* CreatePopupMenu() override
    {
        ++s_nPopups;
        return new CountingPopup;
    }
    void OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL horizontal, BOOL customize, BOOL highlight,
                BOOL border, BOOL gray) override
    {
        ++s_nDraws;
        CMFCToolBarMenuButton::OnDraw(dc, rect, images, horizontal, customize, highlight, border, gray);
    }
};
IMPLEMENT_DYNCREATE(CountingMenuButton, CMFCToolBarMenuButton)
int CountingMenuButton::s_nPopups = 0;
int CountingMenuButton::s_nDraws = 0;

class FillCountingManager : public CMFCVisualManagerWindows7
{
    DECLARE_DYNCREATE(FillCountingManager)
public:
    static std::map<const void*, int> s_barFills;
    static int s_nTipFills;
    void OnFillBarBackground(CDC* dc, CBasePane* bar, CRect client, CRect clip, BOOL ncArea) override
    {
        ++s_barFills[bar];
        CMFCVisualManagerWindows7::OnFillBarBackground(dc, bar, client, clip, ncArea);
    }
    void OnFillToolTip(CDC* dc, CMFCToolTipCtrl* tip, CRect rect, COLORREF& text, COLORREF& line) override
    {
        ++s_nTipFills;
        CMFCVisualManagerWindows7::OnFillToolTip(dc, tip, rect, text, line);
    }
};
IMPLEMENT_DYNCREATE(FillCountingManager, CMFCVisualManagerWindows7)
std::map<const void*, int> FillCountingManager::s_barFills;
int FillCountingManager::s_nTipFills = 0;

struct ToolBarButtonsTest : ::testing::Test
{
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(
            resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelSampleMRI.so", error));
        ASSERT_TRUE(
            frame.CreateEx(0, nullptr, "buttons", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
        ASSERT_TRUE(toolbar.CreateEx(&frame));
        ASSERT_TRUE(toolbar.LoadToolBar(IDR_SAMPLE_TOOLBAR));
        frame.RecalcLayout();
        ASSERT_TRUE(menu.LoadMenu(IDR_SAMPLE_MENU));
    }
    void TearDown() override
    {
        CMenu::CloseActivePopupMenu();
        QCoreApplication::processEvents();
        toolbar.DestroyWindow();
        frame.DestroyWindow();
        resources::UnloadResourceLibrary();
    }
    QWidget* ButtonWidget(UINT id)
    {
        auto* bar = qobject_cast<QToolBar*>(toolbar.GetWidget());
        return bar->widgetForAction(bar->actions().at(toolbar.CommandToIndex(id)));
    }

    CommandFrame frame;
    CMFCToolBar toolbar;
    CMenu menu;
};
} // namespace

TEST_F(ToolBarButtonsTest, AnEditBoxTakesItsButtonsPlaceKeepsItsTextAndSendsItsCommandOnEnter)
{
    CountingEditBox::s_nEdits = 0;
    CountingEditBox box(ID_SAMPLE_OPEN, 75);
    box.SetContents("1");
    EXPECT_EQ(toolbar.ReplaceButton(ID_SAMPLE_DELETE, box), 0) << "no such button";
    ASSERT_EQ(toolbar.ReplaceButton(ID_SAMPLE_OPEN, box), 1);
    const int index = toolbar.CommandToIndex(ID_SAMPLE_OPEN);
    auto* placed = dynamic_cast<CountingEditBox*>(toolbar.GetButton(index));
    ASSERT_NE(placed, nullptr) << "the copy keeps the derived class";
    ASSERT_NE(placed->GetEditBox(), nullptr);
    EXPECT_EQ(CountingEditBox::s_nEdits, 1) << "only the button on the bar makes an edit";
    CEdit* edit = placed->GetEditBox();
    EXPECT_EQ(edit->GetDlgCtrlID(), static_cast<int>(ID_SAMPLE_OPEN));
    EXPECT_EQ(edit->GetParent(), &toolbar);
    EXPECT_EQ(CMFCToolBarEditBoxButton::GetContentsAll(ID_SAMPLE_OPEN), CString("1"));

    // Laid out: the button is the box's width and the edit lies over it, inset.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ButtonWidget(ID_SAMPLE_OPEN)->width() == 75; }, 20000))
        << ButtonWidget(ID_SAMPLE_OPEN)->width();
    CRect item;
    toolbar.GetItemRect(index, &item);
    CRect over;
    edit->GetWindowRect(&over);
    toolbar.ScreenToClient(&over);
    EXPECT_EQ(over.left, item.left + 3) << item;
    EXPECT_EQ(over.top, item.top + 1);
    EXPECT_EQ(over.right, item.right - 3);

    QWidget* field = edit->GetWidget();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, "25");
    EXPECT_EQ(placed->m_strContents, CString("25")) << "the contents follow the typing";
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.m_vecCommands.size() == size_t{1}; }, 20000)) << frame.m_vecCommands.size();
    EXPECT_EQ(frame.m_vecCommands[0].first, ID_SAMPLE_OPEN);
    EXPECT_EQ(reinterpret_cast<HWND>(frame.m_vecCommands[0].second), edit->GetSafeHwnd());

    ASSERT_TRUE(CMFCToolBarEditBoxButton::SetContentsAll(ID_SAMPLE_OPEN, "7"));
    CString text;
    edit->GetWindowText(text);
    EXPECT_EQ(text, CString("7"));

    const HWND handle = edit->GetSafeHwnd();
    ASSERT_TRUE(toolbar.RemoveButton(index));
    EXPECT_FALSE(IsWindow(handle)) << "the edit goes with its button";
}

TEST_F(ToolBarButtonsTest, AMenuButtonOpensAPopupOfItsOwnClassWhoseItemsAreButtons)
{
    CountingMenuButton::s_nPopups = 0;
    ASSERT_EQ(toolbar.ReplaceButton(ID_SAMPLE_REFRESH,
                                    CountingMenuButton(ID_SAMPLE_REFRESH, menu.GetSubMenu(0)->GetSafeHmenu())),
              1);
    auto* button = dynamic_cast<CountingMenuButton*>(toolbar.GetButton(toolbar.CommandToIndex(ID_SAMPLE_REFRESH)));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetMenu(), nullptr);
    EXPECT_EQ(button->GetMenu()->GetMenuItemCount(), 4) << "its own copy of the items";

    QWidget* widget = ButtonWidget(ID_SAMPLE_REFRESH);
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->isVisible(); }, 20000));
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return CMFCPopupMenu::GetSafeActivePopupMenu() != nullptr; }, 20000));
    CMFCPopupMenu* popup = CMFCPopupMenu::GetSafeActivePopupMenu();
    EXPECT_NE(dynamic_cast<CountingPopup*>(popup), nullptr);
    EXPECT_EQ(CountingMenuButton::s_nPopups, 1);
    EXPECT_TRUE(button->IsDroppedDown());
    EXPECT_TRUE(frame.m_vecCommands.empty()) << "a menu button opens its menu instead of sending its command";

    CMFCPopupMenuBar* items = popup->GetMenuBar();
    ASSERT_EQ(items->GetCount(), 4);
    EXPECT_EQ(items->GetButton(1)->m_nID, ID_SAMPLE_SAVE);
    EXPECT_TRUE(items->GetButton(2)->m_nStyle & TBBS_SEPARATOR);
    EXPECT_EQ(items->GetButton(3)->m_nID, static_cast<UINT>(-1)) << "a submenu";
    const int open = items->CommandToIndex(ID_SAMPLE_OPEN);
    ASSERT_EQ(open, 0);
    EXPECT_EQ(items->GetButton(open)->m_strText, CString("&Open\tCtrl+O"));
    items->GetButton(open)->m_strText = "&Hide\tAlt+Click";
    auto* qmenu = qobject_cast<QMenu*>(popup->GetWidget());
    ASSERT_NE(qmenu, nullptr);
    qmenu->grab();
    EXPECT_EQ(qmenu->actions().at(0)->text(), QString("&Hide\tAlt+Click")) << "a button's new text shows";

    // Choosing the item sends its command to the owner; the pop-up then goes.
    const HWND handle = popup->GetSafeHwnd();
    qmenu->setActiveAction(qmenu->actions().at(0));
    QTest::keyClick(qmenu, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !IsWindow(handle); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.m_vecCommands.size() == size_t{1}; }, 20000)) << frame.m_vecCommands.size();
    EXPECT_EQ(frame.m_vecCommands[0].first, ID_SAMPLE_OPEN);
    EXPECT_EQ(CMFCPopupMenu::GetSafeActivePopupMenu(), nullptr);
    EXPECT_FALSE(button->IsDroppedDown());

    // Closing the open pop-up (as the program's CloseActivePopupMenu does) ends it too.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return CMFCPopupMenu::GetSafeActivePopupMenu() != nullptr; }, 20000));
    const HWND second = CMFCPopupMenu::GetSafeActivePopupMenu()->GetSafeHwnd();
    EXPECT_TRUE(CMenu::IsPopupMenuActive());
    CMenu::CloseActivePopupMenu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !IsWindow(second); }, 20000));
    EXPECT_EQ(frame.m_vecCommands.size(), size_t{1});
}

TEST_F(ToolBarButtonsTest, MenuBarItemsAreButtonsOfTheChosenClassAndBarsAndTipsFillThroughTheManager)
{
    EXPECT_FALSE(CMFCMenuBar::SetMenuButtonRTC(RUNTIME_CLASS(CMFCToolBarButton))) << "no menu button";
    ASSERT_TRUE(CMFCMenuBar::SetMenuButtonRTC(RUNTIME_CLASS(CountingMenuButton)));
    ASSERT_TRUE(CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(FillCountingManager)));
    FillCountingManager::s_barFills.clear();
    FillCountingManager::s_nTipFills = 0;
    CountingMenuButton::s_nPopups = 0;
    CountingMenuButton::s_nDraws = 0;

    CMFCMenuBar bar;
    ASSERT_TRUE(bar.CreateEx(&frame));
    bar.CreateFromMenu(menu.GetSafeHmenu(), TRUE);
    ASSERT_EQ(bar.GetCount(), 2);
    ASSERT_NE(dynamic_cast<CountingMenuButton*>(bar.GetMenuItem(0)), nullptr);
    EXPECT_EQ(bar.GetMenuItem(1)->m_strText, CString("&Edit"));
    EXPECT_EQ(bar.GetMenuItem(2), nullptr);

    frame.RecalcLayout();
    frame.GetWidget()->grab();
    EXPECT_GE(FillCountingManager::s_barFills[&bar], 1);
    EXPECT_GE(FillCountingManager::s_barFills[&toolbar], 1);
    EXPECT_EQ(CountingMenuButton::s_nDraws % 2, 0);
    EXPECT_GE(CountingMenuButton::s_nDraws, 2) << "each item drawn by its button";

    CMFCToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&frame));
    tip.GetWidget()->resize(120, 30);
    tip.GetWidget()->grab();
    EXPECT_GE(FillCountingManager::s_nTipFills, 1);

    // A click on an item opens its menu in a pop-up its button made.
    QWidget* barWidget = bar.GetWidget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return barWidget->isVisible(); }, 20000));
    const CRect first = bar.GetMenuItem(0)->Rect();
    QTest::mouseClick(barWidget, Qt::LeftButton, {}, QPoint(first.CenterPoint().x, first.CenterPoint().y));
    ASSERT_TRUE(QTest::qWaitFor([&] { return CMFCPopupMenu::GetSafeActivePopupMenu() != nullptr; }, 20000));
    CMFCPopupMenu* popup = CMFCPopupMenu::GetSafeActivePopupMenu();
    EXPECT_NE(dynamic_cast<CountingPopup*>(popup), nullptr);
    EXPECT_EQ(CountingMenuButton::s_nPopups, 1);
    EXPECT_TRUE(popup->IsFromMenuBar());
    EXPECT_EQ(popup->GetOwner(), &frame);
    EXPECT_EQ(popup->GetMenuBar()->CommandToIndex(ID_SAMPLE_SAVE), 1);
    CMenu::CloseActivePopupMenu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return CMFCPopupMenu::GetSafeActivePopupMenu() == nullptr; }, 20000));

    tip.DestroyWindow();
    bar.DestroyWindow();
    CMFCMenuBar::SetMenuButtonRTC(RUNTIME_CLASS(CMFCToolBarMenuButton));
    CMFCVisualManager::SetInstance(nullptr);
}

// The collection keeps each toolbar command's cell; the feature pack's menus show it
// beside the command's item, in submenus too, and nothing beside other items.
TEST_F(ToolBarButtonsTest, TheImageCollectionGivesMenuItemsTheirToolbarImages)
{
    CMFCToolBar::ResetImageCollection();
    EXPECT_FALSE(CMFCToolBar::AddToolBarForImageCollection(4242));
    ASSERT_TRUE(CMFCToolBar::AddToolBarForImageCollection(IDR_SAMPLE_TOOLBAR));
    const std::vector<QImage> cells = CToolBar::LoadStripCells(IDR_SAMPLE_TOOLBAR, 16, 15);
    ASSERT_GE(cells.size(), 2u);
    EXPECT_EQ(CMFCToolBar::GetImageCollectionCount(), static_cast<int>(cells.size()));
    ASSERT_TRUE(CMFCToolBar::AddToolBarForImageCollection(IDR_SAMPLE_TOOLBAR));
    EXPECT_EQ(CMFCToolBar::GetImageCollectionCount(), static_cast<int>(cells.size())) << "each resource once";
    EXPECT_EQ(CMFCToolBar::GetCommandImage(ID_SAMPLE_OPEN), cells[0]);
    EXPECT_EQ(CMFCToolBar::GetCommandImage(ID_SAMPLE_REFRESH), cells[1]) << "the separator takes no cell";
    EXPECT_TRUE(CMFCToolBar::GetCommandImage(ID_SAMPLE_SAVE).isNull());

    CContextMenuManager manager;
    CMenu shown;
    ASSERT_TRUE(shown.LoadMenu(IDR_SAMPLE_MENU));
    CMFCPopupMenu* popup = manager.ShowPopupMenu(shown.GetSubMenu(0)->GetSafeHmenu(), 30, 40, &frame);
    ASSERT_NE(popup, nullptr);
    auto* qmenu = qobject_cast<QMenu*>(popup->GetWidget());
    ASSERT_NE(qmenu, nullptr);
    const QList<QAction*> items = qmenu->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items.at(0)->icon().pixmap(16, 15).toImage().convertToFormat(cells[0].format()), cells[0]);
    EXPECT_TRUE(items.at(1)->icon().isNull());
    ASSERT_NE(items.at(3)->menu(), nullptr);
    EXPECT_FALSE(items.at(3)->menu()->actions().at(0)->icon().isNull());
    const HWND handle = popup->GetSafeHwnd();
    CMenu::CloseActivePopupMenu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !IsWindow(handle); }, 20000));
    CMFCToolBar::ResetImageCollection();
}

TEST_F(ToolBarButtonsTest, TheContextMenuManagerShowsAPopupWindowThatOutlivesTheCallersMenu)
{
    CContextMenuManager manager;
    EXPECT_EQ(manager.ShowPopupMenu(nullptr, 10, 10, &frame), nullptr);
    auto shown = std::make_unique<CMenu>();
    ASSERT_TRUE(shown->LoadMenu(IDR_SAMPLE_MENU));
    CMFCPopupMenu* popup = manager.ShowPopupMenu(shown->GetSubMenu(0)->GetSafeHmenu(), 30, 40, &frame);
    ASSERT_NE(popup, nullptr) << "shown without waiting";
    shown.reset();
    EXPECT_EQ(CMFCPopupMenu::GetSafeActivePopupMenu(), popup);
    CMFCPopupMenuBar* items = popup->GetMenuBar();
    ASSERT_EQ(items->GetCount(), 4);
    ASSERT_TRUE(items->SetButtonText(items->CommandToIndex(ID_SAMPLE_OPEN), "&Hide\tAlt+Click"));
    auto* qmenu = qobject_cast<QMenu*>(popup->GetWidget());
    EXPECT_EQ(qmenu->actions().at(0)->text(), QString("&Hide\tAlt+Click"));

    // The submenu opens as a pop-up of its own, inside the first.
    qmenu->setActiveAction(qmenu->actions().at(3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return CMFCPopupMenu::GetActiveMenu() != popup; }, 20000));
    CMFCPopupMenu* inner = CMFCPopupMenu::GetActiveMenu();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->GetParentPopupMenu(), popup);
    EXPECT_EQ(inner->GetParentItemText(), CString("&More"));
    EXPECT_EQ(CMFCPopupMenu::GetSafeActivePopupMenu(), popup);

    const HWND handle = popup->GetSafeHwnd();
    inner->SendMessage(WM_CLOSE);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !IsWindow(handle); }, 20000)) << "a close of the inner one ends the menu";
    EXPECT_EQ(CMFCPopupMenu::GetActiveMenu(), nullptr);
}

TEST_F(ToolBarButtonsTest, TheMenuBarOpensItsItemsWithTheMouseAndTheKeysThroughItsOwnPopups)
{
    CMFCMenuBar bar;
    ASSERT_TRUE(bar.CreateEx(&frame));
    bar.CreateFromMenu(menu.GetSafeHmenu(), TRUE);
    frame.RecalcLayout();
    CEdit edit;
    ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 200, 200, 222), &frame, 1001));
    frame.GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.GetWidget(), 20000));
    edit.SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return CWnd::GetFocus() == &edit; }, 20000));
    QWidget* barWidget = bar.GetWidget();
    QWindow* window = frame.GetWidget()->windowHandle();
    const auto centre = [&](int index)
    {
        const CPoint c = bar.GetMenuItem(index)->Rect().CenterPoint();
        return barWidget->mapTo(frame.GetWidget(), QPoint(c.x, c.y));
    };
    const auto popupOpen = [&](int index)
    { return QTest::qWaitFor([&] { return bar.GetDroppedDownItem() == index; }, 20000); };
    const auto keyToPopup = [&](Qt::Key key)
    {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup, key);
    };

    // The mouse: a press opens the item's pop-up, the mouse on the next item opens that
    // one instead, a press on the open item closes it without opening it again.
    EXPECT_EQ(bar.HitTest(CPoint(-5, -5)), -1);
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(0));
    ASSERT_TRUE(popupOpen(0));
    EXPECT_TRUE(CMFCPopupMenu::GetSafeActivePopupMenu()->IsFromMenuBar());
    QTest::mouseMove(window, centre(1));
    ASSERT_TRUE(popupOpen(1));
    EXPECT_EQ(bar.GetHighlightedButton(), 1);
    const HWND second = CMFCPopupMenu::GetSafeActivePopupMenu()->GetSafeHwnd();
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(1));
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(second); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.GetDroppedDownItem(), -1);
    EXPECT_EQ(CMFCPopupMenu::GetSafeActivePopupMenu(), nullptr);

    // F10: menu mode on the first item, the arrows move, Down opens with the first
    // enabled item highlighted, Right and Left in the pop-up go to the neighbours.
    edit.SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    ASSERT_TRUE(bar.IsInMenuMode());
    EXPECT_EQ(bar.GetHighlightedButton(), 0);
    EXPECT_TRUE(barWidget->hasFocus());
    QTest::keyClick(barWidget, Qt::Key_Right);
    EXPECT_EQ(bar.GetHighlightedButton(), 1);
    QTest::keyClick(barWidget, Qt::Key_Right);
    EXPECT_EQ(bar.GetHighlightedButton(), 0) << "round to the first";
    QTest::keyClick(barWidget, Qt::Key_Down);
    ASSERT_TRUE(popupOpen(0));
    EXPECT_EQ(CMFCPopupMenu::GetActiveMenu()->GetHighlightedItemId(), UINT{ID_SAMPLE_OPEN});
    keyToPopup(Qt::Key_Right);
    ASSERT_TRUE(popupOpen(1));
    keyToPopup(Qt::Key_Left);
    ASSERT_TRUE(popupOpen(0));
    keyToPopup(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bar.IsInMenuMode(); }, 20000));
    EXPECT_EQ(CWnd::GetFocus(), &edit) << "the focus goes back";

    // Alt alone toggles menu mode; Alt with a mnemonic opens the item, and the chosen
    // command reaches the frame.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
    EXPECT_TRUE(bar.IsInMenuMode());
    QTest::keyClick(barWidget, Qt::Key_Alt);
    EXPECT_FALSE(bar.IsInMenuMode());
    ASSERT_TRUE(QTest::qWaitFor([&] { return CWnd::GetFocus() == &edit; }, 20000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(popupOpen(0));
    keyToPopup(Qt::Key_Return);
    // (The edit's notifications reach the frame as commands too.)
    const auto opened = [&]
    {
        return std::any_of(frame.m_vecCommands.begin(), frame.m_vecCommands.end(),
                           [](const auto& command) { return command.first == UINT{ID_SAMPLE_OPEN}; });
    };
    EXPECT_TRUE(PumpUntil(opened));
    EXPECT_FALSE(bar.IsInMenuMode());

    edit.DestroyWindow();
    bar.DestroyWindow();
}

TEST_F(ToolBarButtonsTest, ACommandNoToolbarMayOfferIsLeftOutAndTheOthersKeepTheirCells)
{
    CMFCToolBar::SetNonPermittedCommands({ID_SAMPLE_OPEN});
    CMFCToolBar banned;
    ASSERT_TRUE(banned.CreateEx(&frame));
    const bool loaded = banned.LoadToolBar(IDR_SAMPLE_TOOLBAR);
    const int inserted = banned.InsertButton(CMFCToolBarButton(ID_SAMPLE_OPEN, -1, "Open"));
    const BOOL permitted = CMFCToolBar::IsCommandPermitted(ID_SAMPLE_OPEN);
    CMFCToolBar::SetNonPermittedCommands({});
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(permitted);
    EXPECT_EQ(inserted, -1);
    EXPECT_EQ(banned.CommandToIndex(ID_SAMPLE_OPEN), -1);
    ASSERT_EQ(banned.GetCount(), 2) << "the separator and the refresh button";
    EXPECT_EQ(banned.GetItemID(1), static_cast<UINT>(ID_SAMPLE_REFRESH));

    // The refresh button shows its own cell, not the one of the button left out.
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(IDR_SAMPLE_TOOLBAR));
    CImageList cells;
    ASSERT_TRUE(cells.Create(16, 15, ILC_COLOR32, 2, 0));
    ASSERT_EQ(cells.Add(&strip, CToolBar::kStripMask), 0);
    auto* bar = qobject_cast<QToolBar*>(banned.GetWidget());
    const QImage icon =
        bar->actions().at(1)->icon().pixmap(QSize(16, 15)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(icon, cells.GetImage(1).convertToFormat(QImage::Format_ARGB32));
    EXPECT_NE(icon, cells.GetImage(0).convertToFormat(QImage::Format_ARGB32));

    EXPECT_TRUE(CMFCToolBar::IsCommandPermitted(ID_SAMPLE_OPEN));
    banned.DestroyWindow();
}

namespace
{
constexpr UINT kDeleteToolbar = 0xE7F0;

// Deletes its toolbar from a command handler, so the bar's widget outlives the object
// until the events under way are over.
class ToolbarDeletingFrame : public CFrameWnd
{
public:
    std::unique_ptr<CMFCToolBar> m_pToolbar;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) != kDeleteToolbar)
            return CFrameWnd::OnCommand(wParam, lParam);
        m_pToolbar.reset();
        return TRUE;
    }
};
} // namespace

TEST_F(ToolBarButtonsTest, AToolbarDeletedInsideAnEventLeavesItsWidgetNothingThatDrawsThroughIt)
{
    ToolbarDeletingFrame owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
    owner.m_pToolbar = std::make_unique<CMFCToolBar>();
    ASSERT_TRUE(owner.m_pToolbar->CreateEx(&owner));
    ASSERT_TRUE(owner.m_pToolbar->LoadToolBar(IDR_SAMPLE_TOOLBAR));
    owner.RecalcLayout();
    QPointer<QWidget> bar = owner.m_pToolbar->GetWidget();
    ASSERT_TRUE(bar);

    owner.SendMessage(WM_COMMAND, kDeleteToolbar, 0);
    ASSERT_FALSE(owner.m_pToolbar);
    // The widget waits for its deferred delete; its events no longer reach the freed bar.
    ASSERT_TRUE(bar);
    QTest::mouseMove(bar, QPoint(5, 5));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar, &leave);
    bar->repaint();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(bar);
    owner.DestroyWindow();
}
