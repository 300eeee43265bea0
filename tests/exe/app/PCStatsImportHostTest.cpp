// The PC statistics import workers against a simulated host: the automatic import's
// batches reach the host's tables, also after a cycle the watcher's lock was held, and
// its wait ends at the shut-down; the manual import goes on past a file that failed.
#include "AppWndTestSupport.h"
#include "CoreTestSupport.h"
#include "FakeClock.h"
#include "HostSimFixture.h"

#include "ClientAccessInstall.h"
#include "ConfirmPrompt.h"
#include "Globals.h"
#include "HostLayer.h"
#include "KernelObjects.h"
#include "LocalFileHelpers.h"
#include "ODBCConnection.h"
#include "PCStatsImportLink.h"
#include "PumpUntil.h"
#include "QuietProcessWatcher.h"
#include "Registry.h"
#include "ShutdownEvent.h"
#include "SystemCache.h"
#include "ThreadHelpers.h"
#include "VantrelApp.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <memory>

namespace
{
constexpr const char* kSystem = "simhost";
constexpr int kTestConnection = 9;

// The watcher as the import workers see it: two pending batches under its lock, and files
// whose statements it runs on the connection it is given.
class ImportWatcher : public QuietProcessWatcher
{
public:

    void SetPending(const CString& snapshots, const CString& details)
    {
        CSingleLock lock(&m_lock, TRUE);
        m_strSnapshots = snapshots;
        m_strDetails = details;
    }
    CString TakeSnapshotBatch() override
    {
        CString taken = m_strSnapshots;
        m_strSnapshots.Empty();
        return taken;
    }
    CString TakeDetailBatch() override
    {
        CString taken = m_strDetails;
        m_strDetails.Empty();
        return taken;
    }
    BOOL IsFirstBatch() const override { return TRUE; }
    CString GetImportLibrary() const override { return "QUSRSYS"; }
    BOOL ImportFile(CODBCConnection* connection, const CString& path) override
    {
        CString text;
        if (!ReadLocalTextFile(path, text) || text.IsEmpty())
            return FALSE;
        return CVantrelAppWnd::ExecuteSQLBatch(connection, text, "file import");
    }

    CString m_strSnapshots;
    CString m_strDetails;
};

class PCStatsImportHostTest : public CoreTest
{
protected:
    void SetUp() override
    {
        m_host = std::make_unique<HostSimFixture>();
        QString error;
        ASSERT_TRUE(m_host->Start(&error)) << error.toStdString();
        CoreTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        g_bMainWndClosing = false;
        ResetShutdown();
        ProgramTestApp();
        InstallHostLayer();
        ASSERT_TRUE(RegisterClientAccessInstall(QCoreApplication::applicationDirPath() + "/"));
        const std::string key = FerrolinkSystemKey(kFerrolinkDefaultEnvironment, kSystem) + "\\Communication";
        WriteRegText(key.c_str(), "IP Address", "127.0.0.1");
        WriteRegDword(key.c_str(), "Database Server Port", m_host->Port());
        CVantrelPreferences::SetConnectionDWORD(kSystem, "Signon Mode", 1, FALSE);
        CVantrelPreferences::SetInt("FKLLOGON", 0, TRUE);
        LoadClientJobOptions();
        CVantrelPreferences::SetConnectionString(kSystem, "User ID", CString(m_host->User()), FALSE);
        CSystemCache::Cleanup();
        CSystemCache::SetDefaultSystem(kSystem, CString(kFerrolinkDefaultEnvironment));
        CVantrelAppWnd::RemoveAllConnectionInfo();
        SetConfirmPrompt([](const ConfirmRequest&) { return IDOK; });
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
        m_window->StoreSignon(kSystem, CString(m_host->User()), CString(m_host->Password()));
        ASSERT_TRUE(m_window->CheckConnection(kSystem));
        // The workers' connections open on the real clock, before any test changes it.
        for (int number : {7, 8})
            ASSERT_TRUE(Connection(number));
        ASSERT_TRUE(CVantrelAppWnd::ExecuteSQLBatch(
            Connection(kTestConnection), "CREATE TABLE QUSRSYS/PCSTATS (KIND VARCHAR(10), VAL INTEGER)", "set-up"));
    }
    void TearDown() override
    {
        SignalShutdown();
        if (m_hWorker)
        {
            PumpUntil([&] { return WaitForSingleObject(m_hWorker, 0) == WAIT_OBJECT_0; }, 40000);
            CloseHandle(m_hWorker);
        }
        if (m_window && IsWindow(m_window->GetSafeHwnd()))
        {
            const HWND self = m_window->GetSafeHwnd();
            m_window->GetWidget()->close();
            PumpUntil([&] { return !IsWindow(self); });
        }
        m_window.reset();
        CVantrelDBConnectionMap::DisconnectAll(kSystem);
        SetConfirmPrompt(nullptr);
        CVantrelAppWnd::RemoveAllConnectionInfo();
        m_host.reset();
        g_bMainWndClosing = false;
        ResetShutdown();
        CoreTest::TearDown();
    }
    CODBCConnection* Connection(int number)
    {
        CString error;
        CODBCConnection* record =
            CVantrelDBConnectionMap::ODBCConnectMulti(m_window->GetSafeHwnd(), m_window->GetSafeHwnd(), kSystem, error,
                                                      0, CString(), CString(), number, CString(), FALSE);
        return record && record->IsConnected() ? record : nullptr;
    }
    // The rows of the host's table, -1 when it cannot be read.
    int HostRows()
    {
        CODBCConnection* record = Connection(kTestConnection);
        if (!record)
            return -1;
        SQLHSTMT statement = SQL_NULL_HSTMT;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, record->m_conHandle, &statement)))
            return -1;
        SQLINTEGER count = -1;
        SQLLEN indicator = 0;
        if (SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)"SELECT COUNT(*) FROM QUSRSYS/PCSTATS", SQL_NTS)) &&
            SQL_SUCCEEDED(SQLFetch(statement)))
            SQLGetData(statement, 1, SQL_C_SLONG, &count, 0, &indicator);
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
        return count;
    }
    static CString DefaultSystem() { return CSystemCache::GetDefaultSystem(FALSE); }
    int Shown(const CString& text) const
    {
        int count = 0;
        for (const CString& shown : m_window->GetMessageBarTexts())
            count += shown == text ? 1 : 0;
        return count;
    }
    void Start(AFX_THREADPROC worker, LPVOID parameter)
    {
        m_hWorker = StartAutoDeleteThread(worker, parameter).Release();
        ASSERT_TRUE(m_hWorker);
    }
    bool WorkerEnded(int ms) const
    {
        return PumpUntil([&] { return WaitForSingleObject(m_hWorker, 0) == WAIT_OBJECT_0; }, ms);
    }
    DWORD ExitCode() const
    {
        DWORD code = 99;
        GetExitCodeThread(m_hWorker, &code);
        return code;
    }
    CString WriteFile(const char* name, const QByteArray& bytes)
    {
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return CString(path);
    }

    std::unique_ptr<HostSimFixture> m_host;
    QTemporaryDir m_folder;
    ImportWatcher m_watcher;
    std::unique_ptr<CVantrelAppWnd> m_window;
    HANDLE m_hWorker = nullptr;
};
} // namespace

TEST_F(PCStatsImportHostTest, ALockHeldOverItsBudgetCostsOneCycleAndTheRowsComeInALaterOne)
{
    EXPECT_EQ(GetPCStatsAutoImportWorker(), &CVantrelAppWnd::RunHalvosAutoImport);
    m_watcher.SetPending("INSERT INTO QUSRSYS/PCSTATS VALUES('SNAP', 1)",
                         "INSERT INTO QUSRSYS/PCSTATS VALUES('PID', 2);INSERT INTO QUSRSYS/PCSTATS VALUES('PID', 3)");
    const CString locked = "Hoskel auto import to " + DefaultSystem() + " failed this interval.  CS locked";
    // The lock budget and the cycles pass on the test's clock, which outlives the worker's
    // sleeps on it.
    FakeClock clock;
    {
        CSingleLock held(&m_watcher.m_lock, TRUE);
        Start(GetPCStatsAutoImportWorker(), &m_watcher);
        ASSERT_TRUE(PumpUntil([&] { return Shown(locked) > 0; }, 20000));
        EXPECT_EQ(HostRows(), 0);
        EXPECT_FALSE(m_watcher.m_strSnapshots.IsEmpty()) << "the batches stay with the watcher";
    }
    ASSERT_TRUE(PumpUntil([&] { return HostRows() == 3; }, 20000));
    EXPECT_TRUE(m_watcher.m_strSnapshots.IsEmpty());
    EXPECT_TRUE(m_watcher.m_strDetails.IsEmpty());
    int enabled = 0;
    for (const CString& text : m_window->GetMessageBarTexts())
        enabled +=
            text.Find("Hoskel auto import of PC statistics enabled to ") == 0 && text.Find(" in library QUSRSYS") > 0
                ? 1
                : 0;
    EXPECT_EQ(enabled, 1);
    SignalShutdown();
    ASSERT_TRUE(WorkerEnded(10000));
    EXPECT_EQ(ExitCode(), 0u);
}

TEST_F(PCStatsImportHostTest, AShutDownDuringTheWaitEndsTheAutomaticImportAtOnce)
{
    m_watcher.SetPending("INSERT INTO QUSRSYS/PCSTATS VALUES('SNAP', 1)", CString());
    Start(&CVantrelAppWnd::RunHalvosAutoImport, &m_watcher);
    ASSERT_TRUE(PumpUntil([&] { return HostRows() == 1; }, 20000));
    // The cycle ran; the worker now waits out its 30 seconds.
    QElapsedTimer waited;
    waited.start();
    SignalShutdown();
    ASSERT_TRUE(WorkerEnded(20000));
    EXPECT_LT(waited.elapsed(), 10000);
    EXPECT_EQ(ExitCode(), 0u);
}

TEST_F(PCStatsImportHostTest, AFailedFileCostsOnlyItselfAndTheOthersReportTheirTimes)
{
    EXPECT_EQ(GetPCStatsManualImportWorker(), &CVantrelAppWnd::RunHalvosManualImport);
    struct Case
    {
        const char* name;
        QByteArray second; // empty: the file is gone before it is read
    } cases[] = {
        {"refused by the host", "INSERT INTO QUSRSYS/NOSUCHFILE VALUES('X', 9)"},
        {"binary", QByteArray("\x00\x01\xff\xfe INSERT", 12)},
        {"gone", QByteArray()},
    };
    int expectedRows = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_window->ClearMessageBarTexts();
        const CString first = WriteFile("first.txt", "INSERT INTO QUSRSYS/PCSTATS VALUES('F1', 1)");
        const CString second = c.second.isEmpty() ? CString(m_folder.filePath(QStringLiteral("gone.txt")))
                                                  : WriteFile("second.txt", c.second);
        const CString third = WriteFile("third.txt", "INSERT INTO QUSRSYS/PCSTATS VALUES('F3', 3)");
        auto* request = new PCStatsImportFiles{&m_watcher, {first, second, third}};
        Start(GetPCStatsManualImportWorker(), request);
        ASSERT_TRUE(WorkerEnded(30000));
        EXPECT_EQ(ExitCode(), 0u);
        CloseHandle(m_hWorker);
        m_hWorker = nullptr;
        expectedRows += 2;
        EXPECT_EQ(HostRows(), expectedRows);

        PumpUntil([] { return false; }, 100);
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        for (const CString& path : {first, second, third})
            EXPECT_EQ(Shown("Importing file " + path + " to " + DefaultSystem() + " in library QUSRSYS"), 1)
                << path.ToStdString();
        const QRegularExpression imported(QStringLiteral("^Imported file (.*) OK to ") + DefaultSystem().Q() +
                                          QStringLiteral(" in library QUSRSYS in \\d+ ms$"));
        std::vector<CString> reported;
        for (const CString& text : texts)
            if (const QRegularExpressionMatch match = imported.match(text.Q()); match.hasMatch())
                reported.push_back(CString(match.captured(1)));
        EXPECT_EQ(reported, (std::vector<CString>{first, third}));
    }
}

TEST_F(PCStatsImportHostTest, TheWatchersLockIsFreeWhileTheHostRunsTheBatches)
{
    m_watcher.SetPending("INSERT INTO QUSRSYS/PCSTATS VALUES('SNAP', 1)", CString());
    // The host holds its answer to the next statement, the worker's insert.
    ASSERT_EQ(m_host->Control("delay 2000"), "ok");
    Start(&CVantrelAppWnd::RunHalvosAutoImport, &m_watcher);
    ASSERT_TRUE(
        PumpUntil([&] { return m_host->Control("statements").find("VALUES('SNAP', 1)") != std::string::npos; }, 20000));
    const bool free = m_watcher.m_lock.TryLock();
    if (free)
        m_watcher.m_lock.Unlock();
    EXPECT_TRUE(free) << "the watcher's sampling never waits for the host";
    ASSERT_TRUE(PumpUntil([&] { return HostRows() == 1; }, 20000));
}
