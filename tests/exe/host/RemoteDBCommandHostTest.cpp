// The remote SQL queue against the simulated host: statements queued on the queue
// connection (index 2), run by its worker, their statuses, lost links and cancels.
#include "QueueTestSupport.h"

#include "PumpUntil.h"
#include "QueueMessages.h"
#include "RemoteDBCommand.h"
#include "VantrelDBConnectionMap.h"

#include <QtCore/QElapsedTimer>

#include <sstream>

namespace
{
class RemoteDBCommandTest : public HostSqlSuite
{
protected:
    void SetUp() override
    {
        HostSqlSuite::SetUp();
        m_window = std::make_unique<QueueTestAppWnd>(*s_host);
        m_views = std::make_unique<QueueTestViews>();
    }

    void TearDown() override
    {
        PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 60000);
        CRemoteDBCommand::Clear();
        CRemoteDBCommand::SetClock(nullptr);
        m_views.reset();
        HostSqlSuite::TearDown();
    }

    QueueTestAppWnd& Window() { return static_cast<QueueTestAppWnd&>(*m_window); }

    void RunQueue()
    {
        const size_t before = Window().Ends().size();
        CRemoteDBCommand::StartThread();
        ASSERT_TRUE(PumpUntil([&] { return Window().Ends().size() > before; }, 60000));
        EXPECT_EQ(Window().Ends().back(), (std::pair<WPARAM, LPARAM>{0, 1}));
    }

    static int TimesReceived(const std::string& statement)
    {
        std::istringstream lines(s_host->Control("statements"));
        int times = 0;
        for (std::string line; std::getline(lines, line);)
            times += line == statement ? 1 : 0;
        return times;
    }

    static CString QueueJob()
    {
        CODBCConnection* connection = CVantrelDBConnectionMap::GetConnection(kSystem, 2);
        return connection ? connection->m_strJobName : CString();
    }

    std::unique_ptr<QueueTestViews> m_views;
};
} // namespace

TEST_F(RemoteDBCommandTest, StatementsRunInOrderOnTheQueueConnection)
{
    CRemoteDBCommand::AddCLCommand(kSystem, "CRTLIB LIB(SQLQA)", "Library created");
    CRemoteDBCommand::AddCommand(kSystem, "CREATE TABLE SQLQA/T (A INTEGER)", "", 0, FALSE);
    CRemoteDBCommand::AddCommand(kSystem, "INSERT INTO SQLQA/NOSUCH VALUES(1)", "", 0, FALSE);
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 3);
    const CommandInfo first = CRemoteDBCommand::GetCommandInfoAt(0);
    EXPECT_EQ(first.m_strCommand, "CALL QSYS/QCMDEXC ('CRTLIB LIB(SQLQA)', 0000000017.00000)");
    EXPECT_EQ(first.m_strSystem, "Simhost");
    EXPECT_EQ(first.m_iKind, -1);
    EXPECT_EQ(first.m_ullID, 1u);
    // The first add made the queue connection; its job is the record's.
    EXPECT_EQ(first.m_strJob.GetLength(), 26);
    EXPECT_EQ(first.m_strJob, QueueJob());
    RunQueue();

    const CommandInfo created = CRemoteDBCommand::GetCommandInfoAt(0);
    EXPECT_TRUE(created.m_bSucceeded) << created.m_strStatus.GetString();
    // Expected result, then the elapsed seconds with three decimals.
    const QString status = created.m_strStatus.Q();
    EXPECT_TRUE(status.startsWith(QLatin1String("Library created ("))) << status.toStdString();
    EXPECT_TRUE(status.endsWith(QLatin1String(" seconds)")));
    EXPECT_EQ(status.indexOf(QLatin1Char('.')) + 4, status.indexOf(QLatin1String(" seconds)")));
    EXPECT_TRUE(CRemoteDBCommand::GetCommandInfoAt(1).m_bSucceeded);
    EXPECT_TRUE(CRemoteDBCommand::GetCommandInfoAt(1).m_strStatus.Q().startsWith(QLatin1String(" (")));

    const CommandInfo failed = CRemoteDBCommand::GetCommandInfoAt(2);
    EXPECT_FALSE(failed.m_bSucceeded);
    EXPECT_GE(failed.m_strStatus.Find("SQL0204"), 0) << failed.m_strStatus.GetString();
    EXPECT_GE(failed.m_strStatus.Find("\r\nState: 42704\r\n RC: -204\r\n"), 0) << failed.m_strStatus.GetString();
    EXPECT_LT(failed.m_strStatus.Find("[KVD]"), 0);
    EXPECT_EQ(failed.m_strJob, QueueJob());

    // Each record was announced before its run and written back after it.
    ASSERT_TRUE(m_views->m_statements);
    for (WPARAM id : {1, 2, 3})
        EXPECT_TRUE(m_views->m_statements->Received(WM_VANTREL_DB_STATUS_1, id)) << id;
    EXPECT_TRUE(m_views->m_statements->Received(WM_VANTREL_DB_STATUS_3, 0));
}

TEST_F(RemoteDBCommandTest, RepeatsWithinTenSecondsAreQueuedOnceWhenAsked)
{
    std::time_t now = std::time(nullptr);
    CRemoteDBCommand::SetClock([&now] { return now; });
    const CString statement = "UPDATE QGPL/T SET A = 1";
    CRemoteDBCommand::AddCommand(kSystem, statement, "", 0, TRUE);
    now += 5;
    CRemoteDBCommand::AddCommand("SIMHOST", statement, "", 0, TRUE);
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 1);
    CRemoteDBCommand::AddCommand(kSystem, statement, "", 0, FALSE);
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 2);
    CRemoteDBCommand::AddCommand(kSystem, statement + " WHERE A = 2", "", 0, TRUE);
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 3);
    now += 11;
    CRemoteDBCommand::AddCommand(kSystem, statement + " WHERE A = 2", "", 0, TRUE);
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 4);
}

TEST_F(RemoteDBCommandTest, ALinkLostBeforeTheStatementLeftIsRetriedOnceOnANewConnection)
{
    CRemoteDBCommand::AddCommand(kSystem, "CREATE TABLE QGPL/RETRY1 (A INTEGER)", "Created", 0, FALSE);
    const CString firstJob = QueueJob();
    ASSERT_EQ(firstJob.GetLength(), 26);
    ASSERT_EQ(s_host->Control("drop " + firstJob.ToStdString()), "ok");
    RunQueue();
    const CommandInfo record = CRemoteDBCommand::GetCommandInfoAt(0);
    EXPECT_TRUE(record.m_bSucceeded) << record.m_strStatus.GetString();
    EXPECT_NE(record.m_strJob, firstJob);
    EXPECT_EQ(record.m_strJob, QueueJob());
    EXPECT_EQ(TimesReceived("CREATE TABLE QGPL/RETRY1 (A INTEGER)"), 1);
}

TEST_F(RemoteDBCommandTest, ALinkLostTwiceBeforeTheStatementLeftFailsAndNeverRuns)
{
    CRemoteDBCommand::AddCommand(kSystem, "CREATE TABLE QGPL/RETRY2 (A INTEGER)", "Created", 0, FALSE);
    const CString firstJob = QueueJob();
    ASSERT_EQ(firstJob.GetLength(), 26);
    ASSERT_EQ(s_host->Control("drop " + firstJob.ToStdString()), "ok");
    // The new connection of the retry cannot sign on either.
    ASSERT_EQ(s_host->Control("disable " + s_host->User()), "ok");
    RunQueue();
    ASSERT_EQ(s_host->Control("enable " + s_host->User()), "ok");
    const CommandInfo record = CRemoteDBCommand::GetCommandInfoAt(0);
    EXPECT_FALSE(record.m_bSucceeded) << record.m_strStatus.GetString();
    EXPECT_TRUE(record.m_strStatus.Q().endsWith(QLatin1String(" seconds)")));
    EXPECT_EQ(TimesReceived("CREATE TABLE QGPL/RETRY2 (A INTEGER)"), 0);
}

TEST_F(RemoteDBCommandTest, ALinkLostAfterTheStatementLeftIsNotRunAgain)
{
    CRemoteDBCommand::AddCommand(kSystem, "CREATE TABLE QGPL/RETRY3 (A INTEGER)", "Created", 0, FALSE);
    const CString job = QueueJob();
    ASSERT_EQ(s_host->Control("delay 3000"), "ok");
    CRemoteDBCommand::StartThread();
    ASSERT_TRUE(PumpUntil([] { return TimesReceived("CREATE TABLE QGPL/RETRY3 (A INTEGER)") == 1; }));
    ASSERT_EQ(s_host->Control("drop " + job.ToStdString()), "ok");
    ASSERT_TRUE(PumpUntil([&] { return !Window().Ends().empty(); }, 60000));
    const CommandInfo record = CRemoteDBCommand::GetCommandInfoAt(0);
    EXPECT_FALSE(record.m_bSucceeded);
    EXPECT_GE(record.m_strStatus.Find("State: 08S01"), 0) << record.m_strStatus.GetString();
    EXPECT_EQ(TimesReceived("CREATE TABLE QGPL/RETRY3 (A INTEGER)"), 1);
}

TEST_F(RemoteDBCommandTest, ACancelInterruptsTheRunningStatement)
{
    CRemoteDBCommand::AddCommand(kSystem, "CREATE TABLE QGPL/CANCEL1 (A INTEGER)", "Created", 0, FALSE);
    ASSERT_EQ(s_host->Control("delay 30000"), "ok");
    CRemoteDBCommand::StartThread();
    ASSERT_TRUE(PumpUntil([] { return TimesReceived("CREATE TABLE QGPL/CANCEL1 (A INTEGER)") == 1; }));
    // The cancel goes to the driver's own entry, past the driver manager's diagnostics.
    const CODBCConnection* queue = CVantrelDBConnectionMap::GetConnection(kSystem, CRemoteDBCommand::kQueueConnection);
    ASSERT_NE(queue, nullptr);
    EXPECT_NE(queue->m_queueCancel.m_pCancel, nullptr);
    EXPECT_NE(queue->m_queueCancel.m_hDriverStatement, queue->m_queueStmtHandle);
    QElapsedTimer timer;
    timer.start();
    CRemoteDBCommand::CancelRunningSQL(kSystem, 0);
    ASSERT_TRUE(PumpUntil([&] { return !Window().Ends().empty(); }, 60000));
    // Far below the host's delay: the statement was interrupted, not waited for.
    EXPECT_LT(timer.elapsed(), 10000);
    const CommandInfo record = CRemoteDBCommand::GetCommandInfoAt(0);
    EXPECT_FALSE(record.m_bSucceeded);
    EXPECT_GE(record.m_strStatus.Find("HY008"), 0) << record.m_strStatus.GetString();
    // A cancel while nothing runs returns at once.
    CRemoteDBCommand::CancelRunningSQL(kSystem, 0);
}

TEST(RemoteDBCommandTexts, QcmdexcCallsCountEachApostropheOnce)
{
    EXPECT_EQ(CRemoteDBCommand::BuildQcmdexcStatement("DSPLIB LIB(X)"),
              "CALL QSYS/QCMDEXC ('DSPLIB LIB(X)', 0000000013.00000)");
    EXPECT_EQ(CRemoteDBCommand::BuildQcmdexcStatement("SNDPGMMSG MSG('a')"),
              "CALL QSYS/QCMDEXC ('SNDPGMMSG MSG(''a'')', 0000000018.00000)");
}

TEST(RemoteDBCommandTexts, DiagnosticsAsTheQueueShowsThem)
{
    EXPECT_EQ(CRemoteDBCommand::FormatDiagnostic(
                  "[KVD][Ferrolink ODBC Driver][Jovane for Halvos]SQL0204 - T not found.", "42704", -204),
              "SQL0204 - T not found.\r\nState: 42704\r\n RC: -204");
    EXPECT_EQ(CRemoteDBCommand::FormatDiagnostic(
                  "[KVD][Ferrolink ODBC Driver][Jovane for Halvos]SQL0438 - <text> raised.", "75001", -438),
              "text");
    EXPECT_EQ(CRemoteDBCommand::FormatDiagnostic("SQL0438 - no marks", "75001", -438),
              "SQL0438 - no marks\r\nState: 75001\r\n RC: -438");
    EXPECT_TRUE(CRemoteDBCommand::CountsAsSuccess(SQL_ERROR, "SQL0385 - Assignment ended.\r\n"));
    EXPECT_TRUE(CRemoteDBCommand::CountsAsSuccess(SQL_SUCCESS_WITH_INFO, "SQL0100 - warning\r\n"));
    EXPECT_TRUE(CRemoteDBCommand::CountsAsSuccess(SQL_NO_DATA, ""));
    EXPECT_FALSE(CRemoteDBCommand::CountsAsSuccess(SQL_ERROR, ""));
    EXPECT_FALSE(CRemoteDBCommand::CountsAsSuccess(SQL_ERROR, "SQL0204 - T not found.\r\n"));
}
