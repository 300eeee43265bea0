#include "HostFtpServer.h"

#include "HostFtpSession.h"
#include "HostStore.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

HostFtpServer::HostFtpServer(HostStore& store) : m_store(store), m_root(store.IfsRoot()) {}

HostFtpServer::~HostFtpServer()
{
    Stop();
    if (m_tls)
        SSL_CTX_free(m_tls);
}

bool HostFtpServer::SetTls(const std::string& certificateFile, const std::string& keyFile, std::string& error)
{
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (!context || SSL_CTX_use_certificate_chain_file(context, certificateFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context, keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context) != 1)
    {
        char text[256] = {};
        ERR_error_string_n(ERR_get_error(), text, sizeof text);
        error = "FTP TLS certificate " + certificateFile + " or key " + keyFile + " cannot be used: " + text;
        if (context)
            SSL_CTX_free(context);
        return false;
    }
    SSL_CTX_set_min_proto_version(context, TLS1_VERSION);
    if (m_tls)
        SSL_CTX_free(m_tls);
    m_tls = context;
    return true;
}

bool HostFtpServer::Start(uint16_t port, std::string& error, uint32_t loopback)
{
    ::mkdir(m_root.c_str(), 0700);
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0)
    {
        error = std::string("ftp socket: ") + std::strerror(errno);
        return false;
    }
    const int one = 1;
    ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(loopback);
    address.sin_port = htons(port);
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listenFd, 16) != 0)
    {
        error = std::string("ftp bind/listen: ") + std::strerror(errno);
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    socklen_t length = sizeof address;
    ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { Accept(); });
    return true;
}

void HostFtpServer::Accept()
{
    while (!m_stopping)
    {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        const int fd = ::accept4(m_listenFd, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
        if (fd < 0)
        {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            break;
        }
        if (m_stopping)
        {
            ::close(fd);
            break;
        }
        Reap(false);
        // Each reply is one write: it goes out at once rather than behind the last one's
        // acknowledgement.
        const int noDelay = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
        auto session = std::make_unique<HostFtpSession>(m_store, m_root, fd, text, m_tls);
        session->Start();
        std::lock_guard<std::mutex> guard(m_lock);
        m_sessions.push_back(std::move(session));
    }
}

void HostFtpServer::Reap(bool all)
{
    std::vector<std::unique_ptr<HostFtpSession>> ended;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (auto it = m_sessions.begin(); it != m_sessions.end();)
        {
            if (all || (*it)->Finished())
            {
                ended.push_back(std::move(*it));
                it = m_sessions.erase(it);
            }
            else
                ++it;
        }
    }
    for (auto& session : ended)
        session->End();
    ended.clear(); // joins
}

void HostFtpServer::Stop()
{
    if (m_stopping.exchange(true))
        return;
    if (m_listenFd >= 0)
        ::shutdown(m_listenFd, SHUT_RDWR);
    if (m_acceptor.joinable())
        m_acceptor.join();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    m_listenFd = -1;
    Reap(true);
}
