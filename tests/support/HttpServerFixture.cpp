#include "HttpServerFixture.h"

#include "SelfSignedCertificate.h"

#include <QtCore/QStandardPaths>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>

#ifdef VANTREL_HTTP_FIXTURE_TLS
#include <openssl/err.h>
#include <openssl/ssl.h>
#endif

namespace
{
void Fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

const char* ReasonPhrase(int status)
{
    switch (status)
    {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}
} // namespace

HttpServerFixture::HttpServerFixture(bool secure) : m_secure(secure) {}

HttpServerFixture::~HttpServerFixture()
{
    Stop();
}

bool HttpServerFixture::SecureAvailable()
{
#if defined(__SANITIZE_THREAD__)
    // The TLS libraries are not built with ThreadSanitizer; under it, transfers through
    // them show the layer's locked state as racing, so only plain HTTP runs there.
    return false;
#elif defined(VANTREL_HTTP_FIXTURE_TLS)
    return !QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty();
#else
    return false;
#endif
}

bool HttpServerFixture::Start(QString* error)
{
    // A client that goes mid-answer must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    m_work = std::make_unique<QTemporaryDir>();
    if (!m_work->isValid())
    {
        Fail(error, QStringLiteral("no work folder"));
        return false;
    }
    if (m_secure)
    {
#ifdef VANTREL_HTTP_FIXTURE_TLS
        const QString key = m_work->filePath(QStringLiteral("key.pem"));
        if (!MakeSelfSignedCertificate(key, CertificateFile(), error))
            return false;
        SSL_CTX* context = SSL_CTX_new(TLS_server_method());
        if (!context || SSL_CTX_use_certificate_chain_file(context, CertificateFile().toLocal8Bit().constData()) != 1 ||
            SSL_CTX_use_PrivateKey_file(context, key.toLocal8Bit().constData(), SSL_FILETYPE_PEM) != 1)
        {
            if (context)
                SSL_CTX_free(context);
            Fail(error, QStringLiteral("OpenSSL refused the certificate"));
            return false;
        }
        m_tls = context;
#else
        Fail(error, QStringLiteral("built without OpenSSL"));
        return false;
#endif
    }
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_listener, 16) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        Fail(error, QStringLiteral("cannot listen on loopback: ") + QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_port = ntohs(address.sin_port);
    m_stop = false;
    m_acceptor = std::thread([this] { AcceptLoop(); });
    return true;
}

void HttpServerFixture::Stop()
{
    m_stop = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const int socket : m_open)
            ::shutdown(socket, SHUT_RDWR);
    }
    m_stopped.notify_all();
    if (m_acceptor.joinable())
        m_acceptor.join();
    for (std::thread& connection : m_connections)
        if (connection.joinable())
            connection.join();
    m_connections.clear();
    if (m_listener >= 0)
        ::close(m_listener);
    m_listener = -1;
#ifdef VANTREL_HTTP_FIXTURE_TLS
    if (m_tls)
        SSL_CTX_free(static_cast<SSL_CTX*>(m_tls));
#endif
    m_tls = nullptr;
}

void HttpServerFixture::SetPage(const std::string& path, Page page)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pages[path] = std::move(page);
}

std::string HttpServerFixture::BaseUrl() const
{
    return std::string(m_secure ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port);
}

QString HttpServerFixture::CertificateFile() const
{
    return m_work ? m_work->filePath(QStringLiteral("certificate.pem")) : QString();
}

std::vector<std::string> HttpServerFixture::Requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

int HttpServerFixture::RequestsWithHeader(const std::string& header) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(std::count_if(m_requestHeaders.begin(), m_requestHeaders.end(),
                                          [&](const std::string& h) { return h.find(header) != std::string::npos; }));
}

void HttpServerFixture::AcceptLoop()
{
    while (!m_stop)
    {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, 50) <= 0)
            continue;
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0)
            continue;
        timeval timeout{5, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open.push_back(socket);
        m_connections.emplace_back([this, socket] { Serve(socket); });
    }
}

void HttpServerFixture::Serve(int socket)
{
    std::function<long(char*, int)> receive = [socket](char* data, int size)
    { return static_cast<long>(::recv(socket, data, static_cast<size_t>(size), 0)); };
    std::function<bool(const char*, size_t)> send = [socket](const char* data, size_t size)
    {
        while (size > 0)
        {
            const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            data += sent;
            size -= static_cast<size_t>(sent);
        }
        return true;
    };
#ifdef VANTREL_HTTP_FIXTURE_TLS
    SSL* tls = nullptr;
    if (m_tls)
    {
        tls = SSL_new(static_cast<SSL_CTX*>(m_tls));
        SSL_set_fd(tls, socket);
        if (SSL_accept(tls) != 1)
        {
            SSL_free(tls);
            tls = nullptr;
            receive = nullptr;
        }
        else
        {
            receive = [tls](char* data, int size) { return static_cast<long>(SSL_read(tls, data, size)); };
            send = [tls](const char* data, size_t size)
            { return size == 0 || SSL_write(tls, data, static_cast<int>(size)) == static_cast<int>(size); };
        }
    }
#endif
    std::string request;
    char block[4096];
    while (receive && request.find("\r\n\r\n") == std::string::npos && request.size() < 65536)
    {
        const long got = receive(block, sizeof(block));
        if (got <= 0)
            break;
        request.append(block, static_cast<size_t>(got));
    }
    const size_t end = request.find("\r\n\r\n");
    if (end != std::string::npos && request.rfind("GET ", 0) == 0)
    {
        const size_t pathEnd = request.find(' ', 4);
        const std::string path = request.substr(4, pathEnd == std::string::npos ? std::string::npos : pathEnd - 4);
        Page page{404, "<HTML><BODY>Not Found</BODY></HTML>", -1};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(path);
            m_requestHeaders.push_back(request.substr(0, end));
            const auto found = m_pages.find(path);
            if (found != m_pages.end())
                page = found->second;
        }
        const std::string head = "HTTP/1.1 " + std::to_string(page.status) + " " + ReasonPhrase(page.status) +
                                 "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(page.body.size()) +
                                 "\r\nConnection: close\r\n\r\n";
        const size_t first = page.stallAfterBytes < 0
                                 ? page.body.size()
                                 : std::min(page.body.size(), static_cast<size_t>(page.stallAfterBytes));
        if (send(head.data(), head.size()) && send(page.body.data(), first) && page.stallAfterBytes >= 0)
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_stopped.wait(lock, [this] { return m_stop.load(); });
        }
    }
#ifdef VANTREL_HTTP_FIXTURE_TLS
    if (tls)
    {
        SSL_shutdown(tls);
        SSL_free(tls);
    }
#endif
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open.erase(std::remove(m_open.begin(), m_open.end(), socket), m_open.end());
    }
    ::close(socket);
}
