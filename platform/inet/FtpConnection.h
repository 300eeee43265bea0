#pragma once
// One FTP connection on a libcurl handle. The handle keeps its control connection
// between calls, so every call after the sign-on goes straight to its commands; libcurl
// signs on again by itself when the server dropped the connection meanwhile. One call
// at a time: a second thread is refused, as WinINet refuses it.
#include "Win32Types.h"

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

class FtpConnection
{
public:
    struct Settings
    {
        std::string host;
        uint16_t port = 21;
        std::string user;
        std::string password;
        bool passive = true;
        bool secure = false;
        std::string trustedCertificates;
        DWORD connectTimeoutMs = 30000;
        DWORD receiveTimeoutMs = 60000;
    };
    // A complete server reply: its code and its lines (CR LF between them).
    struct Reply
    {
        int code = 0;
        std::string text;
    };

    explicit FtpConnection(Settings settings);
    ~FtpConnection();
    FtpConnection(const FtpConnection&) = delete;
    FtpConnection& operator=(const FtpConnection&) = delete;

    // Each returns 0 or the WinINet or Windows error of the failure; the last reply
    // is then the server's answer to the call.
    DWORD SignOn();
    // Sends the commands in order, also after one of them failed; replies[i] answers
    // commands[i] (code 0 when it got none).
    DWORD SendCommands(const std::vector<std::string>& commands, std::vector<Reply>& replies);
    // With cutAfter >= 0 the link is taken as lost once that many bytes arrived
    // (ERROR_INTERNET_CONNECTION_RESET), for tests of cut transfers.
    DWORD Download(const std::string& remotePath, std::FILE* target, bool binary, long long cutAfter = -1);
    DWORD Upload(std::FILE* source, const std::string& remotePath, bool binary);
    // A command with a data connection (LIST or NLST, with its argument) in the server's
    // current folder; the data arrives in ASCII into listing.
    DWORD List(const std::string& command, std::string& listing);

    const Reply& LastReply() const { return m_lastReply; }
    // The folder the server put the sign-on in, from its first PWD; "" before the sign-on.
    const std::string& EntryPath() const { return m_entryPath; }
    std::mutex& CallLock() { return m_callLock; }
    void SetTimeouts(DWORD connectMs, DWORD receiveMs);

private:
    struct Request;
    DWORD Perform(const std::string& remotePath, Request& request);
    // Runs the handle's transfer to its end; the libcurl result.
    int Run();
    void ApplyBaseOptions(const std::string& url);
    std::string MakeUrl(const std::string& remotePath) const;
    void OnTraffic(int type, const char* data, size_t size);
    DWORD MapFailure(int code) const;
    // Bytes the last transfer received; -1 when unknown.
    long long ReceivedBytes() const;
    friend struct FtpTrace;

    Settings m_settings;
    void* m_curl = nullptr;
    void* m_multi = nullptr;
    std::mutex m_callLock;
    std::string m_entryPath;
    Reply m_lastReply;
    std::string m_pendingLines;
    std::string m_replyText;
    std::string m_lastVerb;
    char m_errorBuffer[256] = {};
    // Commands of the current call still waiting for their reply, and the replies.
    const std::vector<std::string>* m_commands = nullptr;
    std::vector<Reply>* m_replies = nullptr;
    size_t m_nextCommand = 0;
    int m_awaited = -1;
};
