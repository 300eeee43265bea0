#include "RoutingTestSupport.h"

#include "CoreMessages.h"

TestAppWnd::TestAppWnd(bool mainWindow) : m_hWnd(platform::RegisterWindow(this))
{
    if (mainWindow)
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

CMDIChildWnd* TestAppWnd::CreateReportWindow(CVantrelQueryDefinition* definition)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reports.push_back(definition);
    return nullptr;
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

#include "MessageRouting.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

RoutedTestWindow::RoutedTestWindow(WindowKind kind, bool hasErrorLine, CMainFrameLink* ownerFrame,
                                   IVantrelWindow* parent)
    : m_kind(kind), m_bHasErrorLine(hasErrorLine), m_pOwnerFrame(ownerFrame), m_pParent(parent),
      m_hWnd(platform::RegisterWindow(this)), m_pWidget(new QWidget)
{
    m_pWidget->setObjectName(QStringLiteral("RoutedTestWindow"));
    m_pWidget->resize(300, 100);
    m_pWidget->show();
}

RoutedTestWindow::~RoutedTestWindow()
{
    Destroy();
    delete m_pWidget;
}

void RoutedTestWindow::Destroy()
{
    if (m_hWnd)
        platform::UnregisterWindow(m_hWnd);
}

int RoutedTestWindow::ShowMessageBox(HWND, const CString& text, UINT type, const CString&, int kind, int, BOOL)
{
    if (!platform::IsMainThread())
        ++m_iForeignCalls;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_shown.push_back(Shown{text, kind, type});
    }
    if ((type & MB_TYPEMASK) != MB_YESNO)
        return IDOK;
    // Asked inline: two buttons in the window's own line, answered by their commands.
    int answer = 0;
    m_pYes = new QPushButton(QStringLiteral("Yes"), m_pWidget);
    m_pNo = new QPushButton(QStringLiteral("No"), m_pWidget);
    QObject::connect(m_pYes, &QPushButton::clicked, [&answer] { answer = ID_MESSAGE_BAR_YES; });
    QObject::connect(m_pNo, &QPushButton::clicked, [&answer] { answer = ID_MESSAGE_BAR_NO; });
    m_pYes->show();
    m_pNo->show();
    while (answer == 0 && IsWindow(m_hWnd))
        platform::PumpEvents(nullptr, 100);
    delete m_pYes;
    delete m_pNo;
    m_pYes = m_pNo = nullptr;
    return answer ? answer : ID_MESSAGE_BAR_NO;
}

int RoutedTestWindow::SetError(const CString& text, int kind, int, UINT type, BOOL, BOOL)
{
    if (!platform::IsMainThread())
        ++m_iForeignCalls;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shown.push_back(Shown{text, kind, type});
    return 0;
}

LRESULT RoutedTestWindow::HandleWindowMessage(HWND, UINT message, WPARAM, LPARAM lParam)
{
    // Every window with the view mixin shows a posted text in its own line and frees it.
    if (message == WM_VANTREL_MESSAGE_BAR_TEXT)
    {
        const auto record = TakeMessageBarText(lParam);
        if (record && m_bHasErrorLine)
            SetError(record->m_strText, record->m_iKind, 0, 0, TRUE, TRUE);
    }
    return 0;
}

std::vector<RoutedTestWindow::Shown> RoutedTestWindow::ShownTexts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_shown;
}
