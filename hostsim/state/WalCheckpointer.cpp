#include "WalCheckpointer.h"

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace
{
// A log that readers keep from being reset asks again at each commit: a pause between
// rounds keeps the thread from copying it without end.
constexpr auto kPause = std::chrono::milliseconds(10);

struct Requests
{
    std::mutex lock;
    std::condition_variable asked;
    std::set<std::string> files;
    bool started = false;
};

Requests& Pending()
{
    static Requests* requests = new Requests; // never destroyed: its thread runs until the process ends
    return *requests;
}

void Checkpoint(const std::string& file)
{
    sqlite3* db = nullptr;
    // Never created: a host whose folder went has nothing to checkpoint.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK)
        sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    sqlite3_close(db);
}

void Serve()
{
    Requests& requests = Pending();
    for (;;)
    {
        std::set<std::string> files;
        {
            std::unique_lock<std::mutex> guard(requests.lock);
            requests.asked.wait(guard, [&] { return !requests.files.empty(); });
            files.swap(requests.files);
        }
        for (const std::string& file : files)
            Checkpoint(file);
        std::this_thread::sleep_for(kPause);
    }
}
} // namespace

namespace WalCheckpointer
{
void Request(const std::string& databaseFile)
{
    if (databaseFile.empty())
        return;
    Requests& requests = Pending();
    {
        std::lock_guard<std::mutex> guard(requests.lock);
        if (!requests.files.insert(databaseFile).second)
            return;
        if (!requests.started)
        {
            requests.started = true;
            std::thread(Serve).detach();
        }
    }
    requests.asked.notify_one();
}
} // namespace WalCheckpointer
