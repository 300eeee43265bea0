#pragma once
// What the FTP and HTTP sides of the WinINet layer share on libcurl: the library's
// one-time set-up and the mapping of its result codes to WinINet's errors.
#include "Win32Types.h"

void InitializeCurl();
// The WinINet error of a libcurl result (0 for success); errorText is the transfer's
// error buffer, which tells the certificate failures apart.
DWORD MapCurlFailure(int code, const char* errorText);
