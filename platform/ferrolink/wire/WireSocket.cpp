#include "WireSocket.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

WireSocket::~WireSocket()
{
    Close();
}

bool WireSocket::Connect(const std::string& host, uint16_t port, std::string& error)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    if (rc != 0)
    {
        error = "host " + host + " not found: " + gai_strerror(rc);
        return false;
    }
    int fd = -1;
    for (addrinfo* entry = found; entry; entry = entry->ai_next)
    {
        fd = socket(entry->ai_family, entry->ai_socktype | SOCK_CLOEXEC, entry->ai_protocol);
        if (fd < 0)
            continue;
        if (connect(fd, entry->ai_addr, entry->ai_addrlen) == 0)
            break;
        error = std::string("connect failed: ") + std::strerror(errno);
        ::close(fd);
        fd = -1;
    }
    freeaddrinfo(found);
    if (fd < 0)
        return false;
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    Close();
    m_fd = fd;
    return true;
}

WireStatus WireSocket::Send(const std::vector<uint8_t>& payload)
{
    const std::vector<uint8_t> frame = EncodeFrame(payload);
    std::lock_guard<std::mutex> guard(m_sendLock);
    if (m_fd < 0)
        return WireStatus::Closed;
    size_t sent = 0;
    while (sent < frame.size())
    {
        const ssize_t n = ::send(m_fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return WireStatus::Closed;
        sent += static_cast<size_t>(n);
    }
    return WireStatus::Ok;
}

WireStatus WireSocket::Receive(std::vector<uint8_t>& payload)
{
    return Receive(payload, -1, m_frameTimeoutMs);
}

WireStatus WireSocket::Receive(std::vector<uint8_t>& payload, int idleMs, int frameMs)
{
    using Clock = std::chrono::steady_clock;
    uint8_t buffer[65536];
    // The frame's deadline starts with its first byte, buffered or new.
    std::optional<Clock::time_point> frameDeadline;
    const Clock::time_point idleDeadline = Clock::now() + std::chrono::milliseconds(std::max(idleMs, 0));
    for (;;)
    {
        if (auto frame = m_decoder.Next())
        {
            payload = std::move(*frame);
            return WireStatus::Ok;
        }
        if (m_decoder.Failed())
            return WireStatus::Malformed;
        if (m_fd < 0)
            return WireStatus::Closed;
        if (m_decoder.Buffered() > 0 && frameMs >= 0 && !frameDeadline)
            frameDeadline = Clock::now() + std::chrono::milliseconds(frameMs);
        const bool limited = frameDeadline.has_value() || (m_decoder.Buffered() == 0 && idleMs >= 0);
        if (limited)
        {
            const Clock::time_point deadline = frameDeadline ? *frameDeadline : idleDeadline;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return WireStatus::TimedOut;
            pollfd waiting{m_fd, POLLIN, 0};
            const int ready = ::poll(&waiting, 1, static_cast<int>(std::min<long long>(left, 1000000)));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready < 0)
                return WireStatus::Closed;
            if (ready == 0)
                continue;
        }
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return WireStatus::Closed;
        m_decoder.Feed(buffer, static_cast<size_t>(n));
    }
}

void WireSocket::Shutdown()
{
    std::lock_guard<std::mutex> guard(m_closeLock);
    const int fd = m_fd.load();
    if (fd >= 0)
        ::shutdown(fd, SHUT_RDWR);
}

void WireSocket::Close()
{
    std::lock_guard<std::mutex> guard(m_closeLock);
    const int fd = m_fd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

bool WireSocket::PeerClosed() const
{
    const int fd = m_fd.load();
    if (fd < 0)
        return true;
    pollfd waiting{fd, POLLRDHUP, 0};
    if (::poll(&waiting, 1, 0) <= 0)
        return false;
    return (waiting.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}
