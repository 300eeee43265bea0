#pragma once
// The string table of the resource library.
#include "Win32Types.h"

class QString;

namespace resources
{
// TRUE and the text when the string exists.
bool LoadStringText(UINT id, QString& text);
} // namespace resources

// Copies the string as UTF-8 into the buffer (truncated to fit, always terminated);
// returns its length in bytes, 0 when it does not exist.
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int bufferSize);
