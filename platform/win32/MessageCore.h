#pragma once
// Windows by handle, and the messages and timers delivered to them.
//
// A window is registered by the object that receives its messages, on the thread
// that owns it. PostMessage is thread-safe and queues to that thread's Qt event loop;
// SendMessage calls the window directly on its own thread and otherwise blocks until
// the owner thread has handled it. A posted message that can no longer be delivered
// has its payload disposed of by the deleter registered for its id; a post that fails
// leaves the payload to the sender.
#include "KernelObjects.h"
#include "WinMessages.h"

#include <functional>

class QEvent;
class QObject;

namespace platform
{
class IWindowTarget
{
public:
    virtual ~IWindowTarget() = default;
    virtual LRESULT HandleWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// The calling thread owns the window. Handle values are never reused.
HWND RegisterWindow(IWindowTarget* target);
void UnregisterWindow(HWND hWnd);
// Hands a live window of this thread to another receiver (a window object that takes
// over a control another object created); FALSE when the window is not one.
bool ReplaceWindowTarget(HWND hWnd, IWindowTarget* target);
// The receiver of a live window; use it on the window's own thread only.
IWindowTarget* GetWindowTarget(HWND hWnd);
size_t LiveWindowCount();

// The user-interface thread: the one that called InitializeMessageCore.
void InitializeMessageCore();
DWORD MainThreadId();
bool IsMainThread();
// True on a thread that runs a Qt event loop (the user-interface thread).
bool ThreadHasMessageQueue();

// Disposes of the payload (lParam) of a message id that cannot be delivered any more:
// a posted message, or a sent one whose window went while it waited in the queue
// (a send to a window that is already gone fails with ERROR_INVALID_WINDOW_HANDLE and
// leaves the payload to the sender).
void RegisterPayloadDeleter(UINT message, void (*deleter)(LPARAM));
// Disposes of the payload of a delivered message that its window had no handler for.
void DisposeUnhandledPayload(UINT message, LPARAM lParam);

// Sees every event before its receiver (keys before the focused control); true
// means handled. Installed once by the application.
using PreTranslateHook = std::function<bool(QObject* receiver, QEvent* event)>;
void SetPreTranslateHook(PreTranslateHook hook);

// Processes events on this thread for up to ms milliseconds, returning early when
// wakeOn (may be null) is signalled: true then. Sent messages are served too.
bool PumpEvents(HANDLE wakeOn, DWORD ms);
// Processes what is waiting now, without waiting.
void ProcessPendingEvents();
bool HasPendingEvents();
} // namespace platform

BOOL IsWindow(HWND hWnd);
DWORD GetWindowThreadProcessId(HWND hWnd, DWORD* processId);
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Timers belong to a window and keep their ids; WM_TIMER carries the id in wParam.
UINT_PTR SetTimer(HWND hWnd, UINT_PTR id, UINT elapse, void* unused);
BOOL KillTimer(HWND hWnd, UINT_PTR id);
namespace platform
{
// The period of the window's armed timer in ms, 0 when it is not armed; the window's
// own thread only.
UINT GetTimerElapse(HWND hWnd, UINT_PTR id);
} // namespace platform
