#pragma once
// A main window for the host layer's tests: it signs on to the simulated host with the
// fixture's user, answers the connection gate, records every text it is asked to show,
// answers questions as told, keeps the report definitions its frame is asked to open
// and the spooled-file views it is asked for.
#include "AppWndLink.h"
#include "CoreMessages.h"
#include "HostSimFixture.h"
#include "MessageCore.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

struct SpooledFileRequest
{
    CString m_strSystem;
    CString m_strFile;
    CString m_strJob;
    int m_iNumber = 0;
};

class HostTestAppWnd : public CVantrelAppWndLink, public platform::IWindowTarget
{
public:
    explicit HostTestAppWnd(const HostSimFixture& host);
    ~HostTestAppWnd() override;

    HWND GetWindowHandle() const override { return m_hWnd; }
    int ShowMessageBox(HWND, const CString& text, UINT type, const CString&, int, int, BOOL) override;
    int SetError(const CString& text, int, int, UINT, BOOL, BOOL) override;
    void SetStatusBarText(const CString&, int, BOOL) override {}
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition* definition) override;
    LRESULT HandleWindowMessage(HWND, UINT message, WPARAM, LPARAM lParam) override;

    BOOL CreateNewConnection(SignonParms* parms) override;
    ConnectionInfoPtr GetConnectionInfo(const CString& system) override;
    BOOL IsConnectionAvailable(HWND, HWND, CString, CString& userId, CString& password, BOOL, BOOL, int) override;
    int GetCCSID(const CString& system) override;
    void SetCCSID(const CString& system, int ccsid) override;
    BOOL OpenSpooledFileView(IVantrelWindow* owner, const CString& system, const CString& spooledFile,
                             const CString& qualifiedJob, int fileNumber) override;

    std::vector<CString> Shown() const;
    void ClearShown();
    // Whether any text shown so far contains the part.
    bool WasShown(const CString& part) const;
    std::vector<std::unique_ptr<CVantrelQueryDefinition>> TakeReports();
    std::vector<SpooledFileRequest> SpooledFileRequests() const;

    std::atomic<int> m_signons{0};
    std::atomic<bool> m_signonOnUiThread{false};
    std::atomic<bool> m_refuse{false};
    // The answer to MB_YESNO questions.
    std::atomic<int> m_iAnswer{ID_MESSAGE_BAR_NO};
    std::atomic<int> m_iQuestions{0};

private:
    void Record(const CString& text);

    const HostSimFixture& m_host;
    HWND m_hWnd;
    mutable std::mutex m_mutex;
    std::map<CString, ConnectionInfoPtr> m_records;
    std::map<CString, int> m_ccsids;
    std::vector<CString> m_shown;
    std::vector<std::unique_ptr<CVantrelQueryDefinition>> m_reports;
    std::vector<SpooledFileRequest> m_spooledFiles;
};

// The daemon's count of calls of one program.
int ProgramCalls(const HostSimFixture& host, const std::string& program);
int CommandCalls(const HostSimFixture& host);

class CVantrelRPC;

// A suite against one simulated host with the host layer installed: a main window per
// test, and the sessions of the test's window.
class HostSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    // A suite of another kind of host starts it from its own SetUpTestSuite.
    static void StartHost(const HostSimFixture::Options& options);
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;
    CVantrelRPC* Session(int thread);
    // Fresh preferences and the client job options, with which the host's ODBC
    // connections take the password from the connection string.
    static void UseHostSql();

    static constexpr const char* kSystem = "simhost";
    static HostSimFixture* s_host;
    std::unique_ptr<HostTestAppWnd> m_window;
};

// A suite whose windows come from the program's resource library: it is loaded beside
// the host and unloaded after it.
class HostResourceSuite : public HostSuite
{
protected:
    static void SetUpTestSuite() { StartHostWithResources(HostSimFixture::Options()); }
    static void StartHostWithResources(const HostSimFixture::Options& options);
    static void TearDownTestSuite();
};

// A suite that also runs SQL on the host: thread 0's session of the test, and the ODBC
// connections ended after each test.
class HostSqlSuite : public HostSuite
{
protected:
    void SetUp() override;
    void TearDown() override;

    CVantrelRPC* m_session = nullptr;
};
