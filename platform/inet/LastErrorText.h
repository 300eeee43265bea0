#pragma once
// The text FormatMessage gives for a thread's last error, with the texts of its own that
// the product gives WinINet codes ("rc: <code>", a line break, the description) and the
// server's last response for an extended error.
#include "Win32Types.h"

#include <string>

namespace platform::inet
{
std::string LastErrorText(DWORD code);
} // namespace platform::inet
