#include "FtpConnection.h"

#include "CurlCommon.h"
#include "InternetErrors.h"
#include "KernelObjects.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// A download found empty is fetched again this many times.
constexpr int kLostTransferRetries = 2;

// libcurl's own loop sleeps up to a second whenever it misses a wake-up of its own (a
// reply it has read already, a data connection it has yet to open); this loop asks it again
// at least this often.
constexpr int kLongestWaitMs = 5;
// A download reads in pieces this large: fewer reads and writes than libcurl's 16 KB.
constexpr long kReceiveBufferBytes = 128 * 1024;

CURL* Handle(void* curl)
{
    return static_cast<CURL*>(curl);
}

CURLM* MultiHandle(void* multi)
{
    return static_cast<CURLM*>(multi);
}

// The path of an FTP URL: relative paths stay relative to the sign-on folder, an
// absolute one starts with an encoded "/"; everything but the unreserved characters
// and the separators is percent-encoded, so ";type=" and "#" stay part of the name.
std::string EncodePath(const std::string& path)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    size_t start = 0;
    if (!path.empty() && path[0] == '/')
    {
        out = "%2F";
        start = 1;
    }
    for (size_t i = start; i < path.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(path[i]);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/')
            out += static_cast<char>(c);
        else
        {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

bool IsReplyEnd(const std::string& line)
{
    return line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) &&
           std::isdigit(static_cast<unsigned char>(line[1])) && std::isdigit(static_cast<unsigned char>(line[2])) &&
           line[3] == ' ';
}
} // namespace

struct FtpTrace
{
    static int Callback(CURL*, curl_infotype type, char* data, size_t size, void* self)
    {
        static_cast<FtpConnection*>(self)->OnTraffic(static_cast<int>(type), data, size);
        return 0;
    }
};

struct FtpConnection::Request
{
    bool noBody = true;
    bool upload = false;
    bool binary = true;
    std::FILE* file = nullptr;
    curl_off_t size = -1;
    curl_slist* quote = nullptr;
    // A listing: the command that replaces RETR, its data in ASCII.
    std::string listCommand;
    // A download that is cut once this many bytes arrived; -1 never.
    long long cutAfter = -1;
    long long written = 0;
    bool cut = false;

    static size_t WriteCut(char* data, size_t size, size_t count, void* self)
    {
        auto& request = *static_cast<Request*>(self);
        const size_t bytes = size * count;
        const size_t room = static_cast<size_t>(std::max(0LL, request.cutAfter - request.written));
        const size_t taken = std::min(bytes, room);
        if (taken > 0 && std::fwrite(data, 1, taken, request.file) != taken)
            return 0;
        request.written += static_cast<long long>(taken);
        request.cut = taken < bytes;
        return taken;
    }
};

FtpConnection::FtpConnection(Settings settings) : m_settings(std::move(settings))
{
    InitializeCurl();
    m_curl = curl_easy_init();
    // The connection is kept in the multi handle's cache between calls.
    m_multi = curl_multi_init();
    if (m_multi)
        curl_multi_setopt(MultiHandle(m_multi), CURLMOPT_MAXCONNECTS, 1L);
}

FtpConnection::~FtpConnection()
{
    // Cleaning up the multi handle ends the control connection with QUIT.
    if (m_multi)
        curl_multi_cleanup(MultiHandle(m_multi));
    if (m_curl)
        curl_easy_cleanup(Handle(m_curl));
}

void FtpConnection::SetTimeouts(DWORD connectMs, DWORD receiveMs)
{
    if (connectMs)
        m_settings.connectTimeoutMs = connectMs;
    if (receiveMs)
        m_settings.receiveTimeoutMs = receiveMs;
}

std::string FtpConnection::MakeUrl(const std::string& remotePath) const
{
    const std::string host =
        m_settings.host.find(':') != std::string::npos ? "[" + m_settings.host + "]" : m_settings.host;
    return "ftp://" + host + ":" + std::to_string(m_settings.port) + "/" + EncodePath(remotePath);
}

void FtpConnection::ApplyBaseOptions(const std::string& url)
{
    CURL* curl = Handle(m_curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, m_settings.user.empty() ? "anonymous" : m_settings.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, m_settings.password.c_str());
    // Paths go to the server as given, as WinINet sends them.
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    if (!m_settings.passive)
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    if (m_settings.secure)
    {
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!m_settings.trustedCertificates.empty())
            curl_easy_setopt(curl, CURLOPT_CAINFO, m_settings.trustedCertificates.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXCONNECTS, 1L);
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_settings.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     static_cast<long>((m_settings.receiveTimeoutMs + 999) / 1000));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, m_errorBuffer);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &FtpTrace::Callback);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
}

void FtpConnection::OnTraffic(int type, const char* data, size_t size)
{
    if (type == CURLINFO_HEADER_OUT)
    {
        std::string line(data, size);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        // Only the verb is kept: the PASS line carries the password.
        m_lastVerb = line.substr(0, line.find(' '));
        for (char& c : m_lastVerb)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (m_commands && m_nextCommand < m_commands->size() && line == (*m_commands)[m_nextCommand])
            m_awaited = static_cast<int>(m_nextCommand++);
        return;
    }
    if (type != CURLINFO_HEADER_IN)
        return;
    m_pendingLines.append(data, size);
    size_t end;
    while ((end = m_pendingLines.find('\n')) != std::string::npos)
    {
        std::string line = m_pendingLines.substr(0, end);
        m_pendingLines.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        m_replyText += m_replyText.empty() ? line : "\r\n" + line;
        if (!IsReplyEnd(line))
            continue;
        m_lastReply.code = std::stoi(line.substr(0, 3));
        m_lastReply.text = m_replyText;
        m_replyText.clear();
        if (m_awaited >= 0 && m_replies)
            (*m_replies)[static_cast<size_t>(m_awaited)] = m_lastReply;
        m_awaited = -1;
    }
}

DWORD FtpConnection::Perform(const std::string& remotePath, Request& request)
{
    if (!m_curl || !m_multi)
        return ERROR_INTERNET_INTERNAL_ERROR;
    CURL* curl = Handle(m_curl);
    // A reset keeps the live control connection; only the options start afresh.
    curl_easy_reset(curl);
    ApplyBaseOptions(MakeUrl(remotePath));
    m_errorBuffer[0] = '\0';
    m_pendingLines.clear();
    m_replyText.clear();
    m_lastReply = Reply();
    curl_easy_setopt(curl, CURLOPT_NOBODY, request.noBody ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, request.binary ? 0L : 1L);
    if (request.upload)
    {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READDATA, request.file);
        if (request.size >= 0)
            curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, request.size);
    }
    else if (request.file)
    {
        curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        if (request.cutAfter >= 0)
        {
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Request::WriteCut);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, &request);
        }
        else
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, request.file);
    }
    if (request.quote)
        curl_easy_setopt(curl, CURLOPT_QUOTE, request.quote);
    if (!request.listCommand.empty())
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.listCommand.c_str());
    const CURLcode rc = static_cast<CURLcode>(Run());
    const char* entry = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry && m_entryPath.empty())
        m_entryPath = entry;
    if (request.cut)
        return ERROR_INTERNET_CONNECTION_RESET;
    return MapFailure(rc);
}

int FtpConnection::Run()
{
    CURLM* multi = MultiHandle(m_multi);
    CURL* curl = Handle(m_curl);
    if (curl_multi_add_handle(multi, curl) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode result = CURLE_OK;
    for (;;)
    {
        int running = 0;
        CURLMcode step = curl_multi_perform(multi, &running);
        bool done = false;
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued))
            if (message->msg == CURLMSG_DONE && message->easy_handle == curl)
            {
                result = message->data.result;
                done = true;
            }
        if (done)
            break;
        if (step == CURLM_OK)
            step = curl_multi_poll(multi, nullptr, 0, kLongestWaitMs, nullptr);
        if (step != CURLM_OK)
        {
            result = step == CURLM_OUT_OF_MEMORY ? CURLE_OUT_OF_MEMORY : CURLE_FAILED_INIT;
            break;
        }
    }
    curl_multi_remove_handle(multi, curl);
    return result;
}

DWORD FtpConnection::MapFailure(int code) const
{
    switch (static_cast<CURLcode>(code))
    {
    case CURLE_LOGIN_DENIED:
        return m_lastVerb == "USER" ? ERROR_INTERNET_INCORRECT_USER_NAME : ERROR_INTERNET_INCORRECT_PASSWORD;
    case CURLE_PARTIAL_FILE:
        return m_lastReply.code >= 400 ? ERROR_INTERNET_EXTENDED_ERROR : ERROR_INTERNET_CONNECTION_ABORTED;
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return ERROR_INTERNET_TIMEOUT;
    case CURLE_USE_SSL_FAILED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_UPLOAD_FAILED:
    case CURLE_QUOTE_ERROR:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_COULDNT_SET_TYPE:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_COULDNT_USE_REST:
    case CURLE_FTP_PRET_FAILED:
    case CURLE_WEIRD_SERVER_REPLY:
        // The server said no: its reply is the last response.
        return ERROR_INTERNET_EXTENDED_ERROR;
    default:
        return MapCurlFailure(code, m_errorBuffer);
    }
}

DWORD FtpConnection::SignOn()
{
    Request request;
    return Perform(std::string(), request);
}

DWORD FtpConnection::SendCommands(const std::vector<std::string>& commands, std::vector<Reply>& replies)
{
    replies.assign(commands.size(), Reply());
    Request request;
    for (const std::string& command : commands)
        // The asterisk lets the later commands run after one that failed.
        request.quote = curl_slist_append(request.quote, ("*" + command).c_str());
    m_commands = &commands;
    m_replies = &replies;
    m_nextCommand = 0;
    m_awaited = -1;
    const DWORD rc = Perform(std::string(), request);
    m_commands = nullptr;
    m_replies = nullptr;
    curl_slist_free_all(request.quote);
    return rc;
}

DWORD FtpConnection::Download(const std::string& remotePath, std::FILE* target, bool binary, long long cutAfter)
{
    Request request;
    request.noBody = false;
    request.binary = binary;
    request.file = target;
    request.cutAfter = cutAfter;
    DWORD rc = Perform(remotePath, request);
    // In active mode libcurl before 8.6 can take a 226 that overtakes the data connection for
    // the end of an empty transfer: an empty result of a file the server sizes above zero is
    // fetched again, and still empty it is a lost transfer, never a success.
    if (rc != 0 || m_settings.passive)
        return rc;
    for (int attempt = 0; ReceivedBytes() == 0; ++attempt)
    {
        const Reply transferReply = m_lastReply;
        Request size;
        curl_off_t length = -1;
        if (Perform(remotePath, size) != 0 ||
            curl_easy_getinfo(Handle(m_curl), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length <= 0)
        {
            m_lastReply = transferReply;
            return 0;
        }
        if (attempt == kLostTransferRetries || std::fflush(target) != 0 || ::ftruncate(::fileno(target), 0) != 0 ||
            std::fseek(target, 0, SEEK_SET) != 0)
            return ERROR_INTERNET_CONNECTION_ABORTED;
        rc = Perform(remotePath, request);
        if (rc != 0)
            return rc;
    }
    return 0;
}

long long FtpConnection::ReceivedBytes() const
{
    curl_off_t received = 0;
    return curl_easy_getinfo(Handle(m_curl), CURLINFO_SIZE_DOWNLOAD_T, &received) == CURLE_OK ? received : -1;
}

DWORD FtpConnection::Upload(std::FILE* source, const std::string& remotePath, bool binary)
{
    Request request;
    request.noBody = false;
    request.upload = true;
    request.binary = binary;
    request.file = source;
    struct stat info = {};
    if (binary && ::fstat(::fileno(source), &info) == 0)
        request.size = static_cast<curl_off_t>(info.st_size);
    return Perform(remotePath, request);
}

DWORD FtpConnection::List(const std::string& command, std::string& listing)
{
    listing.clear();
    char* data = nullptr;
    size_t size = 0;
    std::FILE* target = ::open_memstream(&data, &size);
    if (!target)
        return ERROR_NOT_ENOUGH_MEMORY;
    Request request;
    request.noBody = false;
    request.binary = false;
    request.file = target;
    request.listCommand = command;
    // An empty path makes libcurl list the current folder with the command as it stands,
    // without a CWD of its own.
    const DWORD rc = Perform(std::string(), request);
    std::fclose(target);
    if (rc == 0 && data)
        listing.assign(data, size);
    std::free(data);
    return rc;
}
