// Data managers, the connection map and the connect against the simulated host.
#include "AppLog.h"
#include "CodeLookups.h"
#include "Globals.h"
#include "HostSimFixture.h"
#include "NumberText.h"
#include "ODBCConnection.h"
#include "PumpUntil.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "Registry.h"
#include "RemoteDBCommand.h"
#include "SqlHostTest.h"
#include "SyncObjects.h"
#include "TextHelpers.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelODBCMap.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QFile>
#include <QtCore/QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>

namespace
{
const char* const kDummy = "SELECT * FROM SYSKVD/SYSDUMMY1";

class DataManagerHostTest : public SqlHostTest
{
protected:
    std::unique_ptr<CODBCDataManager> Manager(CVantrelQueryDefinition* definition, SqlOwnerWindow& owner,
                                              BYTE asynchronous, BYTE waitForWorker)
    {
        return std::make_unique<CODBCDataManager>(definition, &owner, FALSE, 0, CString(), asynchronous, FALSE, nullptr,
                                                  nullptr, waitForWorker);
    }

    // Waits until the host has taken `count` executions since the last counter reset, so a
    // delay or a cancel meets a statement the host really holds.
    static bool WaitForHostExecutions(int count)
    {
        return PumpUntil(
            [count]
            {
                const std::string counter = s_host->Control("counter");
                return std::atoi(counter.c_str() + std::string("statements ").size()) >= count;
            },
            10000);
    }
};

TEST_F(DataManagerHostTest, EveryRunPostsExactlyOneFinishedMessage)
{
    struct Case
    {
        const char* name;
        const char* sql;
        BYTE asynchronous;
        BYTE waitForWorker;
        BYTE postFinished;
        BOOL result;
        LPARAM lParam; // -1: no message
        bool canceled;
    };
    const Case cases[] = {
        {"asynchronous", kDummy, TRUE, FALSE, TRUE, TRUE, 1, false},
        {"waited", kDummy, TRUE, TRUE, TRUE, TRUE, 1, false},
        {"inline", kDummy, FALSE, FALSE, TRUE, TRUE, 0, false},
        {"blank", "   ", TRUE, FALSE, TRUE, FALSE, 0, true},
        {"inline error", "SELECT * FROM QGPL/NOSUCHFILE", FALSE, FALSE, TRUE, FALSE, 0, true},
        {"asynchronous, not posting", kDummy, TRUE, FALSE, FALSE, TRUE, -1, false},
        {"waited, not posting", kDummy, TRUE, TRUE, FALSE, TRUE, -1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SqlOwnerWindow owner;
        auto definition = Definition(c.sql);
        auto manager = Manager(definition.get(), owner, c.asynchronous, c.waitForWorker);
        ASSERT_TRUE(manager->HasConnection());
        manager->m_bPostFinished = c.postFinished;
        EXPECT_EQ(manager->RunSQL(), c.result) << manager->GetMessageLog().ToStdString();
        if (c.lParam >= 0)
        {
            ASSERT_TRUE(owner.WaitForFinished(1, 10000));
        }
        // Time for a second message, which must not come.
        const auto idle = std::chrono::steady_clock::now() + std::chrono::milliseconds(c.lParam >= 0 ? 300 : 1500);
        while (std::chrono::steady_clock::now() < idle)
            platform::PumpEvents(nullptr, 20);
        EXPECT_FALSE(manager->IsRunning());
        if (c.lParam >= 0)
            EXPECT_EQ(owner.Finished(), std::vector<LPARAM>{c.lParam});
        else
            EXPECT_TRUE(owner.Finished().empty());
        EXPECT_EQ(manager->IsCanceled(), c.canceled) << manager->GetMessageLog().ToStdString();
        if (!c.canceled)
        {
            EXPECT_EQ(manager->GetRecordCount(), 1);
            CString value;
            EXPECT_TRUE(manager->GetFieldValue("REQD", value, 0));
            EXPECT_EQ(value, "Y");
        }
    }
}

TEST_F(DataManagerHostTest, BlankStatementSaysSo)
{
    SqlOwnerWindow owner;
    auto definition = Definition(" ");
    auto manager = Manager(definition.get(), owner, TRUE, FALSE);
    EXPECT_FALSE(manager->RunSQL());
    EXPECT_NE(manager->GetMessageLog().Find("Error: SQL statement is blank.\r\n"), -1);
}

TEST_F(DataManagerHostTest, ManagersOnIndexesOneAndThreeRunSideBySide)
{
    SqlOwnerWindow explorer(WindowKind::TreeView);
    SqlOwnerWindow list(WindowKind::VirtualListCtrl);
    auto first = Definition("SELECT REQD FROM SYSKVD/SYSDUMMY1");
    auto second = Definition("SELECT REQD AS R FROM SYSKVD/SYSDUMMY1");
    auto one = Manager(first.get(), explorer, TRUE, FALSE);
    auto three = Manager(second.get(), list, TRUE, FALSE);
    ASSERT_TRUE(one->HasConnection() && three->HasConnection());
    EXPECT_EQ(one->m_iConnectionIndex, 1);
    EXPECT_EQ(three->m_iConnectionIndex, 3);
    EXPECT_NE(one->GetConnection(), three->GetConnection());

    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    // The first run's request is held on the host; the second, on its own connection,
    // ends while the first still waits: one after the other, it could not.
    ASSERT_EQ(s_host->Control("delay 12000"), "ok");
    ASSERT_TRUE(one->RunSQL());
    ASSERT_TRUE(WaitForHostExecutions(1)) << "the first run's request has taken the delay";
    ASSERT_TRUE(three->RunSQL());
    ASSERT_TRUE(list.WaitForFinished(1, 11000));
    EXPECT_TRUE(explorer.Finished().empty()) << "the second run waited for the first";
    ASSERT_TRUE(explorer.WaitForFinished(1, 30000));
    EXPECT_FALSE(one->IsCanceled());
    EXPECT_FALSE(three->IsCanceled());
}

TEST_F(DataManagerHostTest, BusyConnectionGivesTheNextThousand)
{
    SqlOwnerWindow list(WindowKind::VirtualListCtrl);
    SqlOwnerWindow dialog(WindowKind::Dialog);
    auto first = Definition(kDummy);
    auto busy = Manager(first.get(), list, TRUE, FALSE);
    ASSERT_EQ(busy->m_iConnectionIndex, 3);
    ASSERT_EQ(s_host->Control("delay 1500"), "ok");
    ASSERT_TRUE(busy->RunSQL());
    auto second = Definition(kDummy);
    auto next = Manager(second.get(), dialog, TRUE, FALSE);
    EXPECT_EQ(next->m_iConnectionIndex, 1003);
    ASSERT_TRUE(list.WaitForFinished(1, 5000));

    SqlOwnerWindow other;
    auto third = Definition(kDummy);
    auto inlineManager = Manager(third.get(), other, FALSE, FALSE);
    EXPECT_EQ(inlineManager->m_iConnectionIndex, 0);
}

TEST_F(DataManagerHostTest, CancelEndsADelayedStatementWithinASecond)
{
    SqlOwnerWindow owner;
    auto definition = Definition(kDummy);
    auto manager = Manager(definition.get(), owner, TRUE, FALSE);
    ASSERT_TRUE(manager->HasConnection());
    // The cancel goes to the driver's own entry, not through the driver manager, whose
    // cancel touches the statement's diagnostics while the running call posts its own.
    EXPECT_NE(manager->m_driverCancel.m_pCancel, nullptr);
    EXPECT_NE(manager->m_driverCancel.m_pCancel, &SQLCancel);
    EXPECT_NE(manager->m_driverCancel.m_hDriverStatement, manager->GetStatementHandle());
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ASSERT_EQ(s_host->Control("delay 30000"), "ok");
    ASSERT_TRUE(manager->RunSQL());
    ASSERT_TRUE(WaitForHostExecutions(1));
    const auto canceled = std::chrono::steady_clock::now();
    manager->CancelSQL(TRUE);
    manager->CancelSQL(TRUE); // the second request does nothing
    ASSERT_TRUE(owner.WaitForFinished(1, 5000));
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - canceled).count();
    EXPECT_LT(elapsed, 1000);
    PumpFor(500);
    EXPECT_EQ(owner.Finished(), std::vector<LPARAM>{1});
    EXPECT_TRUE(manager->IsCanceled());
    EXPECT_EQ(manager->m_strLastSQLState, "HY008");
    EXPECT_NE(manager->GetMessageLog().Find("Success!"), -1) << manager->GetMessageLog().ToStdString();

    // The job serves the next run as usual.
    manager->CancelSQL(FALSE);
    ASSERT_TRUE(manager->RunSQL());
    ASSERT_TRUE(owner.WaitForFinished(2, 10000));
    EXPECT_FALSE(manager->IsCanceled()) << manager->GetMessageLog().ToStdString();
}

// The worker gives the manager back before it posts its finish: an owner may delete the
// manager on that message, and a manager handed to its running worker (its view closed) is
// freed by the worker once its statement ends. The sanitizer builds see a late touch or a
// leak.
TEST_F(DataManagerHostTest, AManagerIsFreedOnItsFinishedMessageOrByTheWorkerItWasHandedTo)
{
    auto definition = Definition(kDummy);
    {
        SqlOwnerWindow owner;
        auto manager = Manager(definition.get(), owner, TRUE, FALSE);
        ASSERT_TRUE(manager->HasConnection());
        EXPECT_FALSE(manager->HandToWorker()) << "no worker runs to take it";
        owner.m_onMessage = [&manager](UINT message)
        {
            if (message == WM_VANTREL_SQL_FINISHED)
                manager.reset();
        };
        ASSERT_TRUE(manager->RunSQL());
        ASSERT_TRUE(owner.WaitForFinished(1, 10000));
        EXPECT_EQ(manager, nullptr);
        owner.m_onMessage = nullptr;
    }
    SqlOwnerWindow owner;
    auto manager = Manager(definition.get(), owner, TRUE, FALSE);
    ASSERT_TRUE(manager->HasConnection());
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ASSERT_EQ(s_host->Control("delay 1000"), "ok");
    ASSERT_TRUE(manager->RunSQL());
    ASSERT_TRUE(WaitForHostExecutions(1));
    CODBCConnection* connection = manager->GetConnection();
    const auto uses = [connection](const CODBCDataManager* user)
    {
        CSingleLock lock(&connection->m_csUsers, TRUE);
        const auto& users = connection->m_vecUsers;
        return std::find(users.begin(), users.end(), user) != users.end();
    };
    ASSERT_TRUE(uses(manager.get()));
    ASSERT_TRUE(manager->HandToWorker());
    const CODBCDataManager* handed = manager.release();
    ASSERT_TRUE(owner.WaitForFinished(1, 10000));
    EXPECT_EQ(owner.Finished(), std::vector<LPARAM>{1});
    EXPECT_TRUE(PumpUntil([&] { return !uses(handed); }, 10000)) << "the worker freed the manager";
}

// A view that closes while a call waits for its statement worker cannot hand the manager to
// that worker (the waiting call reads it afterwards): the manager outlives the waiting call
// and is freed once the worker has ended too, instead of being left behind.
TEST_F(DataManagerHostTest, AClosedViewsManagerThatAWaitingCallHoldsIsFreedAfterTheCallAndItsWorker)
{
    auto definition = Definition(kDummy);
    auto owner = std::make_unique<SqlOwnerWindow>();
    auto manager = Manager(definition.get(), *owner, TRUE, TRUE);
    ASSERT_TRUE(manager->HasConnection());
    CODBCConnection* connection = manager->GetConnection();
    const auto uses = [connection](const CODBCDataManager* user)
    {
        CSingleLock lock(&connection->m_csUsers, TRUE);
        const auto& users = connection->m_vecUsers;
        return std::find(users.begin(), users.end(), user) != users.end();
    };
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ASSERT_EQ(s_host->Control("delay 1500"), "ok");
    CODBCDataManager* const waited = manager.get();
    bool closed = false;
    // The view closes from the events the waiting call pumps, once the host holds the statement.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         const std::string counter = s_host->Control("counter");
                         if (closed || std::atoi(counter.c_str() + std::string("statements ").size()) < 1)
                             return;
                         closed = true;
                         EXPECT_FALSE(waited->HandToWorker()) << "the waiting call still reads the manager";
                         CODBCDataManager::ReleaseFromClosedView(std::move(manager));
                         owner.reset();
                     });
    poll.start(20);
    EXPECT_FALSE(waited->RunSQL()) << "the wait ends with its owner";
    poll.stop();
    ASSERT_TRUE(closed);
    EXPECT_TRUE(uses(waited)) << "not freed under the call, nor while its worker runs";
    EXPECT_TRUE(PumpUntil([&] { return !uses(waited); }, 10000)) << "freed once the worker has ended";
}

// A statement step takes the connection's lock through the manager: with the connection it
// holds the record's statement lock (a host's), once the map has let the manager go it gives
// the error instead of reaching through the null record.
TEST_F(DataManagerHostTest, AStepWithoutItsConnectionGivesTheErrorInsteadOfTheLock)
{
    SqlOwnerWindow owner;
    auto definition = Definition(kDummy);
    auto manager = Manager(definition.get(), owner, FALSE, FALSE);
    ASSERT_TRUE(manager->HasConnection());
    CODBCConnection* const connection = manager->GetConnection();
    {
        const CConnectionLock lock = manager->LockConnection("DataManagerHostTest");
        ASSERT_TRUE(lock);
        EXPECT_EQ(lock.operator->(), connection);
        const bool takenElsewhere = std::async(std::launch::async,
                                               [connection]
                                               {
                                                   CSingleLock other(&connection->m_csConnection, FALSE);
                                                   return other.Lock(0) != FALSE;
                                               })
                                        .get();
        EXPECT_FALSE(takenElsewhere) << "the step holds the statement lock";
    }
    EXPECT_TRUE(manager->ExecuteSQLStatement("SELECT * FROM SYSKVD/SYSDUMMY1", TRUE));

    // The map drops the record and lets its users go, as under a running statement.
    CVantrelDBConnectionMap::Disconnect(System(), manager->m_iConnectionIndex);
    ASSERT_EQ(manager->GetConnection(), nullptr);
    EXPECT_FALSE(manager->LockConnection("DataManagerHostTest::Step"));
    EXPECT_FALSE(manager->ExecuteSQLStatement("SELECT * FROM SYSKVD/SYSDUMMY1", TRUE));
    std::vector<InsertRow> rows{{{"REQD", "N"}}};
    EXPECT_FALSE(manager->ExecuteBlockedInsert("QTEMP/NOWHERE", {"REQD CHAR(1)"}, rows, 1));
    EXPECT_TRUE(manager->DownloadIFSFile().IsEmpty());
    EXPECT_NE(manager->GetMessageLog().Find("Error: the statement has no connection"), -1)
        << manager->GetMessageLog().ToStdString();
    const QString log = LogText();
    for (const char* caller : {"DataManagerHostTest::Step", "CODBCDataManager::ExecuteSQLStatement",
                               "CODBCDataManager::ExecuteBlockedInsert"})
        EXPECT_TRUE(log.contains(QString(caller) + " aborting; m_pConnection is NULL")) << caller;
}

TEST_F(DataManagerHostTest, CancelBeforeTheWorkerSendsItsStatementStopsTheRun)
{
    // Two managers on one connection: the second's worker waits for the connection while
    // the first's statement is held on the host, so its handle is idle when it is canceled.
    SqlOwnerWindow holderOwner;
    SqlOwnerWindow waiterOwner;
    auto held = Definition("SELECT REQD AS HELD FROM SYSKVD/SYSDUMMY1");
    auto waiting = Definition("SELECT REQD AS WAITING FROM SYSKVD/SYSDUMMY1");
    auto holder = Manager(held.get(), holderOwner, TRUE, FALSE);
    auto waiter = Manager(waiting.get(), waiterOwner, TRUE, FALSE);
    ASSERT_TRUE(holder->HasConnection() && waiter->HasConnection());
    ASSERT_EQ(holder->GetConnection(), waiter->GetConnection());
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ASSERT_EQ(s_host->Control("delay 60000"), "ok");
    ASSERT_TRUE(holder->RunSQL());
    const auto hostHas = [](const char* text)
    { return s_host->Control("statements").find(text) != std::string::npos; };
    ASSERT_TRUE(PumpUntil([&] { return hostHas("AS HELD"); }, 10000));

    ASSERT_TRUE(waiter->RunSQL());
    waiter->CancelSQL(TRUE);
    ASSERT_TRUE(PumpUntil([&] { return !waiter->m_bCancelWorkerActive.load(); }, 10000));
    // The cancel has been spent on the idle handle; now the connection is let go.
    holder->CancelSQL(TRUE);
    ASSERT_TRUE(holderOwner.WaitForFinished(1, 10000));
    ASSERT_TRUE(waiterOwner.WaitForFinished(1, 10000));
    PumpFor(300);
    EXPECT_EQ(waiterOwner.Finished(), std::vector<LPARAM>{1});
    EXPECT_TRUE(waiter->IsCanceled()) << waiter->GetMessageLog().ToStdString();
    EXPECT_EQ(waiter->m_strLastSQLState, "HY008");
    EXPECT_FALSE(hostHas("AS WAITING")) << s_host->Control("statements");

    // The next run is not canceled by the spent request.
    ASSERT_TRUE(waiter->RunSQL());
    ASSERT_TRUE(waiterOwner.WaitForFinished(2, 10000));
    EXPECT_FALSE(waiter->IsCanceled()) << waiter->GetMessageLog().ToStdString();
    EXPECT_TRUE(hostHas("AS WAITING"));
}

TEST_F(DataManagerHostTest, CancelWhileIdleStopsAndTheNextRunClearsIt)
{
    SqlOwnerWindow owner;
    auto definition = Definition(kDummy);
    auto manager = Manager(definition.get(), owner, TRUE, FALSE);
    manager->CancelSQL(TRUE);
    EXPECT_TRUE(manager->m_bStop);
    EXPECT_FALSE(manager->m_bCancelRequested);
    ASSERT_TRUE(manager->RunSQL());
    ASSERT_TRUE(owner.WaitForFinished(1, 10000));
    EXPECT_FALSE(manager->IsCanceled());
    EXPECT_EQ(manager->GetRecordCount(), 1);
}

TEST_F(DataManagerHostTest, CancelMadeWhileTheHandlesAreMadeIsKept)
{
    // The owner is asked for its texts while the handles are made; the user's cancel
    // handled then must stop the statement, not be cleared by the open.
    SqlOwnerWindow owner;
    auto definition = Definition("SELECT REQD AS KEPT FROM SYSKVD/SYSDUMMY1");
    auto manager = Manager(definition.get(), owner, TRUE, FALSE);
    ASSERT_TRUE(manager->HasConnection());
    manager->ReleaseConnection();
    owner.m_onMessage = [&](UINT message)
    {
        if (message == WM_VANTREL_SQL_OWNER_TEXT)
            manager->CancelSQL(TRUE);
    };
    manager->OpenSingleStatement("SELECT REQD AS KEPT FROM SYSKVD/SYSDUMMY1");
    owner.m_onMessage = nullptr;
    EXPECT_TRUE(manager->m_bStop.load()) << "the cancel stands";
    EXPECT_EQ(s_host->Control("statements").find("AS KEPT"), std::string::npos) << s_host->Control("statements");

    // The next run starts afresh and runs.
    ASSERT_TRUE(manager->RunSQL());
    ASSERT_TRUE(owner.WaitForFinished(1, 10000));
    EXPECT_FALSE(manager->IsCanceled()) << manager->GetMessageLog().ToStdString();
    EXPECT_EQ(manager->GetRecordCount(), 1);
}

TEST_F(DataManagerHostTest, EndedJobIsReconnectedAndTheRunRetriedOnce)
{
    SqlOwnerWindow owner;
    auto definition = Definition(kDummy);
    auto manager = Manager(definition.get(), owner, TRUE, FALSE);
    ASSERT_TRUE(manager->HasConnection());
    const CString job = manager->GetConnection()->m_strJobName;
    ASSERT_EQ(job.GetLength(), 26);
    ASSERT_EQ(s_host->Control("endjob " + job.ToStdString()), "ok");
    ASSERT_TRUE(manager->RunSQL());
    ASSERT_TRUE(owner.WaitForFinished(1, 20000));
    PumpFor(300);
    EXPECT_EQ(owner.Finished(), std::vector<LPARAM>{1});
    EXPECT_FALSE(manager->IsCanceled()) << manager->GetMessageLog().ToStdString();
    EXPECT_EQ(manager->GetRecordCount(), 1);
    ASSERT_TRUE(manager->HasConnection());
    EXPECT_NE(manager->GetConnection()->m_strJobName, job);
    const QString log = LogText();
    EXPECT_EQ(log.count(QStringLiteral("CONNECTION LOST!")), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Connection lost, reconnecting.")));
}

// ENDJOB of the manager's database server job, sent by another job through QCMDEXC: the
// next run finds the link gone, says so, reconnects and runs on a new job.
TEST_F(DataManagerHostTest, ServerJobEndedByEndjobIsReportedLostAndReconnected)
{
    SqlOwnerWindow explorer(WindowKind::TreeView);
    SqlOwnerWindow list(WindowKind::VirtualListCtrl);
    auto first = Definition(kDummy);
    auto second = Definition(kDummy);
    auto ended = Manager(first.get(), explorer, TRUE, FALSE);
    auto ender = Manager(second.get(), list, TRUE, FALSE);
    ASSERT_TRUE(ended->HasConnection() && ender->HasConnection());
    ASSERT_NE(ended->m_iConnectionIndex, ender->m_iConnectionIndex);
    const CString job = ended->GetConnection()->m_strJobName;
    ASSERT_EQ(job.GetLength(), 26);
    const CString slashed = job.Mid(20, 6) + "/" + job.Mid(10, 10).Trim() + "/" + job.Left(10).Trim();
    ASSERT_TRUE(ender->RunCLCommand("QSYS/ENDJOB JOB(" + slashed + ") OPTION(*IMMED)", TRUE, TRUE, CString()))
        << ender->GetMessageLog().ToStdString();
    // A job cannot end itself: the host's message, and the job serves on.
    const CString own = ender->GetConnection()->m_strJobName;
    EXPECT_FALSE(ender->RunCLCommand("QSYS/ENDJOB JOB(" + own.Mid(20, 6) + "/" + own.Mid(10, 10).Trim() + "/" +
                                         own.Left(10).Trim() + ")",
                                     TRUE, TRUE, CString()));
    EXPECT_NE(ender->GetMessageLog().Find("CPF1362"), -1) << ender->GetMessageLog().ToStdString();

    ASSERT_TRUE(ended->RunSQL());
    ASSERT_TRUE(explorer.WaitForFinished(1, 20000));
    PumpFor(300);
    EXPECT_EQ(explorer.Finished(), std::vector<LPARAM>{1});
    EXPECT_FALSE(ended->IsCanceled()) << ended->GetMessageLog().ToStdString();
    EXPECT_EQ(ended->GetRecordCount(), 1);
    ASSERT_TRUE(ended->HasConnection());
    EXPECT_NE(ended->GetConnection()->m_strJobName, job);
    const QString log = LogText();
    EXPECT_EQ(log.count(QStringLiteral("CONNECTION LOST!")), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Connection lost, reconnecting.")));

    // The ender's own job was not touched.
    ASSERT_TRUE(ender->RunSQL());
    ASSERT_TRUE(list.WaitForFinished(1, 10000));
    EXPECT_FALSE(ender->IsCanceled()) << ender->GetMessageLog().ToStdString();
}

TEST_F(DataManagerHostTest, SyntaxErrorGivesItsOffsetAndMessage)
{
    SqlOwnerWindow owner;
    const CString bad = "SELECT * FROM SYSKVD/SYSDUMMY1 WHERE WHERE";
    auto definition = Definition(bad);
    auto manager = Manager(definition.get(), owner, TRUE, FALSE);
    ASSERT_TRUE(manager->RunSQL());
    ASSERT_TRUE(owner.WaitForFinished(1, 10000));
    PumpFor(200);
    EXPECT_TRUE(manager->IsCanceled());
    const auto positions = owner.ErrorPositions();
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(bad.Mid(positions.back().m_iOffset - 1, 5), "WHERE");
    EXPECT_EQ(positions.back().m_strText.Left(7), "SQL0104") << positions.back().m_strText.ToStdString();
    EXPECT_EQ(definition->m_iSQLErrorPosition, positions.back().m_iOffset);
    // The message, then its second-level help with the formatting codes resolved.
    const CString text = positions.back().m_strText;
    const int help = text.Find("\r\n");
    ASSERT_GT(help, 0) << text.ToStdString();
    EXPECT_NE(text.Mid(help).Find("Cause . . . . . :   A syntax error was found"), -1) << text.ToStdString();
    EXPECT_EQ(text.Find("&N"), -1);
    EXPECT_EQ(text.Find("&P"), -1);
    bool recorded = false;
    for (const auto& record : manager->GetResultHistory())
        recorded = recorded || (record.size() == 4 && record[1] == "SQL0104");
    EXPECT_TRUE(recorded);
}

TEST_F(DataManagerHostTest, PasswordNeverReachesTheLog)
{
    SqlOwnerWindow owner;
    auto definition = Definition(kDummy);
    auto manager = Manager(definition.get(), owner, FALSE, FALSE);
    ASSERT_TRUE(manager->HasConnection());
    ASSERT_TRUE(manager->RunSQL());
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral(";PWD=<password>;SIGNON=1")));
    EXPECT_FALSE(log.contains(QString::fromStdString(s_host->Password()))) << log.toStdString();
}

// The SQL settings as OK on the preferences page leaves them: the next server job runs with
// them, and its connection string is logged with the password masked.
TEST_F(DataManagerHostTest, TheSavedQueryOptionsReachTheNextServerJob)
{
    CVantrelPreferences::SetString("SQLTimeLimit", "30", TRUE);
    CVantrelPreferences::SetString("SQLDegree", "Optimize", TRUE);
    // The user's own connection options end the string in place of the program's.
    CVantrelPreferences::SetString("SQLODBCConnectOptions", ";Driver={Ferrolink ODBC Driver};BLOCKSIZE=64", TRUE);
    LoadClientJobOptions();
    SqlOwnerWindow owner;
    auto definition = Definition(kDummy);
    auto manager = Manager(definition.get(), owner, FALSE, FALSE);
    ASSERT_TRUE(manager->HasConnection());
    const CString job = manager->GetConnection()->m_strJobName;
    EXPECT_EQ(s_host->Control("queryoptions " + job.ToStdString()), "30 *OPTIMIZE *NOMAX *NONE");
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral(";PWD=<password>;")));
    EXPECT_FALSE(log.contains(QString::fromStdString(s_host->Password())));
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral(
        ";PWD=<password>;SIGNON=1;[^\n]*;NAMING=1;Driver=\\{Ferrolink ODBC Driver\\};BLOCKSIZE=64(\\r?\\n|$)"))))
        << log.right(1500).toStdString();
    CVantrelPreferences::SetString("SQLODBCConnectOptions", "", TRUE);
    CVantrelPreferences::SetString("SQLTimeLimit", "", TRUE);
    CVantrelPreferences::SetString("SQLDegree", "", TRUE);
    LoadClientJobOptions();
}

TEST_F(DataManagerHostTest, HostJobIsSetUpAndKnown)
{
    CVantrelPreferences::SetInt("InstallRemoveLibsAboveQSYS", 1, TRUE);
    SqlOwnerWindow owner;
    auto definition = Definition(kDummy);
    auto manager = Manager(definition.get(), owner, FALSE, FALSE);
    ASSERT_TRUE(manager->HasConnection());
    const CString job = manager->GetConnection()->m_strJobName;
    EXPECT_EQ(job.Left(10), "QZDASOINIT");
    // Nothing went wrong in the set-up: no message box texts.
    for (const CString& text : m_app->Texts())
        EXPECT_EQ(text.Find("QZKMCKQSYS"), -1) << text.ToStdString();

    // The fallback asks the server library's program, whose escape message names the job.
    SQLHSTMT statement = SQL_NULL_HSTMT;
    ASSERT_TRUE(SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, manager->GetConnection()->m_conHandle, &statement)));
    EXPECT_EQ(CVantrelDBConnectionMap::QueryServerJob(System(), nullptr, statement), job);
    EXPECT_TRUE(CVantrelDBConnectionMap::RunHostCommand(nullptr, System(), statement, "CALL QZKMGUI/QZKMCKQSYS", TRUE));
    EXPECT_TRUE(CVantrelDBConnectionMap::RunHostCommand(nullptr, System(), statement,
                                                        "SNDPGMMSG MSG('It''s') MSGTYPE(*INFO)", TRUE));
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    EXPECT_TRUE(manager->RunCLCommand("SNDPGMMSG MSG('It''s') MSGTYPE(*INFO)", TRUE, TRUE, CString()));
}

TEST_F(DataManagerHostTest, KeepAliveDropsADeadConnectionAndTheNextUseReconnects)
{
    SqlOwnerWindow owner;
    auto definition = Definition(kDummy);
    auto manager = Manager(definition.get(), owner, TRUE, FALSE);
    ASSERT_TRUE(manager->HasConnection());
    const int index = manager->m_iConnectionIndex;
    const CString job = manager->GetConnection()->m_strJobName;
    ASSERT_EQ(s_host->Control("drop " + job.ToStdString()), "ok");
    EXPECT_TRUE(CVantrelDBConnectionMap::GetMaps(FALSE));
    EXPECT_FALSE(CVantrelDBConnectionMap::HasConnection(System(), index));
    EXPECT_FALSE(manager->HasConnection());
    EXPECT_TRUE(LogText().contains(QStringLiteral("CONNECTION LOST! ")));

    ASSERT_TRUE(manager->Initialize(0, 0));
    ASSERT_TRUE(owner.WaitForFinished(1, 10000));
    EXPECT_FALSE(manager->IsCanceled()) << manager->GetMessageLog().ToStdString();
    ASSERT_TRUE(CVantrelDBConnectionMap::HasConnection(System(), index));
    EXPECT_NE(manager->GetConnection()->m_strJobName, job);
}

// A manager that moves to another connection leaves the first one's user list: a drop of
// the first after the manager has gone would otherwise release a freed manager.
TEST_F(DataManagerHostTest, AManagerMovedToAnotherConnectionIsInOnlyThatOnesUserList)
{
    SqlOwnerWindow owner;
    CString error;
    CODBCConnection* first = CVantrelDBConnectionMap::ODBCConnectMulti(
        m_app->GetWindowHandle(), owner.GetWindowHandle(), System(), error, 0, "", "", 7, "", TRUE);
    CODBCConnection* second = CVantrelDBConnectionMap::ODBCConnectMulti(
        m_app->GetWindowHandle(), owner.GetWindowHandle(), System(), error, 0, "", "", 8, "", TRUE);
    ASSERT_TRUE(first && second && first != second) << error.ToStdString();
    const auto lists = [](CODBCConnection* record, const CODBCDataManager* user)
    {
        CSingleLock lock(&record->m_csUsers, TRUE);
        return std::find(record->m_vecUsers.begin(), record->m_vecUsers.end(), user) != record->m_vecUsers.end();
    };
    auto definition = Definition(kDummy);
    auto manager = std::make_unique<CODBCDataManager>(definition.get(), &owner, FALSE, 0, CString(), TRUE, FALSE,
                                                      nullptr, first, FALSE);
    ASSERT_EQ(manager->GetConnection(), first);
    ASSERT_TRUE(lists(first, manager.get()));

    manager->m_iConnectionIndex = 8;
    ASSERT_TRUE(manager->CreateConnectionHandles(TRUE));
    ASSERT_EQ(manager->GetConnection(), second);
    EXPECT_TRUE(lists(second, manager.get()));
    EXPECT_FALSE(lists(first, manager.get()));

    // A drop of the connection the manager left does not touch it; the drop of its own
    // connection lets it go, and its end leaves no list naming it.
    CVantrelDBConnectionMap::Disconnect(System(), 7);
    EXPECT_EQ(manager->GetConnection(), second);
    const CODBCDataManager* gone = manager.get();
    manager.reset();
    EXPECT_FALSE(lists(second, gone));
    CVantrelDBConnectionMap::Disconnect(System(), 8);
}

TEST_F(DataManagerHostTest, FailedConnectIsTriedAgainOnTheNextRequest)
{
    m_app->m_bRefuse = true;
    SqlOwnerWindow owner;
    CString error;
    CODBCConnection* failed = CVantrelDBConnectionMap::ODBCConnectMulti(
        m_app->GetWindowHandle(), owner.GetWindowHandle(), System(), error, 0, "", "", 7, "", TRUE);
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(failed->m_bFailed);
    EXPECT_EQ(error, "Connection in map is not available");
    // A transient refusal does not leave the index failed.
    m_app->m_bRefuse = false;
    CODBCConnection* record = CVantrelDBConnectionMap::ODBCConnectMulti(
        m_app->GetWindowHandle(), owner.GetWindowHandle(), System(), error, 0, "", "", 7, "", TRUE);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsConnected()) << record->m_strLastError.ToStdString();
    EXPECT_TRUE(error.IsEmpty()) << error.ToStdString();
}
TEST_F(DataManagerHostTest, RecordOfAConnectGivenUpIsFreedByItsWorker)
{
    // The worker is held before its record reaches the map until the caller's wait of one
    // second has given up; then it finds the connect canceled and ends.
    CVantrelPreferences::SetString("Timeout", "1", TRUE);
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<bool> held{false};
    auto canceled = std::make_shared<ConnectionInfo>();
    canceled->m_bCanceled = true;
    const CString system = System();
    m_app->SetConnectionInfoHook(
        [&held, opened, canceled, system](const CString& asked) -> ConnectionInfoPtr
        {
            if (asked != system)
                return nullptr;
            held = true;
            opened.wait();
            return canceled;
        });
    const int before = CODBCConnection::GetLiveCount();
    SqlOwnerWindow owner;
    CString error;
    CODBCConnection* record = CVantrelDBConnectionMap::ODBCConnectMulti(
        m_app->GetWindowHandle(), owner.GetWindowHandle(), system, error, 0, "", "", 9, "", TRUE);
    EXPECT_EQ(record, nullptr);
    EXPECT_TRUE(held);
    EXPECT_EQ(CODBCConnection::GetLiveCount(), before + 1); // the worker still uses it
    gate.set_value();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (CODBCConnection::GetLiveCount() != before && std::chrono::steady_clock::now() < deadline)
        platform::PumpEvents(nullptr, 20);
    EXPECT_EQ(CODBCConnection::GetLiveCount(), before);
    EXPECT_FALSE(CVantrelDBConnectionMap::HasConnection(system, 9));
    m_app->SetConnectionInfoHook(nullptr);
    // The one-second wait is this case's alone: the suite's later connects wait the default.
    CVantrelPreferences::SetString("Timeout", "30", TRUE);
}

TEST_F(DataManagerHostTest, ScriptRunsUpToItsQueryAndStatementsRunAsWritten)
{
    SqlOwnerWindow owner;
    auto setup = Definition("CREATE TABLE QGPL/SCRIPTED (A INTEGER, T VARCHAR(10))");
    auto runner = Manager(setup.get(), owner, FALSE, FALSE);
    ASSERT_TRUE(runner->RunSQL()) << runner->GetMessageLog().ToStdString();

    // The INSERT runs, the SELECT is counted and opened, the statement after it is not run.
    auto script = Definition("INSERT INTO QGPL/SCRIPTED VALUES(1, 'mixed Case');\r\n"
                             "SELECT A, T FROM QGPL/SCRIPTED;\r\nINSERT INTO QGPL/SCRIPTED VALUES(2, 'no');");
    auto manager = Manager(script.get(), owner, TRUE, FALSE);
    ASSERT_TRUE(manager->RunSQL());
    ASSERT_TRUE(owner.WaitForFinished(2, 10000));
    EXPECT_FALSE(manager->IsCanceled()) << manager->GetMessageLog().ToStdString();
    EXPECT_EQ(manager->GetRecordCount(), 1);
    CString text;
    EXPECT_TRUE(manager->GetFieldValue("T", text, 0));
    EXPECT_EQ(text, "mixed Case");

    // A succeeded statement is not run again because the connected flag was clear.
    manager->m_bConnected = false;
    EXPECT_TRUE(manager->ExecuteSQLStatement("INSERT INTO QGPL/SCRIPTED VALUES(3, 'once')", FALSE))
        << manager->GetMessageLog().ToStdString();
    auto count = Definition("SELECT COUNT(*) AS N FROM QGPL/SCRIPTED WHERE A = ?");
    auto counter = Manager(count.get(), owner, FALSE, FALSE);
    counter->SetParameters({"3"});
    ASSERT_TRUE(counter->RunSQL()) << counter->GetMessageLog().ToStdString();
    EXPECT_TRUE(counter->GetFieldValue("N", text, 0));
    EXPECT_EQ(text, "1");
    counter->SetParameters({"2"});
    ASSERT_TRUE(counter->RunSQL());
    EXPECT_TRUE(counter->GetFieldValue("N", text, 0));
    EXPECT_EQ(text, "0");
}

TEST_F(DataManagerHostTest, RetrieveAllCachesEveryRowOrTheRowLimit)
{
    SqlOwnerWindow setupOwner;
    auto setup = Definition("CREATE TABLE QGPL/RETRALL (N INTEGER)");
    auto runner = Manager(setup.get(), setupOwner, FALSE, FALSE);
    ASSERT_TRUE(runner->RunSQL()) << runner->GetMessageLog().ToStdString();
    for (int n = 1; n <= 25; ++n)
        ASSERT_TRUE(runner->ExecuteSQLStatement("INSERT INTO QGPL/RETRALL VALUES(" + IntToString(n) + ")", FALSE));

    struct Case
    {
        const char* name;
        const char* sql;
        int rowLimit;
        long rows;
    };
    const Case cases[] = {
        {"limit appended", "SELECT N FROM QGPL/RETRALL ORDER BY N", 10, 10},
        {"trailing semicolon", "SELECT N FROM QGPL/RETRALL ORDER BY N;", 7, 7},
        {"own limit kept", "SELECT N FROM QGPL/RETRALL ORDER BY N FETCH FIRST 3 ROWS ONLY", 10, 3},
        {"below one reads up to 10000", "SELECT N FROM QGPL/RETRALL ORDER BY N", 0, 25},
    };
    // Retrieve-all posts no finished message.
    SqlOwnerWindow owner;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto definition = Definition(c.sql);
        auto manager = Manager(definition.get(), owner, FALSE, TRUE);
        ASSERT_TRUE(manager->RetrieveAllRecordsIntoCache(FALSE, c.rowLimit, FALSE, FALSE, FALSE, -1))
            << manager->GetMessageLog().ToStdString();
        EXPECT_EQ(manager->GetCachedRowCount(), c.rows);
        EXPECT_EQ(manager->GetRecordCount(), c.rows);
        CString value;
        EXPECT_TRUE(manager->GetFieldValue("N", value));
        EXPECT_EQ(value, "1");
        EXPECT_TRUE(owner.Finished().empty());
    }

    auto blank = Definition("");
    auto manager = Manager(blank.get(), owner, FALSE, TRUE);
    EXPECT_FALSE(manager->RetrieveAllRecordsIntoCache(FALSE, 10, FALSE, FALSE, FALSE, -1));
    EXPECT_TRUE(LogText().contains("RetrieveAllRecordsIntoCache ERROR.  SQL statement is NOT set"));
}

} // namespace

TEST_F(DataManagerHostTest, AQueuedCommandBecomesARowOfTheSqlQueue)
{
    SqlOwnerWindow owner;
    auto definition = Definition(kDummy);
    auto manager = Manager(definition.get(), owner, FALSE, FALSE);
    EXPECT_TRUE(manager->RunCLCommand("CRTLIB LIB(QUEUEDM)", TRUE, FALSE, "Library created"));
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 1);
    const CommandInfo record = CRemoteDBCommand::GetCommandInfoAt(0);
    EXPECT_EQ(record.m_strCommand, "CALL QSYS/QCMDEXC ('CRTLIB LIB(QUEUEDM)', 0000000019.00000)");
    EXPECT_EQ(record.m_strStatus, "Waiting");
    EXPECT_EQ(record.m_strExpectedResult, "Library created");
    EXPECT_EQ(record.m_strSystem, CapitalizeFirst(System()));
    // Queued, not run: the host has no such library yet.
    EXPECT_FALSE(manager->RunCLCommand("CHKOBJ OBJ(QSYS/QUEUEDM) OBJTYPE(*LIB)", TRUE, TRUE, CString()));
    CRemoteDBCommand::Clear();
}

// A statement with parameter markers read without a row limit: the host gets the values
// bound, not the statement's text inside the counting procedure's call, where its markers
// would stay unbound.
TEST_F(DataManagerHostTest, ALookupWithParametersAndNoRowLimitRunsWithItsValuesBound)
{
    RunStatementOnDataManager(System(), "DROP TABLE QGPL/PARMLOOK", nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(System(), "CREATE TABLE QGPL/PARMLOOK (D INTEGER)", nullptr));
    ASSERT_TRUE(RunStatementOnDataManager(
        System(), "INSERT INTO QGPL/PARMLOOK VALUES(0), (1), (2), (3), (4), (5), (6), (7), (8), (9)", nullptr));
    SqlOwnerWindow owner;
    // A limit of 1 reads without a row limit, on the host's counting path.
    for (const int limit : {0, 1, 100})
    {
        SCOPED_TRACE(limit);
        LookupRows rows;
        ASSERT_TRUE(RunLookupQueryOnDataManager(System(),
                                                "SELECT D FROM QGPL/PARMLOOK WHERE D >= CAST(? AS INTEGER) ORDER BY D",
                                                {"7"}, limit, &owner, rows))
            << LogText().right(2000).toStdString();
        std::vector<CString> values;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            values.push_back(CString(rows.Value(i, "D")).Trim());
        ASSERT_FALSE(values.empty());
        EXPECT_EQ(values.front(), "7");
        EXPECT_EQ(values.back(), "9");
    }
    RunStatementOnDataManager(System(), "DROP TABLE QGPL/PARMLOOK", nullptr);
}
