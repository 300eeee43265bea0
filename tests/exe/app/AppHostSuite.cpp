#include "AppHostSuite.h"

#include "AppLog.h"
#include "PumpUntil.h"
#include "AppWndTestSupport.h"
#include "CButton.h"
#include "ClientAccessInstall.h"
#include "Globals.h"
#include "HostApi.h"
#include "HostLayer.h"
#include "QueueMessages.h"
#include "SignonPrompt.h"
#include "SystemCache.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelErrorDlg.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <sstream>

HostSimFixture* AppHostSuite::s_host = nullptr;

LRESULT RecordingAppWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CVantrelAppWnd::WindowProc(message, wParam, lParam);
    if (message == WM_VANTREL_QUEUE_ENDED)
        ++m_iQueueEndsHandled;
    return result;
}

int RecordingAppWnd::ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind,
                                    int value, BOOL flag)
{
    if ((type & 0x0F) == MB_YESNO && !m_bAskInMessageBar)
    {
        m_questions.push_back(text);
        return m_iAnswer;
    }
    return CVantrelAppWnd::ShowMessageBox(window, text, type, caption, kind, value, flag);
}

ConnectionInfoPtr RecordingAppWnd::IsFTPConnectionAvailable(const CString& system, BOOL anonymous, DWORD* error,
                                                            CString& details, int method, BOOL quiet, BOOL partition)
{
    if (m_transferTest)
        return m_transferTest(system);
    return CVantrelAppWnd::IsFTPConnectionAvailable(system, anonymous, error, details, method, quiet, partition);
}

void AppHostSuite::StartHost(HostSimFixture::Options options)
{
    InstallHostLayer();
    StartSuiteHost(s_host, options);
}

void AppHostSuite::TearDownTestSuite()
{
    // The suite's connections go with its host: the next suite's host listens elsewhere.
    CVantrelDBConnectionMap::DisconnectAll(kSystem);
    StopSuiteHost(s_host);
}

void AppHostSuite::SetUp()
{
    CoreTest::SetUp();
    CVantrelLog::SetDebugLog(true);
    ASSERT_TRUE(s_host && s_host->IsRunning());
    ASSERT_TRUE(RegisterClientAccessInstall(QCoreApplication::applicationDirPath() + "/"));
    const std::string path = FerrolinkSystemKey(kFerrolinkDefaultEnvironment, kSystem) + "\\Communication";
    WriteRegText(path.c_str(), "IP Address", "127.0.0.1");
    WriteRegDword(path.c_str(), "Database Server Port", s_host->Port());
    CVantrelPreferences::SetConnectionDWORD(kSystem, "Signon Mode", 1, FALSE);
    CVantrelPreferences::SetConnectionString(kSystem, "User ID", "TESTUSER", FALSE);
    CSystemCache::Cleanup();
    ClearObjectCheckCache(FALSE);
    CVantrelAppWnd::RemoveAllConnectionInfo();
    RegisterSignonPrompt(&m_prompt);
    m_window = std::make_unique<RecordingAppWnd>();
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    m_window->StoreSignon(kSystem, "TESTUSER", CString(s_host->Password()));
    ASSERT_TRUE(m_window->CheckConnection(kSystem)) << [this]
    {
        std::string texts;
        for (const CString& text : m_window->GetMessageBarTexts())
            texts += text.ToStdString() + "\n";
        return texts;
    }();
}

void AppHostSuite::WaitForStartupWorkers()
{
    PumpUntil(
        []
        {
            for (HANDLE handle : g_vecStartupThreads)
                if (WaitForSingleObject(handle, 0) == WAIT_TIMEOUT)
                    return false;
            return true;
        },
        120000);
    std::erase_if(g_vecStartupThreads,
                  [](HANDLE handle) { return WaitForSingleObject(handle, 0) != WAIT_TIMEOUT && CloseHandle(handle); });
}

void AppHostSuite::TearDown()
{
    // Sign-on workers report to the main window: it stays until they have ended.
    PumpUntil([] { return CVantrelRPCMgr::GetRunningConnects() == 0; });
    // So do the start-up workers a window started: they use sessions that the disconnect
    // below frees, as the real close joins them first.
    WaitForStartupWorkers();
    CVantrelRPCMgr::DisconnectAll(kSystem, TRUE);
    RegisterSignonPrompt(nullptr);
    // Texts posted to the window are delivered (and their records freed) before it goes.
    QCoreApplication::processEvents();
    m_window.reset();
    CVantrelAppWnd::RemoveAllConnectionInfo();
    ClearObjectCheckCache(FALSE);
    CSystemCache::Cleanup();
    CoreTest::TearDown();
}

CVantrelRPC* AppHostSuite::Session()
{
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_window->GetSafeHwnd(), error, 0);
    EXPECT_NE(session, nullptr) << error.ToStdString();
    return session;
}

int AppHostSuite::Run(const CString& command)
{
    CVantrelRPC* session = Session();
    return session ? session->RunCommand(kSystem, command) : -1;
}

int AppHostSuite::ProgramCalls(const std::string& program) const
{
    const std::string answer = s_host->Control("counter program " + program);
    const size_t blank = answer.rfind(' ');
    return blank == std::string::npos ? -1 : std::atoi(answer.c_str() + blank + 1);
}

QString AppHostSuite::Logged() const
{
    CVantrelLog::Close();
    return LogText();
}

std::vector<AppHostSuite::SeenDialog> AppHostSuite::AnswerDialogs(int buttonId, const std::function<void()>& call)
{
    std::vector<SeenDialog> seen;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(
        &timer, &QTimer::timeout,
        [&]
        {
            auto* dialog = dynamic_cast<CVantrelErrorDlg*>(CWnd::FromWidget(QApplication::activeModalWidget()));
            if (!dialog || !dialog->m_bInitDone)
                return;
            auto* button = dynamic_cast<CButton*>(dialog->GetDlgItem(buttonId));
            if (!button || !button->IsWindowVisible())
                return;
            seen.push_back({dialog->m_strTitle, dialog->m_strMessage, dialog->m_strDetails, dialog->m_nIconId});
            button->Click();
        });
    timer.start();
    call();
    timer.stop();
    return seen;
}

int AppHostSuite::StatementsRun()
{
    std::istringstream counter(s_host->Control("counter"));
    std::string word;
    int executions = -1;
    counter >> word >> executions;
    return executions;
}
