#include "CoreTestSupport.h"
#include "RoutingTestSupport.h"

#include "AppLog.h"
#include "MessageRouting.h"
#include "ModuleTexts.h"
#include "Util.h"
#include "WindowRouting.h"

#include "KernelObjects.h"
#include "MessageCore.h"
#include "Registry.h"
#include "TestWindow.h"

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <chrono>
#include <thread>

namespace
{
// Fails the test when a message box or any top-level window other than the test
// windows' own appears: routing shows texts in lines and bars, never in boxes.
class TopLevelGuard : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only widgets' events are looked at: the events that workers post to the
        // message core are none of the guard's business.
        if (watched->isWidgetType() && event->type() == QEvent::Show)
        {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && (qobject_cast<QMessageBox*>(widget) ||
                           (widget->isWindow() && widget->objectName() != QStringLiteral("RoutedTestWindow"))))
                ADD_FAILURE() << "unexpected window shown: " << widget->metaObject()->className();
        }
        return false;
    }
};

class RoutingTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        InstallMessageRouting();
        qApp->installEventFilter(&m_guard);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&m_guard);
        for (QWidget* widget : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<QMessageBox*>(widget));
        CoreTest::TearDown();
    }
    // Pumps until the condition holds or five seconds pass.
    template <typename Condition> bool PumpUntil(Condition condition)
    {
        for (int i = 0; i < 500 && !condition(); ++i)
            platform::PumpEvents(nullptr, 10);
        return condition();
    }
    TopLevelGuard m_guard;
};

class FakeFactory : public IDataManagerFactory
{
public:
    std::unique_ptr<IAdHocQuery> CreateAdHocQuery(const CString& system, HWND owner) override
    {
        ++m_created;
        m_lastSystem = system;
        m_lastOwner = owner;
        auto query = std::make_unique<FakeQuery>(&m_destroyed);
        m_lastManager = &query->m_manager;
        return query;
    }
    void ReleaseWhenIdle(std::unique_ptr<IAdHocQuery> query) override { m_released.push_back(std::move(query)); }

    int m_created = 0;
    int m_destroyed = 0;
    CString m_lastSystem;
    HWND m_lastOwner = nullptr;
    FakeDataManager* m_lastManager = nullptr;
    std::vector<std::unique_ptr<IAdHocQuery>> m_released;
};

// The SQL and host layers as far as the helper object needs them.
class HelperObjectTest : public RoutingTest
{
protected:
    void SetUp() override
    {
        RoutingTest::SetUp();
        SetDataManagerFactory(&m_factory);
        SetSystemTypeSource([](const CString& system)
                            { return system == "SYS1" ? CString("Halvos") : CString("HMC"); });
    }
    void TearDown() override
    {
        SetDataManagerFactory(nullptr);
        SetSystemTypeSource(nullptr);
        RoutingTest::TearDown();
    }
    FakeFactory m_factory;
};
} // namespace

TEST_F(RoutingTest, WorkerTextReachesTheTargetsBarOnTheUserInterfaceThread)
{
    TestAppWnd appWnd;
    TestAppWnd viewer(false); // a data-viewer frame
    std::thread worker(
        [&]
        {
            PostMessageBarText("from the worker", viewer.GetWindowHandle(), 1);
            PostMessageBarText("to the main window", nullptr, 0);
        });
    worker.join();
    ASSERT_TRUE(PumpUntil([&] { return viewer.ShownTexts().size() == 1 && appWnd.ShownTexts().size() == 1; }));
    const auto shown = viewer.ShownTexts()[0];
    EXPECT_EQ(shown.text, "from the worker");
    EXPECT_EQ(shown.kind, 1);
    EXPECT_EQ(shown.thread, platform::MainThreadId());
    EXPECT_EQ(appWnd.ShownTexts()[0].text, "to the main window");
    EXPECT_EQ(appWnd.ShownTexts()[0].kind, 0);
}

TEST_F(RoutingTest, NothingIsPostedBeforeTheMainWindowExists)
{
    TestWindow target;
    PostMessageBarText("early", target.Handle(), 1);
    SendMessageBarText("early", target.Handle(), 1);
    platform::PumpEvents(nullptr, 50);
    EXPECT_EQ(target.Count(WM_VANTREL_MESSAGE_BAR_TEXT), 0);
}

TEST_F(RoutingTest, RecordsAreFreedOnEveryPath)
{
    // Run under the address sanitizer: each record below must be freed exactly once.
    TestAppWnd appWnd;
    TestWindow doomed;
    PostMessageBarText("never delivered", doomed.Handle(), 0);
    doomed.Destroy(); // the queued message dies with its window
    PostMessageBarText("to no window", doomed.Handle(), 0);
    SendMessageBarText("to no window", doomed.Handle(), 0);

    TestAppWnd notReady(false);
    notReady.m_bReady = false;
    PostMessageBarText("frame not ready", notReady.GetWindowHandle(), 0);
    SendMessageBarText("sent to a frame not ready", notReady.GetWindowHandle(), 0);
    platform::PumpEvents(nullptr, 50);
    EXPECT_TRUE(notReady.ShownTexts().empty());
    EXPECT_EQ(notReady.OnMessageBarText(0), -1);
}

// A window without a message bar leaves the sent text to the main window's bar; the
// record is freed once (the address sanitizer sees a leak or a second delete).
TEST_F(RoutingTest, ATextSentToAWindowWithoutAMessageBarReachesTheMainWindow)
{
    TestAppWnd appWnd;
    TestWindow plain;
    SendMessageBarText("The table has been rebuilt.", plain.Handle(), 1);
    EXPECT_EQ(plain.Count(WM_VANTREL_MESSAGE_BAR_TEXT), 1);
    ASSERT_EQ(appWnd.ShownTexts().size(), 1u);
    EXPECT_EQ(appWnd.ShownTexts()[0].text, "The table has been rebuilt.");
    EXPECT_EQ(appWnd.ShownTexts()[0].kind, 1);
}

TEST_F(RoutingTest, ErrorLinesOfTheLogReachTheMessageBar)
{
    TestAppWnd appWnd;
    std::thread worker([] { VANTREL_LOG("Worker failed", LOG_ERROR, "Worker::Run"); });
    worker.join();
    ASSERT_TRUE(PumpUntil([&] { return !appWnd.ShownTexts().empty(); }));
    EXPECT_EQ(appWnd.ShownTexts()[0].text, "Worker failed");
    EXPECT_EQ(appWnd.ShownTexts()[0].thread, platform::MainThreadId());
}

TEST_F(RoutingTest, MsgBoxLogsEveryTextButQuestions)
{
    TestAppWnd appWnd;
    RoutedTestWindow dialog(WindowKind::Dialog, true, &appWnd);
    EXPECT_EQ(MsgBox(&dialog, "Saved", MB_OK), IDOK);
    EXPECT_EQ(MsgBox(&dialog, "Saved too", MB_ICONINFORMATION), IDOK);
    QTimer::singleShot(20, [&] { dialog.NoButton()->click(); });
    EXPECT_EQ(MsgBox(&dialog, "Delete?", MB_YESNO), ID_MESSAGE_BAR_NO);

    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" DEBUG Message Bar -  Saved"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" DEBUG Message Bar -  Saved too")));
    ASSERT_EQ(dialog.ShownTexts().size(), 3u);
    EXPECT_TRUE(appWnd.ShownTexts().empty());
}

TEST_F(RoutingTest, MsgBoxWithoutMainWindowOrLiveWindowShowsNothing)
{
    RoutedTestWindow dialog(WindowKind::Dialog, true);
    EXPECT_EQ(MsgBox(&dialog, "x", MB_OK), 1);
    TestAppWnd appWnd;
    EXPECT_EQ(MsgBox(nullptr, "x", MB_OK), 1);
    dialog.Destroy();
    EXPECT_EQ(MsgBox(&dialog, "x", MB_OK), 1);
    EXPECT_TRUE(dialog.ShownTexts().empty());
    EXPECT_TRUE(LogLines().isEmpty());
    MsgBoxHWnd(nullptr, "", MB_OK);
    MsgBoxHWnd(nullptr, "a question", MB_YESNO);
    EXPECT_TRUE(LogLines().isEmpty());
    MsgBoxHWnd(nullptr, "noted", MB_OK);
    EXPECT_EQ(LogLines().size(), 1);
}

// A message with no owner window of its own goes to the main window's bar, not nowhere.
TEST_F(RoutingTest, MsgBoxAppWndShowsAnOwnerlessMessageInTheMainWindow)
{
    EXPECT_EQ(MsgBoxAppWnd("x", MB_OK), 1);
    TestAppWnd appWnd;
    EXPECT_EQ(MsgBoxAppWnd("This option not supported.", MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos"), IDOK);
    ASSERT_EQ(appWnd.ShownTexts().size(), 1u);
    EXPECT_EQ(appWnd.ShownTexts()[0].text, "This option not supported.");
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" DEBUG Message Bar -  This option not supported.")));
}

TEST_F(RoutingTest, InlineQuestionIsAnsweredByAClick)
{
    TestAppWnd appWnd;
    RoutedTestWindow page(WindowKind::PropertyPage, true, &appWnd);
    for (const bool yes : {true, false})
    {
        QTimer::singleShot(20, [&] { (yes ? page.YesButton() : page.NoButton())->click(); });
        CUtil util(&page);
        EXPECT_EQ(util.MsgBox(nullptr, "Continue?", MB_YESNO, "", 0, 0, 1),
                  yes ? ID_MESSAGE_BAR_YES : ID_MESSAGE_BAR_NO);
    }
}

TEST_F(RoutingTest, WorkerMsgBoxIsShownByTheMainWindowOnItsThread)
{
    TestAppWnd appWnd;
    appWnd.m_iAnswer = ID_MESSAGE_BAR_YES;
    RoutedTestWindow dialog(WindowKind::Dialog, true, &appWnd);
    std::atomic<int> text{0};
    std::atomic<int> question{0};
    std::thread worker(
        [&]
        {
            text = MsgBox(&dialog, "Copied", MB_OK);
            question = MsgBox(&dialog, "Replace?", MB_YESNO);
        });
    ASSERT_TRUE(PumpUntil([&] { return question.load() != 0; }));
    worker.join();
    EXPECT_EQ(text.load(), IDOK);
    EXPECT_EQ(question.load(), ID_MESSAGE_BAR_YES);
    EXPECT_EQ(dialog.m_iForeignCalls.load(), 0);
    EXPECT_TRUE(dialog.ShownTexts().empty());
    const auto shown = appWnd.ShownTexts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Copied");
    EXPECT_EQ(shown[1].text, "Replace?");
    EXPECT_EQ(shown[1].thread, platform::MainThreadId());
}

TEST_F(RoutingTest, WorkerQuestionIsNoWhenTheMainWindowGoes)
{
    auto appWnd = std::make_unique<TestAppWnd>();
    RoutedTestWindow dialog(WindowKind::Dialog, true);
    std::atomic<int> answer{0};
    std::thread worker([&] { answer = MsgBox(&dialog, "Replace?", MB_YESNO); });
    // The main window closes once the worker has found it, before the queued question is served.
    while (dialog.m_iForeignHandleReads.load() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    appWnd.reset();
    worker.join();
    EXPECT_EQ(answer.load(), ID_MESSAGE_BAR_NO);
    platform::PumpEvents(nullptr, 50);
}

TEST_F(RoutingTest, HelperRoutesToLinesAndBars)
{
    TestAppWnd appWnd;
    TestAppWnd viewer(false);
    RoutedTestWindow dialog(WindowKind::Dialog, true, &viewer);
    RoutedTestWindow graph(WindowKind::GraphView, false, &viewer);
    RoutedTestWindow orphanView(WindowKind::TreeView, false, nullptr);
    RoutedTestWindow plainFrame(WindowKind::Other, false);
    RoutedTestWindow listInFrame(WindowKind::VirtualListCtrl, false, &viewer, &plainFrame);
    RoutedTestWindow listInDialog(WindowKind::VirtualListCtrl, false, &viewer, &dialog);
    RoutedTestWindow other(WindowKind::Other, true);

    CUtil util(&dialog);
    EXPECT_EQ(util.MsgBox(&listInFrame, "lost", MB_OK, "", 0, 0, 1), IDCANCEL);
    EXPECT_EQ(util.MsgBox(&orphanView, "lost", MB_OK, "", 0, 0, 1), IDCANCEL);
    EXPECT_EQ(util.MsgBox(&other, "lost", MB_OK, "", 0, 0, 1), IDCANCEL);
    EXPECT_EQ(util.MsgBox(&graph, "to the viewer", MB_OK, "", 1, 0, 1), IDOK);
    EXPECT_EQ(util.MsgBox(&listInDialog, "to the dialog", MB_OK, "", 0, 0, 1), IDOK);
    EXPECT_TRUE(util.SetError(&graph, "error for the viewer", 0) == 0);
    EXPECT_FALSE(util.SetError(&other, "nowhere", 0));

    ASSERT_EQ(viewer.ShownTexts().size(), 2u);
    EXPECT_EQ(viewer.ShownTexts()[0].text, "to the viewer");
    EXPECT_EQ(viewer.ShownTexts()[1].text, "error for the viewer");
    ASSERT_EQ(dialog.ShownTexts().size(), 1u);
    EXPECT_EQ(dialog.ShownTexts()[0].text, "to the dialog");
    EXPECT_TRUE(other.ShownTexts().empty());
    EXPECT_TRUE(appWnd.ShownTexts().empty());
}

TEST_F(RoutingTest, ValidWindowRules)
{
    TestAppWnd appWnd;
    RoutedTestWindow live(WindowKind::Dialog, true);
    RoutedTestWindow stale(WindowKind::Dialog, true);
    const HWND staleHandle = stale.GetWindowHandle();
    stale.Destroy();

    EXPECT_EQ(GetValidWnd(nullptr, live.GetWindowHandle(), TRUE), nullptr);
    // On the user-interface thread only the handle counts.
    EXPECT_EQ(GetValidWnd(&stale, live.GetWindowHandle(), FALSE), &live);
    EXPECT_EQ(GetValidWnd(&live, staleHandle, FALSE), nullptr);
    EXPECT_EQ(GetValidWnd(&live, nullptr, FALSE), nullptr);

    std::thread worker(
        [&]
        {
            EXPECT_EQ(GetValidWnd(&live, live.GetWindowHandle(), TRUE), &live);
            EXPECT_EQ(GetValidWnd(&live, live.GetWindowHandle(), FALSE), nullptr);
            // A live handle that is not the object's own.
            EXPECT_EQ(GetValidWnd(&stale, live.GetWindowHandle(), TRUE), nullptr);
            EXPECT_EQ(GetValidWnd(&live, staleHandle, TRUE), nullptr);
            EXPECT_EQ(GetAppWnd(), &appWnd);
            EXPECT_EQ(GetAppWndHwnd(), appWnd.GetWindowHandle());
        });
    worker.join();
}

TEST_F(RoutingTest, OwningFrameAndSystemName)
{
    TestAppWnd appWnd;
    TestAppWnd viewer(false);
    RoutedTestWindow dialog(WindowKind::Dialog, true, &viewer);
    dialog.m_strSystem = "SYS1";
    RoutedTestWindow pane(WindowKind::Pane, true, &viewer);
    pane.m_strSystem = "ignored";
    RoutedTestWindow orphan(WindowKind::Dialog, true);
    RoutedTestWindow caption(WindowKind::CaptionBar, false, &viewer);
    RoutedTestWindow header(WindowKind::Other, false);
    header.m_pTopLevel = &viewer;
    RoutedTestWindow mdiChild(WindowKind::MDIChildWnd, false, &viewer);
    RoutedTestWindow sheetView(WindowKind::PropSheetView, false);
    sheetView.m_strSystem = "SYS2";

    EXPECT_EQ(GetOwningMainFrame(&dialog), &viewer);
    EXPECT_EQ(GetOwningMainFrame(&viewer), &viewer);
    EXPECT_EQ(GetOwningMainFrame(&orphan), &appWnd);
    EXPECT_EQ(GetOwningMainFrame(&caption), &viewer);
    EXPECT_EQ(GetOwningMainFrame(&header), &viewer);
    EXPECT_EQ(GetOwningMainFrame(&mdiChild), &viewer);
    EXPECT_EQ(GetOwningMainFrameHwnd(&dialog), viewer.GetWindowHandle());
    EXPECT_EQ(GetOwningMainFrame(nullptr), nullptr);
    std::thread worker([&] { EXPECT_EQ(GetOwningMainFrame(&mdiChild), &appWnd); });
    worker.join();
    viewer.Destroy();
    EXPECT_EQ(GetOwningMainFrame(&caption), &appWnd);

    EXPECT_EQ(GetWindowSystemName(&dialog), "SYS1");
    EXPECT_EQ(GetWindowSystemName(&pane), "");
    EXPECT_EQ(GetWindowSystemName(&sheetView), "SYS2");
    EXPECT_EQ(GetWindowSystemName(&header), "");
    dialog.Destroy();
    EXPECT_EQ(GetWindowSystemName(&dialog), "");
}

TEST_F(RoutingTest, ReadyOrGdiWarning)
{
    TestAppWnd appWnd;
    RoutedTestWindow dialog(WindowKind::Dialog, true, &appWnd);
    EXPECT_EQ(LoadGDIProcessHandleQuota(), 65535u);
    ShowReadyMessage(&dialog);

    // A quota stored at the Windows default does not bring the warning back.
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Windows", 0,
                              nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const DWORD stored = 10000;
    RegSetValueExA(key, "GDIProcessHandleQuota", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&stored), 4);
    RegCloseKey(key);
    EXPECT_EQ(LoadGDIProcessHandleQuota(), 65535u);
    ShowReadyMessage(&dialog);
    g_bRemoteTransferRunning = true;
    ShowReadyMessage(&dialog);
    g_bRemoteTransferRunning = false;

    const auto shown = appWnd.ShownTexts();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& each : shown)
    {
        EXPECT_EQ(each.text, "Ready");
        EXPECT_EQ(each.kind, 1);
    }
}

TEST_F(RoutingTest, OpenReportRequestsAreQueuedInOrder)
{
    TestAppWnd appWnd;
    TestAppWnd viewer(false);
    auto* first = reinterpret_cast<CVantrelQueryDefinition*>(0x1000);
    auto* second = reinterpret_cast<CVantrelQueryDefinition*>(0x2000);
    auto* third = reinterpret_cast<CVantrelQueryDefinition*>(0x3000);
    std::thread worker(
        [&]
        {
            PostOpenReportWindow(viewer.GetWindowHandle(), appWnd.GetWindowHandle(), first);
            PostOpenReportWindow(viewer.GetWindowHandle(), appWnd.GetWindowHandle(), second);
            PostOpenReportWindow(viewer.GetWindowHandle(), appWnd.GetWindowHandle(), third);
            PostOpenReportWindow(viewer.GetWindowHandle(), nullptr, first); // no parent: nothing
        });
    worker.join();
    ASSERT_TRUE(PumpUntil([&] { return viewer.OpenedReports().size() == 3; }));
    EXPECT_EQ(viewer.OpenedReports(), (std::vector<CVantrelQueryDefinition*>{first, second, third}));
    platform::PumpEvents(nullptr, 300);
    EXPECT_EQ(viewer.OpenedReports().size(), 3u);
}

namespace
{
std::vector<CVantrelQueryDefinition*> g_disposed;
void RecordDisposal(CVantrelQueryDefinition* definition)
{
    g_disposed.push_back(definition);
}
} // namespace

TEST_F(RoutingTest, ReportRequestsThatCannotBeOpenedGiveUpTheirDefinition)
{
    SetReportDefinitionDisposer(RecordDisposal);
    TestAppWnd appWnd;
    TestWindow doomed;
    auto* queued = reinterpret_cast<CVantrelQueryDefinition*>(0x1000);
    auto* refused = reinterpret_cast<CVantrelQueryDefinition*>(0x2000);
    auto* kept = reinterpret_cast<CVantrelQueryDefinition*>(0x3000);
    PostOpenReportWindow(doomed.Handle(), appWnd.GetWindowHandle(), queued);
    doomed.Destroy();
    platform::PumpEvents(nullptr, 50);                                     // the undeliverable message goes
    PostOpenReportWindow(doomed.Handle(), appWnd.GetWindowHandle(), kept); // the post fails: the caller keeps it
    auto* request = new COpenReportRequest{appWnd.GetWindowHandle(), appWnd.GetWindowHandle(), refused};
    appWnd.Destroy();
    EXPECT_EQ(appWnd.OnOpenReport(reinterpret_cast<LPARAM>(request)), -1);
    EXPECT_EQ(g_disposed, (std::vector<CVantrelQueryDefinition*>{queued, refused}));
    SetReportDefinitionDisposer(nullptr);
    g_disposed.clear();
}

TEST_F(RoutingTest, BusyRefusalNamesTheHandler)
{
    TestAppWnd appWnd;
    RoutedTestWindow page(WindowKind::PropertyPage, true, &appWnd);
    ReportInterfaceInUse(&page, __FILE__, __LINE__, "CActiveJobPage::OnContextMenu");
    const CString text = "Interface already in use.CActiveJobPage::OnContextMenu";
    ASSERT_EQ(page.ShownTexts().size(), 1u);
    EXPECT_EQ(page.ShownTexts()[0].text, text);
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" ERROR ") + text.Q())) << lines[0].toStdString();
}

TEST(SystemComboBox, EntriesLoseTheirRelease)
{
    struct Case
    {
        const char* entry;
        BOOL keep;
        const char* text;
    } cases[] = {
        {"SYS1 - V7R5M0", FALSE, "SYS1"}, {"SYS1 - V7R5M0", TRUE, "SYS1 - V7R5M0"},
        {" - V7R5M0", FALSE, "- V7R5M0"}, {"A - VB - V7R4M0", FALSE, "A"},
        {"  SYS2  ", FALSE, "SYS2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemComboBoxEntry(c.entry, c.keep), c.text) << c.entry;
    EXPECT_EQ(GetShowCommand(TRUE), 5);
    EXPECT_EQ(GetShowCommand(FALSE), 0);
}

TEST_F(HelperObjectTest, WindowFieldsFollowTheirWindow)
{
    {
        CUtil early;
        EXPECT_EQ(early.m_pOwnerWnd, nullptr);
        EXPECT_EQ(early.m_hOwnerWnd, nullptr);
        EXPECT_EQ(early.m_iComponentType, 11);
        EXPECT_EQ(early.MsgBox(nullptr, "x", MB_OK, "", 0, 0, 1), IDCANCEL);
    }
    TestAppWnd appWnd;
    CUtil onMain;
    EXPECT_EQ(onMain.m_pOwnerWnd, &appWnd);
    EXPECT_EQ(onMain.m_hOwnerWnd, appWnd.GetWindowHandle());

    RoutedTestWindow dialog(WindowKind::Dialog, true);
    CUtil util("SYS9", 5, &dialog);
    EXPECT_EQ(util.m_iComponentType, 5);
    EXPECT_EQ(util.m_strSystemName, "SYS9");
    EXPECT_TRUE(util.m_strKeyTable.IsEmpty() && util.m_strFilePrefix.IsEmpty() && util.m_strReleaseExpr.IsEmpty() &&
                util.m_strTableCondition.IsEmpty());
    dialog.Destroy();
    CUtil gone(&dialog);
    EXPECT_EQ(gone.m_pOwnerWnd, nullptr);
    EXPECT_EQ(gone.m_hOwnerWnd, nullptr);
    util.SetOwnerWindow(&dialog);
    EXPECT_EQ(util.m_pOwnerWnd, nullptr);
    EXPECT_EQ(util.MsgBox(nullptr, "x", MB_OK, "", 0, 0, 1), IDCANCEL);
}

TEST_F(HelperObjectTest, DataManagerOnlyForHostSystems)
{
    TestAppWnd appWnd;
    {
        CUtil none;
        EXPECT_EQ(none.GetODBCDataManager(), nullptr);
        CUtil console("HMC1", 11);
        EXPECT_EQ(console.GetODBCDataManager(), nullptr);
        EXPECT_EQ(console.GetODBCDataManager(), nullptr);
        EXPECT_EQ(console.GetSystemType(), "HMC");
        EXPECT_FALSE(console.IsSQLRunning() || console.IsSQLCanceling() || console.IsSQLCanceled() ||
                     console.CancelSQL());
    }
    EXPECT_EQ(m_factory.m_created, 0);
    EXPECT_FALSE(CUtil::IsSQLRunning(nullptr) || CUtil::IsSQLCanceling(nullptr) || CUtil::IsSQLCanceled(nullptr) ||
                 CUtil::CancelSQL(nullptr));

    {
        CUtil host("SYS1", 1);
        IDataManagerLink* manager = host.GetODBCDataManager();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(host.GetODBCDataManager(), manager);
        EXPECT_EQ(m_factory.m_created, 1);
        EXPECT_EQ(m_factory.m_lastSystem, "SYS1");
        EXPECT_EQ(m_factory.m_lastOwner, appWnd.GetWindowHandle());
        m_factory.m_lastManager->m_valid = false;
        EXPECT_EQ(host.GetODBCDataManager(), nullptr);
        EXPECT_EQ(m_factory.m_created, 1);
    }
    EXPECT_EQ(m_factory.m_destroyed, 1);
}

TEST_F(HelperObjectTest, CancelAndSystemForwards)
{
    CUtil host("SYS1", 1);
    CUtil lonely("SYS1", 1);
    lonely.SetSystem("SYS2");
    EXPECT_EQ(lonely.m_strSystemName, "SYS2");
    EXPECT_EQ(m_factory.m_created, 0);

    ASSERT_NE(host.GetODBCDataManager(), nullptr);
    FakeDataManager& manager = *m_factory.m_lastManager;
    EXPECT_FALSE(host.CancelSQL());
    manager.m_running = true;
    EXPECT_TRUE(host.IsSQLRunning());
    EXPECT_TRUE(host.CancelSQL());
    manager.m_canceling = true;
    EXPECT_TRUE(host.IsSQLCanceling());
    EXPECT_TRUE(host.CancelSQL()); // under way already: no second cancel
    EXPECT_EQ(manager.m_cancelCalls, std::vector<BOOL>{TRUE});

    host.ClearSQLCancel(); // nothing while the cancel is in progress
    EXPECT_EQ(manager.m_cancelCalls.size(), 1u);
    manager.m_canceling = false;
    host.ClearSQLCancel();
    EXPECT_EQ(manager.m_cancelCalls, (std::vector<BOOL>{TRUE, FALSE}));
    host.SetCanceled(TRUE);
    EXPECT_TRUE(host.IsSQLCanceled());
    host.SetSystem("SYS3");
    EXPECT_EQ(manager.m_system, "SYS3");
    EXPECT_EQ(host.m_strSystemName, "SYS3");
    manager.m_running = false;
}

TEST_F(HelperObjectTest, HelperLeavesARunningManagerToTheSqlLayer)
{
    {
        CUtil host("SYS1", 1);
        ASSERT_NE(host.GetODBCDataManager(), nullptr);
        m_factory.m_lastManager->m_running = true;
    }
    EXPECT_EQ(m_factory.m_destroyed, 0);
    ASSERT_EQ(m_factory.m_released.size(), 1u);
    EXPECT_EQ(m_factory.m_lastManager->m_cancelCalls, std::vector<BOOL>{TRUE});
    m_factory.m_released.clear();
    EXPECT_EQ(m_factory.m_destroyed, 1);
}

TEST_F(HelperObjectTest, DestroyedObjectDoesNothing)
{
    alignas(CUtil) unsigned char storage[sizeof(CUtil)];
    auto* util = new (storage) CUtil("SYS1", 1);
    util->~CUtil();
    EXPECT_EQ(util->m_dwSignature, CUtil::kDestroyedSignature);
    EXPECT_EQ(util->GetODBCDataManager(), nullptr);
    EXPECT_FALSE(util->IsSQLRunning());
    EXPECT_EQ(util->MsgBox(nullptr, "x", MB_OK, "", 0, 0, 1), IDCANCEL);
    EXPECT_EQ(m_factory.m_created, 0);
}

TEST_F(HelperObjectTest, WriteFileTextCleansTheNameAndLineEnds)
{
    const CString folder = CString(std::getenv("VANTREL_TEST_ROOT"));
    CUtil util;
    CString error;
    ASSERT_TRUE(util.WriteFileText(folder + "/a<b>.txt", "x\r\r\ny\r\nz", error)) << error;
    QFile written((folder + "/a_b_.txt").Q());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("x\ny\nz"));

    EXPECT_FALSE(util.WriteFileText(folder + "/no such folder/f.txt", "x", error));
    EXPECT_FALSE(error.IsEmpty());
}
