// Jobs that wait on each other, on a host of the test's own: ENDJOB of a batch job the
// runner has just taken (it shows *ACTIVE from that moment, and an ENDJOB that sees it so
// ends it), and a read of the state file while another job writes it.
#include "CommandInterpreter.h"
#include "HostBatchRunner.h"
#include "HostJob.h"
#include "HostJobControl.h"
#include "HostJobTable.h"
#include "HostStore.h"
#include "HostWriteUnit.h"

#include <QtCore/QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace
{
// The daemon's part for batch jobs: ENDJOB reaches the runner.
class RunnerControl : public HostJobControl
{
public:
    bool EndServerJob(const std::string&, const std::string&) override { return false; }
    bool EndBatchJob(const std::string& qualified, bool immediate, int delaySeconds) override
    {
        return runner->End(qualified, immediate, delaySeconds);
    }
    void WakeBatchJobs() override { runner->Wake(); }
    unsigned NextJobNumber() override { return ++number; }

    HostBatchRunner* runner = nullptr;
    unsigned number = 200000;
};

class HostJobWaitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        const std::string directory = m_folder.path().toStdString() + "/host";
        std::string error;
        HostCreateOptions create{directory, "ENDSYS", "TUSER", "tpassword"};
        create.lightHashing = true;
        ASSERT_TRUE(HostStore::Create(create, error)) << error;
        ASSERT_TRUE(m_store.Open(directory, error)) << error;
    }
    void TearDown() override
    {
        HostBatchRunner::s_onTaken = nullptr;
        HostBatchRunner::s_onEndWaits = nullptr;
    }
    // A job of the host's for commands: its own libraries connection.
    std::unique_ptr<HostJob> Job(const char* name, const char* number)
    {
        auto job = std::make_unique<HostJob>();
        job->store = &m_store;
        job->name = name;
        job->name.resize(10, ' ');
        job->user = "TUSER     ";
        job->number = number;
        std::string error;
        job->db = m_store.OpenLibraries(error);
        EXPECT_NE(job->db, nullptr) << error;
        return job;
    }
    static void Close(HostJob& job)
    {
        if (job.db)
            sqlite3_close(job.db);
        job.db = nullptr;
    }

    QTemporaryDir m_folder;
    HostStore m_store;
};

TEST_F(HostJobWaitTest, EndjobOfAJobJustShownActiveEndsIt)
{
    RunnerControl control;
    std::mutex lock;
    std::condition_variable changed;
    bool enderWaits = false;
    bool enderDone = false;
    CommandOutcome ended;
    std::thread ender;
    std::string seenStatus;
    // The runner has taken the job and holds it there until the ENDJOB has either
    // answered or is waiting for the runner.
    HostBatchRunner::s_onEndWaits = [&]
    {
        std::lock_guard<std::mutex> guard(lock);
        enderWaits = true;
        changed.notify_all();
    };
    HostBatchRunner::s_onTaken = [&](const std::string& qualified)
    {
        std::string name, user, number;
        HostJobTable::SplitQualified(qualified, name, user, number);
        const auto record = HostJobTable::Find(m_store, name, user, number);
        seenStatus = record ? record->status : "not in the job table";
        ender = std::thread(
            [&, slashed = number + "/" + user + "/" + name]
            {
                auto job = Job("ENDER", "200900");
                CommandInterpreter commands(*job);
                CommandOutcome outcome = commands.Run("ENDJOB JOB(" + slashed + ") OPTION(*IMMED)");
                Close(*job);
                std::lock_guard<std::mutex> guard(lock);
                ended = std::move(outcome);
                enderDone = true;
                changed.notify_all();
            });
        std::unique_lock<std::mutex> guard(lock);
        // A bound against a hang only; the wait ends on the event.
        changed.wait_for(guard, std::chrono::minutes(2), [&] { return enderWaits || enderDone; });
    };

    // The hooks are in place before the runner's thread starts.
    auto runner = std::make_unique<HostBatchRunner>(m_store);
    control.runner = runner.get();
    m_store.SetJobControl(&control);

    auto submitter = Job("SUBMITTER", "200800");
    CommandInterpreter commands(*submitter);
    const CommandOutcome submitted = commands.Run("SBMJOB CMD(DLYJOB DLY(600)) JOB(RACED)");
    Close(*submitter);
    ASSERT_TRUE(submitted.ok) << submitted.text;

    {
        std::unique_lock<std::mutex> guard(lock);
        ASSERT_TRUE(changed.wait_for(guard, std::chrono::minutes(2), [&] { return enderDone; }));
    }
    ender.join();
    EXPECT_EQ(seenStatus, "*ACTIVE");
    EXPECT_TRUE(ended.ok) << ended.text;
    ASSERT_FALSE(ended.messages.empty());
    EXPECT_EQ(ended.messages.back().id, "CPC1125") << ended.messages.back().text;
    // The runner ends what it still runs and joins its threads.
    runner.reset();
    m_store.SetJobControl(nullptr);
}

// A profile looked up while another job holds the state file is found once the write ends,
// not reported missing.
TEST_F(HostJobWaitTest, AProfileReadWaitsForAnotherJobsWrite)
{
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open_v2(HostStore::StatePath(m_folder.path().toStdString() + "/host").c_str(), &holder,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder,
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "UPDATE user_profiles SET home_directory = home_directory",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(holder);
    std::atomic<bool> done{false};
    bool found = false;
    std::thread reader(
        [&]
        {
            found = m_store.ProfileExists("TUSER");
            done = true;
        });
    // The reader is either waiting for the lock or has already answered.
    while (!done && !HostLockWait::OthersWaiting())
        std::this_thread::yield();
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    reader.join();
    EXPECT_TRUE(found);
}
} // namespace
