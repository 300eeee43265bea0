#pragma once
// A connected stream socket that carries frames. Sends are serialised, so that a cancel
// from a second thread can be written while the first thread waits for its answer.
#include "FrameDecoder.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

enum class WireStatus
{
    Ok,
    Closed,
    Malformed,
    Failed,
    TimedOut, // no frame began in time, or a begun frame did not arrive whole in time
};

class WireSocket
{
public:
    explicit WireSocket(int fd = -1, uint32_t maxFrameSize = kMaxFrameSize) : m_fd(fd), m_decoder(maxFrameSize) {}
    ~WireSocket();
    WireSocket(const WireSocket&) = delete;
    WireSocket& operator=(const WireSocket&) = delete;

    // Connects to host:port over TCP; false with the reason in error.
    bool Connect(const std::string& host, uint16_t port, std::string& error);
    WireStatus Send(const std::vector<uint8_t>& payload);
    // Waits for a frame as long as it takes; once begun, the frame must arrive whole
    // within the frame time-out (when one is set).
    WireStatus Receive(std::vector<uint8_t>& payload);
    void SetFrameTimeout(int milliseconds) { m_frameTimeoutMs = milliseconds; }
    // Receive with limits in milliseconds (below 0: none): `idleMs` for the first byte of a
    // frame, `frameMs` for the rest of a frame once it has begun.
    WireStatus Receive(std::vector<uint8_t>& payload, int idleMs, int frameMs);
    // Ends the link for both sides; a Receive that waits returns Closed.
    void Shutdown();
    void Close();
    // True once the peer has closed or reset the link: a request written now would not
    // reach it. Does not wait.
    bool PeerClosed() const;
    int Fd() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }

private:
    // Another thread may end the link (Shutdown) while the owner closes it: the descriptor is
    // read atomically, and shut down only while it is still this socket's.
    std::atomic<int> m_fd;
    std::mutex m_closeLock;
    int m_frameTimeoutMs = -1;
    std::mutex m_sendLock;
    FrameDecoder m_decoder;
};
