#include "HostWriteUnit.h"

#include "HostCheckpointer.h"
#include "HostSql.h"
#include "HostStorageVfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <utility>

#include <sched.h>

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
std::atomic<int> g_lockWaitMs{HostLockWait::kDefaultMilliseconds};

// When the current lock attempt of this thread began: SQLite counts a new attempt from 0.
thread_local std::chrono::steady_clock::time_point t_waitStart;
thread_local bool t_noWait = false;
thread_local bool t_refusedRead = false;

// A waiting job sleeps until a commit frees the write lock, not for a guessed time: the
// lock then passes on at once instead of lying free while every waiter sleeps. A free
// that no commit tells (a rollback, another process) is seen at the next look.
constexpr auto kLongestLook = std::chrono::milliseconds(2);
// The WAL's pages that start a checkpoint, as SQLite's own automatic one.
constexpr int kCheckpointPages = 1000;
// How long the watching waiter spins before it gives its core away between looks.
constexpr auto kBusyWatch = std::chrono::microseconds(20);

// The gate is a futex word, not a mutex and condition: a committing job never waits for a
// sleeper that holds the gate's mutex and has lost its core, which on a busy machine cost
// every commit milliseconds after the lock was freed.
struct ReleaseGate
{
    std::atomic<uint32_t> commits{0};
    std::atomic<int> sleepers{0};
    // One waiter at a time watches for the next commit awake; the others sleep.
    std::atomic<bool> watching{false};
};
static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t) && std::atomic<uint32_t>::is_always_lock_free);

ReleaseGate& Gate()
{
    static ReleaseGate* gate = new ReleaseGate; // never destroyed: jobs may end after exit starts
    return *gate;
}

thread_local uint32_t t_commitsSeen = 0;

uint32_t* Word(std::atomic<uint32_t>& atomic)
{
    return reinterpret_cast<uint32_t*>(&atomic);
}

// Sleeps while the count of commits is still `seen`, at most `look`.
void SleepWhileNoCommit(std::atomic<uint32_t>& commits, uint32_t seen, std::chrono::steady_clock::duration look)
{
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(look).count();
    timespec timeout{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
    syscall(SYS_futex, Word(commits), FUTEX_WAIT_PRIVATE, seen, &timeout, nullptr, 0);
}

// Watches the count of commits until it moves from `seen`, the time is up or the cancel is
// set: the lock passes on as it is freed, without waiting for a woken thread to run.
void WatchForCommit(const ReleaseGate& gate, uint32_t seen, std::chrono::steady_clock::time_point until,
                    const std::atomic<bool>* cancel)
{
    const auto start = std::chrono::steady_clock::now();
    for (int look = 0; gate.commits.load(std::memory_order_acquire) == seen; ++look)
    {
        if (look % 16 == 0)
        {
            const auto now = std::chrono::steady_clock::now();
            if (now >= until || (cancel && cancel->load()))
                return;
            // Past the first microseconds the core goes to whatever else could run on it.
            if (now - start > kBusyWatch)
            {
                sched_yield();
                continue;
            }
        }
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
}

std::atomic<long long> g_units{0};
std::atomic<long long> g_waitUs{0};
std::atomic<long long> g_heldUs{0};
std::atomic<long long> g_hookUs{0};
// The part of the hold spent in the COMMIT itself: the log's writes.
std::atomic<long long> g_commitUs{0};
// Units that waited, and their time from the end of the last wait to holding the lock:
// the storage's own retry of the lock once the waiter has seen it freed.
std::atomic<long long> g_handoffs{0};
std::atomic<long long> g_retryUs{0};
// When this thread's last wait for the lock ended in a retry; 0 when none did.
thread_local long long t_waitEndedUs = 0;
std::atomic<long long> g_checkpointsAtReset{0};
std::atomic<long long> g_realLocksAtReset{0};
// The commit hook's time of this thread's last commit: it runs once the lock is free.
thread_local long long t_hookUs = 0;

long long NowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Whether this thread's last commit told its release (it wrote to the log).
thread_local bool t_released = false;

// A commit or rollback freed the write lock: the count moves and one sleeper wakes.
void TellRelease()
{
    ReleaseGate& gate = Gate();
    gate.commits.fetch_add(1);
    // A sleeper that counts itself after this look compares the count before it sleeps.
    if (gate.sleepers.load() > 0)
        syscall(SYS_futex, Word(gate.commits), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

int Committed(void*, sqlite3* db, const char* database, int walPages)
{
    const long long hookStart = NowUs();
    t_released = true;
    TellRelease();
    // The hook stands in for SQLite's automatic checkpoint, which it replaces; the daemon's
    // checkpoint thread runs it.
    if (walPages >= kCheckpointPages)
        HostCheckpointer::Request(sqlite3_db_filename(db, database));
    t_hookUs = NowUs() - hookStart;
    g_hookUs += t_hookUs;
    return SQLITE_OK;
}

int WaitForRelease(void* cancel, int attempt)
{
    const auto now = std::chrono::steady_clock::now();
    ReleaseGate& gate = Gate();
    if (t_noWait || (cancel && static_cast<const std::atomic<bool>*>(cancel)->load()))
        return 0;
    if (attempt == 0)
    {
        // The count is read after the refused attempt: a commit between the two would go
        // unseen and the lock lie free for a whole look. One more attempt at once sees it.
        t_waitStart = now;
        t_commitsSeen = gate.commits.load();
        return 1;
    }
    const auto waited = now - t_waitStart;
    const auto limit = std::chrono::milliseconds(g_lockWaitMs.load());
    if (waited >= limit)
        return 0;
    const auto look = std::min<std::chrono::steady_clock::duration>(kLongestLook, limit - waited);
    if (!gate.watching.exchange(true))
    {
        WatchForCommit(gate, t_commitsSeen, now + look, static_cast<const std::atomic<bool>*>(cancel));
        gate.watching = false;
        t_commitsSeen = gate.commits.load();
        return 1;
    }
    ++gate.sleepers;
    // A commit since the last look wakes at once: the futex compares the count first.
    SleepWhileNoCommit(gate.commits, t_commitsSeen, look);
    --gate.sleepers;
    t_commitsSeen = gate.commits.load();
    return 1;
}
int BusyWait(void* cancel, int attempt)
{
    const int retry = WaitForRelease(cancel, attempt);
    t_waitEndedUs = retry ? NowUs() : 0;
    return retry;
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
    sqlite3_wal_hook(db, Committed, nullptr);
}

bool IsLockFailure(int sqliteCode)
{
    const int primary = sqliteCode & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsBusy(int sqliteCode)
{
    return (sqliteCode & 0xff) == SQLITE_BUSY;
}

bool IsLockFailure(const std::string& sqliteMessage)
{
    return sqliteMessage.find("database is locked") != std::string::npos ||
           sqliteMessage.find("database table is locked") != std::string::npos;
}
void NoteRefusedRead()
{
    // Work that gives way to waiting jobs may be skipped: its refusal ends nothing.
    if (!t_noWait)
        t_refusedRead = true;
}

bool TakeRefusedRead()
{
    return std::exchange(t_refusedRead, false);
}

bool OthersWaiting()
{
    return Gate().sleepers.load() > 0 || Gate().watching.load();
}

std::string Statistics()
{
    return "units " + std::to_string(g_units.load()) + " wait_us " + std::to_string(g_waitUs.load()) + " held_us " +
           std::to_string(g_heldUs.load()) + " hook_us " + std::to_string(g_hookUs.load()) + " commit_us " +
           std::to_string(g_commitUs.load()) + " handoffs " + std::to_string(g_handoffs.load()) + " retry_us " +
           std::to_string(g_retryUs.load()) + " checkpoints " +
           std::to_string(HostCheckpointer::Runs() - g_checkpointsAtReset.load()) + " real_locks " +
           std::to_string(HostStorageVfs::RealLockCalls() - g_realLocksAtReset.load());
}

void ResetStatistics()
{
    g_units = 0;
    g_waitUs = 0;
    g_heldUs = 0;
    g_hookUs = 0;
    g_commitUs = 0;
    g_handoffs = 0;
    g_retryUs = 0;
    g_checkpointsAtReset = HostCheckpointer::Runs();
    g_realLocksAtReset = HostStorageVfs::RealLockCalls();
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
    const long long start = NowUs();
    t_waitEndedUs = 0;
    sqliteCode = HostSqlRunCode(m_db, m_savepoint ? "SAVEPOINT host_write_unit" : "BEGIN IMMEDIATE");
    m_open = sqliteCode == SQLITE_OK;
    m_heldSince = NowUs();
    t_hookUs = 0;
    if (!m_savepoint)
    {
        ++g_units;
        g_waitUs += m_heldSince - start;
        if (m_open && t_waitEndedUs)
        {
            ++g_handoffs;
            g_retryUs += m_heldSince - t_waitEndedUs;
        }
    }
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
    t_released = false;
    const long long commitStart = NowUs();
    sqliteCode = HostSqlRunCode(m_db, m_savepoint ? "RELEASE host_write_unit" : "COMMIT");
    if (sqliteCode != SQLITE_OK)
    {
        Rollback();
        return false;
    }
    m_open = false;
    if (!m_savepoint)
    {
        const long long end = NowUs();
        g_heldUs += end - m_heldSince - t_hookUs;
        g_commitUs += end - commitStart - t_hookUs;
        // A commit that wrote nothing runs no log hook: its waiters learn of the free lock here.
        if (!t_released)
            TellRelease();
    }
    return true;
}

void HostWriteUnit::Rollback()
{
    if (!m_open)
        return;
    m_open = false;
    if (!m_savepoint)
        g_heldUs += NowUs() - m_heldSince;
    if (m_savepoint)
        sqlite3_exec(m_db, "ROLLBACK TO host_write_unit; RELEASE host_write_unit", nullptr, nullptr, nullptr);
    else if (!sqlite3_get_autocommit(m_db))
    {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        TellRelease();
    }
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
    // STRVK and STRQX stay active with their collections: it makes the collection in a unit of its own.
    // RUNSQL, RUNSQLSTM, RUNMYSQL, QRUNSQL and STRZKMSUM run their statements through a database
    // connection of their own.
    // The monitor starts stay active with their monitors likewise, and the memory collection
    // with its intervals.
    // ALCOBJ keeps its locks in the state file and may wait for one: inside a unit its wait
    // would stop every other job's command, the release it waits for among them.
    if (name == "DLYJOB" || name == "ALCOBJ" || name == "RUNSQL" || name == "RUNSQLSTM" || name == "RUNMYSQL" ||
        name == "QRUNSQL" || name == "STRZKMSUM" || name == "STRVK" || name == "STRQX" || name == "STRDIRMON" ||
        name == "STRVKMON" || name == "STRQXMON" || name == "STRGVMON" || name == "WCHMEM")
        return true;
    // The trace collector and its end by events wait on their session, then run its end in a
    // unit; the disk mapping's batch run waits on the system managers and writes through RUNSQL.
    std::string rest = command.substr(end == std::string::npos ? command.size() : end);
    std::transform(rest.begin(), rest.end(), rest.begin(), [](unsigned char c) { return std::toupper(c); });
    rest.erase(0, std::min(rest.size(), rest.find_first_not_of(' ')));
    if (rest.rfind("PGM(", 0) == 0)
        rest.erase(0, 4);
    return name == "CALL" && (rest.rfind("QZKMGV/ENDPEXBEVT", 0) == 0 || rest.rfind("QZKMGV/QZKMGVCOL", 0) == 0 ||
                              rest.rfind("QZKMGUI/QZKMESRUNC", 0) == 0);
}
