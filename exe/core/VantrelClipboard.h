#pragma once
// The clipboard as the copy commands use it, the one owner of its formats: plain text,
// the "HTML Format" document (its "Version:0.9" header and eight-digit byte offsets)
// under a MIME type of its own beside text/html, rich text as text/rtf, bitmaps, and any
// other registered format under a MIME type named after it. Also the small local file
// operations of the same callers. The copies run on the user-interface thread.
#include "CString.h"
#include "Win32Types.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

// MIME type of the "HTML Format" document on the Qt clipboard.
inline constexpr const char* kHtmlFormatMimeType = "application/x-vantrel-html-format";

// Where the copy commands' messages go: the window (null: the main application window),
// the text and its kind (0 an error, 1 information). Without a sink they go to the log.
using CopyMessageSink = std::function<void(HWND window, const CString& text, int kind)>;
void SetCopyMessageSink(CopyMessageSink sink);

// The text in the tab-separated output format, as CF_TEXT.
BOOL CopyFormattedTextToClipboard(HWND window, const CString& text);
// The plain text as CF_TEXT and the HTML text as an HTML clipboard document, in one
// data set; the RTF text is not used. TRUE when at least one format went on.
BOOL CopyToClipboardAllFormats(HWND window, const CString& plainText, const CString& htmlText,
                               const CString& rtfText);
BOOL CopyTextToClipboard(HWND window, const CString& text, UINT format);

// The HTML clipboard document around the fragment (UTF-8 bytes, no terminating NUL).
// The offsets are counted where each piece is placed, so markup inside the fragment
// cannot move them.
QByteArray BuildHtmlClipboardDocument(const CString& fragment);
QString ClipboardMimeType(UINT format);
// The bytes of a registered format's payload as the clipboard holds them (the text and
// one NUL), empty when absent.
QByteArray ClipboardPayload(UINT format);

// Text mode: LF is written as CR LF; the file is replaced.
BOOL WriteTextFile(const CString& path, const CString& text);
// Creates every missing level of the folder; TRUE.
BOOL CreateDirectoryPath(const CString& path);
// Deletes the files matching the pattern (wild cards in the name part); 0, or the error
// code of the last failure with its text in errorText.
DWORD DeleteFiles(const CString& pattern, CString& errorText);
