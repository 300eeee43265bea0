#include "SqlTestSupport.h"

#include "CoreMessages.h"

#include <chrono>

SqlTestAppWnd::SqlTestAppWnd(const CString& user, const CString& password)
    : m_hWnd(platform::RegisterWindow(this)), m_info(std::make_shared<ConnectionInfo>())
{
    m_info->m_strUserID = user;
    m_info->m_strPassword = password;
    m_info->m_hSystem = 1;
    RegisterAppWnd(this);
}

SqlTestAppWnd::~SqlTestAppWnd()
{
    UnregisterAppWnd(this);
    platform::UnregisterWindow(m_hWnd);
}

int SqlTestAppWnd::ShowMessageBox(HWND, const CString& text, UINT, const CString&, int, int, BOOL)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_texts.push_back(text);
    return 0;
}

int SqlTestAppWnd::SetError(const CString& text, int, int, UINT, BOOL, BOOL)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_texts.push_back(text);
    return 0;
}

BOOL SqlTestAppWnd::IsConnectionAvailable(HWND, HWND, CString, CString& userId, CString& password, BOOL, BOOL, int)
{
    ++m_iGateCalls;
    if (m_bRefuse)
        return FALSE;
    userId = m_info->m_strUserID;
    password = m_info->m_strPassword;
    return TRUE;
}

void SqlTestAppWnd::SetConnectionInfoHook(std::function<ConnectionInfoPtr(const CString&)> hook)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_connectionInfoHook = std::move(hook);
}

ConnectionInfoPtr SqlTestAppWnd::GetConnectionInfo(const CString& system)
{
    std::function<ConnectionInfoPtr(const CString&)> hook;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        hook = m_connectionInfoHook;
    }
    if (hook)
    {
        if (ConnectionInfoPtr info = hook(system))
            return info;
    }
    if (system == "DEFAULT_VANTREL_SIGNON")
        return std::make_shared<ConnectionInfo>();
    return m_info;
}

LRESULT SqlTestAppWnd::HandleWindowMessage(HWND, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_VANTREL_MESSAGE_BAR_TEXT)
        return OnMessageBarText(lParam);
    return 0;
}

std::vector<CString> SqlTestAppWnd::Texts() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_texts;
}

SqlOwnerWindow::SqlOwnerWindow(WindowKind kind) : m_hWnd(platform::RegisterWindow(this)), m_kind(kind) {}

SqlOwnerWindow::~SqlOwnerWindow()
{
    platform::UnregisterWindow(m_hWnd);
}

LRESULT SqlOwnerWindow::HandleWindowMessage(HWND, UINT message, WPARAM, LPARAM lParam)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_messages.push_back(message);
        if (message == WM_VANTREL_SQL_FINISHED)
            m_finished.push_back(lParam);
        else if (message == WM_VANTREL_SQL_ERROR_POSITION)
        {
            std::unique_ptr<CSQLErrorRecord> record(reinterpret_cast<CSQLErrorRecord*>(lParam));
            m_positions.push_back(*record);
        }
    }
    if (m_onMessage)
        m_onMessage(message);
    return 0;
}

std::vector<LPARAM> SqlOwnerWindow::Finished() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_finished;
}

std::vector<CSQLErrorRecord> SqlOwnerWindow::ErrorPositions() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_positions;
}

int SqlOwnerWindow::Count(UINT message) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return static_cast<int>(std::count(m_messages.begin(), m_messages.end(), message));
}

bool SqlOwnerWindow::WaitForFinished(size_t n, int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (Finished().size() < n && std::chrono::steady_clock::now() < end)
        platform::PumpEvents(nullptr, 20);
    return Finished().size() >= n;
}

void PumpFor(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end)
        platform::PumpEvents(nullptr, 20);
}

void FakeOwnerList::SelectAll()
{
    Select(0, m_iItemCount - 1);
}

void FakeOwnerList::SelectCachedRows()
{
    Select(m_iCacheFirst, m_iCacheLast);
}

void FakeOwnerList::Select(int first, int last)
{
    m_setSelected.clear();
    for (int row = first; row <= last; ++row)
        m_setSelected.insert(row);
}

int FakeOwnerList::GetNextSelected(int after) const
{
    auto next = m_setSelected.upper_bound(after);
    return next == m_setSelected.end() ? -1 : *next;
}
