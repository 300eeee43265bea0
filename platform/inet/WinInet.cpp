#include "WinInet.h"

#include "FtpConnection.h"
#include "HttpGet.h"
#include "KernelObjects.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace
{
struct InternetObject
{
    enum class Kind
    {
        Session,
        Connection,
        File
    };
    explicit InternetObject(Kind k) : kind(k) {}

    const Kind kind;
    std::mutex mutex;
    DWORD connectTimeoutMs = 30000;
    DWORD receiveTimeoutMs = 60000;
    std::string trustedCertificates;
    std::string agent;
    INTERNET_CANCEL_CHECK cancelCheck = nullptr;
    std::vector<std::uintptr_t> children;
    std::shared_ptr<FtpConnection> ftp;
    std::shared_ptr<struct FileTransfer> file;
};

std::atomic<long long> g_readFailureAfter{-1};

// A transfer of one file on a thread of its own, meeting the caller in a bounded buffer:
// a download writes into it and InternetReadFile takes from it; InternetWriteFile fills
// it and an upload reads from it.
struct FileTransfer
{
    static constexpr size_t kLimit = 256 * 1024;

    std::mutex mutex;
    std::condition_variable changed;
    std::string buffer;
    bool callerDone = false; // the reader closed, or the writer wrote its last byte
    bool finished = false;
    bool started = false;
    DWORD result = 0;
    long long delivered = 0;
    // URL handles: the response's status once its headers are in, and the session's check.
    bool opened = false;
    int status = 0;
    INTERNET_CANCEL_CHECK cancelCheck = nullptr;
    std::thread worker;

    bool Cancelled() const { return cancelCheck && cancelCheck(); }

    // Waits for the condition, giving up when the cancel check says so; the lock is held.
    template <typename Condition> bool WaitFor(std::unique_lock<std::mutex>& lock, Condition condition)
    {
        if (!cancelCheck)
        {
            changed.wait(lock, condition);
            return true;
        }
        while (!condition())
        {
            if (Cancelled())
                return false;
            changed.wait_for(lock, std::chrono::milliseconds(100));
        }
        return true;
    }

    ~FileTransfer() { Finish(); }

    DWORD Finish()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            callerDone = true;
        }
        changed.notify_all();
        if (worker.joinable())
            worker.join();
        return result;
    }

    // The download side: blocks while the buffer is full; fails once the reader has gone.
    static ssize_t Write(void* cookie, const char* data, size_t size)
    {
        auto* self = static_cast<FileTransfer*>(cookie);
        std::unique_lock<std::mutex> lock(self->mutex);
        size_t done = 0;
        while (done < size)
        {
            self->changed.wait(lock, [&] { return self->callerDone || self->buffer.size() < kLimit; });
            if (self->callerDone)
                return -1;
            const size_t part = std::min(size - done, kLimit - self->buffer.size());
            self->buffer.append(data + done, part);
            done += part;
            self->changed.notify_all();
        }
        return static_cast<ssize_t>(size);
    }

    // The upload side: 0 once the writer is done and the buffer is empty.
    static ssize_t Read(void* cookie, char* data, size_t size)
    {
        auto* self = static_cast<FileTransfer*>(cookie);
        std::unique_lock<std::mutex> lock(self->mutex);
        self->changed.wait(lock, [&] { return self->callerDone || !self->buffer.empty(); });
        const size_t part = std::min(size, self->buffer.size());
        std::memcpy(data, self->buffer.data(), part);
        self->buffer.erase(0, part);
        self->changed.notify_all();
        return static_cast<ssize_t>(part);
    }
};

std::mutex g_handleMutex;
std::unordered_map<std::uintptr_t, std::shared_ptr<InternetObject>> g_handles;
std::uintptr_t g_nextHandle = 0xCC0000;

HINTERNET Add(std::shared_ptr<InternetObject> object)
{
    std::lock_guard<std::mutex> lock(g_handleMutex);
    const std::uintptr_t id = g_nextHandle;
    g_nextHandle += 4;
    g_handles.emplace(id, std::move(object));
    return reinterpret_cast<HINTERNET>(id);
}

std::shared_ptr<InternetObject> Find(HINTERNET handle)
{
    std::lock_guard<std::mutex> lock(g_handleMutex);
    const auto found = g_handles.find(reinterpret_cast<std::uintptr_t>(handle));
    return found == g_handles.end() ? nullptr : found->second;
}

BOOL Fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

DWORD FromErrno(int error)
{
    switch (error)
    {
    case ENOENT:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case ENOSPC:
        return 112;
    default:
        return ERROR_INVALID_PARAMETER;
    }
}

// Control characters would end the command early and start another on the control
// connection.
bool IsSafeText(LPCSTR text)
{
    if (!text || !*text)
        return false;
    for (const char* c = text; *c; ++c)
        if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7F)
            return false;
    return true;
}

// The connection of a handle, held for one call. Refuses a second caller as WinINet does.
class ConnectionCall
{
public:
    explicit ConnectionCall(HINTERNET handle)
    {
        const auto object = Find(handle);
        if (!object)
        {
            m_error = ERROR_INVALID_HANDLE;
            return;
        }
        if (object->kind != InternetObject::Kind::Connection)
        {
            m_error = ERROR_INTERNET_INCORRECT_HANDLE_TYPE;
            return;
        }
        m_ftp = object->ftp;
        m_lock = std::unique_lock<std::mutex>(m_ftp->CallLock(), std::try_to_lock);
        if (!m_lock.owns_lock())
        {
            m_error = ERROR_FTP_TRANSFER_IN_PROGRESS;
            m_ftp.reset();
        }
    }
    ~ConnectionCall()
    {
        if (m_ftp)
            platform::inet::SetLastResponseInfo(static_cast<DWORD>(m_ftp->LastReply().code), m_ftp->LastReply().text);
    }
    ConnectionCall(const ConnectionCall&) = delete;
    ConnectionCall& operator=(const ConnectionCall&) = delete;

    explicit operator bool() const { return m_ftp != nullptr; }
    DWORD Error() const { return m_error; }
    FtpConnection& Ftp() { return *m_ftp; }
    std::shared_ptr<FtpConnection> FtpShared() const { return m_ftp; }

    // One command; TRUE when the server accepted it.
    BOOL Command(const std::string& command)
    {
        std::vector<FtpConnection::Reply> replies;
        const DWORD rc = m_ftp->SendCommands({command}, replies);
        if (rc != 0)
            return Fail(rc);
        if (replies[0].code == 0 || replies[0].code >= 400)
            return Fail(ERROR_INTERNET_EXTENDED_ERROR);
        return TRUE;
    }

private:
    std::shared_ptr<FtpConnection> m_ftp;
    std::unique_lock<std::mutex> m_lock;
    DWORD m_error = 0;
};

// The commands FtpCommand runs with a data connection: LIST and NLST, with or without
// an argument.
bool IsListingCommand(const std::string& command)
{
    std::string verb = command.substr(0, command.find(' '));
    std::transform(verb.begin(), verb.end(), verb.begin(), [](unsigned char c) { return std::toupper(c); });
    return verb == "LIST" || verb == "NLST";
}

BOOL PathCommand(HINTERNET connection, const char* verb, LPCSTR path)
{
    if (!IsSafeText(path))
        return Fail(ERROR_INVALID_PARAMETER);
    ConnectionCall call(connection);
    if (!call)
        return Fail(call.Error());
    return call.Command(std::string(verb) + " " + path);
}
} // namespace

HINTERNET InternetOpenA(LPCSTR agent, DWORD, LPCSTR, LPCSTR, DWORD)
{
    auto session = std::make_shared<InternetObject>(InternetObject::Kind::Session);
    if (agent)
        session->agent = agent;
    return Add(std::move(session));
}

HINTERNET InternetConnectA(HINTERNET session, LPCSTR serverName, INTERNET_PORT port, LPCSTR userName, LPCSTR password,
                           DWORD service, DWORD flags, DWORD_PTR)
{
    const auto parent = Find(session);
    if (!parent || parent->kind != InternetObject::Kind::Session)
    {
        SetLastError(parent ? ERROR_INTERNET_INCORRECT_HANDLE_TYPE : ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (service != INTERNET_SERVICE_FTP)
    {
        SetLastError(ERROR_INTERNET_INVALID_OPERATION);
        return nullptr;
    }
    if (!IsSafeText(serverName) || (userName && *userName && !IsSafeText(userName)))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    FtpConnection::Settings settings;
    settings.host = serverName;
    settings.port = port == INTERNET_INVALID_PORT_NUMBER ? INTERNET_DEFAULT_FTP_PORT : port;
    settings.user = userName ? userName : "";
    settings.password = password ? password : "";
    settings.passive = (flags & INTERNET_FLAG_PASSIVE) != 0;
    settings.secure = (flags & INTERNET_FLAG_SECURE) != 0;
    {
        std::lock_guard<std::mutex> lock(parent->mutex);
        settings.trustedCertificates = parent->trustedCertificates;
        settings.connectTimeoutMs = parent->connectTimeoutMs;
        settings.receiveTimeoutMs = parent->receiveTimeoutMs;
    }
    if (settings.secure && !settings.passive && !platform::inet::IsActiveSecureFtpAvailable())
    {
        platform::inet::SetLastResponseInfo(0, std::string("Active data connections over TLS are not available with "
                                                           "libcurl ") +
                                                   curl_version_info(CURLVERSION_NOW)->version);
        SetLastError(ERROR_INTERNET_INVALID_OPERATION);
        return nullptr;
    }
    auto ftp = std::make_shared<FtpConnection>(settings);
    const DWORD rc = ftp->SignOn();
    platform::inet::SetLastResponseInfo(static_cast<DWORD>(ftp->LastReply().code), ftp->LastReply().text);
    if (rc != 0)
    {
        SetLastError(rc);
        return nullptr;
    }
    auto object = std::make_shared<InternetObject>(InternetObject::Kind::Connection);
    object->ftp = std::move(ftp);
    const HINTERNET handle = Add(object);
    std::lock_guard<std::mutex> lock(parent->mutex);
    parent->children.push_back(reinterpret_cast<std::uintptr_t>(handle));
    return handle;
}

BOOL InternetCloseHandle(HINTERNET handle)
{
    std::shared_ptr<InternetObject> object;
    std::vector<std::shared_ptr<InternetObject>> children;
    {
        std::lock_guard<std::mutex> lock(g_handleMutex);
        const auto found = g_handles.find(reinterpret_cast<std::uintptr_t>(handle));
        if (found == g_handles.end())
            return Fail(ERROR_INVALID_HANDLE);
        object = std::move(found->second);
        g_handles.erase(found);
        if (object->kind == InternetObject::Kind::File)
        {
            // The transfer ends outside the table lock; an upload's outcome is the close's.
            const std::shared_ptr<FileTransfer> file = std::move(object->file);
            g_handleMutex.unlock();
            const DWORD rc = file ? file->Finish() : 0;
            g_handleMutex.lock();
            // A page given up early closes as well as one read to its end.
            return rc == 0 || !object->ftp ? TRUE : Fail(rc);
        }
        std::lock_guard<std::mutex> objectLock(object->mutex);
        for (const std::uintptr_t child : object->children)
        {
            const auto entry = g_handles.find(child);
            if (entry == g_handles.end())
                continue;
            children.push_back(std::move(entry->second));
            g_handles.erase(entry);
        }
    }
    // The connections end (QUIT) outside the table lock; one in use ends when its call does.
    children.clear();
    return TRUE;
}

BOOL InternetSetOptionA(HINTERNET handle, DWORD option, LPVOID buffer, DWORD bufferLength)
{
    const auto object = Find(handle);
    if (!object)
        return Fail(ERROR_INVALID_HANDLE);
    if (!buffer)
        return Fail(ERROR_INVALID_PARAMETER);
    switch (option)
    {
    case INTERNET_OPTION_CONNECT_TIMEOUT:
    case INTERNET_OPTION_RECEIVE_TIMEOUT:
    {
        if (bufferLength < sizeof(DWORD))
            return Fail(ERROR_INTERNET_BAD_OPTION_LENGTH);
        const DWORD value = *static_cast<const DWORD*>(buffer);
        const bool connect = option == INTERNET_OPTION_CONNECT_TIMEOUT;
        if (object->kind == InternetObject::Kind::Connection)
        {
            std::unique_lock<std::mutex> lock(object->ftp->CallLock(), std::try_to_lock);
            if (!lock.owns_lock())
                return Fail(ERROR_FTP_TRANSFER_IN_PROGRESS);
            object->ftp->SetTimeouts(connect ? value : 0, connect ? 0 : value);
            return TRUE;
        }
        std::lock_guard<std::mutex> lock(object->mutex);
        (connect ? object->connectTimeoutMs : object->receiveTimeoutMs) = value;
        return TRUE;
    }
    case INTERNET_OPTION_CANCEL_CHECK:
    {
        if (object->kind != InternetObject::Kind::Session)
            return Fail(ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
        if (bufferLength < sizeof(INTERNET_CANCEL_CHECK))
            return Fail(ERROR_INTERNET_BAD_OPTION_LENGTH);
        std::lock_guard<std::mutex> lock(object->mutex);
        object->cancelCheck = *static_cast<const INTERNET_CANCEL_CHECK*>(buffer);
        return TRUE;
    }
    case INTERNET_OPTION_TRUSTED_CERTIFICATES:
    {
        if (object->kind != InternetObject::Kind::Session)
            return Fail(ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
        std::lock_guard<std::mutex> lock(object->mutex);
        object->trustedCertificates.assign(static_cast<const char*>(buffer),
                                           strnlen(static_cast<const char*>(buffer), bufferLength));
        return TRUE;
    }
    default:
        return Fail(ERROR_INTERNET_INVALID_OPTION);
    }
}

BOOL FtpGetFileA(HINTERNET connection, LPCSTR remoteFile, LPCSTR newFile, BOOL failIfExists, DWORD, DWORD flags,
                 DWORD_PTR)
{
    if (!IsSafeText(remoteFile) || !newFile || !*newFile)
        return Fail(ERROR_INVALID_PARAMETER);
    struct stat existing = {};
    if (failIfExists && ::stat(newFile, &existing) == 0)
        return Fail(ERROR_FILE_EXISTS);
    ConnectionCall call(connection);
    if (!call)
        return Fail(call.Error());
    // The file arrives beside its target and replaces it only when complete; created
    // with the usual permissions of a new file.
    static std::atomic<unsigned> counter{0};
    std::string partial;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt)
    {
        partial = std::string(newFile) + ".part" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
        fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return Fail(FromErrno(errno));
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file)
    {
        ::close(fd);
        ::unlink(partial.c_str());
        return Fail(ERROR_NOT_ENOUGH_MEMORY);
    }
    DWORD rc = call.Ftp().Download(remoteFile, file, (flags & FTP_TRANSFER_TYPE_ASCII) == 0, g_readFailureAfter.load());
    if (std::fclose(file) != 0 && rc == 0)
        rc = 112;
    if (rc == 0 && std::rename(partial.c_str(), newFile) != 0)
        rc = FromErrno(errno);
    if (rc != 0)
    {
        ::unlink(partial.c_str());
        return Fail(rc);
    }
    return TRUE;
}

BOOL FtpPutFileA(HINTERNET connection, LPCSTR localFile, LPCSTR newRemoteFile, DWORD flags, DWORD_PTR)
{
    if (!localFile || !*localFile || !IsSafeText(newRemoteFile))
        return Fail(ERROR_INVALID_PARAMETER);
    ConnectionCall call(connection);
    if (!call)
        return Fail(call.Error());
    std::FILE* file = std::fopen(localFile, "rb");
    if (!file)
        return Fail(errno == ENOENT ? ERROR_FILE_NOT_FOUND : FromErrno(errno));
    const DWORD rc = call.Ftp().Upload(file, newRemoteFile, (flags & FTP_TRANSFER_TYPE_ASCII) == 0);
    std::fclose(file);
    return rc == 0 ? TRUE : Fail(rc);
}

BOOL FtpDeleteFileA(HINTERNET connection, LPCSTR fileName)
{
    return PathCommand(connection, "DELE", fileName);
}

BOOL FtpCreateDirectoryA(HINTERNET connection, LPCSTR directory)
{
    return PathCommand(connection, "MKD", directory);
}

BOOL FtpRemoveDirectoryA(HINTERNET connection, LPCSTR directory)
{
    return PathCommand(connection, "RMD", directory);
}

BOOL FtpGetCurrentDirectoryA(HINTERNET connection, LPSTR directory, LPDWORD length)
{
    if (!directory || !length)
        return Fail(ERROR_INVALID_PARAMETER);
    ConnectionCall call(connection);
    if (!call)
        return Fail(call.Error());
    if (!call.Command("PWD"))
        return FALSE;
    // 257 "<folder>" with any quote of the name doubled.
    const std::string& text = call.Ftp().LastReply().text;
    std::string folder;
    size_t at = text.find('"');
    if (call.Ftp().LastReply().code != 257 || at == std::string::npos)
        return Fail(ERROR_INTERNET_EXTENDED_ERROR);
    for (++at; at < text.size(); ++at)
    {
        if (text[at] == '"')
        {
            if (at + 1 < text.size() && text[at + 1] == '"')
                ++at;
            else
                break;
        }
        folder += text[at];
    }
    const DWORD needed = static_cast<DWORD>(folder.size() + 1);
    if (*length < needed)
    {
        *length = needed;
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    }
    std::memcpy(directory, folder.c_str(), needed);
    *length = needed - 1;
    return TRUE;
}

BOOL FtpCommandA(HINTERNET connection, BOOL expectResponse, DWORD, LPCSTR command, DWORD_PTR, HINTERNET* ftpCommand)
{
    if (ftpCommand)
        *ftpCommand = nullptr;
    if (!IsSafeText(command) || (expectResponse && (!ftpCommand || !IsListingCommand(command))))
        return Fail(ERROR_INVALID_PARAMETER);
    ConnectionCall call(connection);
    if (!call)
        return Fail(call.Error());
    if (!expectResponse)
        return call.Command(command);
    // The listing is read whole here; the handle hands it to InternetReadFile.
    auto file = std::make_shared<FileTransfer>();
    const DWORD rc = call.Ftp().List(command, file->buffer);
    if (rc != 0)
        return Fail(rc);
    file->started = true;
    file->finished = true;
    auto object = std::make_shared<InternetObject>(InternetObject::Kind::File);
    object->ftp = call.FtpShared();
    object->file = std::move(file);
    *ftpCommand = Add(std::move(object));
    return TRUE;
}

namespace platform::inet
{
BOOL FtpPathExists(HINTERNET connection, LPCSTR path)
{
    if (!IsSafeText(path))
        return Fail(ERROR_INVALID_PARAMETER);
    ConnectionCall call(connection);
    if (!call)
        return Fail(call.Error());
    // A file answers MDTM; a folder is one the server can change into (and back).
    const std::string entry = call.Ftp().EntryPath().empty() ? "/" : call.Ftp().EntryPath();
    std::vector<FtpConnection::Reply> replies;
    DWORD rc = call.Ftp().SendCommands({std::string("MDTM ") + path}, replies);
    if (rc == 0 && replies[0].code == 213)
        return TRUE;
    if (rc == 0)
        rc = call.Ftp().SendCommands({std::string("CWD ") + path, "CWD " + entry}, replies);
    if (rc != 0)
        return Fail(rc);
    if (replies[0].code > 0 && replies[0].code < 400)
        return TRUE;
    return Fail(ERROR_FILE_NOT_FOUND);
}

bool IsActiveSecureFtpAvailable()
{
    const unsigned int version = curl_version_info(CURLVERSION_NOW)->version_num;
    return version < 0x075700 || version >= 0x080000;
}
} // namespace platform::inet

HINTERNET FtpOpenFileA(HINTERNET connection, LPCSTR fileName, DWORD access, DWORD flags, DWORD_PTR)
{
    const bool reading = access == GENERIC_READ;
    if (!IsSafeText(fileName) || (!reading && access != GENERIC_WRITE))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const auto owner = Find(connection);
    if (!owner || owner->kind != InternetObject::Kind::Connection)
    {
        SetLastError(owner ? ERROR_INTERNET_INCORRECT_HANDLE_TYPE : ERROR_INVALID_HANDLE);
        return nullptr;
    }
    auto file = std::make_shared<FileTransfer>();
    const std::shared_ptr<FtpConnection> ftp = owner->ftp;
    const std::string path = fileName;
    const bool binary = (flags & FTP_TRANSFER_TYPE_ASCII) == 0;
    FileTransfer* transfer = file.get();
    transfer->worker = std::thread(
        [transfer, ftp, path, binary, reading]
        {
            std::unique_lock<std::mutex> call(ftp->CallLock(), std::try_to_lock);
            {
                std::lock_guard<std::mutex> lock(transfer->mutex);
                transfer->started = true;
                if (!call.owns_lock())
                {
                    transfer->result = ERROR_FTP_TRANSFER_IN_PROGRESS;
                    transfer->finished = true;
                }
            }
            transfer->changed.notify_all();
            if (!call.owns_lock())
                return;
            const cookie_io_functions_t functions{reading ? nullptr : &FileTransfer::Read,
                                                  reading ? &FileTransfer::Write : nullptr, nullptr, nullptr};
            std::FILE* stream = ::fopencookie(transfer, reading ? "w" : "r", functions);
            DWORD rc = ERROR_NOT_ENOUGH_MEMORY;
            if (stream)
            {
                // An unbuffered stream is read a byte a call, which made an upload quadratic in
                // its buffer; the upload side reads in blocks, the download side writes through.
                if (reading)
                    std::setvbuf(stream, nullptr, _IONBF, 0);
                else
                    std::setvbuf(stream, nullptr, _IOFBF, 64 * 1024);
                rc = reading ? ftp->Download(path, stream, binary) : ftp->Upload(stream, path, binary);
                std::fclose(stream);
            }
            platform::inet::SetLastResponseInfo(static_cast<DWORD>(ftp->LastReply().code), ftp->LastReply().text);
            {
                std::lock_guard<std::mutex> lock(transfer->mutex);
                transfer->result = rc;
                transfer->finished = true;
            }
            transfer->changed.notify_all();
        });
    {
        std::unique_lock<std::mutex> lock(transfer->mutex);
        transfer->changed.wait(lock, [&] { return transfer->started; });
        if (transfer->finished && transfer->result != 0)
        {
            const DWORD rc = transfer->result;
            lock.unlock();
            file->Finish();
            SetLastError(rc);
            return nullptr;
        }
    }
    auto object = std::make_shared<InternetObject>(InternetObject::Kind::File);
    object->ftp = ftp;
    object->file = std::move(file);
    return Add(std::move(object));
}

BOOL InternetReadFile(HINTERNET handle, LPVOID buffer, DWORD toRead, LPDWORD read)
{
    const auto object = Find(handle);
    if (!object || object->kind != InternetObject::Kind::File || !read || (!buffer && toRead))
        return Fail(object ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    FileTransfer& file = *object->file;
    *read = 0;
    std::unique_lock<std::mutex> lock(file.mutex);
    if (!file.WaitFor(lock, [&] { return file.finished || !file.buffer.empty(); }))
        return Fail(ERROR_INTERNET_OPERATION_CANCELLED);
    const long long limit = g_readFailureAfter.load();
    if (limit >= 0 && file.delivered >= limit)
        return Fail(ERROR_INTERNET_CONNECTION_RESET);
    if (file.buffer.empty())
        return file.result == 0 ? TRUE : Fail(file.result);
    size_t part = std::min<size_t>(toRead, file.buffer.size());
    if (limit >= 0)
        part = std::min<size_t>(part, static_cast<size_t>(limit - file.delivered));
    std::memcpy(buffer, file.buffer.data(), part);
    file.buffer.erase(0, part);
    file.delivered += static_cast<long long>(part);
    file.changed.notify_all();
    *read = static_cast<DWORD>(part);
    return TRUE;
}

HINTERNET InternetOpenUrlA(HINTERNET session, LPCSTR url, LPCSTR, DWORD, DWORD flags, DWORD_PTR)
{
    const auto parent = Find(session);
    if (!parent || parent->kind != InternetObject::Kind::Session)
    {
        SetLastError(parent ? ERROR_INTERNET_INCORRECT_HANDLE_TYPE : ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (!IsSafeText(url))
    {
        SetLastError(ERROR_INTERNET_INVALID_URL);
        return nullptr;
    }
    std::string scheme(url, std::min<size_t>(std::strlen(url), 8));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme.rfind("http://", 0) != 0 && scheme.rfind("https://", 0) != 0)
    {
        SetLastError(ERROR_INTERNET_UNRECOGNIZED_SCHEME);
        return nullptr;
    }
    auto file = std::make_shared<FileTransfer>();
    HttpGetRequest request;
    request.url = url;
    request.noCache = (flags & INTERNET_FLAG_RELOAD) != 0;
    {
        std::lock_guard<std::mutex> lock(parent->mutex);
        request.agent = parent->agent;
        request.trustedCertificates = parent->trustedCertificates;
        request.connectTimeoutMs = parent->connectTimeoutMs;
        request.receiveTimeoutMs = parent->receiveTimeoutMs;
        file->cancelCheck = parent->cancelCheck;
    }
    if (file->Cancelled())
    {
        SetLastError(ERROR_INTERNET_OPERATION_CANCELLED);
        return nullptr;
    }
    FileTransfer* transfer = file.get();
    request.onHeaders = [transfer](int status)
    {
        {
            std::lock_guard<std::mutex> lock(transfer->mutex);
            transfer->status = status;
            transfer->opened = true;
        }
        transfer->changed.notify_all();
    };
    request.onBody = [transfer](const char* data, size_t size)
    { return FileTransfer::Write(transfer, data, size) >= 0; };
    request.abort = [transfer]
    {
        {
            std::lock_guard<std::mutex> lock(transfer->mutex);
            if (transfer->callerDone)
                return true;
        }
        return transfer->Cancelled();
    };
    transfer->started = true;
    transfer->worker = std::thread(
        [transfer, request = std::move(request)]
        {
            const DWORD rc = HttpGet(request);
            {
                std::lock_guard<std::mutex> lock(transfer->mutex);
                transfer->result = rc;
                transfer->finished = true;
            }
            transfer->changed.notify_all();
        });
    {
        std::unique_lock<std::mutex> lock(transfer->mutex);
        const bool waited = transfer->WaitFor(lock, [&] { return transfer->opened || transfer->finished; });
        if (!waited || (!transfer->opened && transfer->result != 0))
        {
            const DWORD rc = waited ? transfer->result : ERROR_INTERNET_OPERATION_CANCELLED;
            lock.unlock();
            file->Finish();
            SetLastError(rc);
            return nullptr;
        }
    }
    auto object = std::make_shared<InternetObject>(InternetObject::Kind::File);
    object->file = std::move(file);
    const HINTERNET handle = Add(std::move(object));
    std::lock_guard<std::mutex> lock(parent->mutex);
    parent->children.push_back(reinterpret_cast<std::uintptr_t>(handle));
    return handle;
}

BOOL HttpQueryInfoA(HINTERNET request, DWORD infoLevel, LPVOID buffer, LPDWORD bufferLength, LPDWORD)
{
    const auto object = Find(request);
    if (!object)
        return Fail(ERROR_INVALID_HANDLE);
    if (object->kind != InternetObject::Kind::File || object->ftp)
        return Fail(ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
    if (!buffer || !bufferLength)
        return Fail(ERROR_INVALID_PARAMETER);
    if ((infoLevel & 0xFFFF) != HTTP_QUERY_STATUS_CODE)
        return Fail(ERROR_HTTP_HEADER_NOT_FOUND);
    int status = 0;
    {
        std::lock_guard<std::mutex> lock(object->file->mutex);
        status = object->file->status;
    }
    if (status <= 0)
        return Fail(ERROR_HTTP_HEADER_NOT_FOUND);
    if (infoLevel & HTTP_QUERY_FLAG_NUMBER)
    {
        if (*bufferLength < sizeof(DWORD))
        {
            *bufferLength = sizeof(DWORD);
            return Fail(ERROR_INSUFFICIENT_BUFFER);
        }
        *static_cast<DWORD*>(buffer) = static_cast<DWORD>(status);
        *bufferLength = sizeof(DWORD);
        return TRUE;
    }
    const std::string text = std::to_string(status);
    if (*bufferLength < text.size() + 1)
    {
        *bufferLength = static_cast<DWORD>(text.size() + 1);
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    *bufferLength = static_cast<DWORD>(text.size());
    return TRUE;
}

BOOL InternetWriteFile(HINTERNET handle, LPCVOID buffer, DWORD toWrite, LPDWORD written)
{
    const auto object = Find(handle);
    if (!object || object->kind != InternetObject::Kind::File || !written || (!buffer && toWrite))
        return Fail(object ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    if (!object->ftp)
        return Fail(ERROR_INTERNET_INVALID_OPERATION);
    FileTransfer& file = *object->file;
    *written = 0;
    const char* data = static_cast<const char*>(buffer);
    std::unique_lock<std::mutex> lock(file.mutex);
    while (*written < toWrite)
    {
        file.changed.wait(lock, [&] { return file.finished || file.buffer.size() < FileTransfer::kLimit; });
        if (file.finished)
            return Fail(file.result ? file.result : ERROR_INTERNET_CONNECTION_RESET);
        const size_t part = std::min<size_t>(toWrite - *written, FileTransfer::kLimit - file.buffer.size());
        file.buffer.append(data + *written, part);
        *written += static_cast<DWORD>(part);
        file.changed.notify_all();
    }
    return TRUE;
}

void platform::inet::SetReadFailureAfterBytes(long long bytes)
{
    g_readFailureAfter = bytes;
}
