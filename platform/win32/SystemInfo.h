#pragma once
// The computer's and the signed-on user's names as the Win32 calls give them. The
// computer name is the machine's host name, the user name the login name of the
// process's user (the USER variable when the user database has no entry). Tests replace the name sources to see a name
// that cannot be read.
#include "Win32Types.h"

#include <functional>
#include <string>

// size: the buffer's room in characters; on success the name's length (without the
// terminating zero). ERROR_BUFFER_OVERFLOW with the room needed when it does not fit.
BOOL GetComputerNameA(LPSTR buffer, LPDWORD size);
// size: the buffer's room; on success the characters written with the terminating zero.
// ERROR_INSUFFICIENT_BUFFER with the room needed when it does not fit.
BOOL GetUserNameA(LPSTR buffer, LPDWORD size);

namespace platform
{
// A source gives the name, or false when it cannot be read; empty restores the system's.
using NameSource = std::function<bool(std::string& name)>;
void SetComputerNameSource(NameSource source);
void SetUserNameSource(NameSource source);
} // namespace platform
