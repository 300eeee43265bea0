#pragma once
// What the workbench's small helper programs (the SSH console, the key tool) share: the
// program's temporary folder as the workbench names it, a log file in it with a time stamp
// and process id on each line, a whole write to a descriptor and what plink's messages say of
// its failures. Plain C++, no Qt.
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <initializer_list>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace helpertool
{
// XDG_RUNTIME_DIR/Vantrel, else /tmp/Vantrel-USER; made when missing.
inline std::string TempFolder()
{
    std::string folder;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        folder = std::string(runtime) + "/Vantrel";
    else
    {
        const char* user = std::getenv("USER");
        folder = "/tmp/Vantrel-" + (user && *user ? std::string(user) : std::to_string(getuid()));
    }
    mkdir(folder.c_str(), 0700);
    return folder;
}

// The tool's log: lines appended to NAME in the temporary folder.
class ToolLog
{
public:
    void Open(const std::string& name)
    {
        m_file.open(TempFolder() + "/" + name, std::ios::out | std::ios::app);
        m_prefix = "[" + std::to_string(getpid()) + "] ";
    }
    void Write(const std::string& text)
    {
        if (!m_file.is_open())
            return;
        const std::time_t now = std::time(nullptr);
        char stamp[32] = {};
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        m_file << stamp << "  " << m_prefix << text << '\n';
        m_file.flush();
    }

private:
    std::ofstream m_file;
    std::string m_prefix;
};

// False when the descriptor takes no more.
inline bool WriteAll(int descriptor, const std::string& text)
{
    size_t done = 0;
    while (done < text.size())
    {
        const ssize_t written = write(descriptor, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return true;
}
// What plink's messages say of a failure of its own (it ends with 1 on every one).
enum class PlinkFailure
{
    None,
    KeyFile,
    SignonRefused,
    UnknownHost,
    Unreachable,
};
inline PlinkFailure ClassifyPlinkErrors(const std::string& errors)
{
    const auto said = [&errors](std::initializer_list<const char*> parts)
    {
        for (const char* part : parts)
            if (errors.find(part) != std::string::npos)
                return true;
        return false;
    };
    if (said({"Unable to use key file", "Unable to load key file", "Couldn't load private key", "Wrong passphrase"}))
        return PlinkFailure::KeyFile;
    if (said({"Access denied", "password was not accepted", "No supported authentication methods",
              "Unable to authenticate", "Server refused our key"}))
        return PlinkFailure::SignonRefused;
    if (said({"Host does not exist", "Name or service not known", "Temporary failure in name resolution"}))
        return PlinkFailure::UnknownHost;
    if (said({"Connection refused", "Network error", "timed out", "No route to host", "host key", "Host key"}))
        return PlinkFailure::Unreachable;
    return PlinkFailure::None;
}
} // namespace helpertool
