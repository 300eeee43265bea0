// The main window's status pulse against a simulated host: its response times, its
// failures with their back-off, a lost link and a close while its statement runs.
#include "AppWndTestSupport.h"
#include "CoreTestSupport.h"
#include "FakeClock.h"
#include "HostSimFixture.h"
#include "QuietProcessWatcher.h"

#include "AppLog.h"
#include "ClientAccessInstall.h"
#include "ConfirmPrompt.h"
#include "Globals.h"
#include "HostLayer.h"
#include "MessageCore.h"
#include "NumberReleaseText.h"
#include "ODBCConnection.h"
#include "PumpUntil.h"
#include "Registry.h"
#include "ShutdownEvent.h"
#include "SystemCache.h"
#include "VantrelApp.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QWidget>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace
{
constexpr const char* kSystem = "simhost";
constexpr int kPulseConnection = 6;
constexpr const char* kPulseStatement = "SELECT CURRENT TIMESTAMP FROM SYSKVD/SYSDUMMY1";

// The watcher as the pulse feeds it: the response times it was given.
class RecordingWatcher : public QuietProcessWatcher
{
public:
    long GetLastRspTime(const CString& system) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_times.find(system);
        return found == m_times.end() ? 0 : static_cast<long>(found->second);
    }
    void SetLastRspTime(const CString& system, ULONGLONG ms) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_times[system] = ms;
        ++m_records;
    }
    int Records() const { return m_records; }

private:
    mutable std::mutex m_mutex;
    std::map<CString, ULONGLONG> m_times;
    std::atomic<int> m_records{0};
};

class AppWndPulseHostTest : public CoreTest
{
protected:
    void SetUp() override
    {
        // A host of its own, as some tests change its catalogue; started before the test's
        // registry store, as the driver reads the address from the process's default one.
        m_host = std::make_unique<HostSimFixture>();
        QString error;
        ASSERT_TRUE(m_host->Start(&error)) << error.toStdString();
        CoreTest::SetUp();
        CVantrelLog::SetDebugLog(true);
        g_bMainWndClosing = false;
        ResetShutdown();
        ProgramTestApp();
        InstallHostLayer();
        ASSERT_TRUE(RegisterClientAccessInstall(QCoreApplication::applicationDirPath() + "/"));
        const std::string key = FerrolinkSystemKey(kFerrolinkDefaultEnvironment, kSystem) + "\\Communication";
        WriteRegText(key.c_str(), "IP Address", "127.0.0.1");
        WriteRegDword(key.c_str(), "Database Server Port", m_host->Port());
        CVantrelPreferences::SetConnectionDWORD(kSystem, "Signon Mode", 1, FALSE);
        // The password goes in the connection string: the test has no sign-on cache.
        CVantrelPreferences::SetInt("FKLLOGON", 0, TRUE);
        LoadClientJobOptions();
        CVantrelPreferences::SetConnectionString(kSystem, "User ID", CString(m_host->User()), FALSE);
        CSystemCache::Cleanup();
        CVantrelAppWnd::RemoveAllConnectionInfo();
        SetConfirmPrompt([](const ConfirmRequest&) { return IDOK; });
        SetProcessWatcher(&m_watcher);
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
        m_window->StoreSignon(kSystem, CString(m_host->User()), CString(m_host->Password()));
        const BOOL checked = m_window->CheckConnection(kSystem);
        PumpUntil([] { return false; }, 200);
        ASSERT_TRUE(checked) << Shown();
        CString connectError;
        CODBCConnection* record = CVantrelDBConnectionMap::ODBCConnectMulti(
            Window(), Window(), kSystem, connectError, 0, CString(), CString(), kPulseConnection, CString(), FALSE);
        ASSERT_TRUE(record && record->IsConnected()) << connectError.ToStdString();
        m_strJob = record->m_strJobName;
        ASSERT_EQ(m_host->Control("counter reset"), "ok");
    }
    void TearDown() override
    {
        if (m_window && IsWindow(Window()))
            Close();
        m_window.reset();
        CVantrelDBConnectionMap::DisconnectAll(kSystem);
        SetProcessWatcher(nullptr);
        SetConfirmPrompt(nullptr);
        CVantrelAppWnd::RemoveAllConnectionInfo();
        m_host.reset();
        g_bMainWndClosing = false;
        ResetShutdown();
        CoreTest::TearDown();
    }
    HWND Window() const { return m_window->GetSafeHwnd(); }
    std::string Shown() const
    {
        std::string texts;
        for (const CString& text : m_window->GetMessageBarTexts())
            texts += text.ToStdString() + "\n";
        return texts;
    }
    // Timer 1035 fires for real at once and starts the pulse.
    void StartPulse()
    {
        ::SetTimer(Window(), CVantrelAppWnd::kStatusPulseTimer, 1, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return m_window->m_hStatusPulseThread != nullptr; }));
    }
    bool PulseEnded(int ms = 10000)
    {
        const HANDLE pulse = m_window->m_hStatusPulseThread;
        return pulse && PumpUntil([&] { return WaitForSingleObject(pulse, 0) == WAIT_OBJECT_0; }, ms);
    }
    void Close()
    {
        const HWND self = Window();
        m_window->GetWidget()->close();
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(self); }));
    }
    int PulseStatements() const
    {
        const QStringList lines = QString::fromStdString(m_host->Control("statements")).split('\n');
        return static_cast<int>(lines.count(kPulseStatement));
    }
    QStringList LoggedLines(const QString& part) const
    {
        CVantrelLog::Close();
        return LogText().split('\n').filter(part);
    }

    std::unique_ptr<HostSimFixture> m_host;
    RecordingWatcher m_watcher;
    std::unique_ptr<CVantrelAppWnd> m_window;
    CString m_strJob;
};
} // namespace

TEST_F(AppWndPulseHostTest, APulseTheHostDelaysBeyondHalfASecondLogsItsTime)
{
    ASSERT_EQ(m_host->Control("delay 600"), "ok");
    StartPulse();
    ASSERT_TRUE(PumpUntil([&] { return m_watcher.Records() == 1; }));
    EXPECT_GE(m_watcher.GetLastRspTime(kSystem), 600);
    const QStringList lines = LoggedLines("Halvos status pulse rsp time is ");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("simhost (6) - Halvos status pulse rsp time is "));
    EXPECT_TRUE(lines[0].contains(" SQLDG ")) << lines[0].toStdString();
    EXPECT_EQ(PulseStatements(), 1);
}

TEST_F(AppWndPulseHostTest, APulseUnderHalfASecondIsRecordedButNotLogged)
{
    ASSERT_EQ(m_host->Control("delay 400"), "ok");
    StartPulse();
    ASSERT_TRUE(PumpUntil([&] { return m_watcher.Records() == 1; }));
    const long time = m_watcher.GetLastRspTime(kSystem);
    EXPECT_GE(time, 400);
    // Only a machine slowed past the half second would log this one.
    EXPECT_EQ(LoggedLines("Halvos status pulse rsp time is ").isEmpty(), time <= 500) << time;
}

TEST_F(AppWndPulseHostTest, FailuresAreLoggedOneToThreeThenEveryTenthWhileTheBackOffThinsThePulses)
{
    // The statement fails for real: the host no longer has the table.
    {
        CODBCConnection* record = CVantrelDBConnectionMap::GetConnection(kSystem, kPulseConnection);
        ASSERT_TRUE(record);
        SQLHSTMT statement = SQL_NULL_HSTMT;
        ASSERT_TRUE(SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, record->m_conHandle, &statement)));
        EXPECT_TRUE(SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)"DROP TABLE SYSKVD/SYSDUMMY1", SQL_NTS)));
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
        ASSERT_EQ(m_host->Control("counter reset"), "ok");
    }
    // The pulse's rounds pass on the test's clock; at twenty statements the program closes.
    FakeClock clock;
    std::atomic<ULONGLONG> rounds{0};
    std::atomic<int> attempts{0};
    // Other threads' sleeps pass the clock too; one of them counts each new slot.
    std::atomic<ULONGLONG> lastRound{0};
    clock.onSleep = [&](ULONGLONG now)
    {
        ULONGLONG seen = lastRound;
        if (now / 30000 == seen || !lastRound.compare_exchange_strong(seen, now / 30000))
            return;
        ++rounds;
        attempts = PulseStatements();
        if (attempts >= 20)
            SignalShutdown();
    };
    StartPulse();
    ASSERT_TRUE(PulseEnded(60000));
    EXPECT_EQ(attempts.load(), 20);
    const QStringList failures = LoggedLines("SQLExecDirect failed");
    ASSERT_EQ(failures.size(), 5);
    for (const QString& line : failures)
        EXPECT_TRUE(line.contains("simhost (6) - SQLExecDirect failed: rc=-1, SQLSTATE=42704")) << line.toStdString();
    // Four failures in a row are pulsed every round, from then on every n-th 30-second slot:
    // the 20 attempts take many more rounds than 20.
    EXPECT_GT(rounds.load(), 40u);
    // A failed statement records its time too.
    EXPECT_EQ(m_watcher.Records(), 20);
}

TEST_F(AppWndPulseHostTest, ALostConnectionEndsThePulseAndDisconnectsItsConnection)
{
    ASSERT_FALSE(m_strJob.IsEmpty());
    ASSERT_EQ(m_host->Control("drop " + m_strJob.ToStdString()), "ok");
    StartPulse();
    ASSERT_TRUE(PulseEnded());
    const QStringList lost = LoggedLines("CONNECTION LOST! ");
    ASSERT_EQ(lost.size(), 1);
    EXPECT_TRUE(lost[0].contains("simhost (6) CONNECTION LOST! - SQLExecDirect failed: rc=-1, SQLSTATE=08S01"))
        << lost[0].toStdString();
    EXPECT_FALSE(CVantrelDBConnectionMap::HasConnection(kSystem, kPulseConnection));
    EXPECT_EQ(m_watcher.Records(), 0);
}

TEST_F(AppWndPulseHostTest, ACloseDuringThePulseStatementEndsItBeforeTheConnectionsClose)
{
    ASSERT_EQ(m_host->Control("delay 20000"), "ok");
    StartPulse();
    ASSERT_TRUE(PumpUntil([&] { return PulseStatements() == 1; }));
    QElapsedTimer closing;
    closing.start();
    Close();
    // The close cancelled the statement and waited for the pulse, well before the host's answer.
    EXPECT_EQ(m_window->m_hStatusPulseThread, nullptr);
    EXPECT_LT(closing.elapsed(), 10000);
    EXPECT_EQ(LoggedLines("SQLExecDirect failed").size(), 1);
    // As at the program's exit: the connections close after the window's workers ended.
    CVantrelDBConnectionMap::DisconnectAll(kSystem);
    EXPECT_FALSE(CVantrelDBConnectionMap::HasConnection(kSystem, kPulseConnection));
}

TEST_F(AppWndPulseHostTest, AKeepAliveTickWhileReportsAreGeneratedDoesNoWorkAndTheNextOneRuns)
{
    const auto keepAlives = [&]
    {
        const QStringList lines = QString::fromStdString(m_host->Control("statements")).split('\n');
        return lines.filter("select 1 from syskvd/sysdummy1", Qt::CaseInsensitive).size();
    };
    const auto tick = [&]
    {
        m_window->ClearMessageBarTexts();
        ::SetTimer(Window(), CVantrelAppWnd::kKeepAliveTimer, 1, nullptr);
        return PumpUntil(
            [&]
            {
                for (const CString& text : m_window->GetMessageBarTexts())
                    if (text == "Keep alive done")
                        return true;
                return false;
            });
    };
    g_bGeneratingReports = true;
    ASSERT_TRUE(tick());
    EXPECT_EQ(keepAlives(), 0);
    g_bGeneratingReports = false;
    ASSERT_TRUE(tick());
    EXPECT_EQ(keepAlives(), 1);
    // Each tick re-armed timer 1 at its preference's period.
    EXPECT_EQ(platform::GetTimerElapse(Window(), CVantrelAppWnd::kKeepAliveTimer), 15u * 60000u);
}
