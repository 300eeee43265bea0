// Connects from several workers at the same moment through the connection map and the
// driver, as a window's opening, its list and the connection precreation do side by side.
#include "ODBCConnection.h"
#include "SqlHostTest.h"
#include "VantrelDBConnectionMap.h"

#include <QtCore/QTemporaryDir>

#include <sql.h>
#include <sqlext.h>

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
class ConcurrentConnectHostTest : public SqlHostTest
{
protected:
    // Runs body(worker, round) on `workers` threads, every round's calls leaving a barrier
    // together, while the user-interface thread pumps as it does when workers wait on it.
    static void RunWorkers(int workers, int rounds, const std::function<void(int, int)>& body)
    {
        std::barrier start(workers);
        std::atomic<int> ended{0};
        std::vector<std::thread> threads;
        for (int w = 0; w < workers; ++w)
            threads.emplace_back(
                [&, w]
                {
                    for (int round = 0; round < rounds; ++round)
                    {
                        start.arrive_and_wait();
                        body(w, round);
                    }
                    ++ended;
                });
        while (ended.load() < workers)
            PumpFor(20);
        for (std::thread& thread : threads)
            thread.join();
    }

    CODBCConnection* Connect(const CString& system, int index, const CString& connectionString = CString())
    {
        CString error;
        return CVantrelDBConnectionMap::ODBCConnectMulti(m_app->GetWindowHandle(), m_app->GetWindowHandle(), system,
                                                         error, connectionString.IsEmpty() ? 0 : 5, "", "", index,
                                                         connectionString, FALSE);
    }
};

// The value that SELECT <index> answers on the record's connection, or -1.
int SelectIndex(CODBCConnection* record, int index, bool host)
{
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, record->m_conHandle, &statement)))
        return -1;
    SQLINTEGER value = -1;
    SQLLEN length = 0;
    const std::string text = "SELECT " + std::to_string(index) + (host ? " FROM SYSKVD/SYSDUMMY1" : "");
    if (!SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)text.c_str(), SQL_NTS)) ||
        !SQL_SUCCEEDED(SQLFetch(statement)) ||
        !SQL_SUCCEEDED(SQLGetData(statement, 1, SQL_C_SLONG, &value, 0, &length)))
        value = -1;
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return value;
}
} // namespace

// Two workers ask for each index at once, as the precreation and a window's query do; half
// the indexes are host connections, half local SQLite catalogues.
TEST_F(ConcurrentConnectHostTest, TwoWorkersAskingForOneIndexAtOnceGetTheSameConnectedRecord)
{
    const int pairs = 6;
    const int rounds = 5;
    QTemporaryDir folder;
    std::vector<std::string> failures(pairs * 2);
    std::vector<CODBCConnection*> records(pairs * 2, nullptr);
    std::barrier connected(pairs * 2);
    RunWorkers(pairs * 2, rounds,
               [&](int w, int round)
               {
                   const int pair = w / 2;
                   const int index = 100 + pair;
                   const bool host = pair % 2 == 0;
                   const CString system = host ? System() : CString::Formatted("local_vantrel_c%d", pair);
                   const CString local =
                       "Driver=SQLite3;Database=" + CString(folder.path()) + CString::Formatted("/c%d.db;", pair);
                   CODBCConnection* record = Connect(system, index, host ? CString() : local);
                   records[w] = record;
                   std::string failure;
                   if (!record || !record->IsConnected())
                       failure = "round " + std::to_string(round) + ": index " + std::to_string(index) +
                                 (record ? " was handed out unconnected" : " gave no record");
                   else if (w % 2 == 0 && SelectIndex(record, index, host) != index)
                       failure = "round " + std::to_string(round) + ": the query on " + std::to_string(index) +
                                 " failed";
                   connected.arrive_and_wait();
                   if (failure.empty() && records[w] != records[w ^ 1])
                       failure = "round " + std::to_string(round) + ": index " + std::to_string(index) +
                                 " has two records";
                   if (failures[w].empty())
                       failures[w] = failure;
                   connected.arrive_and_wait();
                   if (w % 2 == 0)
                       CVantrelDBConnectionMap::Disconnect(system, index);
               });
    for (const std::string& failure : failures)
        EXPECT_TRUE(failure.empty()) << failure;
}

// A reconnect or disconnect of an index while its connect runs, as a list that found its
// connection not yet made does: the connect ends first and no record is freed under it
// or left behind.
TEST_F(ConcurrentConnectHostTest, DroppingAnIndexWhileItConnectsNeitherCrashesNorLeaks)
{
    const int before = CODBCConnection::GetLiveCount();
    const int connectors = 6;
    const int rounds = 8;
    std::atomic<int> connectedCount{0};
    RunWorkers(connectors + 2, rounds,
               [&](int w, int round)
               {
                   const int index = 200 + (w % 3);
                   if (w < connectors)
                   {
                       // Only the pointer's presence is read: a dropper may free the record now.
                       if (Connect(System(), index))
                           ++connectedCount;
                   }
                   else
                   {
                       std::this_thread::sleep_for(std::chrono::milliseconds(round % 4 * 3));
                       if (w % 2 == 0)
                           CVantrelDBConnectionMap::Reconnect(System(), index);
                       else
                           CVantrelDBConnectionMap::Disconnect(System(), index);
                   }
               });
    EXPECT_GT(connectedCount.load(), 0);
    // Every index still answers a connect afterwards.
    for (int index = 200; index < 203; ++index)
    {
        CODBCConnection* record = Connect(System(), index);
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->IsConnected()) << record->m_strLastError.ToStdString();
        EXPECT_EQ(SelectIndex(record, index, true), index);
    }
    CVantrelDBConnectionMap::DisconnectAll(System());
    EXPECT_EQ(CODBCConnection::GetLiveCount(), before);
}
