#include "HostFtpSession.h"

#include "HostLog.h"
#include "HostProfiles.h"

#include <openssl/ssl.h>

#include <atomic>
#include "HostStore.h"

#include <regex>
#include <sqlite3.h>
#include "HostSaveFiles.h"
#include "HostCatalog.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kIdleSeconds = 300;
constexpr int kDataWaitMs = 30000;
// How long a finished download waits for its client to close the data connection.
constexpr int kDataCloseWaitMs = 10000;
constexpr size_t kMaxLine = 4096;
constexpr int kMaxFailedSignOns = 3;

std::string UpperAscii(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// "/a/./b/../c" -> "/a/c"; a ".." at the top stays at the top.
std::string CleanFtpPath(const std::string& path)
{
    std::vector<std::string> parts;
    size_t at = 0;
    while (at <= path.size())
    {
        const size_t end = std::min(path.find('/', at), path.size());
        const std::string part = path.substr(at, end - at);
        if (part == "..")
        {
            if (!parts.empty())
                parts.pop_back();
        }
        else if (!part.empty() && part != ".")
            parts.push_back(part);
        at = end + 1;
    }
    std::string clean;
    for (const std::string& part : parts)
        clean += "/" + part;
    return clean.empty() ? "/" : clean;
}

std::string RealPathOf(const std::string& path)
{
    char buffer[PATH_MAX];
    return ::realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

std::string QuotedPath(const std::string& path)
{
    std::string quoted = "\"";
    for (const char c : path)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string ListLine(const std::string& name, const struct stat& info, const std::string& owner)
{
    char mode[11] = "----------";
    if (S_ISDIR(info.st_mode))
        mode[0] = 'd';
    else if (S_ISLNK(info.st_mode))
        mode[0] = 'l';
    const char* const letters = "rwxrwxrwx";
    for (int bit = 0; bit < 9; ++bit)
        if (info.st_mode & (0400 >> bit))
            mode[bit + 1] = letters[bit];
    std::tm when{};
    ::gmtime_r(&info.st_mtime, &when);
    char date[20];
    const bool recent = std::time(nullptr) - info.st_mtime < 180LL * 24 * 3600;
    std::strftime(date, sizeof date, recent ? "%b %d %H:%M" : "%b %d  %Y", &when);
    char line[512];
    std::snprintf(line, sizeof line, "%s   1 %-10s 0 %12lld %s ", mode, owner.c_str(),
                  static_cast<long long>(info.st_size), date);
    return line + name + "\r\n";
}
} // namespace

HostFtpSession::HostFtpSession(HostStore& store, std::string root, int controlFd, std::string peer,
                               ssl_ctx_st* tls)
    : m_store(store), m_root(RealPathOf(root)), m_control(controlFd), m_peer(std::move(peer)), m_tls(tls)
{
}

HostFtpSession::~HostFtpSession()
{
    End();
    if (m_thread.joinable())
        m_thread.join();
    if (m_controlTls)
        SSL_free(m_controlTls);
    ::close(m_control);
}

bool HostFtpSession::Send(const Link& link, const char* data, size_t size) const
{
    if (!link.tls)
        return SendAll(link.fd, data, size);
    while (size > 0)
    {
        const int sent = SSL_write(link.tls, data, static_cast<int>(std::min<size_t>(size, 1 << 20)));
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

ssize_t HostFtpSession::Receive(const Link& link, char* buffer, size_t size) const
{
    if (!link.tls)
        return ::recv(link.fd, buffer, size, 0);
    const int got = SSL_read(link.tls, buffer, static_cast<int>(size));
    if (got > 0)
        return got;
    return SSL_get_error(link.tls, got) == SSL_ERROR_ZERO_RETURN ? 0 : -1;
}

void HostFtpSession::CloseLink(Link& link) const
{
    if (link.tls)
    {
        SSL_shutdown(link.tls);
        SSL_free(link.tls);
        link.tls = nullptr;
    }
    if (link.fd >= 0)
        ::close(link.fd);
    link.fd = -1;
}

void HostFtpSession::FinishSending(Link& link) const
{
    if (link.tls)
    {
        SSL_shutdown(link.tls);
        SSL_free(link.tls);
        link.tls = nullptr;
    }
    if (link.fd >= 0 && ::shutdown(link.fd, SHUT_WR) == 0)
    {
        char discarded[4096];
        for (int waited = 0; waited < kDataCloseWaitMs && !m_ended; waited += 100)
        {
            pollfd wait{link.fd, POLLIN, 0};
            if (::poll(&wait, 1, 100) > 0 && ::recv(link.fd, discarded, sizeof discarded, 0) <= 0)
                break;
        }
    }
    CloseLink(link);
}

ssl_st* HostFtpSession::AcceptTls(int fd, bool dataLink) const
{
    SSL* tls = m_tls ? SSL_new(m_tls) : nullptr;
    if (!tls)
        return nullptr;
    SSL_set_fd(tls, fd);
    // A peer that closes without its TLS close reads as the end of the data.
    SSL_set_options(tls, SSL_OP_IGNORE_UNEXPECTED_EOF);
    // A data link sends no session tickets: a client that only writes never reads them, and closing
    // with them unread resets the link, which can drop the upload's last bytes before they are read.
    if (dataLink)
        SSL_set_num_tickets(tls, 0);
    if (SSL_accept(tls) != 1)
    {
        SSL_free(tls);
        return nullptr;
    }
    return tls;
}

void HostFtpSession::StartTls(const std::string& argument)
{
    const std::string mechanism = UpperAscii(argument);
    if (!m_tls)
        return Reply(534, "Secure sessions are not available on this server.");
    if (m_controlTls)
        return Reply(503, "Security environment already established.");
    if (mechanism != "TLS" && mechanism != "TLS-C" && mechanism != "SSL")
        return Reply(504, "Security mechanism " + argument + " is not supported.");
    Reply(234, "Security environment established - ready for negotiation.");
    m_pending.clear();
    m_controlTls = AcceptTls(m_control, false);
    if (!m_controlTls)
    {
        HOSTSIM_LOG(Info, "FTP TLS negotiation with " + m_peer + " failed", "HostFtpSession::StartTls");
        End();
    }
}

void HostFtpSession::Start()
{
    m_thread = std::thread([this] { Run(); });
}

void HostFtpSession::End()
{
    if (!m_ended.exchange(true))
        ::shutdown(m_control, SHUT_RDWR);
}

bool HostFtpSession::SendAll(int fd, const char* data, size_t size) const
{
    while (size > 0)
    {
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

void HostFtpSession::Reply(int code, const std::string& text)
{
    const std::string line = std::to_string(code) + " " + text + "\r\n";
    Send({m_control, m_controlTls}, line.data(), line.size());
}

bool HostFtpSession::ReadLine(std::string& line)
{
    for (;;)
    {
        const size_t end = m_pending.find('\n');
        if (end != std::string::npos)
        {
            line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
        if (m_pending.size() > kMaxLine)
            return false;
        pollfd wait{m_control, POLLIN, 0};
        // Bytes TLS has read already are not seen by poll.
        const int ready = m_controlTls && SSL_pending(m_controlTls) > 0 ? 1 : ::poll(&wait, 1, kIdleSeconds * 1000);
        if (ready == 0)
        {
            Reply(421, "Connection closed: idle for more than " + std::to_string(kIdleSeconds / 60) + " minutes.");
            return false;
        }
        if (ready < 0 && errno == EINTR)
            continue;
        char buffer[1024];
        const ssize_t got = ready < 0 ? -1 : Receive({m_control, m_controlTls}, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        m_pending.append(buffer, static_cast<size_t>(got));
    }
}

void HostFtpSession::Run()
{
    Reply(220, "Halvos FTP server ready.");
    std::string line;
    while (!m_ended && ReadLine(line))
    {
        const size_t space = line.find(' ');
        const std::string verb = UpperAscii(line.substr(0, space));
        const std::string argument = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (verb == "QUIT")
        {
            Reply(221, "QUIT subcommand received.");
            break;
        }
        Dispatch(verb, argument);
        if (m_failedSignOns >= kMaxFailedSignOns)
            break;
    }
    CloseListener();
    // The session's end closes the control connection, its TLS first.
    if (m_controlTls)
        SSL_shutdown(m_controlTls);
    ::shutdown(m_control, SHUT_RDWR);
    m_finished = true;
}

namespace
{
std::atomic<int> g_signOns{0};
std::atomic<long long> g_cutPutAfter{0};
} // namespace

int HostFtpSession::SignOns()
{
    return g_signOns.load();
}

void HostFtpSession::CutNextPutAfter(long long bytes)
{
    g_cutPutAfter = bytes;
}

void HostFtpSession::SignOn(const std::string& password)
{
    if (m_user.empty())
    {
        Reply(503, "Send USER first.");
        return;
    }
    const SignOnCheck check = m_store.CheckSignOn(m_user, password);
    if (check != SignOnCheck::Ok)
    {
        ++m_failedSignOns;
        HOSTSIM_LOG(Info, "FTP sign-on of " + m_user + " from " + m_peer + " refused", "HostFtpSession::SignOn");
        Reply(530, check == SignOnCheck::Expired    ? "Password of user " + m_user + " has expired."
                   : check == SignOnCheck::Disabled ? "User profile " + m_user + " is disabled."
                                                    : "Log on attempt by user " + m_user + " rejected.");
        m_user.clear();
        return;
    }
    m_signedOn = true;
    ++g_signOns;
    // The session starts in the profile's home directory when it has one.
    std::string local;
    std::string shown;
    const std::string home = HostProfiles::HomeDirectory(m_store, m_user);
    struct stat info = {};
    if (!home.empty() && Resolve(home, local, shown, true) && ::stat(local.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        m_cwd = shown;
    Reply(230, m_user + " logged on.");
}

bool HostFtpSession::Inside(const std::string& local, bool mustExist) const
{
    if (m_root.empty())
        return false;
    // Links are followed: the real path of the entry, or of its folder when it is new.
    std::string real = RealPathOf(local);
    if (real.empty())
    {
        if (mustExist)
            return false;
        const size_t slash = local.rfind('/');
        real = RealPathOf(slash == 0 ? "/" : local.substr(0, slash));
        if (real.empty())
            return false;
    }
    return real == m_root || real.rfind(m_root + "/", 0) == 0;
}

bool HostFtpSession::Resolve(const std::string& argument, std::string& local, std::string& shown,
                             bool mustExist) const
{
    if (argument.find('\0') != std::string::npos)
        return false;
    shown = CleanFtpPath(!argument.empty() && argument[0] == '/' ? argument : m_cwd + "/" + argument);
    local = shown == "/" ? m_root : m_root + shown;
    return Inside(local, mustExist);
}

void HostFtpSession::CloseListener()
{
    if (m_passiveFd >= 0)
        ::close(m_passiveFd);
    m_passiveFd = -1;
}

bool HostFtpSession::OpenPassive(bool extended)
{
    CloseListener();
    m_activePort = 0;
    m_passiveFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The data connection waits on the address the client reached this server at.
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (::getsockname(m_control, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET)
    {
        address = sockaddr_in{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    }
    address.sin_port = 0;
    length = sizeof address;
    if (m_passiveFd < 0 || ::bind(m_passiveFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_passiveFd, 1) != 0 ||
        ::getsockname(m_passiveFd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        CloseListener();
        Reply(425, "Cannot open a passive data connection.");
        return false;
    }
    const unsigned port = ntohs(address.sin_port);
    const uint32_t host = ntohl(address.sin_addr.s_addr);
    if (extended)
        Reply(229, "Entering Extended Passive Mode (|||" + std::to_string(port) + "|)");
    else
        Reply(227, "Entering Passive Mode (" + std::to_string(host >> 24) + "," + std::to_string((host >> 16) & 0xFF) +
                       "," + std::to_string((host >> 8) & 0xFF) + "," + std::to_string(host & 0xFF) + "," +
                       std::to_string(port >> 8) + "," + std::to_string(port & 0xFF) + ")");
    return true;
}

bool HostFtpSession::SetActive(const std::string& argument, bool extended)
{
    CloseListener();
    m_activePort = 0;
    std::string host;
    long port = -1;
    if (extended)
    {
        // |1|127.0.0.1|port|
        if (argument.size() < 2)
            return false;
        const char mark = argument[0];
        std::vector<std::string> fields;
        size_t at = 1;
        size_t end;
        while ((end = argument.find(mark, at)) != std::string::npos)
        {
            fields.push_back(argument.substr(at, end - at));
            at = end + 1;
        }
        if (fields.size() != 3 || fields[0] != "1")
            return false;
        host = fields[1];
        port = std::strtol(fields[2].c_str(), nullptr, 10);
    }
    else
    {
        int numbers[6];
        if (std::sscanf(argument.c_str(), "%d,%d,%d,%d,%d,%d", &numbers[0], &numbers[1], &numbers[2], &numbers[3],
                        &numbers[4], &numbers[5]) != 6)
            return false;
        for (const int number : numbers)
            if (number < 0 || number > 255)
                return false;
        host = std::to_string(numbers[0]) + "." + std::to_string(numbers[1]) + "." + std::to_string(numbers[2]) + "." +
               std::to_string(numbers[3]);
        port = numbers[4] * 256 + numbers[5];
    }
    // The server connects back only to the client it talks to, never to a third party.
    if (host != m_peer || port < 1024 || port > 65535)
        return false;
    m_activePort = static_cast<uint16_t>(port);
    return true;
}

HostFtpSession::Link HostFtpSession::OpenData()
{
    Link link;
    if (m_activePort)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(m_activePort);
        ::inet_pton(AF_INET, m_peer.c_str(), &address.sin_addr);
        m_activePort = 0;
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            link.fd = fd;
        else if (fd >= 0)
            ::close(fd);
    }
    else if (m_passiveFd >= 0)
    {
        // The wait ends early when the session is ended.
        for (int waited = 0; waited < kDataWaitMs && !m_ended && link.fd < 0; waited += 200)
        {
            pollfd wait{m_passiveFd, POLLIN, 0};
            if (::poll(&wait, 1, 200) > 0)
                link.fd = ::accept4(m_passiveFd, nullptr, nullptr, SOCK_CLOEXEC);
        }
        CloseListener();
    }
    // After PROT P the data goes under TLS too; the server takes the server's side also
    // on active connections.
    if (link.fd >= 0 && m_protectData)
    {
        link.tls = AcceptTls(link.fd, true);
        if (!link.tls)
        {
            ::close(link.fd);
            link.fd = -1;
        }
    }
    return link;
}

void HostFtpSession::List(const std::string& argument, bool namesOnly)
{
    // Options such as "-a" or "-l" are taken and ignored.
    std::string path = argument;
    while (!path.empty() && path[0] == '-')
    {
        const size_t space = path.find(' ');
        path = space == std::string::npos ? std::string() : path.substr(space + 1);
    }
    std::string local;
    std::string shown;
    struct stat info = {};
    if (!Resolve(path, local, shown, true) || ::stat(local.c_str(), &info) != 0)
    {
        CloseListener();
        Reply(550, "Specified directory does not exist.");
        return;
    }
    std::string text;
    if (S_ISDIR(info.st_mode))
    {
        DIR* folder = ::opendir(local.c_str());
        if (!folder)
        {
            CloseListener();
            Reply(550, "Specified directory cannot be listed.");
            return;
        }
        {
            std::vector<std::string> names;
            while (dirent* entry = ::readdir(folder))
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    names.emplace_back(entry->d_name);
            ::closedir(folder);
            std::sort(names.begin(), names.end());
            for (const std::string& name : names)
            {
                struct stat entryInfo = {};
                if (::lstat((local + "/" + name).c_str(), &entryInfo) != 0)
                    continue;
                std::string shownName = name;
                char target[PATH_MAX];
                const ssize_t length = S_ISLNK(entryInfo.st_mode)
                                           ? ::readlink((local + "/" + name).c_str(), target, sizeof target - 1)
                                           : -1;
                if (!namesOnly && length > 0)
                {
                    // A link into the host's own tree shows its host path.
                    std::string linked(target, static_cast<size_t>(length));
                    if (linked.rfind(m_root + "/", 0) == 0)
                        linked.erase(0, m_root.size());
                    shownName += " -> " + linked;
                }
                text += namesOnly ? name + "\r\n" : ListLine(shownName, entryInfo, m_user);
            }
        }
    }
    else
    {
        const std::string name = shown.substr(shown.rfind('/') + 1);
        text = namesOnly ? name + "\r\n" : ListLine(name, info, m_user);
    }
    Reply(125, "List started.");
    Link data = OpenData();
    if (data.fd < 0)
    {
        Reply(425, "Cannot open data connection.");
        return;
    }
    const bool sent = Send(data, text.data(), text.size());
    FinishSending(data);
    Reply(sent ? 250 : 426, sent ? "List completed successfully." : "Data connection closed; transfer aborted.");
}

void HostFtpSession::Retrieve(const std::string& argument)
{
    std::string local;
    std::string shown;
    struct stat info = {};
    const int file = Resolve(argument, local, shown, true) && ::stat(local.c_str(), &info) == 0 && S_ISREG(info.st_mode)
                         ? ::open(local.c_str(), O_RDONLY | O_CLOEXEC)
                         : -1;
    const long long restart = m_restart;
    m_restart = 0;
    if (file < 0)
    {
        CloseListener();
        Reply(550, "Specified file " + shown + " does not exist or is not a file.");
        return;
    }
    if (restart > 0)
        ::lseek(file, restart, SEEK_SET);
    Reply(150, "Retrieving file " + shown);
    Link data = OpenData();
    if (data.fd < 0)
    {
        ::close(file);
        Reply(425, "Cannot open data connection.");
        return;
    }
    bool sent = true;
    char buffer[65536];
    ssize_t got;
    bool afterCr = false;
    while (sent && (got = ::read(file, buffer, sizeof buffer)) > 0)
    {
        if (m_binary)
        {
            sent = Send(data, buffer, static_cast<size_t>(got));
            continue;
        }
        // ASCII: lines end with CR LF on the wire; a line already ended so keeps its one CR.
        std::string text;
        text.reserve(static_cast<size_t>(got) * 2);
        for (ssize_t i = 0; i < got; ++i)
        {
            if (buffer[i] == '\n' && !afterCr)
                text += '\r';
            text += buffer[i];
            afterCr = buffer[i] == '\r';
        }
        sent = Send(data, text.data(), text.size());
    }
    ::close(file);
    FinishSending(data);
    Reply(sent ? 226 : 426, sent ? "File transfer completed successfully." : "Data connection closed; transfer aborted.");
}

void HostFtpSession::Store(const std::string& argument, bool append)
{
    std::string local;
    std::string shown;
    struct stat info = {};
    PrepareSaveFile(argument);
    const bool placed = Resolve(argument, local, shown, false) && !argument.empty() &&
                        !(::stat(local.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
    const int file = placed ? ::open(local.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (append ? O_APPEND : O_TRUNC), 0644)
                            : -1;
    m_restart = 0;
    if (file < 0)
    {
        CloseListener();
        Reply(553, "Cannot create file " + shown + ".");
        return;
    }
    Reply(150, "Sending file to " + shown);
    Link data = OpenData();
    if (data.fd < 0)
    {
        ::close(file);
        Reply(425, "Cannot open data connection.");
        return;
    }
    bool written = true;
    bool cut = false;
    long long total = 0;
    char buffer[65536];
    ssize_t got;
    while ((got = Receive(data, buffer, sizeof buffer)) > 0 && written)
    {
        std::string text(buffer, static_cast<size_t>(got));
        if (!m_binary)
            std::erase(text, '\r');
        const long long cutAfter = g_cutPutAfter.load();
        if (cutAfter > 0 && total + static_cast<long long>(text.size()) > cutAfter)
        {
            text.resize(static_cast<size_t>(cutAfter - total));
            g_cutPutAfter = 0;
            cut = true;
        }
        total += static_cast<long long>(text.size());
        written = ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (cut)
            break;
    }
    CloseLink(data);
    const bool closed = ::close(file) == 0;
    if (cut)
        Reply(426, "Data connection closed; transfer of " + shown + " aborted.");
    else if (got < 0 || !written || !closed)
        Reply(451, "File " + shown + " was not stored whole.");
    else
        Reply(226, "File transfer completed successfully.");
}

void HostFtpSession::Dispatch(const std::string& verb, const std::string& argument)
{
    // A transfer may write the IFS or a file.
    HostStore::NoteChange();
    if (verb == "USER")
    {
        m_user = UpperAscii(argument);
        m_signedOn = false;
        Reply(331, "Enter password.");
        return;
    }
    if (verb == "PASS")
        return SignOn(argument);
    if (verb == "NOOP")
        return Reply(200, "NOOP subcommand was successful.");
    if (verb == "SYST")
        return Reply(215, "UNIX Type: L8");
    if (verb == "FEAT")
    {
        const std::string text = std::string("211-Extensions supported:\r\n") +
                                 (m_tls ? " AUTH TLS\r\n PBSZ\r\n PROT\r\n" : "") +
                                 " SIZE\r\n MDTM\r\n EPSV\r\n REST STREAM\r\n UTF8\r\n211 End\r\n";
        Send({m_control, m_controlTls}, text.data(), text.size());
        return;
    }
    if (verb == "AUTH")
        return StartTls(argument);
    if (verb == "PBSZ" || verb == "PROT")
    {
        if (!m_tls)
            return Reply(534, "Secure sessions are not available on this server.");
        if (!m_controlTls)
            return Reply(503, "Send AUTH TLS first.");
        if (verb == "PBSZ")
            return Reply(200, "PBSZ=0");
        const std::string level = UpperAscii(argument);
        if (level != "P" && level != "C")
            return Reply(536, "Protection level " + argument + " is not supported.");
        m_protectData = level == "P";
        return Reply(200, "PROT command successful.");
    }
    if (!m_signedOn)
        return Reply(530, "Log on with USER and PASS first.");

    std::string local;
    std::string shown;
    struct stat info = {};
    if (verb == "PWD" || verb == "XPWD")
        return Reply(257, QuotedPath(m_cwd) + " is current directory.");
    if (verb == "CWD" || verb == "XCWD" || verb == "CDUP" || verb == "XCUP")
    {
        const std::string target = verb == "CDUP" || verb == "XCUP" ? std::string("..") : argument;
        if (!Resolve(target, local, shown, true) || ::stat(local.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return Reply(550, "Specified directory does not exist.");
        m_cwd = shown;
        return Reply(250, QuotedPath(m_cwd) + " is current directory.");
    }
    if (verb == "TYPE")
    {
        const std::string type = UpperAscii(argument);
        if (type == "I" || type == "L 8")
            m_binary = true;
        else if (type == "A" || type == "A N")
            m_binary = false;
        else
            return Reply(504, "Representation type " + argument + " is not supported.");
        return Reply(200, std::string("Representation type is ") + (m_binary ? "binary IMAGE." : "ASCII nonprint."));
    }
    if (verb == "MODE")
        return UpperAscii(argument) == "S" ? Reply(200, "Data transfer mode is stream.")
                                           : Reply(504, "Only stream mode is supported.");
    if (verb == "STRU")
        return UpperAscii(argument) == "F" ? Reply(200, "Data structure is file.")
                                           : Reply(504, "Only file structure is supported.");
    if (verb == "OPTS")
        return UpperAscii(argument) == "UTF8 ON" ? Reply(200, "UTF8 is on.") : Reply(501, "Option not supported.");
    if (verb == "PASV" || verb == "EPSV")
    {
        OpenPassive(verb == "EPSV");
        return;
    }
    if (verb == "PORT" || verb == "EPRT")
        return SetActive(argument, verb == "EPRT") ? Reply(200, "PORT subcommand request successful.")
                                                   : Reply(501, "The address is not the client's.");
    if (verb == "REST")
    {
        char* end = nullptr;
        const long long offset = std::strtoll(argument.c_str(), &end, 10);
        if (argument.empty() || *end != '\0' || offset < 0)
            return Reply(501, "Restart offset is not valid.");
        m_restart = offset;
        return Reply(350, "Restarting at " + argument + ".");
    }
    if (verb == "LIST" || verb == "NLST")
        return List(argument, verb == "NLST");
    if (verb == "RETR")
        return Retrieve(argument);
    if (verb == "STOR" || verb == "APPE")
        return Store(argument, verb == "APPE");
    if (verb == "SIZE" || verb == "MDTM")
    {
        if (!Resolve(argument, local, shown, true) || ::stat(local.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            return Reply(550, "Specified file " + shown + " does not exist or is not a file.");
        if (verb == "SIZE")
            return Reply(213, std::to_string(static_cast<long long>(info.st_size)));
        std::tm when{};
        ::gmtime_r(&info.st_mtime, &when);
        char stamp[16];
        std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &when);
        return Reply(213, stamp);
    }
    if (verb == "DELE")
    {
        if (!Resolve(argument, local, shown, true) || ::lstat(local.c_str(), &info) != 0 || S_ISDIR(info.st_mode) ||
            ::unlink(local.c_str()) != 0)
            return Reply(550, "File " + shown + " was not deleted: " + std::strerror(errno) + ".");
        return Reply(250, "File " + shown + " deleted.");
    }
    if (verb == "MKD" || verb == "XMKD")
    {
        if (!Resolve(argument, local, shown, false) || ::mkdir(local.c_str(), 0755) != 0)
            return Reply(550, "Directory " + shown + " was not created: " + std::strerror(errno) + ".");
        return Reply(257, QuotedPath(shown) + " created.");
    }
    if (verb == "RMD" || verb == "XRMD")
    {
        if (!Resolve(argument, local, shown, true) || shown == "/" || ::rmdir(local.c_str()) != 0)
            return Reply(550, "Directory " + shown + " was not removed: " + std::strerror(errno) + ".");
        return Reply(250, "Directory " + shown + " removed.");
    }
    if (verb == "RNFR")
    {
        m_renameFrom.clear();
        if (!Resolve(argument, local, shown, true) || shown == "/")
            return Reply(550, "Specified file " + shown + " does not exist.");
        m_renameFrom = local;
        return Reply(350, "Enter the new name.");
    }
    if (verb == "RNTO")
    {
        const std::string from = m_renameFrom;
        m_renameFrom.clear();
        if (from.empty())
            return Reply(503, "Send RNFR first.");
        if (!Resolve(argument, local, shown, false) || ::rename(from.c_str(), local.c_str()) != 0)
            return Reply(550, "File was not renamed to " + shown + ".");
        return Reply(250, "File renamed to " + shown + ".");
    }
    if (verb == "SITE")
        return Site(argument);
    Reply(500, "Subcommand " + verb + " is not valid.");
}

void HostFtpSession::Site(const std::string& argument)
{
    // The session always names files by path and lists in the Unix long form: those are
    // the only formats it takes.
    const std::string text = UpperAscii(argument);
    if (text == "NAMEFMT 1")
        return Reply(250, "Now using naming format \"1\".");
    if (text == "LISTFMT 1")
        return Reply(250, "Now using list format \"1\".");
    Reply(501, "SITE subcommand " + argument + " is not supported.");
}

// A put to /QSYS.LIB/L.LIB/F.SAVF (or .FILE, in any case) of a library that exists makes
// the save file first, as the host's own FTP server does; the stream then becomes its.
void HostFtpSession::PrepareSaveFile(const std::string& argument) const
{
    static const std::regex kSaveFilePath(R"(^/QSYS\.LIB/([A-Z0-9$#@_]{1,10})\.LIB/([A-Z0-9$#@_]{1,10})\.(SAVF|FILE)$)",
                                          std::regex::icase);
    std::smatch match;
    if (!std::regex_match(argument, match, kSaveFilePath))
        return;
    std::string library = match[1].str();
    std::string name = match[2].str();
    for (std::string* text : {&library, &name})
        for (char& c : *text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string error;
    sqlite3* db = m_store.OpenLibraries(error);
    if (!db)
        return;
    const bool exists = HostCatalog::LibraryExists(db, library);
    sqlite3_close(db);
    if (exists && !HostSaveFiles::Exists(m_store, library, name))
        HostSaveFiles::Create(m_store, library, name, "");
}
