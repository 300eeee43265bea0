#pragma once
// The main window's side of the background queues for their tests: status-view frames
// that are real registered windows recording the row messages they receive, and a main
// window that records the queues' end messages.
#include "HostTestSupport.h"
#include "QueueViewLink.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class QueueTestFrame : public platform::IWindowTarget
{
public:
    QueueTestFrame();
    ~QueueTestFrame() override;
    LRESULT HandleWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM) override;
    std::vector<std::pair<UINT, WPARAM>> Messages() const;
    bool Received(UINT message, WPARAM wParam) const;

    HWND m_hWnd;

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<UINT, WPARAM>> m_messages;
};

class QueueTestViews : public IQueueViewLink
{
public:
    QueueTestViews();
    ~QueueTestViews() override;
    HWND GetRemoteCmdStatusFrame() override { return m_commands ? m_commands->m_hWnd : nullptr; }
    bool RefreshRemoteCmdStatusView() override;
    BOOL CreateRemoteCmdStatusView() override;
    HWND GetDBCommandViewFrame() override { return m_statements ? m_statements->m_hWnd : nullptr; }
    bool RefreshDBCommandView() override;
    BOOL CreateDBCommandView() override;

    std::unique_ptr<QueueTestFrame> m_commands;
    std::unique_ptr<QueueTestFrame> m_statements;
    int m_iCommandRefreshes = 0;
    int m_iStatementRefreshes = 0;
};

class QueueTestAppWnd : public HostTestAppWnd
{
public:
    using HostTestAppWnd::HostTestAppWnd;
    LRESULT HandleWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    // wParam and lParam of each end message, in order.
    std::vector<std::pair<WPARAM, LPARAM>> Ends() const;

private:
    mutable std::mutex m_endsMutex;
    std::vector<std::pair<WPARAM, LPARAM>> m_ends;
};
