#include "RoutingTestSupport.h"

#include "CoreMessages.h"

TestAppWnd::TestAppWnd() : m_hWnd(platform::RegisterWindow(this))
{
    RegisterAppWnd(this);
}

TestAppWnd::~TestAppWnd()
{
    UnregisterAppWnd(this);
    Destroy();
}

void TestAppWnd::Destroy()
{
    if (m_hWnd)
        platform::UnregisterWindow(m_hWnd);
}

int TestAppWnd::ShowMessageBox(HWND, const CString& text, UINT type, const CString&, int kind, int, BOOL)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_shown.push_back(Shown{text, kind, type, GetCurrentThreadId()});
    }
    return (type & MB_TYPEMASK) == MB_YESNO ? m_iAnswer : IDOK;
}

int TestAppWnd::SetError(const CString& text, int kind, int, UINT type, BOOL, BOOL)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shown.push_back(Shown{text, kind, type, GetCurrentThreadId()});
    return 0;
}

void TestAppWnd::CreateReportWindow(CVantrelQueryDefinition* definition)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reports.push_back(definition);
}

LRESULT TestAppWnd::HandleWindowMessage(HWND, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_VANTREL_MESSAGE_BAR_TEXT)
        return OnMessageBarText(lParam);
    if (message == WM_VANTREL_OPEN_REPORT)
        return OnOpenReport(lParam);
    return 0;
}

std::vector<TestAppWnd::Shown> TestAppWnd::ShownTexts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_shown;
}

std::vector<CVantrelQueryDefinition*> TestAppWnd::OpenedReports() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reports;
}
