#pragma once
// Numbers, byte counts and durations as the lists, graphs, pages and the log show
// them. Stateless; safe on any thread.
#include "CString.h"

#include <string_view>

CString IntToString(int value);
CString Int64ToString(LONGLONG value);
CString UInt64ToString(ULONGLONG value);
// Fixed point with the given decimals; an all-zero fraction is cut unless the point
// comes first, and values below 1 have no "0" before the point (".5", "-.5").
CString FormatDouble(double value, int decimals);
// The same characters in the caller's buffer, for callers that keep them elsewhere.
constexpr size_t kFormatDoubleChars = 720;
std::string_view FormatDoubleView(double value, int decimals, char (&buffer)[kFormatDoubleChars]);
// The same characters as UTF-16 at out (room for kFormatDoubleChars); the count written.
size_t FormatDoubleUtf16(double value, int decimals, char16_t* out);
// "1.5 KB", "1.536 KB   (1,536 bytes)", "999 bytes"; MB only with alwaysMB.
CString FormatByteSize(LONGLONG bytes, bool exactCount, bool alwaysMB, bool steps1024);
// Decimal text of hexadecimal digits, zero-filled to minWidth; other characters count 0.
CString HexToDecimalString(const CString& hexText, int minWidth);
// "2.5 seconds", "1.50 milliseconds   (1,500 microseconds)", "500 microseconds".
CString FormatDurationText(LONGLONG microseconds, bool exactCount, int decimals);
// DD-HH.MM.SS.mmmuuu of the absolute value, or "overflow error" beyond 99 days.
CString FormatDurationDHMS(LONGLONG microseconds);
CString PadOrTruncate(const CString& text, int width);
BOOL IsAllSameChar(const CString& text);
CString YesOrEmpty(bool flag);
// "r,g,b" (blanks allowed) as a COLORREF; 0 for "", "0,0,0" and texts without ",".
COLORREF RGBFromText(CString text);
