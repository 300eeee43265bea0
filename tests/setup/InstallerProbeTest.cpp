// The maker-internal probe against a real HTTPS server of the test's own.
#include "InstallerTestFiles.h"
#include "VantrelSetupApp.h"

#include "HttpServerFixture.h"
#include "PumpUntil.h"
#include "VantrelPreferences.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
class InstallerProbeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!HttpServerFixture::SecureAvailable())
            GTEST_SKIP() << "no HTTPS server in this build";
        m_server = std::make_unique<HttpServerFixture>(true);
        QString error;
        ASSERT_TRUE(m_server->Start(&error)) << error.toStdString();
        ASSERT_TRUE(m_log.isValid());
        g_strLogFilePath.Set(CString(m_log.filePath(QStringLiteral("probe.log"))));
        m_server->SetPage("/home", "<html><head><title>KVD Intranet</title></head></html>");
        m_server->SetPage("/other", "<html><head><title>Elsewhere</title></head></html>");
        m_server->SetPage("/tools", "<html><head><title>Vantrel tools</title></head></html>");
    }
    void TearDown() override { g_strLogFilePath.Set(CString()); }

    // The probe's settings; the server's own certificate is trusted.
    void Configure(const CString& first, const CString& second, const CString& title)
    {
        CVantrelPreferences::ClearCaches();
        CVantrelPreferences::SetString("InternalProbeURL1", first, FALSE);
        CVantrelPreferences::SetString("InternalProbeURL2", second, FALSE);
        CVantrelPreferences::SetString("InternalProbeTitle", title, FALSE);
        CVantrelPreferences::SetString("InternalProbeCertificates", CString(m_server->CertificateFile()), FALSE);
    }
    CString Url(const char* path) const { return CString(m_server->BaseUrl()) + path; }

    std::unique_ptr<HttpServerFixture> m_server;
    QTemporaryDir m_log;
};

TEST_F(InstallerProbeTest, SetsTheFlagFromTheIntranetPages)
{
    const CString title = "<title>KVD Intranet</title>";
    struct Case
    {
        const char* name;
        CString first;
        CString second;
        CString title;
        const char* before;
        const char* after;
    };
    const CString httpFirst = "http://127.0.0.1:" + CString(QString::number(m_server->Port())) + "/home";
    const Case cases[] = {
        {"first page is the intranet's", Url("/home"), Url("/other"), title, "", "1"},
        {"second page names the product", Url("/other"), Url("/tools"), title, "", "1"},
        {"neither page", Url("/other"), Url("/missing"), title, "", "0"},
        {"first page missing on the server", Url("/missing"), Url("/tools"), title, "", "1"},
        {"first page unreachable", "https://127.0.0.1:1/home", Url("/tools"), title, "", ""},
        {"plain HTTP first page refused", httpFirst, Url("/tools"), title, "", ""},
        {"plain HTTP second page refused", Url("/other"), "http://127.0.0.1:1/tools", title, "", "0"},
        {"no endpoint set", "", "", title, "", "0"},
        {"flag already set", Url("/other"), Url("/missing"), title, "1", "1"},
        {"a failed probe is probed again", Url("/home"), "", title, "0", "1"},
    };
    for (const Case& c : cases)
    {
        Configure(c.first, c.second, c.title);
        g_strInternalMode.Set(c.before);
        EXPECT_EQ(CheckForKVDInternal(nullptr), 0u) << c.name;
        EXPECT_EQ(g_strInternalMode.Get(), CString(c.after)) << c.name;
    }
    g_strInternalMode.Set(CString());
    const QByteArray log = ReadDebugLog();
    EXPECT_TRUE(log.contains("ERROR CheckForKVDInternal - refused - not an HTTPS address: " + httpFirst.ToUtf8()))
        << log.toStdString();
    EXPECT_FALSE(log.contains("CheckForKVDInternal - OK"));
}

// Closing sets the flag for good, so this suite comes last in its process.
TEST(InstallerProbeExit, ExitEndsAProbeStalledOnItsPageAtOnce)
{
    if (!HttpServerFixture::SecureAvailable())
        GTEST_SKIP() << "no HTTPS server in this build";
    HttpServerFixture server(true);
    QString error;
    ASSERT_TRUE(server.Start(&error)) << error.toStdString();
    server.SetPage("/home", HttpServerFixture::Page{200, std::string(4000, 'x'), 100});
    CVantrelPreferences::SetString("InternalProbeURL1", CString(server.BaseUrl()) + "/home", FALSE);
    CVantrelPreferences::SetString("InternalProbeTitle", "<title>KVD Intranet</title>", FALSE);
    CVantrelPreferences::SetString("InternalProbeCertificates", CString(server.CertificateFile()), FALSE);
    ASSERT_TRUE(CVantrelSetupApp::StartStartupThread(&CheckForKVDInternal, nullptr));
    ASSERT_TRUE(PumpUntil([&] { return !server.Requests().empty(); }));

    QElapsedTimer timer;
    timer.start();
    CVantrelSetupApp::WaitForStartupThreads();
    EXPECT_LT(timer.elapsed(), 4000);
    EXPECT_EQ(CVantrelSetupApp::StartupThreadCount(), 0u);
    // The title was never sent. Whether the page had opened when the program closed is the
    // probe thread's timing: opened, the flag is "0" (the body read so far lacked the title);
    // not yet opened, the flag is left as it was ("").
    const CString mode = g_strInternalMode.Get();
    EXPECT_TRUE(mode == "0" || mode.IsEmpty()) << mode.GetString();
}
} // namespace
