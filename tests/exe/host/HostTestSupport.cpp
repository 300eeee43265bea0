#include "HostTestSupport.h"

#include "ClientAccessInstall.h"
#include "CoreMessages.h"
#include "HostApi.h"
#include "HostLayer.h"
#include "HostSimFixture.h"
#include "HostSimSignOn.h"
#include "MessageRouting.h"
#include "ResourceLibrary.h"
#include "SystemCache.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "fklco.h"

#include <cstdlib>

HostTestAppWnd::HostTestAppWnd(const HostSimFixture& host) : m_host(host), m_hWnd(platform::RegisterWindow(this))
{
    RegisterAppWnd(this);
}

HostTestAppWnd::~HostTestAppWnd()
{
    UnregisterAppWnd(this);
    platform::UnregisterWindow(m_hWnd);
}

void HostTestAppWnd::Record(const CString& text)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_shown.push_back(text);
}

int HostTestAppWnd::ShowMessageBox(HWND, const CString& text, UINT type, const CString&, int, int, BOOL)
{
    Record(text);
    if ((type & MB_YESNO) == MB_YESNO)
    {
        ++m_iQuestions;
        return m_iAnswer;
    }
    return IDOK;
}

int HostTestAppWnd::SetError(const CString& text, int, int, UINT, BOOL, BOOL)
{
    Record(text);
    return 0;
}

CMDIChildWnd* HostTestAppWnd::CreateReportWindow(CVantrelQueryDefinition* definition)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_reports.emplace_back(definition);
    return nullptr;
}

LRESULT HostTestAppWnd::HandleWindowMessage(HWND, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_VANTREL_MESSAGE_BAR_TEXT)
        return OnMessageBarText(lParam);
    if (message == WM_VANTREL_OPEN_REPORT)
        return OnOpenReport(lParam);
    return 0;
}

BOOL HostTestAppWnd::CreateNewConnection(SignonParms* parms)
{
    ++m_signons;
    m_signonOnUiThread = platform::IsMainThread();
    if (m_refuse)
        return FALSE;
    return SignOnAsHostUser(m_host, parms);
}

ConnectionInfoPtr HostTestAppWnd::GetConnectionInfo(const CString& system)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    ConnectionInfoPtr& record = m_records[system];
    if (!record)
    {
        record = std::make_shared<ConnectionInfo>();
        if (system != "DEFAULT_VANTREL_SIGNON")
        {
            record->m_strUserID = CString(m_host.User().c_str());
            record->m_strPassword = CString(m_host.Password().c_str());
        }
    }
    return record;
}

BOOL HostTestAppWnd::IsConnectionAvailable(HWND, HWND, CString system, CString& userId, CString& password, BOOL, BOOL,
                                           int)
{
    if (m_refuse)
        return FALSE;
    // The gate signs on once: the record keeps the signed-on system object.
    const ConnectionInfoPtr record = GetConnectionInfo(system);
    if (!record->m_hSystem)
    {
        SignonParms parms;
        parms.m_strSystem = system;
        if (!CreateNewConnection(&parms))
            return FALSE;
        record->m_hSystem = parms.m_hSystem;
    }
    userId = record->m_strUserID;
    password = record->m_strPassword;
    return TRUE;
}

int HostTestAppWnd::GetCCSID(const CString& system)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_ccsids.count(system) ? m_ccsids[system] : 0;
}

void HostTestAppWnd::SetCCSID(const CString& system, int ccsid)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_ccsids[system] = ccsid ? ccsid : 37;
}

BOOL HostTestAppWnd::OpenSpooledFileView(IVantrelWindow*, const CString& system, const CString& spooledFile,
                                         const CString& qualifiedJob, int fileNumber)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_spooledFiles.push_back({system, spooledFile, qualifiedJob, fileNumber});
    return TRUE;
}

std::vector<CString> HostTestAppWnd::Shown() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_shown;
}

void HostTestAppWnd::ClearShown()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_shown.clear();
}

bool HostTestAppWnd::WasShown(const CString& part) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    for (const CString& text : m_shown)
        if (text.Find(part) >= 0)
            return true;
    return false;
}

std::vector<std::unique_ptr<CVantrelQueryDefinition>> HostTestAppWnd::TakeReports()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return std::move(m_reports);
}

std::vector<SpooledFileRequest> HostTestAppWnd::SpooledFileRequests() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_spooledFiles;
}

int ProgramCalls(const HostSimFixture& host, const std::string& program)
{
    const std::string text = host.Control("counter program " + program);
    const size_t blank = text.find(' ');
    return blank == std::string::npos ? -1 : std::atoi(text.c_str() + blank + 1);
}

int CommandCalls(const HostSimFixture& host)
{
    const std::string text = host.Control("counter");
    const size_t at = text.find("calls ");
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + 6);
}

HostSimFixture* HostSuite::s_host = nullptr;

void HostSuite::SetUpTestSuite()
{
    StartHost(HostSimFixture::Options());
}

void HostSuite::StartHost(const HostSimFixture::Options& options)
{
    StartSuiteHost(s_host, options);
    // The hosts of the suites share a name, not their facts.
    CSystemCache::Cleanup();
    RegisterClientAccessInstall("/opt/ferrolink/");
    // Texts posted to a window that is gone are freed by their deleters.
    InstallMessageRouting();
    InstallHostLayer();
}

void HostSuite::TearDownTestSuite()
{
    StopSuiteHost(s_host);
}

void HostResourceSuite::StartHostWithResources(const HostSimFixture::Options& options)
{
    StartHost(options);
    QString error;
    ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
        << error.toStdString();
}

void HostResourceSuite::TearDownTestSuite()
{
    resources::UnloadResourceLibrary();
    HostSuite::TearDownTestSuite();
}

void HostSuite::SetUp()
{
    ASSERT_TRUE(s_host && s_host->IsRunning());
    m_window = std::make_unique<HostTestAppWnd>(*s_host);
}

void HostSuite::TearDown()
{
    if (HasFailure())
        for (const CString& text : m_window->Shown())
            ADD_FAILURE() << "shown: " << text.ToStdString();
    ClearObjectCheckCache(FALSE);
    CVantrelRPCMgr::DisconnectAll(kSystem, TRUE);
    CVantrelRPCMgr::DisconnectAll(CString(), FALSE);
    m_window.reset();
}

void HostSuite::UseHostSql()
{
    CVantrelPreferences::Cleanup();
    CVantrelPreferences::SetInt("FKLLOGON", 0, TRUE);
    LoadClientJobOptions();
}

CVantrelRPC* HostSuite::Session(int thread)
{
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_window->GetWindowHandle(), error, thread);
    EXPECT_NE(session, nullptr) << error.GetString();
    return session;
}

void HostSqlSuite::SetUp()
{
    HostSuite::SetUp();
    UseHostSql();
    m_session = Session(0);
    ASSERT_NE(m_session, nullptr);
}

void HostSqlSuite::TearDown()
{
    CVantrelDBConnectionMap::DisconnectAll(kSystem);
    HostSuite::TearDown();
}
