#include "MessageCore.h"

#include "Clock.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace
{
class Dispatcher;

struct WindowEntry
{
    platform::IWindowTarget* target = nullptr;
    DWORD thread = 0;
    Dispatcher* dispatcher = nullptr;
};

std::mutex g_windowsMutex;
std::unordered_map<std::uintptr_t, WindowEntry> g_windows;
// Moves on under the lock whenever an entry goes or changes: a look-up a thread
// remembers holds while the count it was made at is still current.
std::atomic<std::uint64_t> g_windowsGeneration{1};

struct RememberedLookUp
{
    std::uintptr_t id = 0;
    std::uint64_t generation = 0;
    WindowEntry entry;
};
// Handles are never used twice, so a few remembered entries per thread answer the
// repeated tests of the same windows without the lock.
thread_local std::array<RememberedLookUp, 8> t_lookUps;
std::uintptr_t g_nextWindow = 0x20000;
std::atomic<DWORD> g_mainThread{0};

std::mutex g_deleterMutex;
std::unordered_map<UINT, void (*)(LPARAM)> g_deleters;

std::mutex g_hookMutex;
platform::PreTranslateHook g_hook;

void DisposePayload(UINT message, LPARAM lParam)
{
    void (*deleter)(LPARAM) = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_deleterMutex);
        auto it = g_deleters.find(message);
        if (it != g_deleters.end())
            deleter = it->second;
    }
    if (deleter && lParam)
        deleter(lParam);
}

struct SendState
{
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    LRESULT result = 0;

    void Complete(LRESULT r)
    {
        std::lock_guard<std::mutex> lock(mutex);
        finished = true;
        result = r;
        done.notify_all();
    }
};

// One message in flight. Whoever ends up destroying an undelivered message
// disposes of its payload (posted) or releases its waiting sender (sent).
struct Message
{
    HWND hWnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::shared_ptr<SendState> send;
    bool delivered = false;
    // Set by the sender after filling the message: the receiver's acquire makes the
    // sender's writes (the payload too) visible through Qt's queue.
    std::atomic<bool> published{false};

    ~Message()
    {
        if (delivered)
            return;
        // The receiver would have freed a payload of a message with a deleter, posted or sent.
        DisposePayload(message, lParam);
        if (send)
            send->Complete(0);
    }
};

const QEvent::Type kPostedEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kSendWakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class PostedEvent final : public QEvent
{
public:
    explicit PostedEvent(std::unique_ptr<Message> message) : QEvent(kPostedEvent), m_message(std::move(message)) {}
    std::unique_ptr<Message> m_message;
};

bool LookUp(HWND hWnd, WindowEntry& entry);

platform::IWindowTarget* LiveTargetOnThisThread(HWND hWnd)
{
    WindowEntry entry;
    if (!LookUp(hWnd, entry) || entry.thread != GetCurrentThreadId())
        return nullptr;
    return entry.target;
}

void Deliver(Message& message)
{
    if (!message.published.load(std::memory_order_acquire))
        return;
    platform::IWindowTarget* target = LiveTargetOnThisThread(message.hWnd);
    if (!target)
        return;
    message.delivered = true;
    const LRESULT result = target->HandleWindowMessage(message.hWnd, message.message, message.wParam, message.lParam);
    if (message.send)
        message.send->Complete(result);
}

class Dispatcher final : public QObject
{
public:
    ~Dispatcher() override
    {
        // Windows of a thread that ends go with it.
        {
            std::lock_guard<std::mutex> lock(g_windowsMutex);
            for (auto it = g_windows.begin(); it != g_windows.end();)
                it = it->second.dispatcher == this ? g_windows.erase(it) : std::next(it);
            g_windowsGeneration.fetch_add(1, std::memory_order_release);
        }
        std::deque<std::unique_ptr<Message>> sends;
        {
            std::lock_guard<std::mutex> lock(m_sendMutex);
            sends.swap(m_sends);
        }
    }

    void QueueSend(std::unique_ptr<Message> message)
    {
        {
            std::lock_guard<std::mutex> lock(m_sendMutex);
            m_sends.push_back(std::move(message));
        }
        QCoreApplication::postEvent(this, new QEvent(kSendWakeEvent), Qt::HighEventPriority);
    }

    void DrainSends()
    {
        for (;;)
        {
            std::unique_ptr<Message> message;
            {
                std::lock_guard<std::mutex> lock(m_sendMutex);
                if (m_sends.empty())
                    return;
                message = std::move(m_sends.front());
                m_sends.pop_front();
            }
            Deliver(*message);
        }
    }

    void StartTimer(HWND hWnd, UINT_PTR id, UINT elapse)
    {
        const auto key = std::make_pair(reinterpret_cast<std::uintptr_t>(hWnd), id);
        QTimer*& timer = m_timers[key];
        if (!timer)
        {
            timer = new QTimer(this);
            // A coarse timer may fire up to 5 % early; WM_TIMER never comes before its elapse.
            timer->setTimerType(Qt::PreciseTimer);
            QObject::connect(timer, &QTimer::timeout, this, [hWnd, id] {
                if (platform::IWindowTarget* target = LiveTargetOnThisThread(hWnd))
                    target->HandleWindowMessage(hWnd, WM_TIMER, id, 0);
            });
        }
        timer->start(static_cast<int>(std::max<UINT>(elapse, 1)));
    }

    bool StopTimer(HWND hWnd, UINT_PTR id)
    {
        auto it = m_timers.find(std::make_pair(reinterpret_cast<std::uintptr_t>(hWnd), id));
        if (it == m_timers.end())
            return false;
        it->second->stop();
        it->second->deleteLater();
        m_timers.erase(it);
        return true;
    }

    UINT TimerElapse(HWND hWnd, UINT_PTR id) const
    {
        const auto it = m_timers.find(std::make_pair(reinterpret_cast<std::uintptr_t>(hWnd), id));
        return it == m_timers.end() || !it->second->isActive() ? 0 : static_cast<UINT>(it->second->interval());
    }

    void StopTimers(HWND hWnd)
    {
        for (auto it = m_timers.begin(); it != m_timers.end();)
        {
            if (it->first.first == reinterpret_cast<std::uintptr_t>(hWnd))
            {
                it->second->stop();
                it->second->deleteLater();
                it = m_timers.erase(it);
            }
            else
                ++it;
        }
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == kPostedEvent)
        {
            Deliver(*static_cast<PostedEvent*>(e)->m_message);
            return true;
        }
        if (e->type() == kSendWakeEvent)
        {
            DrainSends();
            return true;
        }
        return QObject::event(e);
    }

private:
    std::mutex m_sendMutex;
    std::deque<std::unique_ptr<Message>> m_sends;
    std::map<std::pair<std::uintptr_t, UINT_PTR>, QTimer*> m_timers;
};

thread_local std::unique_ptr<Dispatcher> t_dispatcher;

Dispatcher* CurrentDispatcher()
{
    if (!t_dispatcher)
        t_dispatcher = std::make_unique<Dispatcher>();
    return t_dispatcher.get();
}

class PreTranslateFilter final : public QObject
{
protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            break;
        default:
            return false;
        }
        platform::PreTranslateHook hook;
        {
            std::lock_guard<std::mutex> lock(g_hookMutex);
            hook = g_hook;
        }
        return hook && hook(receiver, event);
    }
};

bool LookUp(HWND hWnd, WindowEntry& entry)
{
    const auto id = reinterpret_cast<std::uintptr_t>(hWnd);
    RememberedLookUp& remembered = t_lookUps[(id >> 1) % t_lookUps.size()];
    if (id && remembered.id == id && remembered.generation == g_windowsGeneration.load(std::memory_order_acquire))
    {
        entry = remembered.entry;
        return true;
    }
    std::lock_guard<std::mutex> lock(g_windowsMutex);
    auto it = g_windows.find(id);
    if (it == g_windows.end())
        return false;
    entry = it->second;
    remembered = RememberedLookUp{id, g_windowsGeneration.load(std::memory_order_relaxed), entry};
    return true;
}
} // namespace

namespace platform
{
HWND RegisterWindow(IWindowTarget* target)
{
    Dispatcher* dispatcher = CurrentDispatcher();
    std::lock_guard<std::mutex> lock(g_windowsMutex);
    const std::uintptr_t id = g_nextWindow;
    g_nextWindow += 2;
    g_windows.emplace(id, WindowEntry{target, GetCurrentThreadId(), dispatcher});
    return reinterpret_cast<HWND>(id);
}

void UnregisterWindow(HWND hWnd)
{
    WindowEntry entry;
    {
        std::lock_guard<std::mutex> lock(g_windowsMutex);
        auto it = g_windows.find(reinterpret_cast<std::uintptr_t>(hWnd));
        if (it == g_windows.end())
            return;
        entry = it->second;
        g_windows.erase(it);
        g_windowsGeneration.fetch_add(1, std::memory_order_release);
    }
    if (entry.thread == GetCurrentThreadId())
        entry.dispatcher->StopTimers(hWnd);
    else
        QMetaObject::invokeMethod(entry.dispatcher, [dispatcher = entry.dispatcher, hWnd] { dispatcher->StopTimers(hWnd); },
                                  Qt::QueuedConnection);
}

bool ReplaceWindowTarget(HWND hWnd, IWindowTarget* target)
{
    std::lock_guard<std::mutex> lock(g_windowsMutex);
    auto it = g_windows.find(reinterpret_cast<std::uintptr_t>(hWnd));
    if (it == g_windows.end() || it->second.thread != GetCurrentThreadId() || !target)
        return false;
    it->second.target = target;
    g_windowsGeneration.fetch_add(1, std::memory_order_release);
    return true;
}

IWindowTarget* GetWindowTarget(HWND hWnd)
{
    WindowEntry entry;
    return LookUp(hWnd, entry) ? entry.target : nullptr;
}

size_t LiveWindowCount()
{
    std::lock_guard<std::mutex> lock(g_windowsMutex);
    return g_windows.size();
}

void InitializeMessageCore()
{
    g_mainThread = GetCurrentThreadId();
    CurrentDispatcher();
    static PreTranslateFilter* filter = nullptr;
    if (!filter && QCoreApplication::instance())
    {
        filter = new PreTranslateFilter;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

DWORD MainThreadId() { return g_mainThread.load(); }
bool IsMainThread() { return g_mainThread.load() != 0 && GetCurrentThreadId() == g_mainThread.load(); }
bool ThreadHasMessageQueue() { return IsMainThread(); }

void RegisterPayloadDeleter(UINT message, void (*deleter)(LPARAM))
{
    std::lock_guard<std::mutex> lock(g_deleterMutex);
    g_deleters[message] = deleter;
}

void DisposeUnhandledPayload(UINT message, LPARAM lParam)
{
    DisposePayload(message, lParam);
}

void SetPreTranslateHook(PreTranslateHook hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_hook = std::move(hook);
}

bool PumpEvents(HANDLE wakeOn, DWORD ms)
{
    if (!ThreadHasMessageQueue() || !QCoreApplication::instance())
    {
        if (!wakeOn)
        {
            ::Sleep(ms);
            return false;
        }
        auto state = std::make_shared<std::pair<std::mutex, std::condition_variable>>();
        auto subscription = SubscribeSignal(wakeOn, [state] {
            std::lock_guard<std::mutex> lock(state->first);
            state->second.notify_all();
        });
        std::unique_lock<std::mutex> lock(state->first);
        state->second.wait_for(lock, std::chrono::milliseconds(ms), [&] { return IsSignaled(wakeOn); });
        return IsSignaled(wakeOn);
    }

    QAbstractEventDispatcher* eventDispatcher = QAbstractEventDispatcher::instance();
    SignalSubscription subscription;
    if (wakeOn)
        subscription = SubscribeSignal(wakeOn, [eventDispatcher] {
            if (eventDispatcher)
                eventDispatcher->wakeUp();
        });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    QTimer sliceEnd;
    sliceEnd.setSingleShot(true);
    sliceEnd.setTimerType(Qt::PreciseTimer);
    sliceEnd.start(static_cast<int>(ms));
    for (;;)
    {
        if (wakeOn && IsSignaled(wakeOn))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void ProcessPendingEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}
} // namespace platform

BOOL IsWindow(HWND hWnd)
{
    WindowEntry entry;
    return hWnd && LookUp(hWnd, entry) ? TRUE : FALSE;
}

DWORD GetWindowThreadProcessId(HWND hWnd, DWORD* processId)
{
    WindowEntry entry;
    if (!LookUp(hWnd, entry))
        return 0;
    if (processId)
        *processId = GetCurrentProcessId();
    return entry.thread;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::lock_guard<std::mutex> lock(g_windowsMutex);
    auto it = g_windows.find(reinterpret_cast<std::uintptr_t>(hWnd));
    if (it == g_windows.end())
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    auto posted = std::make_unique<Message>();
    posted->hWnd = hWnd;
    posted->message = message;
    posted->wParam = wParam;
    posted->lParam = lParam;
    posted->published.store(true, std::memory_order_release);
    QCoreApplication::postEvent(it->second.dispatcher, new PostedEvent(std::move(posted)));
    return TRUE;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::shared_ptr<SendState> state;
    {
        std::lock_guard<std::mutex> lock(g_windowsMutex);
        auto it = g_windows.find(reinterpret_cast<std::uintptr_t>(hWnd));
        if (it == g_windows.end())
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        if (it->second.thread != GetCurrentThreadId())
        {
            state = std::make_shared<SendState>();
            auto sent = std::make_unique<Message>();
            sent->hWnd = hWnd;
            sent->message = message;
            sent->wParam = wParam;
            sent->lParam = lParam;
            sent->send = state;
            sent->published.store(true, std::memory_order_release);
            it->second.dispatcher->QueueSend(std::move(sent));
        }
    }
    if (!state)
    {
        platform::IWindowTarget* target = LiveTargetOnThisThread(hWnd);
        return target ? target->HandleWindowMessage(hWnd, message, wParam, lParam) : 0;
    }

    // A blocked sender still serves messages sent to its own windows, as on Windows,
    // so that two threads sending to each other cannot deadlock.
    Dispatcher* own = t_dispatcher.get();
    std::unique_lock<std::mutex> lock(state->mutex);
    while (!state->finished)
    {
        state->done.wait_for(lock, std::chrono::milliseconds(own ? 5 : 50));
        if (state->finished)
            break;
        lock.unlock();
        if (own)
            own->DrainSends();
        const bool alive = IsWindow(hWnd) != FALSE;
        lock.lock();
        if (!alive && !state->finished)
            return 0;
    }
    return state->result;
}

UINT_PTR SetTimer(HWND hWnd, UINT_PTR id, UINT elapse, void*)
{
    WindowEntry entry;
    if (!LookUp(hWnd, entry))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const UINT_PTR timerId = id ? id : 1;
    if (entry.thread == GetCurrentThreadId())
        entry.dispatcher->StartTimer(hWnd, timerId, elapse);
    else
        QMetaObject::invokeMethod(
            entry.dispatcher, [dispatcher = entry.dispatcher, hWnd, timerId, elapse] {
                if (IsWindow(hWnd))
                    dispatcher->StartTimer(hWnd, timerId, elapse);
            },
            Qt::QueuedConnection);
    return timerId;
}

BOOL KillTimer(HWND hWnd, UINT_PTR id)
{
    WindowEntry entry;
    if (!LookUp(hWnd, entry))
        return FALSE;
    if (entry.thread == GetCurrentThreadId())
        return entry.dispatcher->StopTimer(hWnd, id) ? TRUE : FALSE;
    QMetaObject::invokeMethod(
        entry.dispatcher, [dispatcher = entry.dispatcher, hWnd, id] { dispatcher->StopTimer(hWnd, id); },
        Qt::QueuedConnection);
    return TRUE;
}

UINT platform::GetTimerElapse(HWND hWnd, UINT_PTR id)
{
    WindowEntry entry;
    if (!LookUp(hWnd, entry) || entry.thread != GetCurrentThreadId())
        return 0;
    return entry.dispatcher->TimerElapse(hWnd, id);
}
