#pragma once
// Reading the clipboard as Windows hands it out, over Qt's clipboard: open it, take a
// format's data, close it. CF_DIB is a packed device-independent bitmap (a "BM" file's
// bytes after its 14-byte header, or the picture as a 32-bit 40-byte-header DIB), CF_BITMAP
// a bitmap, "HTML Format" the HTML clipboard document and "Rich Text Format" the RTF text,
// each with one NUL. User-interface thread only.
#include "ClipboardFormats.h"
#include "Win32Types.h"

constexpr UINT CF_DIB = 8;
using HGLOBAL = HANDLE;

// FALSE while another window has it open.
BOOL OpenClipboard(HWND owner);
// What GetClipboardData handed out is freed.
BOOL CloseClipboard();
// While the clipboard is open, the format's data (CF_BITMAP: an HBITMAP cast to a handle),
// owned by the clipboard until it is closed; null when absent or not open.
HANDLE GetClipboardData(UINT format);
LPVOID GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);
SIZE_T GlobalSize(HGLOBAL memory);
