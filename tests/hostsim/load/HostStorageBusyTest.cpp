// A storage held by another connection: a library lookup waits for it as a write does, and
// a lookup the lock refuses ends the host operation in the lock's time-out, never in
// "library not found", with nothing of the operation left behind.
#include "CommandUnit.h"
#include "HostCatalog.h"
#include "HostSqlTranslator.h"
#include "HostStore.h"
#include "HostWriteUnit.h"
#include "NetworkServer.h"
#include "WireRequests.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <utility>

namespace
{
constexpr int kWaitMs = 150;

// A connection to the catalogue as the host opens one: with the host's text collation,
// which the catalogue's name index needs.
sqlite3* OpenConnection(const std::string& path)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_TRUE(RegisterHostCollation(db));
    return db;
}

int64_t Count(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    const int64_t value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return value;
}

// Two connections to one catalogue in rollback-journal mode, where a connection holding
// the exclusive lock keeps every reader out: the busy storage, on demand.
class HostStorageBusyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        const std::string path = m_folder.path().toStdString() + "/libraries.db";
        m_holder = OpenConnection(path);
        m_job = OpenConnection(path);
        std::string error;
        ASSERT_TRUE(HostCatalog::CreateSchema(m_holder, error)) << error;
        ASSERT_TRUE(HostCatalog::AddLibrary(m_holder, "LOADLIB", "PROD", "", error)) << error;
        ASSERT_EQ(sqlite3_exec(m_holder, "CREATE TABLE work(n INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
        m_savedWait = HostLockWait::Milliseconds();
        HostLockWait::SetMilliseconds(kWaitMs);
        HostLockWait::Apply(m_job);
        HostLockWait::TakeRefusedRead();
    }

    void TearDown() override
    {
        HostLockWait::TakeRefusedRead();
        HostLockWait::SetMilliseconds(m_savedWait);
        sqlite3_close(m_job);
        sqlite3_close(m_holder);
    }

    void HoldStorage() { ASSERT_EQ(sqlite3_exec(m_holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK); }
    void FreeStorage() { sqlite3_exec(m_holder, "COMMIT", nullptr, nullptr, nullptr); }

    QTemporaryDir m_folder;
    sqlite3* m_holder = nullptr;
    sqlite3* m_job = nullptr;
    int m_savedWait = 0;
};

TEST_F(HostStorageBusyTest, ALookupTheLockRefusesWaitsTheWaitTimeAndAnswersRefusedNotMissing)
{
    struct Case
    {
        const char* library;
        bool held;
        HostCatalog::LibraryLookup answer;
    };
    for (const Case& c : {Case{"LOADLIB", false, HostCatalog::LibraryLookup::Found},
                          Case{"NOSUCHLIB", false, HostCatalog::LibraryLookup::Missing},
                          Case{"LOADLIB", true, HostCatalog::LibraryLookup::Refused},
                          Case{"NOSUCHLIB", true, HostCatalog::LibraryLookup::Refused}})
    {
        SCOPED_TRACE(std::string(c.library) + (c.held ? " held" : " free"));
        if (c.held)
            HoldStorage();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(HostCatalog::FindLibrary(m_job, c.library), c.answer);
        const auto waited = std::chrono::steady_clock::now() - start;
        if (c.held)
        {
            EXPECT_GE(waited, std::chrono::milliseconds(kWaitMs)) << "the read gave up before the job's wait time";
        }
        // The bool form answers false and leaves the note for the operation's end.
        EXPECT_FALSE(HostLockWait::TakeRefusedRead());
        EXPECT_EQ(HostCatalog::LibraryExists(m_job, c.library), c.answer == HostCatalog::LibraryLookup::Found);
        EXPECT_EQ(HostLockWait::TakeRefusedRead(), c.held);
        if (c.held)
            FreeStorage();
    }
}

TEST_F(HostStorageBusyTest, ALookupWaitsForTheLockToBeFreedWithinTheWaitTime)
{
    HostLockWait::SetMilliseconds(10000);
    HoldStorage();
    std::promise<void> reading;
    auto lookup = std::async(std::launch::async,
                             [&]
                             {
                                 reading.set_value();
                                 return HostCatalog::FindLibrary(m_job, "LOADLIB");
                             });
    reading.get_future().wait();
    // The lookup is under way (or about to be): it waits, it does not answer.
    EXPECT_EQ(lookup.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    FreeStorage();
    EXPECT_EQ(lookup.get(), HostCatalog::LibraryLookup::Found);
}

TEST_F(HostStorageBusyTest, ACancelEndsAWriteUnitsWaitForTheLockLongBeforeTheWaitTime)
{
    HostLockWait::SetMilliseconds(30000);
    std::atomic<bool> cancel{false};
    HostLockWait::Apply(m_job, &cancel);
    HoldStorage();
    std::promise<void> waiting;
    auto begin = std::async(std::launch::async,
                            [&]
                            {
                                waiting.set_value();
                                HostWriteUnit unit(m_job);
                                int code = SQLITE_OK;
                                const bool got = unit.Begin(code);
                                return std::make_pair(got, code);
                            });
    waiting.get_future().wait();
    EXPECT_EQ(begin.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    cancel = true;
    const bool ended = begin.wait_for(std::chrono::seconds(15)) == std::future_status::ready;
    FreeStorage();
    ASSERT_TRUE(ended) << "the cancel did not end the wait";
    const std::pair<bool, int> result = begin.get();
    EXPECT_FALSE(result.first);
    EXPECT_TRUE(HostLockWait::IsBusy(result.second));
    EXPECT_EQ(Count(m_job, "SELECT count(*) FROM work"), 0);
    HostLockWait::Apply(m_job);
}

TEST_F(HostStorageBusyTest, ACommandWhoseLookupIsRefusedEndsInTheAllocationFailureAndKeepsNoWorkOfIt)
{
    // The command's work writes to the job's storage, then looks a library up in another
    // database file, which a second holder can keep readers out of.
    QTemporaryDir elsewhere;
    const std::string otherPath = elsewhere.path().toStdString() + "/other.db";
    sqlite3* otherHolder = OpenConnection(otherPath);
    sqlite3* other = OpenConnection(otherPath);
    std::string error;
    ASSERT_TRUE(HostCatalog::CreateSchema(otherHolder, error)) << error;
    ASSERT_TRUE(HostCatalog::AddLibrary(otherHolder, "LOADLIB", "PROD", "", error)) << error;
    HostLockWait::Apply(other);
    auto work = [&](int row)
    {
        return [&, row]
        {
            sqlite3_exec(m_job, ("INSERT INTO work VALUES(" + std::to_string(row) + ")").c_str(), nullptr, nullptr,
                         nullptr);
            CommandOutcome outcome;
            if (!HostCatalog::LibraryExists(other, "LOADLIB"))
            {
                outcome.ok = false;
                outcome.messageId = "CPF2110";
            }
            return outcome;
        };
    };
    const CommandOutcome free = RunInWriteUnit(m_job, "CRTDUPOBJ OBJ(T) FROMLIB(LOADLIB)", true, work(1));
    EXPECT_TRUE(free.ok) << free.messageId;

    struct Case
    {
        const char* command;
        int row;
        bool rowStays; // outside a unit (DLYJOB) each write stands alone, as the command's work on the host
    };
    ASSERT_EQ(sqlite3_exec(otherHolder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const Case& c : {Case{"CRTDUPOBJ OBJ(T) FROMLIB(LOADLIB)", 2, false}, Case{"DLYJOB DLY(1)", 3, true}})
    {
        SCOPED_TRACE(c.command);
        const CommandOutcome refused = RunInWriteUnit(m_job, c.command, true, work(c.row));
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.messageId, "CPF1002") << "a refused read answered as " << refused.messageId;
        EXPECT_FALSE(HostLockWait::TakeRefusedRead()) << "the note outlived its operation";
        EXPECT_EQ(Count(m_holder, ("SELECT count(*) FROM work WHERE n = " + std::to_string(c.row)).c_str()),
                  c.rowStays ? 1 : 0);
    }
    sqlite3_exec(otherHolder, "COMMIT", nullptr, nullptr, nullptr);
    EXPECT_EQ(Count(m_holder, "SELECT count(*) FROM work WHERE n = 1"), 1);
    sqlite3_close(other);
    sqlite3_close(otherHolder);
}

// The same through a real server job: the libraries database in rollback-journal mode,
// which a holder can keep every reader out of.
TEST(HostStorageBusyServerTest, AStatementWhoseLibraryLookupIsRefusedEndsInSQL0913AndCreatesNothing)
{
    QTemporaryDir folder;
    const std::string directory = folder.path().toStdString() + "/host";
    std::string error;
    HostCreateOptions create{directory, "BUSYHOST", "TUSER", "tpassword"};
    create.lightHashing = true;
    ASSERT_TRUE(HostStore::Create(create, error)) << error;
    sqlite3* holder = OpenConnection(HostStore::LibrariesPath(directory));
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
    const int savedWait = HostLockWait::Milliseconds();
    HostLockWait::SetMilliseconds(kWaitMs);
    {
        HostStore store;
        ASSERT_TRUE(store.Open(directory, error)) << error;
        NetworkServer server(store, ServeOptions{});
        ASSERT_TRUE(server.Listen(error)) << error;
        std::thread serving([&] { server.Serve(); });
        WireSocket link;
        ASSERT_TRUE(link.Connect("127.0.0.1", server.Port(), error)) << error;
        WireWriter signOn;
        signOn.PutU8(wire::kSignOn);
        wire::PutSignOn(signOn, {"TUSER", "tpassword", 1, "QGPL", 0});
        const std::vector<uint8_t> signedOn = Request(link, signOn.Take());
        ASSERT_FALSE(signedOn.empty());
        ASSERT_EQ(signedOn[0], wire::kSignedOn);

        const char* create = "CREATE TABLE QGPL/BUSYT (A INTEGER)";
        ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        const std::string refused = AnswerText(Request(link, ExecPayload(1, create)));
        sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
        EXPECT_EQ(refused.substr(0, 5), "57033") << "a busy lookup answered as " << refused;
        EXPECT_NE(refused.find("in use"), std::string::npos) << refused;

        // Nothing of the refused statement stayed: the same create now succeeds.
        const std::vector<uint8_t> made = Request(link, ExecPayload(2, create));
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(made[0], wire::kResult) << AnswerText(made);
        EXPECT_EQ(FirstValue(link, 3, "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_NAME = 'BUSYT'"), "1");
        link.Close();
        server.Stop();
        serving.join();
    }
    HostLockWait::SetMilliseconds(savedWait);
    sqlite3_close(holder);
}
} // namespace
