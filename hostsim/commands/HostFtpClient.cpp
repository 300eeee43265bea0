#include "HostFtpClient.h"

#include "AsciiText.h"
#include "HostStore.h"

#include <cstdlib>
#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <mutex>
#include <sys/stat.h>

namespace
{
const char* const kHostTablePrefix = "HOSTTABLE:";
const char* const kTrustedCertificates = "FTPCLIENTCA";

std::string FtpTrimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A client word's double quotes are the client's, not the name's.
std::string FtpUnquoted(const std::string& text)
{
    const std::string word = FtpTrimmed(text);
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"')
        return word.substr(1, word.size() - 2);
    return word;
}

struct Exchange
{
    std::vector<std::string>* log = nullptr;
    std::string pending[2]; // partial lines in, out
};

int Record(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    if (type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
        return 0;
    auto* exchange = static_cast<Exchange*>(user);
    std::string& pending = exchange->pending[type == CURLINFO_HEADER_OUT ? 1 : 0];
    pending.append(data, size);
    for (size_t end; (end = pending.find('\n')) != std::string::npos;)
    {
        std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (type == CURLINFO_HEADER_OUT && AsciiUpper(line.substr(0, 5)) == "PASS ")
            line = "PASS <password>";
        exchange->log->push_back((type == CURLINFO_HEADER_OUT ? "> " : "< ") + line);
    }
    return 0;
}

std::string UrlPath(CURL* curl, const std::string& path)
{
    std::string url = path.rfind('/', 0) == 0 ? "/%2F" : "/";
    size_t start = path.rfind('/', 0) == 0 ? 1 : 0;
    while (start <= path.size())
    {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        char* escaped = curl_easy_escape(curl, part.c_str(), static_cast<int>(part.size()));
        url += escaped ? escaped : "";
        curl_free(escaped);
        if (slash == std::string::npos)
            break;
        url += "/";
        start = slash + 1;
    }
    return url;
}

// The last reply that refused, else libcurl's reason.
std::string Reason(const std::vector<std::string>& log, CURLcode code)
{
    for (auto line = log.rbegin(); line != log.rend(); ++line)
        if (line->rfind("< ", 0) == 0 && line->size() > 2 && ((*line)[2] == '4' || (*line)[2] == '5'))
            return line->substr(2);
    return curl_easy_strerror(code);
}
} // namespace

namespace HostFtpClient
{
std::string Resolve(HostStore& store, const std::string& name)
{
    const std::string entry = store.SystemValue(kHostTablePrefix + AsciiUpper(FtpTrimmed(name)));
    return entry.empty() ? FtpTrimmed(name) : entry;
}

bool SetHostTableEntry(HostStore& store, const std::string& name, const std::string& address, int ftpPort)
{
    const std::string key = kHostTablePrefix + AsciiUpper(FtpTrimmed(name));
    return store.SetSystemValue(key, FtpTrimmed(address)) &&
           store.SetSystemValue(key + ":21", ftpPort > 0 ? std::to_string(ftpPort) : std::string());
}

int ResolvePort(HostStore& store, const std::string& name, int port)
{
    if (port != 21)
        return port;
    const int forwarded = std::atoi(store.SystemValue(kHostTablePrefix + AsciiUpper(FtpTrimmed(name)) + ":21").c_str());
    return forwarded > 0 && forwarded <= 65535 ? forwarded : port;
}

bool SetTrustedCertificates(HostStore& store, const std::string& file)
{
    return store.SetSystemValue(kTrustedCertificates, file);
}

std::string ProtocolCommand(const std::string& subcommand, bool& binary)
{
    const std::string line = FtpTrimmed(subcommand);
    const size_t blank = line.find(' ');
    const std::string verb = AsciiUpper(line.substr(0, blank));
    const std::string rest = blank == std::string::npos ? std::string() : FtpTrimmed(line.substr(blank + 1));
    if (verb == "BIN" || verb == "BINARY" || verb == "IMAGE")
    {
        binary = true;
        return "TYPE I";
    }
    if (verb == "ASCII")
    {
        binary = false;
        return "TYPE A";
    }
    if (rest.empty())
        return std::string();
    if (verb == "NAMEFMT")
        return "SITE NAMEFMT " + rest;
    if (verb == "MKDIR" || verb == "MKD")
        return "MKD " + FtpUnquoted(rest);
    if (verb == "CD")
        return "CWD " + FtpUnquoted(rest);
    if (verb == "QUOTE" || verb == "LITERAL")
        return rest;
    if (verb == "SITE")
        return "SITE " + rest;
    return std::string();
}

HostFtpResult Put(HostStore& store, const HostFtpPut& put)
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    HostFtpResult result;
    struct stat info = {};
    std::unique_ptr<FILE, decltype(&std::fclose)> file(
        ::stat(put.localFile.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? std::fopen(put.localFile.c_str(), "rb")
                                                                           : nullptr,
        &std::fclose);
    if (!file)
    {
        result.reason = "Local file not found.";
        return result;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
    {
        result.reason = "The FTP client could not start.";
        return result;
    }
    const std::string address = Resolve(store, put.address);
    const std::string host = address.find(':') != std::string::npos ? "[" + address + "]" : address;
    const std::string url = std::string(put.security == HostFtpPut::Security::Implicit ? "ftps://" : "ftp://") +
                            host + ":" + std::to_string(ResolvePort(store, put.address, put.port)) +
                            UrlPath(curl.get(), put.remoteFile);
    // Each script command goes on when it is refused: the log keeps the reply.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> quotes(nullptr, &curl_slist_free_all);
    for (const std::string& command : put.commands)
        quotes.reset(curl_slist_append(quotes.release(), ("*" + command).c_str()));
    Exchange exchange;
    exchange.log = &result.log;
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_USERNAME, put.user.c_str());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, put.password.c_str());
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_READDATA, file.get());
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(info.st_size));
    curl_easy_setopt(handle, CURLOPT_TRANSFERTEXT, put.binary ? 0L : 1L);
    curl_easy_setopt(handle, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, Record);
    curl_easy_setopt(handle, CURLOPT_DEBUGDATA, &exchange);
    if (quotes)
        curl_easy_setopt(handle, CURLOPT_QUOTE, quotes.get());
    if (put.security == HostFtpPut::Security::Explicit)
        curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    const std::string trusted = store.SystemValue(kTrustedCertificates);
    if (put.security != HostFtpPut::Security::None && !trusted.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, trusted.c_str());
    const CURLcode code = curl_easy_perform(handle);
    curl_off_t sent = 0;
    curl_easy_getinfo(handle, CURLINFO_SIZE_UPLOAD_T, &sent);
    result.bytes = static_cast<long long>(sent);
    result.sent = code == CURLE_OK;
    if (!result.sent)
        result.reason = Reason(result.log, code);
    return result;
}
} // namespace HostFtpClient
