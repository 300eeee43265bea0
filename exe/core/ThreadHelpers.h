#pragma once
// Starting workers and waiting for them without freezing the windows.
#include "KernelObjects.h"
#include "WinThread.h"
#include "WindowHelpers.h"

#include <utility>

// An owned Win32 handle, closed when the object goes; null when a start failed.
class CThreadHandle
{
public:
    CThreadHandle() = default;
    explicit CThreadHandle(HANDLE handle) : m_hHandle(handle) {}
    ~CThreadHandle() { Close(); }
    CThreadHandle(CThreadHandle&& other) noexcept : m_hHandle(std::exchange(other.m_hHandle, nullptr)) {}
    CThreadHandle& operator=(CThreadHandle&& other) noexcept
    {
        if (this != &other)
        {
            Close();
            m_hHandle = std::exchange(other.m_hHandle, nullptr);
        }
        return *this;
    }
    CThreadHandle(const CThreadHandle&) = delete;
    CThreadHandle& operator=(const CThreadHandle&) = delete;

    HANDLE Get() const { return m_hHandle; }
    explicit operator bool() const { return m_hHandle != nullptr; }
    // Gives the handle to the caller, who closes it.
    HANDLE Release() { return std::exchange(m_hHandle, nullptr); }
    void Close()
    {
        if (m_hHandle)
            CloseHandle(m_hHandle);
        m_hHandle = nullptr;
    }

private:
    HANDLE m_hHandle = nullptr;
};

// Starts a self-deleting worker; the handle stays valid after the thread has ended.
CThreadHandle StartAutoDeleteThread(AFX_THREADPROC procedure, LPVOID parameter, int priority = THREAD_PRIORITY_NORMAL);

// Waits for a thread, pumping events in 100 ms slices on the user-interface thread
// (seconds -1: no limit, still in slices). 1 ended, 0 time-out, -1 the main window is
// closing, -2 an unexpected wait result, else the error of a failed wait (6 for a null
// or invalid handle).
int WaitWhileThreadRuns(HANDLE handle, int seconds);
// True while the object is unsignalled (at once, without pumping, off the
// user-interface thread); false once signalled or for a null handle.
bool PumpWhileWaiting(HANDLE handle);
// True while the program closes or when the handle is null or not a window.
bool IsClosingOrInvalidWindow(HWND hWnd);
