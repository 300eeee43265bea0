#include "HostStorageVfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace
{
// The index's lock bytes in its file, as the system's layer places them, and their count.
constexpr off_t kLockBase = 120;
constexpr int kLocks = SQLITE_SHM_NLOCK;
// The write, checkpoint and recovery locks come first, then the read marks.
constexpr int kFirstReadMark = 3;

enum class Real : unsigned char
{
    None,
    Read,
    Write,
};

// One index file of this process, shared by every connection of its database.
struct IndexNode
{
    std::mutex lock;
    int fd = -1;
    bool writable = false;
    int connections = 0; // guarded by the registry's mutex
    int holders[kLocks] = {}; // from 1: the connections that share it; -1: one holds it alone
    Real real[kLocks] = {};
    int active = 0; // connections that hold any of its locks
    bool queued = false; // its real locks are to be looked at again in a moment
    bool others = false; // another process had the index open at the last look
};

struct Registry
{
    std::mutex lock;
    std::map<std::string, IndexNode*> nodes;
};

Registry& Nodes()
{
    static Registry* registry = new Registry; // never destroyed: jobs may close after exit starts
    return *registry;
}

// The real locks outlive the jobs' by a moment: the next statement takes them again without
// a system call, and another process waits that moment longer. A read mark a job set stays
// the process's alone while no other process has the index open; the looks for one come
// every few milliseconds while jobs work.
constexpr auto kLinger = std::chrono::milliseconds(1);
constexpr auto kLookAgain = std::chrono::milliseconds(5);

struct Releaser
{
    struct Entry
    {
        IndexNode* node;
        std::chrono::steady_clock::time_point due;
    };
    std::mutex lock;
    std::condition_variable wake;
    std::vector<Entry> nodes;
    bool started = false;
};

Releaser& Releases()
{
    static Releaser* releaser = new Releaser; // never destroyed, as the registry
    return *releaser;
}

sqlite3_vfs* g_parent = nullptr;
sqlite3_vfs g_vfs{};
sqlite3_io_methods g_methods{};
std::atomic<long long> g_realCalls{0};

struct File
{
    sqlite3_file base;
    sqlite3_file* real;
    const char* name; // the main database's path; SQLite keeps it until the file closes
    IndexNode* index;
    unsigned shared;
    unsigned exclusive;
};

sqlite3_file* Inner(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file)->real;
}

// Takes (Read, Write) or frees (None) the process's real lock over `count` lock bytes.
bool SetReal(IndexNode& node, int first, int count, Real kind, int& code)
{
    struct flock range
    {
    };
    range.l_type = kind == Real::Write ? F_WRLCK : kind == Real::Read ? F_RDLCK : F_UNLCK;
    range.l_whence = SEEK_SET;
    range.l_start = kLockBase + first;
    range.l_len = count;
    ++g_realCalls;
    int result;
    do
        result = fcntl(node.fd, F_SETLK, &range);
    while (result != 0 && errno == EINTR);
    if (result == 0)
    {
        for (int i = first; i < first + count; ++i)
            node.real[i] = kind;
        return true;
    }
    code = errno == EAGAIN || errno == EACCES ? SQLITE_BUSY : SQLITE_IOERR_LOCK;
    return false;
}

bool HoldsNothingReal(const IndexNode& node)
{
    for (Real kind : node.real)
        if (kind != Real::None)
            return false;
    return true;
}

// Makes sure the process holds a real lock at least as strong as `kind` over the bytes.
bool EnsureReal(IndexNode& node, int first, int count, Real kind, int& code)
{
    bool enough = true;
    for (int i = first; i < first + count; ++i)
        enough = enough && (node.real[i] == Real::Write || (kind == Real::Read && node.real[i] == Real::Read));
    if (enough)
        return true;
    if (kind == Real::Write && !node.writable)
    {
        code = SQLITE_READONLY_CANTLOCK;
        return false;
    }
    return SetReal(node, first, count, kind, code);
}

void QueueRelease(IndexNode& node, std::chrono::steady_clock::duration delay);

// Whether another process holds the index's open mark: every process that maps the index
// shares a lock on the byte after the eight.
bool OthersHaveIndex(const IndexNode& node)
{
    struct flock probe
    {
    };
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = kLockBase + kLocks;
    probe.l_len = 1;
    ++g_realCalls;
    // Unknown counts as present: the marks then go back to shared locks, as they may.
    return fcntl(node.fd, F_GETLK, &probe) != 0 || probe.l_type != F_UNLCK;
}

// Under the node's lock.
void LookAt(IndexNode& node, bool others)
{
    node.queued = false;
    node.others = others;
    int ignored = 0;
    if (node.active == 0)
    {
        if (!HoldsNothingReal(node))
            SetReal(node, 0, kLocks, Real::None, ignored);
        return;
    }
    bool marksHeld = false;
    for (int i = kFirstReadMark; i < kLocks; ++i)
    {
        if (node.real[i] != Real::Write || node.holders[i] < 0)
            continue;
        if (others)
            SetReal(node, i, 1, Real::Read, ignored);
        else
            marksHeld = true;
    }
    if (marksHeld)
        QueueRelease(node, kLookAgain);
}

void ReleaseIdleNodes()
{
    Releaser& releaser = Releases();
    std::unique_lock<std::mutex> guard(releaser.lock);
    for (;;)
    {
        if (releaser.nodes.empty())
        {
            releaser.wake.wait(guard);
            continue;
        }
        auto due = releaser.nodes.front().due;
        for (const Releaser::Entry& entry : releaser.nodes)
            due = std::min(due, entry.due);
        if (std::chrono::steady_clock::now() < due)
        {
            releaser.wake.wait_until(guard, due);
            continue;
        }
        guard.unlock();
        // Under the registry's lock no node goes away; a node's last connection takes it
        // out of the list before it goes.
        Registry& registry = Nodes();
        std::lock_guard<std::mutex> nodesGuard(registry.lock);
        guard.lock();
        const auto now = std::chrono::steady_clock::now();
        std::vector<IndexNode*> nodes;
        for (auto it = releaser.nodes.begin(); it != releaser.nodes.end();)
            if (it->due <= now)
            {
                nodes.push_back(it->node);
                it = releaser.nodes.erase(it);
            }
            else
                ++it;
        guard.unlock();
        for (IndexNode* node : nodes)
        {
            const bool others = OthersHaveIndex(*node);
            std::lock_guard<std::mutex> nodeGuard(node->lock);
            LookAt(*node, others);
        }
        guard.lock();
    }
}

// Under the node's lock.
void QueueRelease(IndexNode& node, std::chrono::steady_clock::duration delay)
{
    if (node.queued)
        return;
    node.queued = true;
    Releaser& releaser = Releases();
    std::lock_guard<std::mutex> guard(releaser.lock);
    releaser.nodes.push_back({&node, std::chrono::steady_clock::now() + delay});
    if (!releaser.started)
    {
        releaser.started = true;
        std::thread(ReleaseIdleNodes).detach();
    }
    releaser.wake.notify_one();
}

void NoteLocks(IndexNode& node, File& file, unsigned shared, unsigned exclusive)
{
    const bool held = file.shared || file.exclusive;
    file.shared = shared;
    file.exclusive = exclusive;
    const bool holds = file.shared || file.exclusive;
    if (held == holds)
        return;
    node.active += holds ? 1 : -1;
    // The last job let go: other processes may have the index once it stays so a moment.
    if (node.active == 0 && !HoldsNothingReal(node))
        QueueRelease(node, kLinger);
}

void FreeLocks(IndexNode& node, File& file, unsigned mask)
{
    // A read mark a job held alone goes back to a shared real lock while another process
    // has the index open, so that its readers read beside the jobs; without one it stays as
    // it is, looked at again in a moment. The write, checkpoint and recovery locks stay the
    // process's until no job has held any lock for a moment.
    unsigned marks = 0;
    for (int i = 0; i < kLocks; ++i)
    {
        const unsigned bit = 1u << i;
        if (!(mask & bit))
            continue;
        if (file.exclusive & bit)
        {
            node.holders[i] = 0;
            if (i >= kFirstReadMark && node.real[i] == Real::Write)
                marks |= bit;
        }
        else if (file.shared & bit)
            --node.holders[i];
    }
    NoteLocks(node, file, file.shared & ~mask, file.exclusive & ~mask);
    if (!marks || node.active == 0)
        return;
    if (!node.others)
    {
        QueueRelease(node, kLinger);
        return;
    }
    for (int i = kFirstReadMark; i < kLocks; ++i)
    {
        int ignored = 0;
        if (marks & (1u << i))
            SetReal(node, i, 1, Real::Read, ignored);
    }
}

int ShmLock(sqlite3_file* handle, int offset, int count, int flags)
{
    File& file = *reinterpret_cast<File*>(handle);
    if (!file.index || offset < 0 || count < 1 || offset + count > kLocks)
        return SQLITE_IOERR_SHMLOCK;
    IndexNode& node = *file.index;
    const unsigned mask = ((1u << (offset + count)) - 1) & ~((1u << offset) - 1);
    std::lock_guard<std::mutex> guard(node.lock);
    if (flags & SQLITE_SHM_UNLOCK)
    {
        FreeLocks(node, file, mask);
        return SQLITE_OK;
    }
    int code = SQLITE_OK;
    if (flags & SQLITE_SHM_SHARED)
    {
        if (file.shared & mask)
            return SQLITE_OK;
        for (int i = offset; i < offset + count; ++i)
            if (node.holders[i] < 0)
                return SQLITE_BUSY;
        if (!EnsureReal(node, offset, count, Real::Read, code))
            return code;
        for (int i = offset; i < offset + count; ++i)
            ++node.holders[i];
        NoteLocks(node, file, file.shared | mask, file.exclusive);
        return SQLITE_OK;
    }
    for (int i = offset; i < offset + count; ++i)
        if (node.holders[i] != 0)
            return SQLITE_BUSY;
    if (!EnsureReal(node, offset, count, Real::Write, code))
        return code;
    for (int i = offset; i < offset + count; ++i)
        node.holders[i] = -1;
    NoteLocks(node, file, file.shared, file.exclusive | mask);
    return SQLITE_OK;
}

// The index's file opened once more for its real locks. The system's layer opened it first;
// this descriptor closes only with that layer's, when the database's last connection goes,
// since closing any descriptor of a file frees every lock this process holds on it.
IndexNode* Attach(const std::string& path, int& code)
{
    Registry& registry = Nodes();
    auto found = registry.nodes.find(path);
    if (found != registry.nodes.end())
    {
        ++found->second->connections;
        return found->second;
    }
    auto* node = new IndexNode;
    node->fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    node->writable = node->fd >= 0;
    if (node->fd < 0)
        node->fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (node->fd < 0)
    {
        delete node;
        code = SQLITE_IOERR_SHMOPEN;
        return nullptr;
    }
    node->connections = 1;
    registry.nodes.emplace(path, node);
    return node;
}

int ShmMap(sqlite3_file* handle, int region, int size, int extend, void volatile** mapped)
{
    File& file = *reinterpret_cast<File*>(handle);
    if (file.index)
        return file.real->pMethods->xShmMap(file.real, region, size, extend, mapped);
    Registry& registry = Nodes();
    std::lock_guard<std::mutex> guard(registry.lock);
    const int code = file.real->pMethods->xShmMap(file.real, region, size, extend, mapped);
    if (code != SQLITE_OK && (code & 0xff) != SQLITE_READONLY)
        return code;
    int failure = SQLITE_OK;
    file.index = file.name ? Attach(std::string(file.name) + "-shm", failure) : nullptr;
    if (!file.index)
    {
        file.real->pMethods->xShmUnmap(file.real, 0);
        *mapped = nullptr;
        return file.name ? failure : SQLITE_IOERR_SHMOPEN;
    }
    return code;
}

void ShmBarrier(sqlite3_file*)
{
    std::atomic_thread_fence(std::memory_order_seq_cst);
}

int ShmUnmap(sqlite3_file* handle, int deleteFile)
{
    File& file = *reinterpret_cast<File*>(handle);
    if (!file.index)
        return file.real->pMethods->xShmUnmap(file.real, deleteFile);
    Registry& registry = Nodes();
    std::lock_guard<std::mutex> guard(registry.lock);
    IndexNode* node = file.index;
    {
        std::lock_guard<std::mutex> nodeGuard(node->lock);
        FreeLocks(*node, file, file.shared | file.exclusive);
    }
    file.index = nullptr;
    const int code = file.real->pMethods->xShmUnmap(file.real, deleteFile);
    if (--node->connections == 0)
    {
        {
            Releaser& releaser = Releases();
            std::lock_guard<std::mutex> releaseGuard(releaser.lock);
            releaser.nodes.erase(std::remove_if(releaser.nodes.begin(), releaser.nodes.end(),
                                                [node](const Releaser::Entry& entry) { return entry.node == node; }),
                                 releaser.nodes.end());
        }
        for (auto it = registry.nodes.begin(); it != registry.nodes.end(); ++it)
            if (it->second == node)
            {
                registry.nodes.erase(it);
                break;
            }
        close(node->fd);
        delete node;
    }
    return code;
}

int Close(sqlite3_file* handle)
{
    File& file = *reinterpret_cast<File*>(handle);
    if (file.index)
        ShmUnmap(handle, 0);
    const int code = file.real->pMethods->xClose(file.real);
    handle->pMethods = nullptr;
    return code;
}

std::atomic<long long> g_reads{0};
std::atomic<long long> g_writes{0};
std::atomic<long long> g_bytesRead{0};
std::atomic<long long> g_bytesWritten{0};

int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    g_reads.fetch_add(1, std::memory_order_relaxed);
    g_bytesRead.fetch_add(amount, std::memory_order_relaxed);
    return Inner(f)->pMethods->xRead(Inner(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    g_writes.fetch_add(1, std::memory_order_relaxed);
    g_bytesWritten.fetch_add(amount, std::memory_order_relaxed);
    return Inner(f)->pMethods->xWrite(Inner(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size)
{
    return Inner(f)->pMethods->xTruncate(Inner(f), size);
}
int Sync(sqlite3_file* f, int flags)
{
    return Inner(f)->pMethods->xSync(Inner(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return Inner(f)->pMethods->xFileSize(Inner(f), size);
}
int Lock(sqlite3_file* f, int level)
{
    return Inner(f)->pMethods->xLock(Inner(f), level);
}
int Unlock(sqlite3_file* f, int level)
{
    return Inner(f)->pMethods->xUnlock(Inner(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* reserved)
{
    return Inner(f)->pMethods->xCheckReservedLock(Inner(f), reserved);
}
int FileControl(sqlite3_file* f, int op, void* argument)
{
    return Inner(f)->pMethods->xFileControl(Inner(f), op, argument);
}
int SectorSize(sqlite3_file* f)
{
    return Inner(f)->pMethods->xSectorSize(Inner(f));
}
int DeviceCharacteristics(sqlite3_file* f)
{
    return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f));
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** page)
{
    return Inner(f)->pMethods->xFetch(Inner(f), offset, amount, page);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page)
{
    return Inner(f)->pMethods->xUnfetch(Inner(f), offset, page);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* handle, int flags, int* outFlags)
{
    File& file = *reinterpret_cast<File*>(handle);
    file.real = reinterpret_cast<sqlite3_file*>(&file + 1);
    file.name = (flags & SQLITE_OPEN_MAIN_DB) ? name : nullptr;
    file.index = nullptr;
    file.shared = 0;
    file.exclusive = 0;
    file.real->pMethods = nullptr;
    const int code = g_parent->xOpen(g_parent, name, file.real, flags, outFlags);
    handle->pMethods = file.real->pMethods ? &g_methods : nullptr;
    return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir)
{
    return g_parent->xDelete(g_parent, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* result)
{
    return g_parent->xAccess(g_parent, name, flags, result);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return g_parent->xFullPathname(g_parent, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name)
{
    return g_parent->xDlOpen(g_parent, name);
}
void DlError(sqlite3_vfs*, int size, char* out)
{
    g_parent->xDlError(g_parent, size, out);
}
void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))(void)
{
    return g_parent->xDlSym(g_parent, library, symbol);
}
void DlClose(sqlite3_vfs*, void* library)
{
    g_parent->xDlClose(g_parent, library);
}
int Randomness(sqlite3_vfs*, int size, char* out)
{
    return g_parent->xRandomness(g_parent, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds)
{
    return g_parent->xSleep(g_parent, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* now)
{
    return g_parent->xCurrentTime(g_parent, now);
}
int GetLastError(sqlite3_vfs*, int size, char* out)
{
    return g_parent->xGetLastError ? g_parent->xGetLastError(g_parent, size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now)
{
    return g_parent->xCurrentTimeInt64(g_parent, now);
}
} // namespace

namespace HostStorageVfs
{
bool Register(bool makeDefault)
{
    static std::once_flag made;
    std::call_once(made,
                   []
                   {
                       sqlite3_initialize();
                       sqlite3_vfs* parent = sqlite3_vfs_find("unix");
                       if (!parent || parent->iVersion < 2)
                           return;
                       g_parent = parent;
                       g_methods.iVersion = 3;
                       g_methods.xClose = Close;
                       g_methods.xRead = Read;
                       g_methods.xWrite = Write;
                       g_methods.xTruncate = Truncate;
                       g_methods.xSync = Sync;
                       g_methods.xFileSize = FileSize;
                       g_methods.xLock = Lock;
                       g_methods.xUnlock = Unlock;
                       g_methods.xCheckReservedLock = CheckReservedLock;
                       g_methods.xFileControl = FileControl;
                       g_methods.xSectorSize = SectorSize;
                       g_methods.xDeviceCharacteristics = DeviceCharacteristics;
                       g_methods.xShmMap = ShmMap;
                       g_methods.xShmLock = ShmLock;
                       g_methods.xShmBarrier = ShmBarrier;
                       g_methods.xShmUnmap = ShmUnmap;
                       g_methods.xFetch = Fetch;
                       g_methods.xUnfetch = Unfetch;
                       g_vfs.iVersion = 2;
                       g_vfs.szOsFile = static_cast<int>(sizeof(File)) + parent->szOsFile;
                       g_vfs.mxPathname = parent->mxPathname;
                       g_vfs.zName = kName;
                       g_vfs.xOpen = Open;
                       g_vfs.xDelete = Delete;
                       g_vfs.xAccess = Access;
                       g_vfs.xFullPathname = FullPathname;
                       g_vfs.xDlOpen = DlOpen;
                       g_vfs.xDlError = DlError;
                       g_vfs.xDlSym = DlSym;
                       g_vfs.xDlClose = DlClose;
                       g_vfs.xRandomness = Randomness;
                       g_vfs.xSleep = Sleep;
                       g_vfs.xCurrentTime = CurrentTime;
                       g_vfs.xGetLastError = GetLastError;
                       g_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
                       sqlite3_vfs_register(&g_vfs, 0);
                   });
    if (!g_parent)
        return false;
    if (makeDefault)
        sqlite3_vfs_register(&g_vfs, 1);
    return true;
}

long long RealLockCalls()
{
    return g_realCalls.load();
}

Activity StorageActivity()
{
    return {g_reads.load(), g_writes.load(), g_bytesRead.load(), g_bytesWritten.load()};
}
} // namespace HostStorageVfs
