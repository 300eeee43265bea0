#pragma once
// Clipboard format ids as Windows hands them out: the predefined formats and the
// formats registered by name, whose ids stay the same for a name (compared without
// regard to case) for the life of the process.
#include "Win32Types.h"

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_UNICODETEXT = 13;

// 0 for an empty or null name; registered ids lie from 0xC000 on.
UINT RegisterClipboardFormat(LPCSTR name);
// Copies a registered format's name (truncated to fit, always terminated); its length, 0 when unknown.
int GetClipboardFormatName(UINT format, LPSTR buffer, int bufferSize);

// TRUE when the clipboard holds the format: text (CF_TEXT, CF_UNICODETEXT), a picture
// (CF_BITMAP, CF_DIB), "HTML Format" or "Rich Text Format" (ClipboardData.h).
BOOL IsClipboardFormatAvailable(UINT format);

#define RegisterClipboardFormatA RegisterClipboardFormat
#define GetClipboardFormatNameA GetClipboardFormatName
