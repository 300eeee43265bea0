// The real main window signed on to a demo host with every server library, driven by
// real mouse events: the components dialog run modal as the connection list runs it,
// and the connection check chosen from the list's context menu, shown in the tasks view.
#include "AppHostSuite.h"

#include "AppCommandIds.h"
#include "CButton.h"
#include "CListCtrl.h"
#include "CodeLookups.h"
#include "ComponentRootDoubles.h"
#include "ComponentTypes.h"
#include "ComponentsDlgIds.h"
#include "ConnectionRowSupport.h"
#include "ConnectionsIds.h"
#include "DestroyChildFrames.h"
#include "ExplorerViews.h"
#include "FramesResourceIds.h"
#include "ListRowMouse.h"
#include "MenuBarClick.h"
#include "PopupChooser.h"
#include "ProgramCaches.h"
#include "PumpUntil.h"
#include "RemoteDBCommand.h"
#include "ServerRoutineMgr.h"
#include "SignonDialogPrompt.h"
#include "SignonDlgIds.h"
#include "SignonPrompt.h"
#include "TextHelpers.h"
#include "TreeViews.h"
#include "VantrelComponentsDlg.h"
#include "VantrelConnectionListView.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelSessionHistoryWnd.h"
#include "VantrelSignonDlg.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelTasksView.h"
#include "VantrelWindowsManagerDlg.h"
#include "WindowsManagerIds.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
class MainWindowClicksTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        // The window classes the program's start-up registers.
        RegisterSplitterChildWindowClass();
        RegisterTasksWindowClass();
        CServerRoutineMgr::Install();
    }
    void TearDown() override
    {
        DestroyChildFrames(*m_window);
        CVantrelDBConnectionMap::DisconnectAll(kSystem);
        AppHostSuite::TearDown();
    }
    std::string Shown() const
    {
        std::string texts;
        for (const CString& text : m_window->GetMessageBarTexts())
            texts += text.ToStdString() + "\n";
        return texts;
    }
    static void Click(CWnd* control)
    {
        ASSERT_NE(control, nullptr);
        QWidget* widget = control->GetWidget();
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    // The subsystems of the components the program's start-up installs.
    ComponentRootDoubles m_landed{kLandedComponentTypes};

    // The main window's connection list, opened as its menu opens it, and the host's row in it.
    CListCtrl* SystemRow(int& row) { return ConnectionListRow(*m_window, kSystem, row); }

    // What the components dialog showed and what became of the launch.
    struct DialogRun
    {
        std::vector<std::pair<int, CString>> rows;
        std::vector<CString> otherModals;
        CString lastError;
        // What the dialog's message line showed as it closed.
        CString shownError;
        bool launched = false;
        qint64 openedAfterMs = -1;
        // Rows the list showed only after a scroll, and rows more it has room for.
        int hiddenRows = 0;
        int roomForRows = 0;
    };
    // Runs the components dialog modal, as the menu runs it; from a timer while it runs the
    // dialog's rows are read, the target's row (by default the Halvos Explorer's) is clicked
    // and then Launch. The dialog is closed once the window is there or the launch refused.
    DialogRun RunComponentsDialog(const std::function<void()>& open, int target = kDefaultComponentType)
    {
        DialogRun run;
        QElapsedTimer sinceLaunch;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(
            &timer, &QTimer::timeout,
            [&]
            {
                QWidget* modal = QApplication::activeModalWidget();
                auto* dialog = dynamic_cast<CVantrelComponentsDlg*>(CWnd::FromWidget(modal));
                if (modal && !dialog)
                {
                    // Nothing else may ask: note it and close it so the run ends.
                    run.otherModals.push_back(CString(modal->windowTitle().toStdString().c_str()));
                    modal->close();
                    return;
                }
                if (!dialog)
                    return;
                if (run.launched)
                {
                    if (m_window->FindComponentView(kSystem, target) && run.openedAfterMs < 0)
                        run.openedAfterMs = sinceLaunch.elapsed();
                    if (run.openedAfterMs >= 0 || dialog->m_strLastError.Find("Unable to launch") == 0 ||
                        sinceLaunch.elapsed() > 5000)
                    {
                        run.lastError = dialog->m_strLastError;
                        if (CWnd* line = dialog->GetMessageBar())
                            line->GetWindowText(run.shownError);
                        modal->close();
                    }
                    return;
                }
                CListCtrl* list = dialog->GetList();
                if (!dialog->m_bInitDone || !list || list->GetItemCount() == 0)
                    return;
                run.launched = true;
                if (ListCtrlView* table = ListRowMouse::Table(*list))
                    for (int i = 0; i < list->GetItemCount(); ++i)
                    {
                        const QRect rect = table->visualRect(table->model()->index(i, 0));
                        if (!table->viewport()->rect().contains(rect))
                            ++run.hiddenRows;
                        if (i == list->GetItemCount() - 1 && rect.height() > 0)
                            run.roomForRows = (table->viewport()->height() - rect.bottom()) / rect.height();
                    }
                int explorer = -1;
                for (int i = 0; i < list->GetItemCount(); ++i)
                {
                    const int type = static_cast<int>(list->GetItemData(i));
                    run.rows.emplace_back(type, list->GetItemText(i, 2));
                    if (type == target)
                        explorer = i;
                }
                if (explorer < 0)
                {
                    modal->close();
                    return;
                }
                ListRowMouse::ClickRow(*list, explorer);
                if (list->GetSelectedCount() != 1 || list->GetNextItem(-1, LVNI_SELECTED) != explorer)
                {
                    ADD_FAILURE() << "the click did not select the component's row alone";
                    modal->close();
                    return;
                }
                sinceLaunch.start();
                Click(dialog->GetDlgItem(IDC_COMPONENTS_LAUNCH));
            });
        timer.start();
        open();
        timer.stop();
        // With its close option on the dialog ends at once: the window may still be taking its tab.
        if (run.launched && run.openedAfterMs < 0 && sinceLaunch.isValid())
            if (PumpUntil([&] { return m_window->FindComponentView(kSystem, target) != nullptr; },
                          static_cast<int>(std::max<qint64>(0, 5000 - sinceLaunch.elapsed()))))
                run.openedAfterMs = sinceLaunch.elapsed();
        return run;
    }
};

TEST_F(MainWindowClicksTest, LaunchOfTheHalvosExplorerOpensItsWindowAskingNothing)
{
    // Opened from the connection list's row menu, as a user opens it.
    int row = -1;
    CListCtrl* rows = SystemRow(row);
    ASSERT_NE(rows, nullptr);
    ListRowMouse::ClickRow(*rows, row);
    const DialogRun run = RunComponentsDialog([&] { ListRowMouse::ChooseOnRow(*rows, row, ID_CONNECTION_OPEN); });
    ASSERT_TRUE(run.launched) << "the dialog never listed its components\n" << Shown();
    ASSERT_GE(run.openedAfterMs, 0) << "no Halvos Explorer window within 5 s; dialog said: "
                                    << run.lastError.GetString() << "\n"
                                    << Shown();
    EXPECT_LE(run.openedAfterMs, 5000);
    CVantrelMDIChildWndEx* frame = m_window->FindComponentView(kSystem, kDefaultComponentType);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_TRUE(m_window->m_questions.empty()) << m_window->m_questions.front().GetString();
    EXPECT_TRUE(run.otherModals.empty()) << run.otherModals.front().GetString();
    EXPECT_EQ(run.lastError.Find("error"), -1) << run.lastError.GetString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog has ended";
}

// Each analysis component and the Halvos Explorer launched from the components dialog with
// the program's own routine manager: the window opens, the dialog's line names no routine
// that could not be made, and once the queued statements ran the host lists the routines the
// launches made with their version labels. A second round asks the host nothing.
TEST_F(MainWindowClicksTest, EachComponentsLaunchMakesItsRoutinesWithTheirLabels)
{
    // One routine of each component's own list and one of the common list; "-" when the host
    // lists no such routine.
    const auto label = [](const char* routine)
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(kSystem,
                                         "SELECT ROUTINE_TEXT FROM QSYS2/SYSROUTINES WHERE ROUTINE_SCHEMA = 'QZKMGUI' "
                                         "AND ROUTINE_NAME = ?",
                                         {routine}, 10, nullptr, rows) ||
            rows.rows.size() != 1)
            return CString("-");
        return CString(rows.Value(0, "ROUTINE_TEXT")).Trim();
    };
    const char* const kMade[] = {"QZKMCNVKF4", "QZKMCSSUM2", "QZKMQXSUM1", "QZKMGVCRTA", "QZKMVKSUM3"};
    // Gone from the host and from what the program remembers of it, as on a new host.
    for (const char* routine : kMade)
    {
        for (const char* kind : {"FUNCTION", "PROCEDURE"})
            RunStatementOnDataManager(kSystem, CString("DROP ") + kind + " QZKMGUI/" + routine, nullptr);
        ASSERT_EQ(label(routine), "-") << routine;
    }
    CProgramCaches::ClearAll();
    const int start = StatementsRun();
    for (int type : {1, 5, 7, 0, kDefaultComponentType})
    {
        SCOPED_TRACE(GetComponentName(type).GetString());
        const DialogRun run = RunComponentsDialog([&] { m_window->OpenConnectionDlg(kSystem); }, type);
        ASSERT_TRUE(run.launched) << Shown();
        ASSERT_GE(run.openedAfterMs, 0) << run.lastError.GetString() << "\n" << Shown();
        EXPECT_EQ(run.lastError.Find("could not be created"), -1) << run.lastError.GetString();
        EXPECT_TRUE(run.otherModals.empty()) << run.otherModals.front().GetString();
    }
    ASSERT_TRUE(PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 120000));
    for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
        EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(i).m_bSucceeded, 1)
            << CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand.GetString();
    for (const char* routine : kMade)
        EXPECT_TRUE(PumpUntil([&] { return TextToInt(label(routine)) > 0; }, 60000)) << routine;
    // Launched again, no component asks the host anything of its routines; after Tools →
    // Clear GUI cache the next launch prepares and checks them again.
    DestroyChildFrames(*m_window);
    const int prepared = StatementsRun();
    EXPECT_GT(prepared, start);
    const auto launch = [&](int type)
    {
        const DialogRun run = RunComponentsDialog([&] { m_window->OpenConnectionDlg(kSystem); }, type);
        EXPECT_GE(run.openedAfterMs, 0) << run.lastError.GetString();
        DestroyChildFrames(*m_window);
    };
    for (int type : {1, 5, 7, 0, kDefaultComponentType})
        launch(type);
    EXPECT_EQ(StatementsRun(), prepared) << "a second launch prepared or made routines";
    ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&Tools", ID_CLEAR_GUI_CACHE));
    launch(1);
    EXPECT_GT(StatementsRun(), prepared) << "the launch after Clear GUI cache prepared again";
}

// Every component this build holds is listed available; one whose subsystem is not in the
// build says so on its row, and its Launch says why and opens nothing, until a subsystem
// registers its root.
TEST_F(MainWindowClicksTest, TheComponentsDialogSaysWhichComponentsThisBuildHolds)
{
    constexpr int kNmon = 22;
    const DialogRun refused = RunComponentsDialog([&] { m_window->OpenConnectionDlg(kSystem); }, kNmon);
    ASSERT_GE(refused.rows.size(), 9u) << Shown();
    std::vector<int> types;
    for (const auto& [type, status] : refused.rows)
    {
        const bool landed = std::find(kLandedComponentTypes.begin(), kLandedComponentTypes.end(), type) !=
                            kLandedComponentTypes.end();
        EXPECT_EQ(status, landed ? CString("Available") : GetComponentName(type) + " is not available in this build")
            << "component " << type;
        types.push_back(type);
    }
    for (int type : {0, 1, 7, kDefaultComponentType, kNmon, 24, 19})
        EXPECT_NE(std::find(types.begin(), types.end(), type), types.end()) << "component " << type << " is listed";
    EXPECT_EQ(refused.hiddenRows, 0) << "every row of " << refused.rows.size() << " shows without a scroll";
    EXPECT_GE(refused.roomForRows, 2) << "and the requests and Fenzor rows would too";
    ASSERT_TRUE(refused.launched);
    EXPECT_EQ(refused.lastError, "Unable to launch Nmon\r\n\r\nNmon is not available in this build");
    EXPECT_NE(refused.shownError.Find("Nmon is not available in this build"), -1)
        << "the line shows the reason: " << refused.shownError.GetString();
    EXPECT_LT(refused.openedAfterMs, 0);
    EXPECT_EQ(m_window->FindComponentView(kSystem, kNmon), nullptr);

    const ComponentRootDoubles nmon({kNmon});
    const DialogRun launched = RunComponentsDialog([&] { m_window->OpenConnectionDlg(kSystem); }, kNmon);
    const auto row = std::find_if(launched.rows.begin(), launched.rows.end(),
                                  [](const auto& shown) { return shown.first == kNmon; });
    ASSERT_NE(row, launched.rows.end());
    EXPECT_EQ(row->second, "Available");
    EXPECT_GE(launched.openedAfterMs, 0) << launched.lastError.GetString();
}

// Enter on the selected row opens it as the menu's "Open  Enter" says; Shift+F10 shows that
// row's menu, not the menu bar's.
TEST_F(MainWindowClicksTest, ShiftF10ShowsTheSelectedConnectionsMenuAndEnterOpensIt)
{
    int row = -1;
    CListCtrl* rows = SystemRow(row);
    ASSERT_NE(rows, nullptr);
    ListRowMouse::ClickRow(*rows, row);
    QWindow* window = rows->GetWidget()->window()->windowHandle();
    ASSERT_NE(window, nullptr);

    PopupItemStates states;
    // A command the menu does not hold closes it once its items are noted.
    ChooseFromPopupWhenShown(0, &states, 500);
    QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(PumpUntil([&] { return !states.enabled.empty(); }, 5000)) << "no context menu";
    EXPECT_TRUE(states.enabled[ID_CONNECTION_OPEN]) << "the menu is the selected row's";
    EXPECT_TRUE(states.enabled[ID_CONNECTION_PROPERTIES]);
    EXPECT_EQ(states.defaultItem, ID_CONNECTION_OPEN);
    EXPECT_FALSE(m_window->GetMenuBar().IsInMenuMode());

    const DialogRun run = RunComponentsDialog(
        [&]
        {
            QTest::keyClick(window, Qt::Key_Return);
            PumpUntil([&] { return m_window->FindComponentView(kSystem, kDefaultComponentType) != nullptr; }, 15000);
        });
    ASSERT_TRUE(run.launched) << "Enter opened no components dialog\n" << Shown();
    EXPECT_GE(run.openedAfterMs, 0) << run.lastError.GetString();
}

// Change User in the components dialog, with a wrong password typed into the real sign-on
// dialog: the dialog comes back with the host's sentence in its message line, which covers
// none of its controls; the right password then signs on as that user.
TEST_F(MainWindowClicksTest, ChangeUserWithAWrongPasswordSaysWhyOnALineOfItsOwnAndTheRightOneSignsOn)
{
    CSignonDialogPrompt dialogs;
    RegisterSignonPrompt(&dialogs);
    struct Shown
    {
        CString error;
        std::vector<std::string> covered;
    };
    std::vector<Shown> signons;
    CString connection;
    bool changed = false;
    HWND answered = nullptr;
    QElapsedTimer watchdog;
    watchdog.start();
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(
        &timer, &QTimer::timeout,
        [&]
        {
            QWidget* modal = QApplication::activeModalWidget();
            if (watchdog.elapsed() > 60000)
            {
                // Whatever still asks ends, so a fault fails the test instead of hanging it.
                timer.stop();
                ADD_FAILURE() << "still open: " << (modal ? modal->windowTitle().toStdString() : "nothing");
                for (QWidget* open = QApplication::activeModalWidget(); open; open = QApplication::activeModalWidget())
                    if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromWidget(open)))
                        dialog->EndDialog(IDCANCEL);
                    else
                        break;
                return;
            }
            if (auto* signon = dynamic_cast<CVantrelSignonDlg*>(CWnd::FromWidget(modal)))
            {
                if (!signon->m_bInitDone || signon->GetSafeHwnd() == answered)
                    return;
                answered = signon->GetSafeHwnd();
                Shown seen{signon->m_strLastError, {}};
                CWnd* bar = signon->GetDlgItem(ID_MESSAGE_BAR);
                CRect line;
                if (bar && bar->IsWindowVisible())
                    bar->GetWindowRect(line);
                for (CWnd* child : signon->GetChildren())
                {
                    CRect rect;
                    child->GetWindowRect(rect);
                    CRect overlap;
                    if (child != bar && child->IsWindowVisible() && child->GetDlgCtrlID() != ID_CAPTION_BAR &&
                        overlap.IntersectRect(rect, line))
                        seen.covered.push_back(std::to_string(child->GetDlgCtrlID()));
                }
                signons.push_back(seen);
                const bool first = signons.size() == 1;
                QWidget* user = signon->GetDlgItem(IDC_SIGNON_USER_ID)->GetWidget();
                QWidget* password = signon->GetDlgItem(IDC_SIGNON_PASSWORD)->GetWidget();
                if (first)
                {
                    QTest::mouseClick(user, Qt::LeftButton, {}, user->rect().center());
                    QTest::keyClicks(user, "TESTUSER");
                }
                QTest::mouseClick(password, Qt::LeftButton, {}, password->rect().center());
                QTest::keyClicks(password, first ? "not-the-password" : s_host->Password().c_str());
                // Clicks that lead to a modal run outside this timer, which does not fire inside itself.
                QTimer::singleShot(0, [signon] { Click(signon->GetDlgItem(IDOK)); });
                return;
            }
            auto* dialog = dynamic_cast<CVantrelComponentsDlg*>(CWnd::FromWidget(modal));
            if (!dialog || !dialog->m_bInitDone)
                return;
            if (!changed)
            {
                changed = true;
                QTimer::singleShot(0, [dialog] { Click(dialog->GetDlgItem(IDC_COMPONENTS_CHANGE_USER)); });
                return;
            }
            if (signons.size() < 2 || dialog->m_bChangingUser)
                return;
            dialog->GetDlgItemText(IDC_COMPONENTS_CONNECTION, connection);
            timer.stop();
            modal->close();
        });
    int row = -1;
    CListCtrl* rows = SystemRow(row);
    ASSERT_NE(rows, nullptr);
    ListRowMouse::ClickRow(*rows, row);
    timer.start();
    ListRowMouse::ChooseOnRow(*rows, row, ID_CONNECTION_OPEN);
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeModalWidget() == nullptr && !timer.isActive(); }))
        << "the components dialog never ended";
    RegisterSignonPrompt(&m_prompt);

    ASSERT_EQ(signons.size(), 2u) << "one wrong try, then the dialog once more";
    EXPECT_EQ(signons[1].error, "No connection: Password or user ID TESTUSER is not correct.");
    for (const Shown& seen : signons)
        EXPECT_TRUE(seen.covered.empty()) << "the message line covers control " << seen.covered.front();
    EXPECT_EQ(connection, "Connected to system simhost with user TESTUSER");
}

// The windows manager's Close on every row closes the status windows the View menu opened,
// and the menu no longer ticks them.
TEST_F(MainWindowClicksTest, TheWindowsManagersCloseOnEveryRowClosesTheViewMenusWindows)
{
    // The session history's panes are the explorer's, as the program's start installs them.
    InstallTreeViews();
    InstallExplorerViews();
    ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&View", ID_VIEW_FRESTEL_CONNECTIONS));
    ASSERT_TRUE(PumpUntil([&] { return m_window->GetFrestelConnectionsFrame() != nullptr; }));
    const HWND frestel = m_window->GetFrestelConnectionsFrame()->GetSafeHwnd();
    ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&View", ID_VIEW_SESSION_HISTORY));
    std::vector<CVantrelMDIChildWndEx*> children;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            children.clear();
            m_window->GetChildWnds(&children);
            return std::any_of(children.begin(), children.end(),
                               [](CVantrelMDIChildWndEx* child)
                               { return dynamic_cast<CVantrelSessionHistoryWnd*>(child) != nullptr; });
        }))
        << children.size() << " windows\n"
        << Shown();
    std::vector<HWND> opened;
    for (CVantrelMDIChildWndEx* child : children)
        opened.push_back(child->GetSafeHwnd());

    ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&Window", ID_FRAME_WINDOWS));
    ASSERT_TRUE(PumpUntil([] { return GetWindowsManager() && GetWindowsManager()->m_bInitDone; }));
    CVantrelWindowsManagerDlg* manager = GetWindowsManager();
    CListCtrl& list = manager->GetList();
    ASSERT_TRUE(PumpUntil([&] { return list.GetItemCount() == static_cast<int>(opened.size()); }))
        << list.GetItemCount() << " rows for " << opened.size() << " windows";
    for (int row = 0; row < list.GetItemCount(); ++row)
        ListRowMouse::ClickRow(list, row, row == 0 ? Qt::NoModifier : Qt::ControlModifier);
    ASSERT_EQ(list.GetSelectedCount(), static_cast<UINT>(list.GetItemCount()));
    Click(manager->GetDlgItem(IDC_WM_CLOSE_SELECTED));

    for (HWND window : opened)
        EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); })) << "a window the Close left open";
    EXPECT_FALSE(IsWindow(frestel));
    EXPECT_EQ(m_window->GetFrestelConnectionsFrame(), nullptr);
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_VIEW_FRESTEL_CONNECTIONS, "Frestel");
    menu.UpdateCommandUI(m_window.get(), TRUE);
    EXPECT_FALSE(menu.GetMenuState(ID_VIEW_FRESTEL_CONNECTIONS, MF_BYCOMMAND) & MF_CHECKED)
        << "View still ticks the closed window";
    manager->DestroyWindow();
}

// Host explorer in the row's menu checks the file transfer first: the demo host has no FTP
// server, so the bar says why and nothing opens. Past the check, the main window opens the
// system's Halvos Explorer window.
TEST_F(MainWindowClicksTest, HostExplorerOnAConnectionRowSaysWhyOrOpensTheSystemsHalvosExplorer)
{
    int row = -1;
    CListCtrl* rows = SystemRow(row);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(m_window->FindComponentView(kSystem, kDefaultComponentType), nullptr);
    ListRowMouse::ClickRow(*rows, row);
    ListRowMouse::ChooseOnRow(*rows, row, ID_CONNECTION_HOST_EXPLORER);
    EXPECT_TRUE(PumpUntil([&] { return Shown().find("Unable to establish FTP connection") != std::string::npos; }))
        << Shown();
    EXPECT_EQ(m_window->FindComponentView(kSystem, kDefaultComponentType), nullptr);

    // The failed check let the sign-on go; the user signs on again.
    m_window->StoreSignon(kSystem, "TESTUSER", CString(s_host->Password()));
    IConnectionListHost& host = *m_window;
    ASSERT_TRUE(host.OpenHostExplorer(kSystem, rows->GetItemText(row, 1))) << Shown();
    CVantrelMDIChildWndEx* frame = m_window->FindComponentView(kSystem, kDefaultComponentType);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return frame->IsWindowVisible() != FALSE; }));
    CString title;
    frame->GetWindowText(title);
    EXPECT_NE(title.Find("Halvos Explorer"), -1) << title.GetString();
}

// Both checks ping the address the list shows for the connection, so they succeed on the
// demo host, whose name resolves nowhere.
TEST_F(MainWindowClicksTest, CheckConnectionAndCheckIPAddressPingTheConnectionsAddress)
{
    const CString address = CVantrelPreferences::GetConnectionString(kSystem, "IP Address", FALSE);
    ASSERT_FALSE(address.IsEmpty()) << "the demo connection has its address";
    const struct
    {
        UINT command;
        const char* task;
    } checks[] = {{ID_CONNECTION_CHECK_CONNECTION, "Check Connection"},
                  {ID_CONNECTION_CHECK_IP_ADDRESS, "Check IP Address"}};
    int row = -1;
    CListCtrl* rows = SystemRow(row);
    ASSERT_NE(rows, nullptr);
    for (const auto& check : checks)
    {
        SCOPED_TRACE(check.task);
        ListRowMouse::ClickRow(*rows, row);
        ListRowMouse::ChooseOnRow(*rows, row, check.command);

        // The main window's own tasks view shows the check's row until it ends with its result.
        CVantrelTasksView* view = nullptr;
        int task = -1;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                auto* tasks = dynamic_cast<CFrameWnd*>(m_window->GetTasksFrame());
                view = tasks ? dynamic_cast<CVantrelTasksView*>(tasks->GetActiveView()) : nullptr;
                if (!view)
                    return false;
                for (int i = 0; i < view->GetListCtrl().GetItemCount(); ++i)
                    if (view->GetListCtrl().GetItemText(i, CVantrelTasksView::kTask) == check.task)
                        task = i;
                return task >= 0;
            }))
            << "no task row\n"
            << Shown();
        CListCtrl& tasks = view->GetListCtrl();
        EXPECT_EQ(tasks.GetItemText(task, CVantrelTasksView::kSystem).CompareNoCase(kSystem), 0);
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                const CString status = tasks.GetItemText(task, CVantrelTasksView::kStatus);
                return status == "Done" || status == "Failed";
            },
            60000))
            << tasks.GetItemText(task, CVantrelTasksView::kStatus).GetString();
        const CString result = tasks.GetItemText(task, CVantrelTasksView::kResult);
        EXPECT_EQ(tasks.GetItemText(task, CVantrelTasksView::kStatus), "Done") << result.GetString();
        EXPECT_NE(result.Find(address), -1) << result.GetString();
    }
    EXPECT_EQ(CVantrelPreferences::GetConnectionString(kSystem, "IP Address", FALSE), address);
}
} // namespace
