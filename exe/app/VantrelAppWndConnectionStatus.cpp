// What the connection views ask of the main window's windows: the background tasks
// view, which the checks' workers ask for too.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "CMDIChildWnd.h"
#include "MessageCore.h"

#include <QtCore/QCoreApplication>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace
{
// A worker waits this long for the user-interface thread to make the view.
constexpr auto kConnectionStatusWait = std::chrono::seconds(10);

struct ConnectionStatusPending
{
    std::mutex mutex;
    std::condition_variable done;
    bool answered = false;
    HWND window = nullptr;
};
} // namespace

HWND CVantrelAppWnd::CreateTasksView(BOOL show)
{
    if (!platform::IsMainThread())
    {
        QCoreApplication* application = QCoreApplication::instance();
        const HWND self = GetSafeHwnd();
        if (!application || !self || IsShuttingDown())
            return nullptr;
        auto pending = std::make_shared<ConnectionStatusPending>();
        QMetaObject::invokeMethod(
            application,
            [this, self, show, pending]
            {
                // The window may have gone while the call waited in the queue.
                const HWND made = IsWindow(self) && CWnd::FromHandle(self) == this ? CreateTasksView(show) : nullptr;
                std::lock_guard<std::mutex> lock(pending->mutex);
                pending->window = made;
                pending->answered = true;
                pending->done.notify_all();
            },
            Qt::QueuedConnection);
        std::unique_lock<std::mutex> lock(pending->mutex);
        if (!pending->done.wait_for(lock, kConnectionStatusWait, [&] { return pending->answered; }))
            VANTREL_LOG("The tasks view was not made in time", LOG_ERROR, "CVantrelAppWnd::CreateTasksView");
        return pending->window;
    }
    CWnd* frame = m_TasksFrame.Get();
    if (!frame)
        CreateTasksView(static_cast<CWnd*>(this));
    else if (show)
    {
        frame->ShowWindow(SW_SHOW);
        if (auto* child = dynamic_cast<CMDIChildWnd*>(frame))
            MDIActivate(child);
    }
    frame = m_TasksFrame.Get();
    return frame ? frame->GetSafeHwnd() : nullptr;
}
