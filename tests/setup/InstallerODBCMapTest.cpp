// The installer's ODBC connections against the simulated host and a local SQLite data
// source: records under their keys and host jobs, idle times, dropping and re-making a
// system's connections, the shared lock's budget, and no password in the log.
#include "InstallerHostTest.h"
#include "InstallerTestFiles.h"
#include "PumpUntil.h"
#include "ODBCConnectionRecord.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelODBCMap.h"
#include "globals.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace
{
// A data manager as the map sees it: counts its resets and handle re-creations.
class CountingUser : public IODBCConnectionUser
{
public:
    CountingUser(int flag, int index) : m_flag(flag), m_index(index) {}
    int GetSQLLoggingFlag() const override { return m_flag; }
    int GetConnectionIndex() const override { return m_index; }
    void Reset() override { ++resets; }
    BOOL CreateConnectionHandles(BOOL reconnect) override
    {
        if (reconnect)
            ++recreations;
        return TRUE;
    }
    int resets = 0;
    int recreations = 0;

private:
    int m_flag;
    int m_index;
};

class InstallerODBCMapTest : public InstallerHostTest
{
protected:
    static CVantrelDBConnectionMap::RecordPtr Connect(const CString& system, int index, CString* error = nullptr)
    {
        CString text;
        auto record = CVantrelDBConnectionMap::ODBCConnectMulti(nullptr, nullptr, system, text, 0, CString(),
                                                                CString(), index, CString(), TRUE);
        if (error)
            *error = text;
        return record;
    }
    static bool HostRunsJob(const CString& job)
    {
        return s_host->Control("jobs").find(job.ToStdString()) != std::string::npos;
    }
    // The host's server job ends once its connection is dropped.
    static bool PumpUntilHostEnds(const CString& job)
    {
        return PumpUntil([&] { return !HostRunsJob(job); }, 10000);
    }
    // A statement run on the record's connection; true when the host answered it.
    static bool RunsAStatement(ODBCConnectionRecord& record)
    {
        SQLHSTMT statement = SQL_NULL_HSTMT;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, record.m_conHandle, &statement)))
            return false;
        const bool ran = SQL_SUCCEEDED(
            SQLExecDirect(statement, (SQLCHAR*)"SELECT COUNT(*) FROM QSYS2/SYSTABLES", SQL_NTS));
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
        return ran;
    }
};
} // namespace

TEST_F(InstallerODBCMapTest, ARecordIsFoundByItsKeyInAnyCaseAndByItsHostJob)
{
    CString error;
    const auto record = Connect("SimHost", 3, &error);
    ASSERT_TRUE(record) << error.ToStdString();
    const CString job = record->GetJob();
    ASSERT_EQ(job.GetLength(), 26) << job.ToStdString();
    EXPECT_TRUE(HostRunsJob(job));
    EXPECT_TRUE(RunsAStatement(*record));

    // Asked again, the same connection answers and the host starts no other job.
    const std::string jobsBefore = s_host->Control("jobs");
    EXPECT_EQ(Connect("SIMHOST", 3), record);
    EXPECT_EQ(s_host->Control("jobs"), jobsBefore);

    CVantrelODBCMap* map = CVantrelDBConnectionMap::GetMap("SIMHOST");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map, CVantrelDBConnectionMap::GetMap("simhost"));
    EXPECT_EQ(map->GetConnection("sImHoSt", 3), record);
    EXPECT_EQ(map->GetConnection("simhost", 4), nullptr);

    std::vector<CString> jobs;
    map->GetJobsVector("SIMHOST", &jobs);
    EXPECT_EQ(jobs, std::vector<CString>{job + "_3"});
    int index = -5;
    EXPECT_EQ(map->GetConnection("simhost", job, index), record);
    EXPECT_EQ(index, 3);
    index = -5;
    EXPECT_EQ(map->GetConnection("simhost", CString("QZDASOINIT"
                                                    "QUSER     "
                                                    "999999"),
                                 index),
              nullptr);
    EXPECT_EQ(index, -5);

    // A null record stores nothing.
    map->Add(7, nullptr);
    EXPECT_FALSE(map->HasConnection("simhost", 7));
}

TEST_F(InstallerODBCMapTest, IdleTimeAndTheConnectionLineFollowTheLastUse)
{
    const auto record = Connect("simhost", 1);
    ASSERT_TRUE(record);
    const CString job = record->GetJob();
    const CString head = job.Left(4) + "-" + job.Right(6) + "  ";
    struct Case
    {
        qint64 minutesAgo; // -1: never used
        int idle;
        const char* tail;
    };
    const Case cases[] = {{-1, 0, "0.0 mins"}, {0, 0, "0.0 mins"}, {45, 45, "45.0 mins"}, {90, 90, "1.50 hrs"}};
    for (const Case& c : cases)
    {
        record->SetLastUsed(c.minutesAgo < 0 ? CString()
                                             : FormatLocalTimestamp(QDateTime::currentDateTime().addSecs(-60 * c.minutesAgo)));
        EXPECT_EQ(CVantrelDBConnectionMap::GetIdleMinutes("SIMHOST", 1), c.idle) << c.minutesAgo;
        EXPECT_EQ(CVantrelDBConnectionMap::GetConnectionText("SIMHOST", 1), head + c.tail) << c.minutesAgo;
    }
    CVantrelDBConnectionMap::TouchConnection("SimHost", 1);
    EXPECT_EQ(CVantrelDBConnectionMap::GetIdleMinutes("simhost", 1), 0);
    EXPECT_LT(MicrosecondsSinceLocalTimestamp(record->GetLastUsed()), 60000000);

    // No record: -1 and no line.
    EXPECT_EQ(CVantrelDBConnectionMap::GetIdleMinutes("simhost", 2), -1);
    EXPECT_EQ(CVantrelDBConnectionMap::GetConnectionText("simhost", 2), CString());
}

TEST_F(InstallerODBCMapTest, DisconnectAllDropsOnlyTheSystemGivenAndResetsItsManagers)
{
    const auto first = Connect("simhost", 0);
    const auto second = Connect("simhost", 1);
    ASSERT_TRUE(first && second);
    const CString firstJob = first->GetJob();
    CountingUser manager(0, 0);
    CountingUser foreignLogging(2, 0);
    first->AddUser(&manager);
    first->AddUser(&foreignLogging);

    CVantrelDBConnectionMap::GetMap("simhost")->DisconnectAll("otherhost");
    EXPECT_TRUE(CVantrelDBConnectionMap::HasConnection("simhost", 0));
    EXPECT_TRUE(CVantrelDBConnectionMap::HasConnection("simhost", 1));
    EXPECT_EQ(manager.resets, 0);

    CVantrelDBConnectionMap::DisconnectAll("SIMHOST");
    EXPECT_FALSE(CVantrelDBConnectionMap::HasConnection("simhost", 0));
    EXPECT_FALSE(CVantrelDBConnectionMap::HasConnection("simhost", 1));
    EXPECT_EQ(manager.resets, 1);
    EXPECT_EQ(foreignLogging.resets, 0);
    // The caller's share outlives the drop, its handles gone and no user left on it.
    EXPECT_TRUE(first->m_conHandle == SQL_NULL_HDBC);
    EXPECT_TRUE(first->m_envHandle == SQL_NULL_HENV);
    EXPECT_TRUE(first->GetUsers().empty());
    EXPECT_TRUE(PumpUntilHostEnds(firstJob));
}

TEST_F(InstallerODBCMapTest, ReconnectAllRemakesEveryConnectionUnderItsKeyWithANewHostJob)
{
    const auto first = Connect("simhost", 0);
    const auto second = Connect("simhost", 2);
    ASSERT_TRUE(first && second);
    const CString oldJobs[] = {first->GetJob(), second->GetJob()};
    CountingUser manager(1, 2);
    second->AddUser(&manager);

    // The map's own call with no filter takes every record of it.
    CVantrelDBConnectionMap::GetMap("simhost")->ReconnectAll(nullptr, CString());
    second->RemoveUser(&manager);

    EXPECT_EQ(manager.resets, 1);
    EXPECT_EQ(manager.recreations, 1);
    int n = 0;
    for (int index : {0, 2})
    {
        const auto record = CVantrelDBConnectionMap::GetConnection("SIMHOST", index);
        ASSERT_TRUE(record) << index;
        EXPECT_NE(record, index == 0 ? first : second);
        EXPECT_EQ(record->m_iIndex, index);
        EXPECT_EQ(record->GetJob().GetLength(), 26);
        EXPECT_NE(record->GetJob(), oldJobs[n]);
        EXPECT_TRUE(HostRunsJob(record->GetJob()));
        EXPECT_TRUE(RunsAStatement(*record));
        EXPECT_TRUE(PumpUntilHostEnds(oldJobs[n]));
        ++n;
    }
    std::vector<CString> jobs;
    CVantrelDBConnectionMap::GetMap("simhost")->GetJobsVector("simhost", &jobs);
    EXPECT_EQ(jobs.size(), 2u);
}

TEST_F(InstallerODBCMapTest, ALockHeldPastTheBudgetMakesTheLookUpGiveUpWithItsLogLine)
{
    ASSERT_TRUE(Connect("simhost", 0));
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool release = false;
    std::thread holder([&] {
        EnterCriticalSection(&CVantrelODBCMap::ProgramLock());
        {
            std::lock_guard<std::mutex> guard(mutex);
            held = true;
        }
        changed.notify_all();
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return release; });
        LeaveCriticalSection(&CVantrelODBCMap::ProgramLock());
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return held; });
    }
    QElapsedTimer timer;
    timer.start();
    const auto missed = CVantrelDBConnectionMap::GetMap("simhost")->GetConnection("simhost", 0);
    const qint64 waited = timer.elapsed();
    {
        std::lock_guard<std::mutex> guard(mutex);
        release = true;
    }
    changed.notify_all();
    holder.join();

    EXPECT_EQ(missed, nullptr);
    EXPECT_GE(waited, 2400);
    EXPECT_TRUE(ReadDebugLog().contains("CVantrelODBCMap::GetConnection failed - in use"));
    // Once the lock is free again, the record is there.
    EXPECT_TRUE(CVantrelDBConnectionMap::HasConnection("simhost", 0));
}

TEST_F(InstallerODBCMapTest, ConnectionStringsReachTheLogWithoutTheirPassword)
{
    struct Case
    {
        const char* given;
        const char* masked;
    };
    const Case cases[] = {
        {"SYSTEM=a;UID=u;PWD={s;e}}c};SIGNON=1", "SYSTEM=a;UID=u;PWD=<password>;SIGNON=1"},
        {"pwd=plain;UID=u", "pwd=<password>;UID=u"},
        {"DSN=x;PASSWORD={p}", "DSN=x;PASSWORD=<password>"},
        {"DSN=LOCAL_VANTREL", "DSN=LOCAL_VANTREL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVantrelDBConnectionMap::MaskConnectionString(c.given), CString(c.masked)) << c.given;

    ASSERT_TRUE(Connect("simhost", 5));
    const QByteArray log = ReadDebugLog();
    EXPECT_TRUE(log.contains("PWD=<password>"));
    EXPECT_FALSE(log.contains(QByteArray::fromStdString(s_host->Password())));
}

TEST_F(InstallerODBCMapTest, AWrongPasswordOrAnUnknownDataSourceConnectsNothing)
{
    CString error;
    EXPECT_EQ(CVantrelDBConnectionMap::ODBCConnectMulti(nullptr, nullptr, "simhost", error, 0, CString(s_host->User()),
                                                        "wrong", 6, CString(), TRUE),
              nullptr);
    EXPECT_TRUE(error.Find("SQLDriverConnect failed to system simhost") >= 0) << error.ToStdString();
    EXPECT_FALSE(CVantrelDBConnectionMap::HasConnection("simhost", 6));
    EXPECT_EQ(Connect("LOCAL_NOSUCHSOURCE", 0, &error), nullptr);
    EXPECT_TRUE(error.Find("SQLDriverConnect failed") >= 0) << error.ToStdString();
}

TEST_F(InstallerODBCMapTest, ALocalDataSourceIsItsSQLiteFileWithoutAHostJob)
{
    const QString file = m_dir.filePath(QStringLiteral("catalogue.db"));
    QFile ini(QString::fromUtf8(qgetenv("ODBCINI")));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("\n[LOCAL_VANTREL]\nDriver = SQLite3\nDatabase = " + file.toUtf8() + "\n");
    ini.close();

    const auto record = Connect("LOCAL_VANTREL", 0);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->GetJob().IsEmpty());
    EXPECT_TRUE(CVantrelDBConnectionMap::HasConnection("local_vantrel", 0));
    EXPECT_EQ(CVantrelDBConnectionMap::GetConnectionText("LOCAL_VANTREL", 0), CString());
    SQLHSTMT statement = SQL_NULL_HSTMT;
    ASSERT_TRUE(SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, record->m_conHandle, &statement)));
    EXPECT_TRUE(SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)"CREATE TABLE T (A INTEGER)", SQL_NTS)));
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(InstallerODBCMapTest, TheInstallersExitDropsEverySystemsConnections)
{
    const auto first = Connect("simhost", 0);
    const auto second = Connect("simhost", 4);
    ASSERT_TRUE(first && second);
    const CString jobs[] = {first->GetJob(), second->GetJob()};
    {
        CVantrelSetupApp app;
        app.ExitInstance();
    }
    g_bClosing = false;
    EXPECT_FALSE(CVantrelDBConnectionMap::HasConnection("simhost", 0));
    EXPECT_FALSE(CVantrelDBConnectionMap::HasConnection("simhost", 4));
    for (const CString& job : jobs)
        EXPECT_TRUE(PumpUntilHostEnds(job)) << job.ToStdString();
}
