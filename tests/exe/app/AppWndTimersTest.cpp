// The main window's timers, their ticks and the close that ends their workers, and its
// small services: the newer-client offer, the explorer after a drained queue, ping.
#include "AppWndTestSupport.h"
#include "CoreTestSupport.h"

#include "ActiveExplorerLink.h"
#include "AppLog.h"
#include "AppWndMessages.h"
#include "ConfirmPrompt.h"
#include "Globals.h"
#include "MessageCore.h"
#include "PumpUntil.h"
#include "QueueMessages.h"
#include "ShutdownEvent.h"
#include "VantrelApp.h"
#include "VantrelPreferences.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <atomic>
#include <memory>
#include <thread>

namespace
{
class AppWndTimersTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        CVantrelLog::SetDebugLog(true);
        g_bMainWndClosing = false;
        ResetShutdown();
        ProgramTestApp();
        SetConfirmPrompt([](const ConfirmRequest&) { return IDOK; });
        m_window = std::make_unique<CVantrelAppWnd>();
    }
    void TearDown() override
    {
        m_window.reset();
        SetConfirmPrompt(nullptr);
        g_bMainWndClosing = false;
        ResetShutdown();
        CoreTest::TearDown();
    }
    HWND Window() const { return m_window->GetSafeHwnd(); }
    UINT Period(UINT_PTR id) const { return platform::GetTimerElapse(Window(), id); }
    bool Shown(const CString& text) const
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown == text)
                return true;
        return false;
    }
    // The timer fires for real at once, as the layer fires it.
    void FireSoon(UINT_PTR id) { ::SetTimer(Window(), id, 1, nullptr); }
    QString Logged() const
    {
        CVantrelLog::Close();
        return LogText();
    }

    std::unique_ptr<CVantrelAppWnd> m_window;
};
} // namespace

TEST_F(AppWndTimersTest, TheWindowArmsItsTimersAndKeepAliveZeroLeavesOnlyTimerOneOff)
{
    CVantrelPreferences::SetInt("KeepAlive", 0, FALSE);
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    EXPECT_EQ(Period(CVantrelAppWnd::kKeepAliveTimer), 0u);
    EXPECT_EQ(Period(CVantrelAppWnd::kInternalKeepAliveTimer), 900000u);
    EXPECT_EQ(Period(CVantrelAppWnd::kLogFlushTimer), 60000u);
    EXPECT_EQ(Period(CVantrelAppWnd::kStatusPulseTimer), 10000u);

    // A tick of timer 15 runs the worker and re-arms 15 alone.
    FireSoon(CVantrelAppWnd::kInternalKeepAliveTimer);
    ASSERT_TRUE(PumpUntil([&] { return Shown("Keep alive done"); }));
    EXPECT_TRUE(Shown("Keeping connections alive..."));
    EXPECT_EQ(m_window->m_hKeepAliveThread, nullptr);
    EXPECT_EQ(Period(CVantrelAppWnd::kInternalKeepAliveTimer), 900000u);
    EXPECT_EQ(Period(CVantrelAppWnd::kKeepAliveTimer), 0u);

    // Turned on again, the next re-arm picks the preference up.
    CVantrelPreferences::SetInt("KeepAlive", 1, FALSE);
    CVantrelPreferences::SetString("KeepAliveN", "3", FALSE);
    m_window->SetKeepAliveTimer(FALSE);
    EXPECT_EQ(Period(CVantrelAppWnd::kKeepAliveTimer), 180000u);
}

TEST_F(AppWndTimersTest, KeepAliveMinutesAreWholeAndAtLeastOne)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    const struct
    {
        const char* text;
        UINT minutes;
    } cases[] = {{"0", 1}, {"-3", 1}, {"abc", 1}, {"0.9", 1}, {"2.9", 2}, {"15", 15}, {"99999999", 35000}};
    for (const auto& c : cases)
    {
        CVantrelPreferences::SetString("KeepAliveN", c.text, FALSE);
        m_window->SetKeepAliveTimer(FALSE);
        EXPECT_EQ(Period(CVantrelAppWnd::kKeepAliveTimer), c.minutes * 60000u) << c.text;
    }
}

TEST_F(AppWndTimersTest, AKeepAliveTickWhileTheWorkerRunsSkipsItsRoundAndStillRearms)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    // A handle that is still held stands for a worker that has not reported yet.
    const HANDLE held = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    m_window->m_hKeepAliveThread = held;
    FireSoon(CVantrelAppWnd::kKeepAliveTimer);
    ASSERT_TRUE(PumpUntil([&] { return Shown("Keep alive already running, skipping this round"); }));
    EXPECT_FALSE(Shown("Keeping connections alive..."));
    EXPECT_EQ(Period(CVantrelAppWnd::kKeepAliveTimer), 15u * 60000u);
    EXPECT_EQ(m_window->m_hKeepAliveThread, held);
    ::PostMessage(Window(), WM_VANTREL_KEEPALIVE_DONE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return m_window->m_hKeepAliveThread == nullptr; }));
}

TEST_F(AppWndTimersTest, TheLogFlushTickFlushesOnAWorkerThatReportsBack)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    FireSoon(CVantrelAppWnd::kLogFlushTimer);
    ASSERT_TRUE(PumpUntil([&] { return m_window->m_hLogFlushThread != nullptr; }));
    ::SetTimer(Window(), CVantrelAppWnd::kLogFlushTimer, 60000, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return m_window->m_hLogFlushThread == nullptr; }));
    const QString log = Logged();
    EXPECT_TRUE(log.contains("Log flush running"));
    EXPECT_TRUE(log.contains("Log flush done"));
}

TEST_F(AppWndTimersTest, TheFirstPulseTickStartsThePulseOnceAndACloseEndsItWithoutWaitingItsRound)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    const bool phase = CVantrelAppWnd::GetBlinkPhase();
    FireSoon(CVantrelAppWnd::kStatusPulseTimer);
    ASSERT_TRUE(PumpUntil([&] { return m_window->m_hStatusPulseThread != nullptr; }));
    EXPECT_EQ(Period(CVantrelAppWnd::kStatusPulseTimer), 0u);
    EXPECT_NE(CVantrelAppWnd::GetBlinkPhase(), phase);
    const HANDLE pulse = m_window->m_hStatusPulseThread;
    // Without systems the pulse waits out its 30 s round; the close's event ends the wait.
    EXPECT_EQ(WaitForSingleObject(pulse, 200), static_cast<DWORD>(WAIT_TIMEOUT));

    const HWND self = Window();
    QElapsedTimer closing;
    closing.start();
    m_window->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(self); }));
    EXPECT_LT(closing.elapsed(), 5000);
    EXPECT_EQ(m_window->m_hStatusPulseThread, nullptr);
    EXPECT_TRUE(g_bAppShuttingDown);
    EXPECT_EQ(WaitForSingleObject(GetShutdownEvent(), 0), static_cast<DWORD>(WAIT_OBJECT_0));
}

TEST_F(AppWndTimersTest, PulseBackOffSkipsSlotsByTheFailureCount)
{
    // Slot = tick count / 30000; n = failures - 3, at most 10, from 4 failures on.
    const struct
    {
        int failures;
        ULONGLONG slot;
        bool due;
    } cases[] = {{0, 7, true},    {3, 7, true},   {4, 7, true},    {5, 7, false},  {5, 8, true},
                 {8, 5, true},    {8, 10, true},  {8, 11, false},  {8, 14, false}, {12, 18, true},
                 {12, 19, false}, {13, 20, true}, {13, 25, false}, {40, 30, true}, {40, 35, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CVantrelAppWnd::IsPulseDue(c.failures, c.slot * 30000 + 29999), c.due)
            << c.failures << " failures, slot " << c.slot;
}

TEST_F(AppWndTimersTest, PulseFailuresAreLoggedUpToThreeThenEveryTenth)
{
    for (int failures = 1; failures <= 41; ++failures)
    {
        const bool logged = failures <= 3 || failures == 10 || failures == 20 || failures == 30 || failures == 40;
        EXPECT_EQ(CVantrelAppWnd::IsPulseFailureLogged(failures), logged) << failures;
    }
}

namespace
{
UINT DownloadDouble(LPVOID parameter);
std::atomic<uintptr_t> g_downloadedBuild{0};
std::atomic<int> g_downloads{0};
UINT DownloadDouble(LPVOID parameter)
{
    g_downloadedBuild = reinterpret_cast<uintptr_t>(parameter);
    ++g_downloads;
    return 0;
}
} // namespace

TEST_F(AppWndTimersTest, ANewerClientIsOfferedWithItsPaddedBuildAndAcceptedStartsTheDownload)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelAppWnd::SetClientDownloadProc(&DownloadDouble);
    std::vector<ConfirmRequest> asked;
    int answer = IDCANCEL;
    SetConfirmPrompt(
        [&](const ConfirmRequest& request)
        {
            asked.push_back(request);
            return answer;
        });
    // The check's worker sends the message and waits for the answer.
    const auto offer = [&](WPARAM build)
    {
        std::atomic<bool> done{false};
        std::thread worker(
            [&]
            {
                ::SendMessage(Window(), WM_VANTREL_NEW_CLIENT, build, 0);
                done = true;
            });
        const bool answered = PumpUntil([&] { return done.load(); });
        worker.join();
        return answered;
    };

    ASSERT_TRUE(offer(812));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].m_strMessage, "A new Vantrel client (build number C00812) is available.  Do you wish to "
                                     "download and install it now?");
    EXPECT_EQ(asked[0].m_strPrefKey, "CheckForUpdates");
    EXPECT_EQ(asked[0].m_strTitle, "New Client Available");
    EXPECT_EQ(g_downloads.load(), 0);

    answer = IDOK;
    ASSERT_TRUE(offer(123456));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1].m_strMessage.Find("(build number C123456) is available.") >= 0);
    ProgramTestApp().JoinStartupThreads();
    EXPECT_EQ(g_downloads.load(), 1);
    EXPECT_EQ(g_downloadedBuild.load(), 123456u);
    CVantrelAppWnd::SetClientDownloadProc(nullptr);
}

namespace
{
class FakeExplorer : public IActiveExplorer
{
public:
    bool IsSQLRunning() override { return m_bRunning; }
    bool GetSelectedFolder(Folder& folder) override
    {
        folder = m_selected;
        return true;
    }
    void SelectParentFolder() override { m_calls.push_back("parent"); }
    std::vector<Folder> GetListFolders() override { return m_list; }
    void SelectListFolder(size_t index) override { m_calls.push_back(QString("select %1").arg(index)); }
    void RefreshSelectedFolder() override { m_calls.push_back("refresh"); }
    CWnd* GetTreeWindow() override { return nullptr; }

    bool m_bRunning = false;
    Folder m_selected;
    std::vector<Folder> m_list;
    QStringList m_calls;
};

IActiveExplorer::Folder Collection(const char* name, const char* library)
{
    IActiveExplorer::Folder folder;
    folder.m_bCollection = true;
    folder.m_strName = name;
    folder.m_strLibrary = library;
    return folder;
}
} // namespace

TEST_F(AppWndTimersTest, ADrainedQueueReselectsTheCollectionUnderItsRefreshedParent)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    FakeExplorer explorer;
    SetActiveExplorer(&explorer);
    IActiveExplorer::Folder plain = Collection("Q123", "PERFLIB");
    plain.m_bCollection = false;
    explorer.m_selected = Collection("Q123", "PERFLIB");
    explorer.m_list = {plain, Collection("Q123", "OTHERLIB"), Collection("Q124", "PERFLIB"),
                       Collection("Q123", "PERFLIB"), Collection("Q123", "PERFLIB")};
    // The queues post from their workers.
    const auto drained = [&](WPARAM wParam, LPARAM kind)
    { std::thread([&] { ::PostMessage(Window(), WM_VANTREL_QUEUE_ENDED, wParam, kind); }).join(); };

    drained(0, 1);
    ASSERT_TRUE(PumpUntil([&] { return explorer.m_calls.size() >= 2; }));
    EXPECT_EQ(explorer.m_calls, QStringList({"parent", "select 3"}));

    // The collection is gone after the refresh: the parent stays selected.
    explorer.m_calls.clear();
    explorer.m_list = {plain, Collection("Q123", "OTHERLIB")};
    drained(0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !explorer.m_calls.isEmpty(); }));
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(explorer.m_calls, QStringList({"parent"}));

    // A worker that asked for no refresh, and a view running SQL, change nothing; another
    // kind of folder is refreshed where it is.
    explorer.m_calls.clear();
    drained(1, 0);
    explorer.m_bRunning = true;
    drained(0, 0);
    PumpUntil([] { return false; }, 200);
    EXPECT_TRUE(explorer.m_calls.isEmpty());
    explorer.m_bRunning = false;
    explorer.m_selected = plain;
    drained(0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !explorer.m_calls.isEmpty(); }));
    EXPECT_EQ(explorer.m_calls, QStringList({"refresh"}));
    SetActiveExplorer(nullptr);
}

namespace
{
// A ping of our own on PATH: it prints its arguments and answers as ping would.
class FakePing
{
public:
    FakePing() : m_oldPath(qgetenv("PATH"))
    {
        const QString script = m_folder.path() + "/ping";
        QFile file(script);
        if (file.open(QIODevice::WriteOnly))
        {
            file.write("#!/bin/sh\n"
                       "for last; do :; done\n"
                       "case \"$last\" in\n"
                       "  nowhere.invalid) echo \"ping: $last: Name or service not known\" >&2; exit 2;;\n"
                       "  quiet) exit 1;;\n"
                       "esac\n"
                       "echo \"args: $*\"\n"
                       "exit 0\n");
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", (m_folder.path() + ":" + QString::fromLocal8Bit(m_oldPath)).toLocal8Bit());
    }
    ~FakePing() { qputenv("PATH", m_oldPath); }
    FakePing(const FakePing&) = delete;
    FakePing& operator=(const FakePing&) = delete;

private:
    QTemporaryDir m_folder;
    QByteArray m_oldPath;
};
} // namespace

TEST_F(AppWndTimersTest, PingPassesCountAndWaitAsArgumentsAndReportsPingsOwnAnswer)
{
    FakePing fake;
    CString output = "before\n";
    EXPECT_EQ(CVantrelAppWnd::Ping("simhost", output, 3, 1500, FALSE), 0);
    EXPECT_EQ(output, "before\nargs: -c 3 -W 2 -- simhost\n");

    // A host that looks like an option stays the host.
    output.Empty();
    EXPECT_EQ(CVantrelAppWnd::Ping("-f", output, 1, 200, FALSE), 0);
    EXPECT_EQ(output, "args: -c 1 -W 1 -- -f\n");

    output.Empty();
    EXPECT_EQ(CVantrelAppWnd::Ping("nowhere.invalid", output, 2, 1000, FALSE), 2);
    EXPECT_EQ(output, "ping: nowhere.invalid: Name or service not known\n");

    output.Empty();
    EXPECT_EQ(CVantrelAppWnd::Ping("quiet", output, 4, 1000, FALSE), 1);
    EXPECT_EQ(output, "ping -c 4 -W 1 -- quiet: failed rc = 1");

    EXPECT_EQ(CVantrelAppWnd::Ping("simhost", output, 4, 1000, TRUE), -1);
}

TEST_F(AppWndTimersTest, PingWithoutAPingProgramFailsWithTheStartError)
{
    QTemporaryDir empty;
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", empty.path().toLocal8Bit());
    CString output;
    const int rc = CVantrelAppWnd::Ping("simhost", output, 1, 1000, FALSE);
    const int interactive = CVantrelAppWnd::Ping("simhost", output, 1, 1000, TRUE);
    qputenv("PATH", oldPath);
    EXPECT_EQ(rc, 2);
    EXPECT_EQ(output, "ping -c 1 -W 1 -- simhost: failed rc = 2");
    EXPECT_EQ(interactive, 2);
}

TEST_F(AppWndTimersTest, ChangePasswordRunsTheDialogModalToTheMainWindow)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    bool modal = false;
    bool owned = false;
    QTimer::singleShot(10,
                       [&]
                       {
                           QWidget* dialog = QApplication::activeModalWidget();
                           modal = dialog != nullptr;
                           // The dialog's parent is the main window or one of its children.
                           owned = modal && dialog->parentWidget() &&
                                   m_window->GetWidget()->isAncestorOf(dialog->parentWidget());
                           if (dialog)
                               dialog->close();
                       });
    EXPECT_EQ(m_window->ChangePassword(0, "simhost", "TESTUSER", "old"), 0);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(owned);
    EXPECT_TRUE(Logged().contains("Creating modal dialog"));
}
