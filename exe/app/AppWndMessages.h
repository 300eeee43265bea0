#pragma once
// Private messages of the main window's workers and checks.
#include "WinMessages.h"

// The keep-alive worker has ended (posted, no payload).
constexpr UINT WM_VANTREL_KEEPALIVE_DONE = WM_APP + 0x90; // 32912
// The log-flush worker has ended (posted, no payload).
constexpr UINT WM_VANTREL_LOGFLUSH_DONE = WM_APP + 0x91; // 32913
// A newer client build is available (sent; wParam the build number).
constexpr UINT WM_VANTREL_NEW_CLIENT = WM_USER + 29; // 1053
