#include "CurlCommon.h"

#include "InternetErrors.h"

#include <curl/curl.h>

#include <mutex>
#include <string>

namespace
{
constexpr DWORD kErrorNotEnoughMemory = 8;
constexpr DWORD kErrorDiskFull = 112;
constexpr DWORD kErrorReadFault = 30;
} // namespace

void InitializeCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

DWORD MapCurlFailure(int code, const char* errorText)
{
    switch (static_cast<CURLcode>(code))
    {
    case CURLE_OK:
        return 0;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return ERROR_INTERNET_INVALID_URL;
    case CURLE_COULDNT_RESOLVE_HOST:
        return ERROR_INTERNET_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT:
        return ERROR_INTERNET_CANNOT_CONNECT;
    case CURLE_OPERATION_TIMEDOUT:
        return ERROR_INTERNET_TIMEOUT;
    case CURLE_SSL_CONNECT_ERROR:
        return ERROR_INTERNET_SECURITY_CHANNEL_ERROR;
    case CURLE_PEER_FAILED_VERIFICATION:
    {
        const std::string reason = errorText ? errorText : "";
        if (reason.find("subject name") != std::string::npos || reason.find("does not match") != std::string::npos)
            return ERROR_INTERNET_SEC_CERT_CN_INVALID;
        if (reason.find("expired") != std::string::npos)
            return ERROR_INTERNET_SEC_CERT_DATE_INVALID;
        return ERROR_INTERNET_INVALID_CA;
    }
    case CURLE_SSL_CACERT_BADFILE:
        return ERROR_INTERNET_INVALID_CA;
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return ERROR_INTERNET_CONNECTION_ABORTED;
    case CURLE_WRITE_ERROR:
        return kErrorDiskFull;
    case CURLE_READ_ERROR:
        return kErrorReadFault;
    case CURLE_OUT_OF_MEMORY:
        return kErrorNotEnoughMemory;
    case CURLE_ABORTED_BY_CALLBACK:
        return ERROR_INTERNET_OPERATION_CANCELLED;
    case CURLE_TOO_MANY_REDIRECTS:
        return ERROR_INTERNET_INVALID_URL;
    default:
        return ERROR_INTERNET_INTERNAL_ERROR;
    }
}
