#pragma once
// The host's FTP server: a loopback listener whose sessions sign on with the host's user
// profiles and see the host's integrated file system as "/". It speaks the part of FTP
// that clients send for file transfer: sign-on, folders, passive and active data
// connections, ASCII and image transfers, listings, deletes and renames; with a
// certificate and key also explicit TLS on the control and the data connections.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HostStore;
class HostFtpSession;
struct ssl_ctx_st;

class HostFtpServer
{
public:
    explicit HostFtpServer(HostStore& store);
    ~HostFtpServer();
    HostFtpServer(const HostFtpServer&) = delete;
    HostFtpServer& operator=(const HostFtpServer&) = delete;

    // Offers explicit TLS with the PEM certificate and key; before Start. False with the
    // reason when they cannot be used.
    bool SetTls(const std::string& certificateFile, const std::string& keyFile, std::string& error);
    // Binds the loopback address (host order) on the port (0: any free one) and starts accepting.
    bool Start(uint16_t port, std::string& error, uint32_t address = 0x7F000001);
    uint16_t Port() const { return m_port; }
    // Closes the listener and every session, and waits for their threads.
    void Stop();

private:
    void Accept();
    void Reap(bool all);

    HostStore& m_store;
    std::string m_root;
    ssl_ctx_st* m_tls = nullptr;
    int m_listenFd = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptor;
    std::mutex m_lock;
    std::vector<std::unique_ptr<HostFtpSession>> m_sessions;
};
