#pragma once
// A small HTTP server for tests, on a thread of its own at a free loopback port: it
// answers GET requests for the pages a test sets and records each request's path.
// A secure server speaks only HTTPS, with a self-signed certificate made at start that
// the client must trust; it needs openssl and the OpenSSL library, and is not offered in
// ThreadSanitizer builds (SecureAvailable).
// A page may stall: the server sends its headers and the first bytes of its body, then
// nothing more until the fixture stops.
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HttpServerFixture
{
public:
    struct Page
    {
        int status = 200;
        std::string body;
        long long stallAfterBytes = -1; // body bytes sent before the stall; -1: no stall
    };

    explicit HttpServerFixture(bool secure = false);
    ~HttpServerFixture();
    HttpServerFixture(const HttpServerFixture&) = delete;
    HttpServerFixture& operator=(const HttpServerFixture&) = delete;

    // Whether this build can serve HTTPS.
    static bool SecureAvailable();
    bool Start(QString* error = nullptr);
    void Stop();

    // A path without a page answers 404 with a small HTML body.
    void SetPage(const std::string& path, Page page);
    void SetPage(const std::string& path, const std::string& body) { SetPage(path, Page{200, body, -1}); }
    // "http://127.0.0.1:<port>" or "https://…", without a trailing "/".
    std::string BaseUrl() const;
    QString CertificateFile() const;
    uint16_t Port() const { return m_port; }
    // The paths asked for so far, in order.
    std::vector<std::string> Requests() const;
    // Requests whose headers held the text (case-sensitive), e.g. "Cache-Control: no-cache".
    int RequestsWithHeader(const std::string& header) const;

private:
    void AcceptLoop();
    void Serve(int socket);

    const bool m_secure;
    std::unique_ptr<QTemporaryDir> m_work;
    void* m_tls = nullptr; // the OpenSSL context of a secure server
    int m_listener = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    std::map<std::string, Page> m_pages;
    std::vector<std::string> m_requests;
    std::vector<std::string> m_requestHeaders;
    std::vector<int> m_open;
    std::vector<std::thread> m_connections;
    std::thread m_acceptor;
};
