#include "TestWindow.h"

TestWindow::TestWindow() : m_hWnd(platform::RegisterWindow(this)) {}

TestWindow::~TestWindow() { Destroy(); }

void TestWindow::Destroy()
{
    if (m_hWnd)
        platform::UnregisterWindow(m_hWnd);
    m_hWnd = nullptr;
}

int TestWindow::Count(UINT message) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int n = 0;
    for (const auto& r : m_received)
        n += r.message == message;
    return n;
}

std::vector<TestWindow::Received> TestWindow::Messages() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

LRESULT TestWindow::HandleWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.push_back(Received{message, wParam, lParam, GetCurrentThreadId()});
    }
    return onMessage ? onMessage(message, wParam, lParam) : 0;
}
