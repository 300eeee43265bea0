// The main window's services over a host: the server libraries' release stamps and the
// test of a system's file-transfer methods.
#include "AppHostSuite.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "PumpUntil.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
class HostServicesTest : public AppHostSuite
{
protected:
    void TearDown() override
    {
        Run("QSYS/DLTLIB LIB(ROVADEZ)");
        Run("QSYS/CHGDTAARA DTAARA(QZKMGUI/QZKMVRM) VALUE('V7R5M0   V7R5M0  01380 2022-07-15-12.00.00')");
        AppHostSuite::TearDown();
    }
    CString ServerRelease(const CString& library)
    {
        ClearObjectCheckCache(FALSE);
        BYTE* text = nullptr;
        if (!RetrieveDataArea_QWCRDTAA(Session(), "QZKMVRM   " + library, 1, 100, "*CHAR", &text, nullptr))
            return "missing";
        return ReadFixedText(text, 36, 100);
    }
};
} // namespace

TEST_F(HostServicesTest, ReleaseStampsFollowTheHost)
{
    ASSERT_EQ(Run("QSYS/CHGDTAARA DTAARA(QZKMGUI/QZKMVRM) VALUE('V7R4M0   V7R4M0  01380 O''Brien V7R4M0')"), 0);
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(ROVADEZ)"), 0);
    ASSERT_EQ(Run("QSYS/CRTDTAARA DTAARA(ROVADEZ/QZKMVRM) TYPE(*CHAR) LEN(100) VALUE('V7R4M0')"), 0);
    ClearObjectCheckCache(FALSE);
    CString report;
    EXPECT_EQ(m_window->SyncServerVRMDataAreas(kSystem, report), 1);
    // Every V7R4M0 is rewritten; the apostrophe stays part of the value.
    EXPECT_EQ(ServerRelease("QZKMGUI"), "V7R5M0   V7R5M0  01380 O'Brien V7R5M0");
    EXPECT_EQ(ServerRelease("ROVADEZ"), "V7R4M0") << "six characters count as matching";
    EXPECT_GE(
        report.Find("QSYS/CHGDTAARA DTAARA(QZKMGUI/QZKMVRM) VALUE('V7R5M0   V7R5M0  01380 O''Brien V7R5M0')  - OK "), 0)
        << report.ToStdString();
    EXPECT_GE(report.Find("Library ROVADEZ already matches OS VRM"), 0);

    report.Empty();
    EXPECT_EQ(m_window->SyncServerVRMDataAreas(kSystem, report), 0);
    EXPECT_EQ(report, "All Vantrel libraries already match OS VRM\r\n");
}

TEST_F(HostServicesTest, ADisabledSystemTestsNoMethod)
{
    CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "DISABLED", FALSE);
    CString report;
    EXPECT_EQ(m_window->CheckTransferMethods(kSystem, -1, report), 70000);
    EXPECT_EQ(report, "Check Transfer Methods failed: Transfer Method is disabled on simhost");
    EXPECT_EQ(m_window->CheckTransferMethod(kSystem, 4, report), 70000);
}

TEST_F(HostServicesTest, AllMethodsOnAWorkerAskNothing)
{
    // A port nobody listens on.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(probe, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int port = ntohs(address.sin_port);
    close(probe);
    CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "WININET (unsecure)", FALSE);
    CVantrelPreferences::SetConnectionString(kSystem, "FTPPort", CString::Formatted("%d", port), FALSE);
    CString report;
    std::atomic<bool> done{false};
    int result = 0;
    std::thread worker(
        [&]
        {
            result = m_window->CheckTransferMethods(kSystem, -1, report);
            done = true;
        });
    const auto seen = AnswerDialogs(IDOK, [&] { EXPECT_TRUE(PumpUntil([&] { return done.load(); }, 60000)); });
    worker.join();
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(m_prompt.m_shown.empty());
    // The first method's code, here the refused connection.
    EXPECT_GE(
        report.Find(CString::Formatted("WININET (unsecure) FTP Connection to simhost: FAILED with rc=%d\r\n", result)),
        0)
        << report.ToStdString();
    EXPECT_EQ(report.Find("----------------------------------\r\nSystem : simhost\r\n"), 0);
    for (const char* line : {"WININET (unsecure) FTP Connection to simhost: FAILED with rc=",
                             "SSL (passive) FTP Connection to simhost: FAILED with rc=",
                             "SSL (active) FTP Connection to simhost: FAILED with rc="})
        EXPECT_GE(report.Find(line), 0) << line << "\n" << report.ToStdString();
}

TEST(PingAddressTest, TheAddressIsTakenOnlyWhenItIsOne)
{
    struct Case
    {
        const char* output;
        const char* address;
    };
    const Case cases[] = {
        {"PING simhost (10.1.2.3) 56(84) bytes of data.", "10.1.2.3"},
        {"Pinging simhost [fe80::1] with 32 bytes of data:", "fe80::1"},
        {"ping: simhost: Name or service not known", ""},
        {"PING (not an address) 56(84)", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVantrelAppWnd::ParsePingAddress(c.output), c.address) << c.output;
}

TEST_F(HostServicesTest, AddressOfAPingedSystemIsStored)
{
    CString report = "before\r\n";
    ASSERT_TRUE(m_window->RefreshIPAddress("localhost", report, FALSE));
    EXPECT_EQ(report, "before\r\nlocalhost - 127.0.0.1  \r\n");
    EXPECT_EQ(CVantrelPreferences::GetConnectionString("localhost", "IP Address", FALSE), "127.0.0.1");
    EXPECT_FALSE(m_window->RefreshIPAddress("-nosuch.invalid", report, FALSE));
    EXPECT_EQ(report, "before\r\nlocalhost - 127.0.0.1  \r\n");
    EXPECT_EQ(CVantrelPreferences::GetConnectionString("-nosuch.invalid", "IP Address", FALSE), "");

    // The connection list's background check: one line, or why nothing was found.
    IConnectionStatusHost& host = *m_window;
    CString result;
    EXPECT_EQ(host.RefreshIPAddress("localhost", result, 1), 0);
    EXPECT_EQ(result, "localhost - 127.0.0.1");
    EXPECT_EQ(host.RefreshIPAddress("-nosuch.invalid", result, 2), -1);
    EXPECT_EQ(result, "No address found for -nosuch.invalid");
}

namespace
{
// The host with its own FTP server, which signs on the suite's profile.
class HostTransferChecksTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.ftpServer = true;
        StartHost(options);
    }
    // The connection list's check, on a worker as the list runs it.
    int BackgroundCheck(BOOL allMethods, CString& result)
    {
        std::atomic<bool> done{false};
        int rc = 0;
        std::thread worker(
            [&]
            {
                IConnectionStatusHost& host = *m_window;
                rc = host.CheckTransferMethods(kSystem, result, 1, allMethods, 0);
                done = true;
            });
        EXPECT_TRUE(PumpUntil([&] { return done.load(); }, 60000));
        worker.join();
        return rc;
    }
};
} // namespace

TEST_F(HostTransferChecksTest, TheConnectionListsTransferCheckSignsOnToTheHostsFtpServer)
{
    ASSERT_NE(s_host->FtpPort(), 0);
    ASSERT_TRUE(m_window->CheckConnection(kSystem));
    CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "WININET (unsecure)", FALSE);
    CVantrelPreferences::SetConnectionString(kSystem, "FTPPort", CString::Formatted("%u", s_host->FtpPort()), FALSE);
    CString result;
    EXPECT_EQ(BackgroundCheck(FALSE, result), 0) << result.ToStdString();
    EXPECT_EQ(result.Find("WININET (unsecure) FTP Connection to simhost: OK"), 0) << result.ToStdString();

    // Every method: the plain one connects, the host speaks no TLS, so the check passes.
    result.Empty();
    EXPECT_EQ(BackgroundCheck(TRUE, result), 0) << result.ToStdString();
    EXPECT_GE(result.Find("SSL (passive) FTP Connection to simhost: FAILED"), 0) << result.ToStdString();

    // A wrong password fails the check with the server's refusal.
    m_window->StoreSignon(kSystem, "TESTUSER", "wrong");
    result.Empty();
    EXPECT_EQ(BackgroundCheck(FALSE, result), -1);
    EXPECT_GE(result.Find("FAILED"), 0) << result.ToStdString();
}
