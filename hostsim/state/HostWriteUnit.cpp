#include "HostWriteUnit.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <random>
#include <thread>

namespace
{
std::atomic<int> g_lockWaitMs{HostLockWait::kDefaultMilliseconds};

// When the current lock attempt of this thread began: SQLite counts a new attempt from 0.
thread_local std::chrono::steady_clock::time_point t_waitStart;
thread_local bool t_noWait = false;

int BusyWait(void* cancel, int attempt)
{
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0)
        t_waitStart = now;
    if (t_noWait || (cancel && static_cast<const std::atomic<bool>*>(cancel)->load()))
        return 0;
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - t_waitStart).count();
    if (waited >= g_lockWaitMs.load())
        return 0;
    // Short, spread sleeps: many jobs waiting for one lock do not wake in step, and a
    // lock held for a moment is taken soon after it is freed.
    thread_local std::minstd_rand spread(std::random_device{}());
    const int ceiling = attempt < 4 ? 1 << attempt : 10;
    std::this_thread::sleep_for(std::chrono::microseconds(500 + spread() % (ceiling * 1000)));
    return 1;
}
} // namespace

namespace HostLockWait
{
int Milliseconds()
{
    return g_lockWaitMs.load();
}

void SetMilliseconds(int milliseconds)
{
    g_lockWaitMs = milliseconds < 0 ? 0 : milliseconds;
}

void Apply(sqlite3* db, const std::atomic<bool>* cancel)
{
    sqlite3_busy_handler(db, BusyWait, const_cast<std::atomic<bool>*>(cancel));
}

bool IsLockFailure(int sqliteCode)
{
    const int primary = sqliteCode & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsLockFailure(const std::string& sqliteMessage)
{
    return sqliteMessage.find("database is locked") != std::string::npos ||
           sqliteMessage.find("database table is locked") != std::string::npos;
}
NoWait::NoWait() : m_was(t_noWait)
{
    t_noWait = true;
}

NoWait::~NoWait()
{
    t_noWait = m_was;
}
} // namespace HostLockWait

bool HostWriteUnit::Begin(int& sqliteCode)
{
    m_savepoint = !sqlite3_get_autocommit(m_db);
    sqliteCode =
        sqlite3_exec(m_db, m_savepoint ? "SAVEPOINT host_write_unit" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (sqliteCode != SQLITE_OK)
        sqliteCode = sqlite3_extended_errcode(m_db);
    m_open = sqliteCode == SQLITE_OK;
    return m_open;
}

bool HostWriteUnit::Commit(int& sqliteCode)
{
    sqliteCode = SQLITE_OK;
    if (!m_open)
        return true;
    // The work may have ended the transaction itself (a COMMIT command it ran).
    if (!m_savepoint && sqlite3_get_autocommit(m_db))
    {
        m_open = false;
        return true;
    }
    if (sqlite3_exec(m_db, m_savepoint ? "RELEASE host_write_unit" : "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        sqliteCode = sqlite3_extended_errcode(m_db);
        Rollback();
        return false;
    }
    m_open = false;
    return true;
}

void HostWriteUnit::Rollback()
{
    if (!m_open)
        return;
    m_open = false;
    if (m_savepoint)
        sqlite3_exec(m_db, "ROLLBACK TO host_write_unit; RELEASE host_write_unit", nullptr, nullptr, nullptr);
    else if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool HostWriteUnit::RunsOutsideUnit(const std::string& command)
{
    // The command's name: after blanks and a library qualifier, up to a blank or "(".
    size_t start = command.find_first_not_of(' ');
    if (start == std::string::npos)
        return false;
    size_t end = command.find_first_of(" (", start);
    const size_t slash = command.find('/', start);
    if (slash != std::string::npos && slash < end)
    {
        start = slash + 1;
        end = command.find_first_of(" (", start);
    }
    std::string name = command.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name == "DLYJOB" || name == "RUNSQLSTM";
}
