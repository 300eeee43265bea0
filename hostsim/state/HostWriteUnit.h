#pragma once
// The host's waits for the storage's write lock and the unit one host operation writes in.
// A job waits for the lock as it waits for a record or object lock, at most its wait time;
// an operation's writes commit together or are rolled back together.
#include <atomic>
#include <string>

struct sqlite3;

namespace HostLockWait
{
// The host's default wait time unless the daemon is told another.
constexpr int kDefaultMilliseconds = 30000;
int Milliseconds();
void SetMilliseconds(int milliseconds);
// The connection waits for another job's write lock, at most the wait time, woken by the
// commit that frees it; a set cancel flag ends the wait at once.
void Apply(sqlite3* db, const std::atomic<bool>* cancel = nullptr);
// Whether a storage failure is a lock the wait did not get.
bool IsLockFailure(int sqliteCode);
bool IsLockFailure(const std::string& sqliteMessage);
// Whether the storage's lock was waited for and not got (not a conflict inside one connection).
bool IsBusy(int sqliteCode);

// A read the storage refused after the wait (its lock was not got): the operation it served
// must end in the host's lock time-out, never in an answer built on the row it did not see.
// Inside a NoWait scope nothing is noted.
void NoteRefusedRead();
// Whether a read of this thread was refused since the last call; the note is cleared.
bool TakeRefusedRead();

// Whether jobs wait for a write lock now: work that may be skipped gives way to them.
bool OthersWaiting();
// The write units since the last reset: how many, the microseconds their jobs waited for
// the lock and held it, the commit hook's (notice and checkpoint request, after the lock
// is freed), the part of the hold in the commit's own writes, the units that waited and
// their time from the wait's end to holding the lock (the storage's retry), and the
// checkpoints run, and the storage layer's real lock calls, as "units <n> wait_us <n>
// held_us <n> hook_us <n> commit_us <n> handoffs <n> retry_us <n> checkpoints <n>
// real_locks <n>".
std::string Statistics();
void ResetStatistics();
// Inside its scope this thread's writes do not wait for the lock: work that may be skipped.
class NoWait
{
public:
    NoWait();
    ~NoWait();
    NoWait(const NoWait&) = delete;
    NoWait& operator=(const NoWait&) = delete;

private:
    bool m_was;
};
} // namespace HostLockWait

class HostWriteUnit
{
public:
    explicit HostWriteUnit(sqlite3* db) : m_db(db) {}
    ~HostWriteUnit() { Rollback(); }
    HostWriteUnit(const HostWriteUnit&) = delete;
    HostWriteUnit& operator=(const HostWriteUnit&) = delete;

    // Takes the write lock, waiting for it; inside an open transaction the unit is a
    // savepoint of it. False with the storage's code when the lock was not got.
    bool Begin(int& sqliteCode);
    // False with the storage's code when the commit failed; the work is rolled back then.
    bool Commit(int& sqliteCode);
    void Rollback();
    bool Open() const { return m_open; }

    // Commands that run outside a unit: DLYJOB waits and would hold the lock meanwhile;
    // RUNSQLSTM runs each statement in a job database of its own, in a unit of its own.
    static bool RunsOutsideUnit(const std::string& command);

private:
    sqlite3* m_db;
    bool m_open = false;
    bool m_savepoint = false;
    long long m_heldSince = 0; // steady clock's microseconds when the lock was got
};
