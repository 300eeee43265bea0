#pragma once
// One control connection of the host's FTP server, served on a thread of its own from the
// greeting to QUIT or the link's end. Paths are the integrated file system's: "/" is the
// host's IFS folder, and no path, link or rename reaches outside it.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

class HostStore;
struct ssl_ctx_st;
struct ssl_st;

class HostFtpSession
{
public:
    // With a TLS context the session offers explicit TLS (AUTH TLS, PBSZ 0, PROT P or C).
    HostFtpSession(HostStore& store, std::string root, int controlFd, std::string peer, ssl_ctx_st* tls = nullptr);
    ~HostFtpSession();
    HostFtpSession(const HostFtpSession&) = delete;
    HostFtpSession& operator=(const HostFtpSession&) = delete;

    void Start();
    // Ends the session's links; the destructor waits for its thread.
    void End();
    bool Finished() const { return m_finished; }
    // The sign-ons the daemon's FTP sessions have accepted so far.
    static int SignOns();
    // The next put longer than that many bytes stops there, as a dropped link leaves it
    // (control "ftpcut"); 0: none.
    static void CutNextPutAfter(long long bytes);

private:
    // A connection of the session, plain or under TLS.
    struct Link
    {
        int fd = -1;
        ssl_st* tls = nullptr;
    };
    bool Send(const Link& link, const char* data, size_t size) const;
    ssize_t Receive(const Link& link, char* buffer, size_t size) const;
    void CloseLink(Link& link) const;
    // The end of what the server sent on the link: the transfer's reply goes out once the
    // client has read it all and closed its side, so that the reply never overtakes the data.
    void FinishSending(Link& link) const;
    // The server's side of a TLS handshake on the connection; null when it fails.
    ssl_st* AcceptTls(int fd, bool dataLink) const;
    void StartTls(const std::string& argument);

    void Run();
    bool ReadLine(std::string& line);
    void Reply(int code, const std::string& text);
    void Dispatch(const std::string& verb, const std::string& argument);

    void SignOn(const std::string& password);
    // The local path of a client path below the root, and its cleaned client form;
    // false when it leaves the root. With `mustExist` the path must exist.
    bool Resolve(const std::string& argument, std::string& local, std::string& shown, bool mustExist) const;
    bool Inside(const std::string& local, bool mustExist) const;

    bool OpenPassive(bool extended);
    bool SetActive(const std::string& argument, bool extended);
    // The data connection, under TLS after PROT P; fd -1 when it cannot be opened.
    Link OpenData();
    void CloseListener();
    bool SendAll(int fd, const char* data, size_t size) const;

    void List(const std::string& argument, bool namesOnly);
    void Retrieve(const std::string& argument);
    void Store(const std::string& argument, bool append);
    void PrepareSaveFile(const std::string& argument) const;
    // SITE: the name and list formats the session speaks.
    void Site(const std::string& argument);

    HostStore& m_store;
    std::string m_root;
    int m_control;
    std::string m_peer;
    ssl_st* m_controlTls = nullptr;
    ssl_ctx_st* m_tls = nullptr;
    bool m_protectData = false;
    std::thread m_thread;
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_ended{false};

    std::string m_pending; // bytes read past the last line
    std::string m_user;    // the name given with USER
    bool m_signedOn = false;
    std::string m_cwd = "/";
    bool m_binary = false; // TYPE I; ASCII until asked
    long long m_restart = 0;
    std::string m_renameFrom; // local path after RNFR
    int m_passiveFd = -1;
    uint16_t m_activePort = 0;
    int m_failedSignOns = 0;
};
