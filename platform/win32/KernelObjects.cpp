#include "KernelObjects.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace
{
struct KernelObject
{
    enum class Kind
    {
        Event,
        Thread,
        Process,
        Pipe
    };
    explicit KernelObject(Kind k) : kind(k) {}
    ~KernelObject()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    KernelObject(const KernelObject&) = delete;
    KernelObject& operator=(const KernelObject&) = delete;

    const Kind kind;
    std::mutex mutex;
    std::condition_variable changed;
    bool signaled = false;
    // Set with the first signal and never reset: read without the object's lock.
    std::atomic<bool> everSignaled{false};
    bool manualReset = true;
    std::map<platform::SignalToken, std::function<void()>> listeners;

    // Threads only.
    DWORD threadId = 0;
    DWORD exitCode = STILL_ACTIVE;
    bool suspended = false;
    bool started = false;
    bool cancelled = false;
    LPTHREAD_START_ROUTINE start = nullptr;
    LPVOID parameter = nullptr;

    // Child processes: their id until reaped, whether they ended (not yet reaped: the
    // id cannot have been reused), the code TerminateProcess gave and their group.
    pid_t pid = 0;
    // A process opened by its id (not a child): its pidfd is the descriptor, nothing reaps it.
    bool opened = false;
    bool exited = false;
    bool terminated = false;
    bool ownGroup = false;
    // Pipe ends: the descriptor, closed with the last handle.
    int descriptor = -1;

    // Sets the signal under the caller's lock and returns the listeners to call after it.
    std::vector<std::function<void()>> SignalLocked()
    {
        signaled = true;
        everSignaled = true;
        changed.notify_all();
        std::vector<std::function<void()>> calls;
        for (auto& entry : listeners)
            calls.push_back(entry.second);
        return calls;
    }
};

// Never destroyed: a worker that outlives main() still closes its handles while the
// process's static objects go.
std::mutex& g_tableMutex = *new std::mutex;
std::unordered_map<std::uintptr_t, std::shared_ptr<KernelObject>>& g_table =
    *new std::unordered_map<std::uintptr_t, std::shared_ptr<KernelObject>>;
std::uintptr_t g_nextHandle = 0x1000;
std::atomic<platform::SignalToken> g_nextToken{1};
std::atomic<DWORD> g_nextThreadId{1000};
thread_local DWORD t_threadId = 0;
thread_local DWORD t_lastError = 0;

HANDLE AddObject(std::shared_ptr<KernelObject> object)
{
    std::lock_guard<std::mutex> lock(g_tableMutex);
    const std::uintptr_t id = g_nextHandle;
    g_nextHandle += 4;
    g_table.emplace(id, std::move(object));
    return reinterpret_cast<HANDLE>(id);
}

std::shared_ptr<KernelObject> Find(HANDLE handle)
{
    if (!handle || handle == INVALID_HANDLE_VALUE)
        return nullptr;
    std::lock_guard<std::mutex> lock(g_tableMutex);
    auto it = g_table.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == g_table.end() ? nullptr : it->second;
}

void CallAll(const std::vector<std::function<void()>>& calls)
{
    for (const auto& call : calls)
        call();
}

// Consumes the signal of an auto-reset event; the caller holds the object's lock.
bool TakeSignalLocked(KernelObject& object)
{
    if (!object.signaled)
        return false;
    if (!object.manualReset)
        object.signaled = false;
    return true;
}

void RunThread(std::shared_ptr<KernelObject> object)
{
    t_threadId = object->threadId;
    const DWORD code = object->start(object->parameter);
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> lock(object->mutex);
        object->exitCode = code;
        calls = object->SignalLocked();
    }
    CallAll(calls);
}

// The OS threads behind thread handles and child reapers stay joinable: one whose object
// has been signalled (its last step before it returns) is joined before the next starts and when
// the process exits, so none is still tearing itself down while the process's exit handlers
// (the leak check among them) run. One that has not ended by then is left running.
struct Worker
{
    std::shared_ptr<KernelObject> object;
    std::thread thread;
};
std::mutex& g_workersMutex = *new std::mutex;
std::vector<Worker>& g_workers = *new std::vector<Worker>;

void JoinEndedWorkers()
{
    std::vector<std::thread> ended;
    {
        std::lock_guard<std::mutex> lock(g_workersMutex);
        for (auto it = g_workers.begin(); it != g_workers.end();)
        {
            if (!it->object->everSignaled)
            {
                ++it;
                continue;
            }
            ended.push_back(std::move(it->thread));
            it = g_workers.erase(it);
        }
    }
    for (std::thread& thread : ended)
        if (thread.get_id() != std::this_thread::get_id())
            thread.join();
        else
            thread.detach();
}

template <class Body>
void StartWorker(const std::shared_ptr<KernelObject>& object, Body body)
{
    static const bool joinAtExit = std::atexit(JoinEndedWorkers) == 0;
    (void)joinAtExit;
    std::thread thread(std::move(body));
    std::lock_guard<std::mutex> lock(g_workersMutex);
    g_workers.push_back({object, std::move(thread)});
}

void StartOsThread(const std::shared_ptr<KernelObject>& object)
{
    object->started = true;
    StartWorker(object, [object] { RunThread(object); });
}

// Waits for the child's end, notes it while the id is still the child's, reaps it and
// signals the object with its exit code (128 + the signal for one killed by a signal).
void ReapChild(std::shared_ptr<KernelObject> object)
{
    siginfo_t info = {};
    while (::waitid(P_PID, static_cast<id_t>(object->pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR)
    {
    }
    {
        std::lock_guard<std::mutex> lock(object->mutex);
        object->exited = true;
    }
    int status = 0;
    while (::waitpid(object->pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> lock(object->mutex);
        if (!object->terminated)
            object->exitCode = WIFEXITED(status)     ? static_cast<DWORD>(WEXITSTATUS(status))
                               : WIFSIGNALED(status) ? static_cast<DWORD>(128 + WTERMSIG(status))
                                                     : 1;
        calls = object->SignalLocked();
    }
    CallAll(calls);
}
} // namespace

DWORD GetCurrentThreadId()
{
    if (t_threadId == 0)
        t_threadId = g_nextThreadId.fetch_add(1);
    return t_threadId;
}

DWORD GetCurrentProcessId() { return static_cast<DWORD>(::getpid()); }
DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD error) { t_lastError = error; }

HANDLE CreateEvent(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCSTR)
{
    auto object = std::make_shared<KernelObject>(KernelObject::Kind::Event);
    object->manualReset = manualReset != FALSE;
    object->signaled = initialState != FALSE;
    return AddObject(std::move(object));
}

BOOL SetEvent(HANDLE event)
{
    auto object = Find(event);
    if (!object || object->kind != KernelObject::Kind::Event)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> lock(object->mutex);
        calls = object->SignalLocked();
    }
    CallAll(calls);
    return TRUE;
}

BOOL ResetEvent(HANDLE event)
{
    auto object = Find(event);
    if (!object || object->kind != KernelObject::Kind::Event)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(object->mutex);
    object->signaled = false;
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    auto object = Find(handle);
    if (!object)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    std::unique_lock<std::mutex> lock(object->mutex);
    if (milliseconds == INFINITE)
    {
        object->changed.wait(lock, [&] { return object->signaled; });
        TakeSignalLocked(*object);
        return WAIT_OBJECT_0;
    }
    const bool got = object->changed.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                              [&] { return object->signaled; });
    if (!got)
        return WAIT_TIMEOUT;
    TakeSignalLocked(*object);
    return WAIT_OBJECT_0;
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds)
{
    std::vector<std::shared_ptr<KernelObject>> objects;
    for (DWORD i = 0; i < count; ++i)
    {
        auto object = Find(handles[i]);
        if (!object)
        {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        objects.push_back(std::move(object));
    }
    if (objects.empty())
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }

    // Listeners may still be called after this function returned: they share the state.
    struct WakeState
    {
        std::mutex mutex;
        std::condition_variable wake;
    };
    auto state = std::make_shared<WakeState>();
    std::vector<platform::SignalSubscription> subscriptions;
    for (DWORD i = 0; i < count; ++i)
        subscriptions.push_back(platform::SubscribeSignal(handles[i], [state] {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->wake.notify_all();
        }));

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    DWORD result = WAIT_TIMEOUT;
    for (;;)
    {
        if (waitAll)
        {
            // Take all at once or none: lock every object in handle order.
            std::vector<std::unique_lock<std::mutex>> locks;
            for (auto& object : objects)
                locks.emplace_back(object->mutex);
            bool all = true;
            for (auto& object : objects)
                all = all && object->signaled;
            if (all)
            {
                for (auto& object : objects)
                    TakeSignalLocked(*object);
                result = WAIT_OBJECT_0;
                break;
            }
        }
        else
        {
            bool found = false;
            for (DWORD i = 0; i < count && !found; ++i)
            {
                std::lock_guard<std::mutex> lock(objects[i]->mutex);
                if (TakeSignalLocked(*objects[i]))
                {
                    result = WAIT_OBJECT_0 + i;
                    found = true;
                }
            }
            if (found)
                break;
        }
        std::unique_lock<std::mutex> lock(state->mutex);
        if (milliseconds == INFINITE)
            state->wake.wait_for(lock, std::chrono::milliseconds(50));
        else if (state->wake.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now() +
                                                              std::chrono::milliseconds(50))) == std::cv_status::timeout &&
                 std::chrono::steady_clock::now() >= deadline)
        {
            result = WAIT_TIMEOUT;
            // One last look before giving up.
            bool any = false;
            for (DWORD i = 0; i < count && !any && !waitAll; ++i)
            {
                std::lock_guard<std::mutex> objectLock(objects[i]->mutex);
                if (TakeSignalLocked(*objects[i]))
                {
                    result = WAIT_OBJECT_0 + i;
                    any = true;
                }
            }
            break;
        }
    }
    subscriptions.clear();
    return result;
}

BOOL CloseHandle(HANDLE handle)
{
    std::shared_ptr<KernelObject> object;
    {
        std::lock_guard<std::mutex> lock(g_tableMutex);
        auto it = g_table.find(reinterpret_cast<std::uintptr_t>(handle));
        if (it == g_table.end())
        {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        object = std::move(it->second);
        g_table.erase(it);
    }
    return TRUE;
}

HANDLE GetCurrentProcess() { return INVALID_HANDLE_VALUE; }

BOOL DuplicateHandle(HANDLE sourceProcess, HANDLE source, HANDLE targetProcess, HANDLE* target, DWORD, BOOL,
                     DWORD options)
{
    if (sourceProcess != GetCurrentProcess() || targetProcess != GetCurrentProcess() || !target)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto object = Find(source);
    if (!object)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *target = AddObject(object);
    if (options & DUPLICATE_CLOSE_SOURCE)
        CloseHandle(source);
    return TRUE;
}

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD flags,
                    DWORD* threadId)
{
    if (!start)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    JoinEndedWorkers();
    auto object = std::make_shared<KernelObject>(KernelObject::Kind::Thread);
    object->manualReset = true;
    object->threadId = g_nextThreadId.fetch_add(1);
    object->start = start;
    object->parameter = parameter;
    object->suspended = (flags & CREATE_SUSPENDED) != 0;
    if (threadId)
        *threadId = object->threadId;
    HANDLE handle = AddObject(object);
    if (!object->suspended)
    {
        std::lock_guard<std::mutex> lock(object->mutex);
        StartOsThread(object);
    }
    return handle;
}

DWORD ResumeThread(HANDLE thread)
{
    auto object = Find(thread);
    if (!object || object->kind != KernelObject::Kind::Thread)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return static_cast<DWORD>(-1);
    }
    JoinEndedWorkers();
    std::lock_guard<std::mutex> lock(object->mutex);
    if (!object->suspended)
        return 0;
    object->suspended = false;
    if (!object->started && !object->cancelled)
        StartOsThread(object);
    return 1;
}

BOOL TerminateThread(HANDLE thread, DWORD exitCode)
{
    auto object = Find(thread);
    if (!object || object->kind != KernelObject::Kind::Thread)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> lock(object->mutex);
        if (object->started)
        {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        object->cancelled = true;
        object->exitCode = exitCode;
        calls = object->SignalLocked();
    }
    CallAll(calls);
    return TRUE;
}

BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode)
{
    auto object = Find(thread);
    if (!object || object->kind != KernelObject::Kind::Thread || !exitCode)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(object->mutex);
    *exitCode = object->exitCode;
    return TRUE;
}

BOOL SetThreadPriority(HANDLE thread, int)
{
    // Priorities are advisory here; every worker runs at the normal priority.
    auto object = Find(thread);
    return object && object->kind == KernelObject::Kind::Thread;
}

DWORD GetThreadId(HANDLE thread)
{
    auto object = Find(thread);
    return object && object->kind == KernelObject::Kind::Thread ? object->threadId : 0;
}

BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode)
{
    auto object = Find(process);
    if (!object || object->kind != KernelObject::Kind::Process || !exitCode)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(object->mutex);
    *exitCode = object->signaled ? object->exitCode : STILL_ACTIVE;
    return TRUE;
}

BOOL TerminateProcess(HANDLE process, UINT exitCode)
{
    auto object = Find(process);
    if (!object || object->kind != KernelObject::Kind::Process)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(object->mutex);
    if (object->opened)
    {
        // Through the pidfd: a process that has gone cannot stand for one that took its id.
        if (::syscall(SYS_pidfd_send_signal, object->descriptor, SIGKILL, nullptr, 0) != 0)
        {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        return TRUE;
    }
    if (object->exited)
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    object->terminated = true;
    object->exitCode = exitCode;
    ::kill(object->ownGroup ? -object->pid : object->pid, SIGKILL);
    return TRUE;
}

DWORD GetProcessId(HANDLE process)
{
    auto object = Find(process);
    return object && object->kind == KernelObject::Kind::Process ? static_cast<DWORD>(object->pid) : 0;
}

BOOL CreatePipe(HANDLE* readPipe, HANDLE* writePipe, LPSECURITY_ATTRIBUTES, DWORD)
{
    int ends[2] = {-1, -1};
    if (!readPipe || !writePipe || ::pipe2(ends, O_CLOEXEC) != 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto reader = std::make_shared<KernelObject>(KernelObject::Kind::Pipe);
    reader->descriptor = ends[0];
    auto writer = std::make_shared<KernelObject>(KernelObject::Kind::Pipe);
    writer->descriptor = ends[1];
    *readPipe = AddObject(std::move(reader));
    *writePipe = AddObject(std::move(writer));
    return TRUE;
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead, void*)
{
    auto object = Find(file);
    if (!object || object->kind != KernelObject::Kind::Pipe || !buffer)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    ssize_t got;
    while ((got = ::read(object->descriptor, buffer, bytesToRead)) < 0 && errno == EINTR)
    {
    }
    if (bytesRead)
        *bytesRead = got > 0 ? static_cast<DWORD>(got) : 0;
    if (got < 0)
    {
        SetLastError(ERROR_BROKEN_PIPE);
        return FALSE;
    }
    // The other end closed: Windows reports a broken pipe.
    if (got == 0 && bytesToRead > 0)
    {
        SetLastError(ERROR_BROKEN_PIPE);
        return FALSE;
    }
    return TRUE;
}

namespace platform
{
HANDLE AdoptChildProcess(int pid, bool ownGroup)
{
    auto object = std::make_shared<KernelObject>(KernelObject::Kind::Process);
    object->manualReset = true;
    object->pid = static_cast<pid_t>(pid);
    object->ownGroup = ownGroup;
    HANDLE handle = AddObject(object);
    JoinEndedWorkers();
    StartWorker(object, [object] { ReapChild(object); });
    return handle;
}

HANDLE AdoptOpenedProcess(int pid, int pidfd)
{
    auto object = std::make_shared<KernelObject>(KernelObject::Kind::Process);
    object->pid = static_cast<pid_t>(pid);
    object->opened = true;
    object->descriptor = pidfd;
    return AddObject(object);
}

int GetPipeDescriptor(HANDLE pipe)
{
    auto object = Find(pipe);
    return object && object->kind == KernelObject::Kind::Pipe ? object->descriptor : -1;
}

bool IsSignaled(HANDLE handle)
{
    auto object = Find(handle);
    if (!object)
        return false;
    std::lock_guard<std::mutex> lock(object->mutex);
    return object->signaled;
}

SignalSubscription SubscribeSignal(HANDLE handle, std::function<void()> listener)
{
    auto object = Find(handle);
    if (!object)
        return nullptr;
    const SignalToken token = g_nextToken.fetch_add(1);
    {
        std::lock_guard<std::mutex> lock(object->mutex);
        object->listeners.emplace(token, std::move(listener));
    }
    return SignalSubscription(object.get(), [object, token](void*) {
        std::lock_guard<std::mutex> lock(object->mutex);
        object->listeners.erase(token);
    });
}

size_t OpenHandleCount()
{
    std::lock_guard<std::mutex> lock(g_tableMutex);
    return g_table.size();
}
} // namespace platform
