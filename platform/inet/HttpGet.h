#pragma once
// One HTTP or HTTPS GET on libcurl for the WinINet layer's URL handles: the final
// response's status once its headers are in, then the body in the pieces that arrive.
// Redirects are followed (HTTP and HTTPS only); the server's certificate and name are
// checked. The transfer stops when the body callback refuses a piece or the abort
// check, polled at least once a second also while the server sends nothing, says so.
#include "Win32Types.h"

#include <functional>
#include <string>

struct HttpGetRequest
{
    std::string url;
    std::string agent;
    std::string trustedCertificates; // a PEM file; empty: the system's store
    bool noCache = false;
    DWORD connectTimeoutMs = 30000;
    DWORD receiveTimeoutMs = 60000; // longest time without a byte
    std::function<void(int status)> onHeaders;
    std::function<bool(const char* data, size_t size)> onBody;
    std::function<bool()> abort;
    // Only HTTPS, for the address and every redirect.
    bool httpsOnly = false;
    // The final response's Content-Length, just before its onHeaders; -1 when it has none.
    std::function<void(long long length)> onLength;
};

// 0 when the whole response arrived, else the WinINet error.
DWORD HttpGet(const HttpGetRequest& request);
