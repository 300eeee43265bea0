// The installer's popup-menu and redraw helpers on real windows and menus.
#include "globals.h"

#include "CMenu.h"
#include "CWnd.h"
#include "PopupChooser.h"
#include "VantrelSetupApp.h"
#include "WindowStyles.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
constexpr UINT kInstall = 101;
constexpr UINT kCancel = 102;

class CommandWnd : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back(static_cast<UINT>(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> commands;
};

TEST(InstallerMenus, TracksAChosenCommandThroughTheContextMenuManager)
{
    CommandWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, kInstall, "Install");
    menu.AppendMenu(MF_STRING, kCancel, "Cancel");

    // Without an application there is no context-menu manager.
    EXPECT_EQ(TrackPopupMenuCommand(&menu, &owner, 10, 10, TRUE, FALSE), 0u);
    EXPECT_FALSE(ShowPopupMenuAt(&menu, &owner, 10, 10, FALSE, TRUE));

    CVantrelSetupApp app;
    ASSERT_TRUE(app.InitContextMenuManager());
    EXPECT_EQ(TrackPopupMenuCommand(nullptr, &owner, 10, 10, TRUE, FALSE), 0u);

    PopupItemStates states;
    ChooseFromNextPopup(kCancel, &states);
    EXPECT_EQ(TrackPopupMenuCommand(&menu, &owner, 10, 10, FALSE, FALSE), kCancel);
    EXPECT_EQ(states.texts[kInstall], "Install");
    EXPECT_TRUE(owner.commands.empty());

    ChooseFromNextPopup(kInstall);
    EXPECT_EQ(TrackPopupMenuCommand(&menu, &owner, 10, 10, TRUE, TRUE), kInstall);
    EXPECT_EQ(owner.commands, std::vector<UINT>{kInstall});

    // While one menu is tracked a second call answers 0 at once; closing the menu ends the first.
    bool nestedCalled = false;
    UINT nested = 99;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         if (nestedCalled || !CMenu::IsPopupMenuActive())
                             return;
                         nestedCalled = true;
                         nested = TrackPopupMenuCommand(&menu, &owner, 30, 30, TRUE, FALSE);
                         CMenu::CloseActivePopupMenu();
                     });
    watch.start();
    EXPECT_EQ(TrackPopupMenuCommand(&menu, &owner, 10, 10, TRUE, FALSE), 0u);
    watch.stop();
    EXPECT_TRUE(nestedCalled);
    EXPECT_EQ(nested, 0u);
    EXPECT_EQ(owner.commands, std::vector<UINT>{kInstall});

    EXPECT_TRUE(ShowPopupMenuAt(&menu, &owner, 20, 20, FALSE, TRUE));
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    popup->close();
    owner.DestroyWindow();
}

TEST(InstallerMenus, RedrawIsSuspendedOnTheUserInterfaceThreadOnly)
{
    CWnd window;
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, "drawn", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    QWidget* widget = window.GetWidget();
    ASSERT_NE(widget, nullptr);
    std::thread worker([&] { SuspendRedraw(&window); });
    worker.join();
    EXPECT_TRUE(widget->updatesEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    SuspendRedraw(&window);
    EXPECT_FALSE(widget->updatesEnabled());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ResumeRedraw(&window);
    EXPECT_TRUE(widget->updatesEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    std::thread other([&] { BeginWaitCursorOnUIThread(&window); });
    other.join();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    BeginWaitCursorOnUIThread(&window);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    EndWaitCursorOnUIThread(&window);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    SuspendRedraw(nullptr);
    window.DestroyWindow();
    SuspendRedraw(&window);
}
} // namespace
