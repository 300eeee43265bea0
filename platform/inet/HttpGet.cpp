#include "HttpGet.h"

#include "CurlCommon.h"
#include "InternetErrors.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace
{
struct Progress
{
    const HttpGetRequest& request;
    int status = 0;
    bool location = false;
    bool reported = false;
    long long length = -1;
};

void Report(Progress& progress)
{
    progress.reported = true;
    if (progress.request.onLength)
        progress.request.onLength(progress.length);
    if (progress.request.onHeaders)
        progress.request.onHeaders(progress.status);
}

bool StartsWithNoCase(const char* text, size_t size, const char* prefix)
{
    size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= size || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// Headers of every response pass here; only the one that is not followed further counts.
size_t OnHeader(char* data, size_t size, size_t count, void* cookie)
{
    auto* progress = static_cast<Progress*>(cookie);
    const size_t length = size * count;
    if (StartsWithNoCase(data, length, "http/"))
    {
        const std::string line(data, length);
        const size_t blank = line.find(' ');
        progress->status = blank == std::string::npos ? 0 : std::atoi(line.c_str() + blank + 1);
        progress->location = false;
        progress->length = -1;
    }
    else if (StartsWithNoCase(data, length, "content-length:"))
        progress->length = std::atoll(std::string(data + 15, length - 15).c_str());
    else if (StartsWithNoCase(data, length, "location:"))
        progress->location = true;
    else if ((length == 2 && data[0] == '\r' && data[1] == '\n') || (length == 1 && data[0] == '\n'))
    {
        const bool followed = progress->status >= 300 && progress->status < 400 && progress->location;
        if (progress->status >= 200 && !followed && !progress->reported)
            Report(*progress);
    }
    return length;
}

size_t OnBody(char* data, size_t size, size_t count, void* cookie)
{
    auto* progress = static_cast<Progress*>(cookie);
    const size_t length = size * count;
    if (!progress->reported)
        Report(*progress);
    if (length == 0 || !progress->request.onBody)
        return length;
    return progress->request.onBody(data, length) ? length : CURL_WRITEFUNC_ERROR;
}

int OnProgress(void* cookie, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* progress = static_cast<Progress*>(cookie);
    return progress->request.abort && progress->request.abort() ? 1 : 0;
}
} // namespace

DWORD HttpGet(const HttpGetRequest& request)
{
    InitializeCurl();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return ERROR_INTERNET_INTERNAL_ERROR;
    Progress progress{request};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    const char* protocols = request.httpsOnly ? "https" : "http,https";
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.trustedCertificates.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, request.trustedCertificates.c_str());
    if (!request.agent.empty())
        curl_easy_setopt(handle, CURLOPT_USERAGENT, request.agent.c_str());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, &curl_slist_free_all);
    if (request.noCache)
    {
        headers.reset(curl_slist_append(curl_slist_append(nullptr, "Cache-Control: no-cache"), "Pragma: no-cache"));
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    }
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
    // A cancelled transfer does not wait for a name look-up that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
    // A server that sends nothing for the receive time-out fails the transfer.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME,
                     static_cast<long>(request.receiveTimeoutMs < 1000 ? 1 : request.receiveTimeoutMs / 1000));
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &progress);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &progress);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &progress);
    const CURLcode rc = curl_easy_perform(handle);
    if (rc == CURLE_OK && !progress.reported)
    {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        progress.status = static_cast<int>(status);
        Report(progress);
    }
    // A body refused because the reader went counts as cancelled, not as a full disk.
    if (rc == CURLE_WRITE_ERROR || rc == CURLE_ABORTED_BY_CALLBACK)
        return ERROR_INTERNET_OPERATION_CANCELLED;
    return MapCurlFailure(rc, errorBuffer);
}
