#include "DataProtection.h"
#include "UserFolders.h"

#include "PlatformLog.h"

#include <sodium.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
constexpr char kMagic[4] = {'V', 'D', 'P', '1'};

bool ReadKey(const std::string& path, unsigned char* key)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat info
    {
    };
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid() &&
              (info.st_mode & 077) == 0 && info.st_size == crypto_secretbox_KEYBYTES;
    if (!ok)
        Log(LogLevel::Error, "key file " + path + " is not the user's own file of mode 0600", __FILE__, __LINE__,
            "platform::ReadKey");
    ok = ok && ::read(fd, key, crypto_secretbox_KEYBYTES) == static_cast<ssize_t>(crypto_secretbox_KEYBYTES);
    ::close(fd);
    return ok;
}

// A new key goes to a private temporary file first and is linked into place, so that a
// second process never reads half a key; whoever links first wins.
bool MakeKey(const std::string& path)
{
    std::error_code code;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), code);
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    unsigned char key[crypto_secretbox_KEYBYTES];
    crypto_secretbox_keygen(key);
    const bool written =
        ::fchmod(fd, 0600) == 0 && ::write(fd, key, sizeof key) == static_cast<ssize_t>(sizeof key) && ::fsync(fd) == 0;
    sodium_memzero(key, sizeof key);
    ::close(fd);
    const bool linked = written && (::link(temporary.c_str(), path.c_str()) == 0 || errno == EEXIST);
    ::unlink(temporary.c_str());
    return linked;
}

bool GetKey(unsigned char* key)
{
    static std::mutex mutex;
    std::lock_guard<std::mutex> guard(mutex);
    if (sodium_init() < 0)
        return false;
    const std::string path = DataProtectionKeyPath();
    if (ReadKey(path, key))
        return true;
    if (::access(path.c_str(), F_OK) == 0)
        return false;
    return MakeKey(path) && ReadKey(path, key);
}
} // namespace

std::string DataProtectionKeyPath()
{
    if (const char* file = std::getenv("VANTREL_PROTECT_KEY_FILE"); file && *file)
        return file;
    return UserConfigFolder() + "/protect.key";
}

bool ProtectData(const std::string& plain, std::string& blob)
{
    blob.clear();
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!GetKey(key))
        return false;
    std::string sealed(sizeof kMagic + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    std::memcpy(out, kMagic, sizeof kMagic);
    unsigned char* nonce = out + sizeof kMagic;
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                          plain.size(), nonce, key);
    sodium_memzero(key, sizeof key);
    blob = std::move(sealed);
    return true;
}

bool UnprotectData(const std::string& blob, std::string& plain)
{
    plain.clear();
    const size_t header = sizeof kMagic + crypto_secretbox_NONCEBYTES;
    if (blob.size() < header + crypto_secretbox_MACBYTES || std::memcmp(blob.data(), kMagic, sizeof kMagic) != 0)
        return false;
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!GetKey(key))
        return false;
    const auto* in = reinterpret_cast<const unsigned char*>(blob.data());
    std::string opened(blob.size() - header - crypto_secretbox_MACBYTES, '\0');
    const bool ok = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(opened.data()), in + header,
                                               blob.size() - header, in + sizeof kMagic, key) == 0;
    sodium_memzero(key, sizeof key);
    if (ok)
        plain = std::move(opened);
    return ok;
}
} // namespace platform
