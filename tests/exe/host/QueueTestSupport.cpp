#include "QueueTestSupport.h"

#include "QueueMessages.h"

QueueTestFrame::QueueTestFrame() : m_hWnd(platform::RegisterWindow(this)) {}

QueueTestFrame::~QueueTestFrame()
{
    platform::UnregisterWindow(m_hWnd);
}

LRESULT QueueTestFrame::HandleWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_messages.emplace_back(message, wParam);
    return 0;
}

std::vector<std::pair<UINT, WPARAM>> QueueTestFrame::Messages() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_messages;
}

bool QueueTestFrame::Received(UINT message, WPARAM wParam) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    for (const auto& [received, value] : m_messages)
        if (received == message && value == wParam)
            return true;
    return false;
}

QueueTestViews::QueueTestViews()
{
    RegisterQueueViewLink(this);
}

QueueTestViews::~QueueTestViews()
{
    RegisterQueueViewLink(nullptr);
}

bool QueueTestViews::RefreshRemoteCmdStatusView()
{
    if (!m_commands)
        return false;
    ++m_iCommandRefreshes;
    return true;
}

BOOL QueueTestViews::CreateRemoteCmdStatusView()
{
    if (!m_commands)
        m_commands = std::make_unique<QueueTestFrame>();
    return TRUE;
}

bool QueueTestViews::RefreshDBCommandView()
{
    if (!m_statements)
        return false;
    ++m_iStatementRefreshes;
    return true;
}

BOOL QueueTestViews::CreateDBCommandView()
{
    if (!m_statements)
        m_statements = std::make_unique<QueueTestFrame>();
    return TRUE;
}

LRESULT QueueTestAppWnd::HandleWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_VANTREL_QUEUE_ENDED)
    {
        std::lock_guard<std::mutex> guard(m_endsMutex);
        m_ends.emplace_back(wParam, lParam);
        return 0;
    }
    return HostTestAppWnd::HandleWindowMessage(hWnd, message, wParam, lParam);
}

std::vector<std::pair<WPARAM, LPARAM>> QueueTestAppWnd::Ends() const
{
    std::lock_guard<std::mutex> guard(m_endsMutex);
    return m_ends;
}
