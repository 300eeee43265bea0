// The start-up web checks against the tests' own loopback web server: what the PTF pages
// and fix lists store, the newer-build offer, the internal-site probe, which checks a
// start runs, and a stalled server at shut-down.
#include "Globals.h"
#include "HttpServerFixture.h"
#include "PumpUntil.h"
#include "TestWindow.h"
#include "TextVariables.h"
#include "VantrelApp.h"
#include "VantrelPreferences.h"
#include "VantrelReg.h"

#include "WinInet.h"

#include <QtCore/QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>

namespace
{
constexpr UINT kSentinel = WM_APP + 0x3F0;

CString Stored(const CString& name)
{
    CString value = "<none>";
    CVantrelReg::ReadString(HKEY_CURRENT_USER, CVantrelPreferences::ProductKeyPath(), name, value);
    return value;
}

void Store(const CString& name, const CString& value)
{
    LONG status = 0;
    ASSERT_TRUE(
        CVantrelReg::WriteString(HKEY_CURRENT_USER, CVantrelPreferences::ProductKeyPath(), name, value, status));
}

class WebChecksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_bAppShuttingDown = false;
        g_bMainWndClosing = false;
        g_strInternalMode.Empty();
        QString error;
        ASSERT_TRUE(m_web.Start(&error)) << error.toStdString();
        CVantrelPreferences::SetString("ProductWebFolder", CString(m_web.BaseUrl().c_str()) + "/checks", FALSE);
        CVantrelPreferences::SetString("SupportToolsWebFolder", CString(m_web.BaseUrl().c_str()) + "/zg/", FALSE);
        CVantrelPreferences::SetString("IntranetHomePage", CString(m_web.BaseUrl().c_str()) + "/intranet/", FALSE);
        CVantrelPreferences::SetString("IntranetTitleMarker", "<title>KVD Intranet</title>", FALSE);
        CVantrelPreferences::SetString("InternalWebServer", CString(m_web.BaseUrl().c_str()) + "/internal/", FALSE);
        m_session = InternetOpen("Vantrel", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
        ASSERT_NE(m_session, nullptr);
    }
    void TearDown() override
    {
        InternetCloseHandle(m_session);
        m_web.Stop();
        g_bAppShuttingDown = false;
        g_strInternalMode.Empty();
        g_strClientBuild.Empty();
    }
    // Posts a marker and pumps until it arrives: whatever the check posted before is in by then.
    void Drain()
    {
        PostMessage(m_window.Handle(), kSentinel, 0, 0);
        ASSERT_TRUE(PumpUntil([&] { return m_window.Count(kSentinel) > 0; }));
    }
    bool Requested(const std::string& path) const
    {
        const std::vector<std::string> requests = m_web.Requests();
        return std::find(requests.begin(), requests.end(), path) != requests.end();
    }

    HttpServerFixture m_web;
    TestWindow m_window;
    HINTERNET m_session = nullptr;
};

std::string Binary()
{
    std::string body = "0012";
    body += std::string("\x01\x02\0\x7f", 4);
    body += "SI12345";
    return body;
}

TEST_F(WebChecksTest, APTFPageIsStoredOnlyWhenItStartsWithItsFourDigitLevel)
{
    struct Case
    {
        std::string body;
        int status;
        const char* stored; // null: the value before stays
    } cases[] = {
        {"<HTML>\r\n 0012SI12345 SI23456 \r\n</HTML>", 200, "0012SI12345 SI23456"},
        {"0000", 200, "0000"},
        {"<html><body>Error 500</body></html>", 200, nullptr},
        {"<HTML><BODY>Moved</BODY></HTML>", 200, nullptr},
        {"abc", 200, nullptr},
        {"-12", 200, nullptr},
        {"-123SI12345", 200, nullptr},
        {"12a4SI12345", 200, nullptr},
        {Binary(), 200, nullptr},
        {std::string(1024 * 1024, '7'), 200, nullptr},
        {"0012SI12345", 404, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body.substr(0, 40));
        Store("VK740PTFs", "before");
        m_web.SetPage("/checks/VK740PTFs.html", HttpServerFixture::Page{c.status, c.body, -1});
        CVantrelApp::LoadPTFGroupPage(m_session, "VK740PTFs", "", m_window.Handle());
        EXPECT_EQ(Stored("VK740PTFs"), c.stored ? CString(c.stored) : CString("before"));
    }
    // A page that cannot be reached stores nothing either.
    CVantrelApp::LoadPTFGroupPage(m_session, "VK750PTFs", "", m_window.Handle());
    EXPECT_EQ(Stored("VK750PTFs"), "<none>");
}

TEST_F(WebChecksTest, AGroupPageStoresTheGroupAndItsLevel)
{
    m_web.SetPage("/checks/Perf740PTF.html", "<HTML>0007SF99740</HTML>");
    CVantrelApp::LoadPTFGroupPage(m_session, "Perf740PTF", "Perf740Group", m_window.Handle());
    EXPECT_EQ(Stored("Perf740Group"), "SF99740");
    EXPECT_EQ(Stored("Perf740GroupLevel"), "7");
    EXPECT_EQ(Stored("Perf740PTF"), "<none>");
}

TEST_F(WebChecksTest, AFixListStoresItsCountsAndPaddedIds)
{
    struct Case
    {
        std::string body;
        const char* stored;
    } cases[] = {
        {"SI12345 first fix\nSI23456\n", "000002SI12345   SI23456   "},
        {"Header line\r\nMF11111 a\r\nSI22222 b\r\nMF3333\r\nSIx\r\nMF44444", "002001MF11111   MF44444   SI22222   "},
        {"  \n", "000000"},
        {"abc", nullptr},
        {"-12", nullptr},
        {"<HTML><BODY>Not here</BODY></HTML>", nullptr},
        {std::string("SI12345\n\0\x01", 10), nullptr},
        {std::string(1024 * 1024, 'S'), nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body.substr(0, 40));
        Store("ZGDEFECT740PTFs", "before");
        m_web.SetPage("/zg/R740DEFECT.txt", c.body);
        CVantrelApp::LoadPTFTextFile(m_session, "R740DEFECT.txt", "ZGDEFECT740PTFs", m_window.Handle());
        EXPECT_EQ(Stored("ZGDEFECT740PTFs"), c.stored ? CString(c.stored) : CString("before"));
    }
    // The HA list's group line gives the group and its level, whatever the line ends.
    m_web.SetPage("/zg/R740HAPTF.txt", "FrestelHA group PTF: SF99666 level 12\r\nSI33333 x\r\n");
    CVantrelApp::LoadPTFTextFile(m_session, "R740HAPTF.txt", "ZGHA740PTFs", m_window.Handle());
    EXPECT_EQ(Stored("HAHA740Group"), "SF99666");
    EXPECT_EQ(Stored("HAHA740GroupLevel"), "12");
    EXPECT_EQ(Stored("ZGHA740PTFs"), "000001SI33333   ");
    // Another release's group is its own value and leaves 740's as it was.
    m_web.SetPage("/zg/R750HAPTF.txt", "FrestelHA group PTF: SF99777 level 03\n");
    CVantrelApp::LoadPTFTextFile(m_session, "R750HAPTF.txt", "ZGHA750PTFs", m_window.Handle());
    EXPECT_EQ(Stored("HAHA750Group"), "SF99777");
    EXPECT_EQ(Stored("HAHA750GroupLevel"), "03");
    EXPECT_EQ(Stored("HAHA740Group"), "SF99666");
    EXPECT_EQ(Stored("HAHA740GroupLevel"), "12");
    // A missing file keeps what was stored.
    CVantrelApp::LoadPTFTextFile(m_session, "R740HIPER.txt", "ZGHIPER740PTFs", m_window.Handle());
    EXPECT_EQ(Stored("ZGHIPER740PTFs"), "<none>");
    CVantrelApp::LoadPTFTextFile(m_session, "R74", "ZGX", m_window.Handle());
    EXPECT_FALSE(Requested("/zg/R74"));
}

TEST_F(WebChecksTest, ANewerWebBuildIsOfferedToTheMainWindow)
{
    struct Case
    {
        const char* own;
        std::string web;
        WPARAM offered; // 0: nothing posted
    } cases[] = {
        {"C01379", "<HTML>1380</HTML>", 1380},
        {"C01380", "<HTML>1380</HTML>", 0},
        {"C01381", "1380", 0},
        {"C01379", "abc", 0},
        {"C01379", "-12", 0},
        {"C01379", "13a80", 0},
        {"C01379",
         std::string("13\0"
                     "80",
                     5),
         0},
        {"C01379", std::string(1024 * 1024, '9'), 0},
        {"C", "1380", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.own) + " " + c.web.substr(0, 20));
        g_strClientBuild = c.own;
        m_web.SetPage("/checks/clientCheck.html", c.web);
        const int before = m_window.Count(WM_VANTREL_NEW_CLIENT_BUILD);
        EXPECT_EQ(CVantrelApp::CheckForNewClient(m_window.Handle()), 0u);
        Drain();
        const std::vector<TestWindow::Received> messages = m_window.Messages();
        EXPECT_EQ(m_window.Count(WM_VANTREL_NEW_CLIENT_BUILD) - before, c.offered ? 1 : 0);
        for (const TestWindow::Received& message : messages)
            if (message.message == WM_VANTREL_NEW_CLIENT_BUILD)
            {
                EXPECT_EQ(message.wParam, 1380u);
                EXPECT_EQ(message.lParam, 0);
            }
    }
    // Internal mode reads the internal page; a page that cannot be opened offers nothing.
    g_strClientBuild = "C01379";
    g_strInternalMode = "1";
    const int before = m_window.Count(WM_VANTREL_NEW_CLIENT_BUILD);
    EXPECT_EQ(CVantrelApp::CheckForNewClient(m_window.Handle()), 0u);
    Drain();
    EXPECT_TRUE(Requested("/checks/ClientCheckInternal.html"));
    EXPECT_EQ(m_window.Count(WM_VANTREL_NEW_CLIENT_BUILD), before);
    // Without the main window the check does not run.
    const std::size_t requests = m_web.Requests().size();
    m_window.Destroy();
    EXPECT_EQ(CVantrelApp::CheckForNewClient(m_window.Handle()), 1u);
    EXPECT_EQ(m_web.Requests().size(), requests);
}

TEST_F(WebChecksTest, TheInternalSiteProbeRunsOnlyWhenAllowed)
{
    // Off by default: nothing is asked and the flag stays.
    EXPECT_EQ(CVantrelApp::CheckForKVDInternal(m_window.Handle()), 0u);
    EXPECT_TRUE(m_web.Requests().empty());
    EXPECT_TRUE(g_strInternalMode.IsEmpty());

    CVantrelPreferences::SetInt("ProbeInternalSite", 1, FALSE);
    // The intranet home page cannot be opened: the flag is left as it was.
    EXPECT_EQ(CVantrelApp::CheckForKVDInternal(m_window.Handle()), 0u);
    EXPECT_TRUE(g_strInternalMode.IsEmpty());
    EXPECT_FALSE(Requested("/internal/"));

    m_web.SetPage("/intranet/", "<html><head><title>Other</title></head></html>");
    EXPECT_EQ(CVantrelApp::CheckForKVDInternal(m_window.Handle()), 0u);
    EXPECT_EQ(g_strInternalMode, "0");
    EXPECT_TRUE(Requested("/internal/"));

    m_web.SetPage("/internal/", "<html><head><title>Vantrel server</title></head></html>");
    EXPECT_EQ(CVantrelApp::CheckForKVDInternal(m_window.Handle()), 0u);
    EXPECT_EQ(g_strInternalMode, "1");

    g_strInternalMode.Empty();
    m_web.SetPage("/internal/", "");
    m_web.SetPage("/intranet/", "<html><head><title>KVD Intranet</title></head></html>");
    EXPECT_EQ(CVantrelApp::CheckForKVDInternal(m_window.Handle()), 0u);
    EXPECT_EQ(g_strInternalMode, "1");
    // Once internal, the probe asks nothing more.
    const std::size_t requests = m_web.Requests().size();
    EXPECT_EQ(CVantrelApp::CheckForKVDInternal(m_window.Handle()), 0u);
    EXPECT_EQ(m_web.Requests().size(), requests);
    CVantrelPreferences::SetInt("ProbeInternalSite", 0, FALSE);
}

TEST_F(WebChecksTest, ThePTFListThreadAsksEveryPageInOrderAndStoresWhatIsValid)
{
    m_web.SetPage("/checks/VK740PTFs.html", "0012SI12345");
    m_web.SetPage("/checks/BA710PTFs.html", "<html>404</html>");
    m_web.SetPage("/checks/Perf760PTF.html", "0003SF99760");
    m_web.SetPage("/zg/R710TMPPTF.txt", "SI00001\nSI00002\n");
    Store("BA710PTFs", "before");
    EXPECT_EQ(CVantrelApp::LoadPTFListsThread(m_window.Handle()), 0u);
    const std::vector<std::string> requests = m_web.Requests();
    ASSERT_EQ(requests.size(), 36u + 6u + 36u);
    EXPECT_EQ(requests[0], "/checks/BA710PTFs.html");
    EXPECT_EQ(requests[1], "/checks/BA720PTFs.html");
    EXPECT_EQ(requests[6], "/checks/CS710PTFs.html");
    EXPECT_EQ(requests[35], "/checks/PC760PTFs.html");
    EXPECT_EQ(requests[36], "/checks/Perf710PTF.html");
    EXPECT_EQ(requests[42], "/zg/R710DEFECT.txt");
    EXPECT_EQ(requests[47], "/zg/R710TMPPTF.txt");
    EXPECT_EQ(requests[77], "/zg/R760TMPPTF.txt");
    EXPECT_EQ(Stored("VK740PTFs"), "0012SI12345");
    EXPECT_EQ(Stored("BA710PTFs"), "before");
    EXPECT_EQ(Stored("Perf760Group"), "SF99760");
    EXPECT_EQ(Stored("Perf760GroupLevel"), "3");
    EXPECT_EQ(Stored("ZGTMP710PTFs"), "000002SI00001   SI00002   ");
    EXPECT_EQ(Stored("ZGDEFECT710PTFs"), "<none>");
    // At shut-down the thread does nothing.
    g_bMainWndClosing = true;
    EXPECT_EQ(CVantrelApp::LoadPTFListsThread(m_window.Handle()), 1u);
    g_bMainWndClosing = false;
}

TEST_F(WebChecksTest, AServerStallingMidBodyDoesNotHoldTheShutDown)
{
    m_web.SetPage("/checks/BA710PTFs.html", HttpServerFixture::Page{200, "0012" + std::string(4000, 'S'), 2000});
    Store("BA710PTFs", "before");
    CVantrelApp app;
    app.m_bPlainStart = TRUE;
    app.StartPTFListThread(m_window.Handle());
    app.StartWebChecks(m_window.Handle());
    ASSERT_TRUE(PumpUntil([&] { return Requested("/checks/BA710PTFs.html"); }));
    QElapsedTimer timer;
    timer.start();
    app.JoinStartupThreads();
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_TRUE(g_vecStartupThreads.empty());
    // What the stalled page delivered is not stored, and no later page was asked for.
    EXPECT_EQ(Stored("BA710PTFs"), "before");
    EXPECT_FALSE(Requested("/checks/BA720PTFs.html"));
}

TEST_F(WebChecksTest, TheStartDecidesWhichChecksRun)
{
    struct Case
    {
        const char* name;
        bool plain, link, import, reportGen;
        int internalMode, probe, checkForUpdates;
        size_t threads;
        const char* mode;
    } cases[] = {
        // A bookmark-link start runs no PTF-list thread, so no update check either.
        {"link", false, true, false, false, 0, 0, 1, 0, ""},
        {"plain", true, false, false, false, 0, 0, 1, 2, ""},
        {"plain, no updates", true, false, false, false, 0, 0, 0, 1, ""},
        {"plain, probe", true, false, false, false, 0, 1, 1, 3, ""},
        {"link, internal", false, true, false, false, 1, 1, 1, 0, "1"},
        {"import", false, false, true, false, 1, 1, 1, 0, "1"},
        {"report generation", false, false, false, true, 0, 1, 1, 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_strInternalMode.Empty();
        CVantrelPreferences::SetInt("InternalMode", c.internalMode, FALSE);
        CVantrelPreferences::SetInt("ProbeInternalSite", c.probe, FALSE);
        CVantrelPreferences::SetInt("CheckForUpdates", c.checkForUpdates, FALSE);
        CVantrelApp app;
        app.m_bPlainStart = c.plain;
        app.m_cmdLine.m_bLink = c.link;
        app.m_cmdLine.m_bImport = c.import;
        app.m_cmdLine.m_bReportGen = c.reportGen;
        // The checks' pages are held back until the threads are counted.
        g_bAppShuttingDown = true;
        app.StartPTFListThread(m_window.Handle());
        app.StartWebChecks(m_window.Handle());
        EXPECT_EQ(g_vecStartupThreads.size(), c.threads);
        EXPECT_EQ(g_strInternalMode, c.mode);
        app.JoinStartupThreads();
        g_bAppShuttingDown = false;
    }
    EXPECT_TRUE(m_web.Requests().empty());
    CVantrelPreferences::SetInt("InternalMode", 0, FALSE);
    CVantrelPreferences::SetInt("ProbeInternalSite", 0, FALSE);
    CVantrelPreferences::SetInt("CheckForUpdates", 1, FALSE);
}

TEST(WebChecksSecure, PagesAreReadOverHttpsWithATrustedCertificateOnly)
{
    if (!HttpServerFixture::SecureAvailable())
        GTEST_SKIP()
            << "the checks are tested over HTTP only in this build: no openssl, no OpenSSL library, or ThreadSanitizer";
    HttpServerFixture web(true);
    QString error;
    ASSERT_TRUE(web.Start(&error)) << error.toStdString();
    web.SetPage("/checks/VK740PTFs.html", "0012SI12345");
    CVantrelPreferences::SetString("ProductWebFolder", CString(web.BaseUrl().c_str()) + "/checks/", FALSE);
    TestWindow window;
    const HINTERNET session = InternetOpen("Vantrel", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    CVantrelApp::LoadPTFGroupPage(session, "VK740PTFs", "", window.Handle());
    EXPECT_EQ(Stored("VK740PTFs"), "<none>");
    const std::string trusted = web.CertificateFile().toStdString();
    ASSERT_TRUE(InternetSetOption(session, INTERNET_OPTION_TRUSTED_CERTIFICATES, const_cast<char*>(trusted.c_str()),
                                  static_cast<DWORD>(trusted.size())));
    CVantrelApp::LoadPTFGroupPage(session, "VK740PTFs", "", window.Handle());
    EXPECT_EQ(Stored("VK740PTFs"), "0012SI12345");
    InternetCloseHandle(session);
}
} // namespace
