// The main window as a real frame: its connection list and the refusals of its close.
#include "AppWndTestSupport.h"
#include "FrameTestSupport.h"

#include "AppLog.h"
#include "CMFCMenuBar.h"
#include "ClientAccessInstall.h"
#include "ConfirmPrompt.h"
#include "ConnectionListHost.h"
#include "CoreMessages.h"
#include "Globals.h"
#include "PumpUntil.h"
#include "Screen.h"
#include "ShutdownEvent.h"
#include "UiResourceIds.h"
#include "VantrelConnectionListView.h"
#include "VantrelApp.h"
#include "VantrelDlg.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class AppWndCloseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A window an earlier case closed ended the program's run: this one starts anew.
        ResetShutdown();
        g_bAppShuttingDown = false;
        g_bMainWndClosing = false;
        m_nConfirms = 0;
        SetConfirmPrompt(
            [this](const ConfirmRequest& request)
            {
                ++m_nConfirms;
                m_strConfirmKey = request.m_strPrefKey;
                return IDOK;
            });
        m_window = std::make_unique<CVantrelAppWnd>();
    }
    void TearDown() override
    {
        m_window.reset();
        SetConfirmPrompt(nullptr);
        g_bMainWndClosing = false;
    }
    static void Close(CWnd& window) { window.GetWidget()->close(); }
    // A window of the frame whose statement runs.
    static TestChildFrame* OpenRunning(CMainFrame& frame, TestDataManager& manager)
    {
        TestChildFrame* running = TestChildFrame::Open(frame, "1 Running");
        if (!running)
            return nullptr;
        manager.SetRunning(true);
        running->GetTestView()->m_pManager = &manager;
        return running;
    }
    // The main window's close is refused and the running statement asked to cancel.
    void CloseIsRefusedAndCancels(TestChildFrame& running)
    {
        const HWND self = m_window->GetSafeHwnd();
        Close(*m_window);
        ASSERT_TRUE(PumpUntil([&] { return !running.GetTestView()->m_vecPosted.empty(); }));
        EXPECT_EQ(running.GetTestView()->m_vecPosted.front(), WM_VANTREL_CANCEL_SQL);
        EXPECT_TRUE(IsWindow(self));
        EXPECT_FALSE(g_bMainWndClosing);
        EXPECT_EQ(m_window->GetErrorText(), "Can't quit because SQL is running, attempting to cancel.");
    }

    std::unique_ptr<CVantrelAppWnd> m_window;
    int m_nConfirms = 0;
    CString m_strConfirmKey;
};
} // namespace

TEST_F(AppWndCloseTest, ClosingWhileAStatementRunsCancelsItAndStaysUntilItEnded)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    const HWND self = m_window->GetSafeHwnd();
    EXPECT_EQ(GetAppWnd(), m_window.get());
    TestDataManager manager;
    TestChildFrame* running = OpenRunning(*m_window, manager);
    ASSERT_TRUE(running);
    CloseIsRefusedAndCancels(*running);
    EXPECT_EQ(m_nConfirms, 1);
    EXPECT_EQ(m_strConfirmKey, "ConfirmVantrelShutdown");

    // The statement ended: the second close goes through, so the refusal left the frame unbusy.
    running->GetTestView()->m_pManager = nullptr;
    manager.SetRunning(false);
    Close(*m_window);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(self); }));
    EXPECT_TRUE(g_bMainWndClosing);
    EXPECT_EQ(GetAppWnd(), nullptr);
}

// A statement in a Data Viewer refuses the main window's close like one of its own; once
// it ended, the close takes every Data Viewer with it and ends the application's loop.
TEST_F(AppWndCloseTest, AStatementInADataViewerRefusesTheCloseAndTheCloseAfterItEndsTheProgram)
{
    ProgramTestApp();
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    const HWND self = m_window->GetSafeHwnd();
    auto* viewer = dynamic_cast<CMainFrame*>(m_window->CreateNewDataViewer("SYS1", "Ctx", "", "", 1, 1));
    ASSERT_TRUE(viewer);
    const HWND viewerHandle = viewer->GetSafeHwnd();
    TestDataManager manager;
    TestChildFrame* running = OpenRunning(*viewer, manager);
    ASSERT_TRUE(running);
    CloseIsRefusedAndCancels(*running);
    EXPECT_TRUE(IsWindow(viewerHandle));

    running->GetTestView()->m_pManager = nullptr;
    manager.SetRunning(false);
    // The close comes from within the application's loop, as the X does in the program;
    // the loop ends only when nothing keeps the program open.
    bool ended = true;
    QTimer::singleShot(0, [&] { Close(*m_window); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout,
                     [&]
                     {
                         ended = false;
                         QCoreApplication::exit(1);
                     });
    guard.start(30000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(ended) << "the program ran on after its main window closed";
    EXPECT_FALSE(IsWindow(self));
    EXPECT_FALSE(IsWindow(viewerHandle));
    EXPECT_TRUE(ProgramTestApp().GetDataViewers().empty());
}

TEST_F(AppWndCloseTest, ABusyFrameOrANoToTheQuestionKeepsTheProgramRunning)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    const HWND self = m_window->GetSafeHwnd();
    m_window->SetBusy(TRUE, 0);
    Close(*m_window);
    PumpUntil([&] { return !m_window->GetErrorText().IsEmpty(); });
    EXPECT_EQ(m_window->GetErrorText(), "Interface already in use.CVantrelAppWnd::OnClose");
    EXPECT_TRUE(IsWindow(self));
    m_window->SetBusy(FALSE, 0);

    SetConfirmPrompt([](const ConfirmRequest&) { return IDCANCEL; });
    Close(*m_window);
    PumpUntil([] { return false; }, 100);
    EXPECT_TRUE(IsWindow(self));
    EXPECT_FALSE(g_bMainWndClosing);
}

TEST_F(AppWndCloseTest, ClosingWhileConnectionsArePrecreatedStaysUntilTheyAre)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    const HWND self = m_window->GetSafeHwnd();
    g_bPrecreatingConnections = true;
    Close(*m_window);
    PumpUntil([&] { return !m_window->GetErrorText().IsEmpty(); });
    g_bPrecreatingConnections = false;
    EXPECT_EQ(m_window->GetErrorText(), "Can't quit because GUI is creating additional connections");
    EXPECT_TRUE(IsWindow(self));
    EXPECT_FALSE(g_bMainWndClosing);

    // Once the worker ended, the close goes through: the refusal left the frame unbusy.
    Close(*m_window);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(self); }));
    EXPECT_TRUE(g_bMainWndClosing);
}

TEST_F(AppWndCloseTest, TheWindowHostsTheConnectionListOnceWithTheClientAccessProduct)
{
    ASSERT_TRUE(RegisterClientAccessInstall(QCoreApplication::applicationDirPath() + "/"));
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    EXPECT_EQ(m_window->GetHalvosConnectionsFrame(), nullptr) << "Display(1) opens no list";
    EXPECT_TRUE(m_window->CreateConnections());
    CWnd* frame = m_window->GetHalvosConnectionsFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(dynamic_cast<CVantrelConnectionListView*>(CWnd::FromHandle(m_window->GetConnectionListWindow())));
    EXPECT_EQ(&GetConnectionListHost(), static_cast<IConnectionListHost*>(m_window.get()));
    EXPECT_FALSE(m_window->CreateConnections()) << "an open list is shown, not made again";
    EXPECT_EQ(m_window->GetHalvosConnectionsFrame(), frame);

    // Closed, the list leaves the title; View > Halvos Connections brings it back.
    m_window->SetTitleTemplate("Vantrel");
    const auto title = [&]
    {
        CString text;
        m_window->GetWindowText(text);
        return text;
    };
    ASSERT_TRUE(PumpUntil([&] { return title().Find("[") >= 0; })) << title().GetString();
    frame->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return m_window->GetHalvosConnectionsFrame() == nullptr; }));
    EXPECT_TRUE(PumpUntil([&] { return title().Find("[") < 0; })) << title().ToStdString();
    m_window->SendMessage(WM_COMMAND, 32873, 0);
    EXPECT_TRUE(PumpUntil([&] { return m_window->GetHalvosConnectionsFrame() != nullptr; }));
}

// Keys go where a user's keys go: to the focus widget of the active window.
TEST_F(AppWndCloseTest, TheClosingKeysAskTheQuestionAndFullScreenKeysNeverQuit)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    const HWND self = m_window->GetSafeHwnd();
    QWidget* top = m_window->GetWidget();
    top->show();
    top->activateWindow();
    top->setFocus();
    ASSERT_TRUE(PumpUntil([] { return QApplication::focusWidget() != nullptr; }));
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : top;
        QTest::keyClick(focus, key, modifiers);
        PumpUntil([] { return false; }, 50);
    };
    SetConfirmPrompt(
        [this](const ConfirmRequest& request)
        {
            ++m_nConfirms;
            m_strConfirmKey = request.m_strPrefKey;
            return IDCANCEL;
        });
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } closing[] = {
        {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_W, Qt::ControlModifier}, {Qt::Key_F4, Qt::ControlModifier}};
    for (const auto& c : closing)
    {
        const int before = m_nConfirms;
        press(c.key, c.modifiers);
        EXPECT_TRUE(PumpUntil([&] { return m_nConfirms == before + 1; })) << c.key;
        EXPECT_EQ(m_strConfirmKey, "ConfirmVantrelShutdown");
        EXPECT_TRUE(IsWindow(self));
        EXPECT_FALSE(g_bMainWndClosing);
    }

    // F11 from the accelerator table enters full screen; Escape and F11 leave it, asking nothing.
    const int asked = m_nConfirms;
    for (Qt::Key leave : {Qt::Key_Escape, Qt::Key_F11})
    {
        press(Qt::Key_F11);
        EXPECT_TRUE(PumpUntil([&] { return m_window->m_FullScreenMgrEx.IsFullScreen() == TRUE; })) << leave;
        EXPECT_NE(m_window->GetErrorText().Find("Press F11"), -1) << m_window->GetErrorText().ToStdString();
        // The menu bar shown in full screen is on the screen, not above it.
        CMFCMenuBar* menuBar = m_window->m_Impl.GetMenuBar();
        ASSERT_NE(menuBar, nullptr);
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                CRect bar;
                menuBar->GetWindowRect(bar);
                return menuBar->IsWindowVisible() && bar.top >= platform::Screen().WorkArea().top;
            }));
        press(leave);
        EXPECT_TRUE(PumpUntil([&] { return m_window->m_FullScreenMgrEx.IsFullScreen() == FALSE; })) << leave;
    }
    EXPECT_EQ(m_nConfirms, asked);
    EXPECT_TRUE(IsWindow(self));

    // A Yes to Escape's question closes the program.
    SetConfirmPrompt([](const ConfirmRequest&) { return IDOK; });
    press(Qt::Key_Escape);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(self); }));
}

// A question the main window is asked while a modal dialog blocks it is put in that
// dialog's bar, where a click answers it.
TEST_F(AppWndCloseTest, AQuestionUnderAModalDialogIsAnsweredInTheDialog)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    m_window->GetWidget()->show();
    CVantrelDlg dialog(IDD_INPUT_SINGLE_LINE, m_window.get());
    int answer = 0;
    QTimer clicker;
    clicker.setInterval(20);
    QObject::connect(&clicker, &QTimer::timeout,
                     [&]
                     {
                         CWnd* yes = dialog.GetSafeHwnd() ? dialog.GetDlgItem(ID_MESSAGE_BAR_YES) : nullptr;
                         if (!yes || !yes->IsWindowVisible())
                             return;
                         clicker.stop();
                         QTest::mouseClick(yes->GetWidget(), Qt::LeftButton);
                     });
    QTimer::singleShot(0,
                       [&]
                       {
                           PumpUntil([&] { return dialog.m_bInitDone == TRUE; });
                           clicker.start();
                           answer = m_window->ShowMessageBox(m_window->GetSafeHwnd(), "Continue loading?", MB_YESNO,
                                                             "Continue?", 0, 0, FALSE);
                           dialog.EndDialog(IDOK);
                       });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] { dialog.EndDialog(-2); });
    watchdog.start(20000);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(answer, ID_MESSAGE_BAR_YES);
    // The main window keeps the question in its history.
    EXPECT_EQ(m_window->GetErrorText(), "Continue loading?");
}

TEST_F(AppWndCloseTest, TheMessageBarShowsMenuCaptionsWithoutTheirMnemonicMarks)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    m_window->SetError("Added bookmark for Reset &all preferences && caches", 0, 0, 0, FALSE, FALSE);
    EXPECT_EQ(m_window->GetMsgBar().GetMessageText(), "Added bookmark for Reset all preferences & caches");
}

// Keys as the platform delivers them, to the active window: while the connection list's tab
// shows, Escape stays with the list; once the list is closed the frame holds the focus, and
// Escape and Ctrl+W ask the close question.
TEST_F(AppWndCloseTest, AfterTheLastWindowClosesTheClosingKeysAskTheCloseQuestion)
{
    ASSERT_TRUE(RegisterClientAccessInstall(QCoreApplication::applicationDirPath() + "/"));
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    const HWND self = m_window->GetSafeHwnd();
    QWidget* top = m_window->GetWidget();
    top->show();
    top->activateWindow();
    ASSERT_TRUE(m_window->CreateConnections());
    SetConfirmPrompt(
        [this](const ConfirmRequest& request)
        {
            ++m_nConfirms;
            m_strConfirmKey = request.m_strPrefKey;
            return IDCANCEL;
        });
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(top->windowHandle(), key, modifiers);
        PumpUntil([] { return false; }, 50);
    };
    ASSERT_TRUE(PumpUntil([&] { return m_window->GetVisibleTabCount() == 1; }));
    press(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(m_nConfirms, 0) << "a frame that shows a tab is not closed by Escape";

    m_window->GetHalvosConnectionsFrame()->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return m_window->GetHalvosConnectionsFrame() == nullptr; }));
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } closing[] = {{Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_W, Qt::ControlModifier}};
    for (const auto& c : closing)
    {
        const int before = m_nConfirms;
        press(c.key, c.modifiers);
        EXPECT_TRUE(PumpUntil([&] { return m_nConfirms == before + 1; })) << c.key;
        EXPECT_EQ(m_strConfirmKey, "ConfirmVantrelShutdown");
        EXPECT_TRUE(IsWindow(self)) << "the question's Cancel keeps the program";
    }
}
