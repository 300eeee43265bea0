// The HTTP side of the WinINet layer against the tests' own loopback server, plain and
// over TLS.
#include "HttpServerFixture.h"
#include "KernelObjects.h"
#include "WinInet.h"

#include <QtCore/QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace
{
std::atomic<bool> g_cancel{false};
BOOL CancelRequested()
{
    return g_cancel ? TRUE : FALSE;
}

// Reads a URL handle to its end in blocks of at most 1023 bytes; false when a read fails.
bool ReadBody(HINTERNET file, std::string& body, DWORD* error = nullptr)
{
    char block[1024];
    for (;;)
    {
        DWORD read = 0;
        if (!InternetReadFile(file, block, 1023, &read))
        {
            if (error)
                *error = GetLastError();
            return false;
        }
        if (read == 0)
            return true;
        body.append(block, read);
    }
}

class HttpTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        g_cancel = false;
        if (GetParam() && !HttpServerFixture::SecureAvailable())
            GTEST_SKIP() << "HTTPS is not tested in this build: no openssl, no OpenSSL library, or ThreadSanitizer";
        m_server = std::make_unique<HttpServerFixture>(GetParam());
        QString error;
        ASSERT_TRUE(m_server->Start(&error)) << error.toStdString();
        m_session = InternetOpen("Vantrel", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
        ASSERT_NE(m_session, nullptr);
        if (GetParam())
        {
            const std::string trusted = m_server->CertificateFile().toStdString();
            ASSERT_TRUE(InternetSetOption(m_session, INTERNET_OPTION_TRUSTED_CERTIFICATES,
                                          const_cast<char*>(trusted.c_str()), static_cast<DWORD>(trusted.size())));
        }
    }
    void TearDown() override
    {
        if (m_session)
            InternetCloseHandle(m_session);
        g_cancel = false;
    }
    HINTERNET Open(const std::string& path, DWORD flags = INTERNET_FLAG_RELOAD)
    {
        return InternetOpenUrl(m_session, (m_server->BaseUrl() + path).c_str(), nullptr, 0, flags, 0);
    }
    DWORD Status(HINTERNET file)
    {
        DWORD status = 0;
        DWORD length = sizeof status;
        return HttpQueryInfo(file, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &length, nullptr) ? status
                                                                                                               : 0;
    }

    std::unique_ptr<HttpServerFixture> m_server;
    HINTERNET m_session = nullptr;
};

TEST_P(HttpTest, PagesStreamWholeWithTheirStatus)
{
    std::string large(1024 * 1024 + 17, '\0');
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7 % 251);
    struct Case
    {
        std::string path;
        std::string body;
    } cases[] = {{"/a.html", "0007ABCDEFG"}, {"/empty.html", ""}, {"/large.bin", large}};
    for (const Case& c : cases)
        m_server->SetPage(c.path, c.body);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        const HINTERNET file = Open(c.path);
        ASSERT_NE(file, nullptr) << GetLastError();
        EXPECT_EQ(Status(file), 200u);
        std::string body;
        EXPECT_TRUE(ReadBody(file, body));
        EXPECT_EQ(body.size(), c.body.size());
        EXPECT_TRUE(body == c.body);
        EXPECT_TRUE(InternetCloseHandle(file));
    }
    EXPECT_EQ(m_server->RequestsWithHeader("Cache-Control: no-cache"), 3);
    EXPECT_EQ(m_server->RequestsWithHeader("User-Agent: Vantrel"), 3);

    // A missing page opens: its status tells, as text too.
    const HINTERNET missing = Open("/none.html", 0);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(Status(missing), 404u);
    char text[8] = {};
    DWORD length = sizeof text;
    EXPECT_TRUE(HttpQueryInfo(missing, HTTP_QUERY_STATUS_CODE, text, &length, nullptr));
    EXPECT_STREQ(text, "404");
    DWORD small = 2;
    EXPECT_FALSE(HttpQueryInfo(missing, HTTP_QUERY_STATUS_CODE, text, &small, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(small, 4u);
    DWORD written = 0;
    EXPECT_FALSE(InternetWriteFile(missing, "x", 1, &written));
    EXPECT_EQ(m_server->RequestsWithHeader("Cache-Control: no-cache"), 3);
    // Closing the session closes the page left open.
    EXPECT_TRUE(InternetCloseHandle(m_session));
    m_session = nullptr;
    EXPECT_FALSE(InternetCloseHandle(missing));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_P(HttpTest, AStallMidBodyEndsWhenTheCancelCheckSaysSo)
{
    m_server->SetPage("/stall.html", HttpServerFixture::Page{200, std::string(5000, 'x'), 1500});
    INTERNET_CANCEL_CHECK check = &CancelRequested;
    ASSERT_TRUE(InternetSetOption(m_session, INTERNET_OPTION_CANCEL_CHECK, &check, sizeof check));
    const HINTERNET file = Open("/stall.html");
    ASSERT_NE(file, nullptr) << GetLastError();
    std::string body;
    std::atomic<size_t> received{0};
    std::atomic<bool> done{false};
    DWORD error = 0;
    bool ok = true;
    std::thread reader(
        [&]
        {
            char block[1024];
            DWORD read = 0;
            while ((ok = InternetReadFile(file, block, 1023, &read) != FALSE) && read > 0)
            {
                body.append(block, read);
                received += read;
            }
            error = ok ? 0 : GetLastError();
            done = true;
        });
    QElapsedTimer timer;
    timer.start();
    while (received < 1500 && timer.elapsed() < 10000)
        std::this_thread::yield();
    // The body stops at the stall; the reader waits until the program shuts down.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(done);
    timer.restart();
    g_cancel = true;
    reader.join();
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, ERROR_INTERNET_OPERATION_CANCELLED);
    EXPECT_EQ(body.size(), 1500u);
    timer.restart();
    EXPECT_TRUE(InternetCloseHandle(file));
    EXPECT_LT(timer.elapsed(), 3000);
    // Once cancelled, a session opens nothing more.
    EXPECT_EQ(Open("/stall.html"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_OPERATION_CANCELLED);
}

TEST_P(HttpTest, ClosingAPageWhileTheServerStallsReturnsSoon)
{
    m_server->SetPage("/stall.html", HttpServerFixture::Page{200, std::string(5000, 'x'), 10});
    const HINTERNET file = Open("/stall.html");
    ASSERT_NE(file, nullptr) << GetLastError();
    char block[64];
    DWORD read = 0;
    ASSERT_TRUE(InternetReadFile(file, block, sizeof block, &read));
    EXPECT_EQ(read, 10u);
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(InternetCloseHandle(file));
    EXPECT_LT(timer.elapsed(), 3000);
}

INSTANTIATE_TEST_SUITE_P(PlainAndSecure, HttpTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Https" : "Http"; });

TEST(HttpOpen, RefusedUrlsAndUnreachableServersGiveNoHandle)
{
    const HINTERNET session = InternetOpen("Vantrel", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    ASSERT_NE(session, nullptr);
    HttpServerFixture spare;
    ASSERT_TRUE(spare.Start());
    const std::string closed = spare.BaseUrl() + "/x.html";
    spare.Stop();
    struct Case
    {
        std::string url;
        DWORD error;
    } cases[] = {
        {"ftp://127.0.0.1/x", ERROR_INTERNET_UNRECOGNIZED_SCHEME},
        {"file:///etc/passwd", ERROR_INTERNET_UNRECOGNIZED_SCHEME},
        {"http://127.0.0.1/a\r\nHost: b", ERROR_INTERNET_INVALID_URL},
        {closed, ERROR_INTERNET_CANNOT_CONNECT},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(InternetOpenUrl(session, c.url.c_str(), nullptr, 0, INTERNET_FLAG_RELOAD, 0), nullptr);
        EXPECT_EQ(GetLastError(), c.error);
    }
    EXPECT_EQ(InternetOpenUrl(nullptr, "http://127.0.0.1/", nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

    // A certificate the session does not trust is refused.
    if (HttpServerFixture::SecureAvailable())
    {
        HttpServerFixture secure(true);
        ASSERT_TRUE(secure.Start());
        secure.SetPage("/a.html", "1");
        EXPECT_EQ(InternetOpenUrl(session, (secure.BaseUrl() + "/a.html").c_str(), nullptr, 0, 0, 0), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_INTERNET_INVALID_CA);
        EXPECT_TRUE(secure.Requests().empty());
    }
    InternetCloseHandle(session);
}
} // namespace
