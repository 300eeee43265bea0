#include "SignonCache.h"
#include "UserFolders.h"

#include "DataProtection.h"
#include "PlatformLog.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{
using Entries = std::map<std::pair<std::string, std::string>, std::string>;

std::string Folded(std::string text, bool upper)
{
    for (char& c : text)
    {
        if (upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Holds the cache's lock file locked for the life of the object.
class CacheLock
{
public:
    explicit CacheLock(const std::string& path)
    {
        std::error_code code;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), code);
        m_fd = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0)
        {
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR)
            {
            }
        }
    }
    ~CacheLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CacheLock(const CacheLock&) = delete;
    CacheLock& operator=(const CacheLock&) = delete;
    bool Locked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Entries are "system NUL user NUL password NUL"; a missing file is an empty cache.
bool Load(const std::string& path, Entries& entries)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return true;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    std::string plain;
    if (!platform::UnprotectData(bytes.str(), plain))
    {
        platform::Log(platform::LogLevel::Error, "the sign-on cache cannot be opened; it is discarded", __FILE__,
                      __LINE__, "fklSignonCache::Load");
        return true;
    }
    size_t position = 0;
    for (;;)
    {
        std::string fields[3];
        for (std::string& field : fields)
        {
            const size_t end = plain.find('\0', position);
            if (end == std::string::npos)
                return true;
            field = plain.substr(position, end - position);
            position = end + 1;
        }
        entries[{fields[0], fields[1]}] = fields[2];
    }
}

bool Store(const std::string& path, const Entries& entries)
{
    std::string plain;
    for (const auto& [key, password] : entries)
    {
        plain.append(key.first).push_back('\0');
        plain.append(key.second).push_back('\0');
        plain.append(password).push_back('\0');
    }
    std::string blob;
    if (!platform::ProtectData(plain, blob))
        return false;
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, 0600) == 0;
    size_t written = 0;
    while (ok && written < blob.size())
    {
        const ssize_t count = ::write(fd, blob.data() + written, blob.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        ok = count > 0;
        written += ok ? static_cast<size_t>(count) : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    ::close(fd);
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}
}  // namespace

std::string fklSignonCachePath()
{
    if (const char* file = std::getenv("FERROLINK_SIGNON_CACHE"); file && *file)
        return file;
    return UserConfigFolder() + "/Ferrolink/signon.cache";
}

namespace
{
// The cache as it stands, read under its lock.
bool ReadEntries(Entries& entries)
{
    const std::string path = fklSignonCachePath();
    CacheLock lock(path);
    return lock.Locked() && Load(path, entries);
}
} // namespace

bool fklSignonCacheGetPassword(const std::string& system, const std::string& user, std::string& password)
{
    password.clear();
    Entries entries;
    if (!ReadEntries(entries))
        return false;
    const auto found = entries.find({Folded(system, false), Folded(user, true)});
    if (found == entries.end())
        return false;
    password = found->second;
    return true;
}

bool fklSignonCacheUsers(const std::string& system, std::vector<std::string>& users)
{
    users.clear();
    Entries entries;
    if (!ReadEntries(entries))
        return false;
    const std::string name = Folded(system, false);
    for (const auto& entry : entries)
        if (entry.first.first == name)
            users.push_back(entry.first.second);
    return true;
}

bool fklSignonCachePutPassword(const std::string& system, const std::string& user, const std::string& password)
{
    if (system.empty() || user.empty() || password.find('\0') != std::string::npos)
        return false;
    const std::string path = fklSignonCachePath();
    CacheLock lock(path);
    Entries entries;
    if (!lock.Locked() || !Load(path, entries))
        return false;
    entries[{Folded(system, false), Folded(user, true)}] = password;
    return Store(path, entries);
}

bool fklSignonCacheClear(const std::string& system)
{
    const std::string path = fklSignonCachePath();
    CacheLock lock(path);
    Entries entries;
    if (!lock.Locked() || !Load(path, entries))
        return false;
    const std::string name = Folded(system, false);
    for (auto it = entries.begin(); it != entries.end();)
        it = name.empty() || it->first.first == name ? entries.erase(it) : std::next(it);
    return Store(path, entries);
}
