#pragma once
// Readers and writers of the fields of host API receivers and parameters: big-endian
// binary, blank-padded text, date-times and decimal numbers. A receiver has two views
// (Part of every program call): binary fields are read from the raw view, texts from
// the text view. "Missing" is a null buffer or a negative offset. Stateless.
#include "CString.h"
#include "HostField.h"
#include "Win32Types.h"

#include <vector>

class CVantrelRPC;

// PC text (Windows-1252 bytes) up to the first zero byte, and back.
CString AnsiBytesToText(const BYTE* bytes, size_t length);
std::vector<BYTE> TextToAnsiBytes(const CString& text);

// Signed integers; missing, or all bits set (-1), read as 0.
int ReadBinary2(const BYTE* buffer, int offset);
int ReadBinary4(const BYTE* buffer, int offset);
// The 4-byte field as it stands, -1 too (where it means "not known"); 0 when missing.
int ReadBinary4Signed(const BYTE* buffer, int offset);
// From two 4-byte halves, high first; 0 when missing or both halves have all bits set.
LONGLONG ReadBinary8(const BYTE* buffer, int offset);
CString ReadBinary2AsText(const BYTE* buffer, int offset);
CString ReadBinary4AsText(const BYTE* buffer, int offset);
// The field cut at its first zero byte, trailing blanks removed; over 1000 bytes through
// ReadLongFixedText, which takes up to 65,000 and gives "" above.
CString ReadFixedText(const BYTE* buffer, int offset, int length);
CString ReadLongFixedText(const BYTE* buffer, int offset, int length);
// Two hexadecimal characters a byte, for fields of at most 500 bytes; "" when missing.
CString ReadHexField(const BYTE* buffer, int offset, int length);
// CYYMMDDHHMMSS as YYYY-MM-DD-HH.MM.SS.000000 (century 1: 20, else 19); "" unless 13 characters.
CString ReadDateTimeAsTimestamp(const BYTE* buffer, int offset);
// CYYMMDD as MM/DD/YY; "" unless 7 characters.
CString ReadDateAsText(const BYTE* buffer, int offset);
// Bit 1 (the most significant) to 8 of the byte; other bit numbers give 0.
int ReadBitFlag(const BYTE* buffer, int offset, int bit);
double ReadPackedDecimal(const BYTE* buffer, int offset, int length, int decimals);
double ReadZonedDecimal(const BYTE* buffer, int offset, int length, int decimals);
CString ReadPackedDecimalAsText(const BYTE* buffer, int offset, int length, int decimals);

// The same by a record description's field.
inline int ReadInt(const BYTE* raw, const hostfmt::Field& field)
{
    return field.length == 2 ? ReadBinary2(raw, static_cast<int>(field.offset))
                             : ReadBinary4(raw, static_cast<int>(field.offset));
}
inline CString ReadText(const BYTE* text, const hostfmt::Field& field)
{
    return ReadFixedText(text, static_cast<int>(field.offset), static_cast<int>(field.length));
}

// "0"/"N" as "*NO", "1"/"Y" as "*YES", others unchanged; "Yes" or "No" for a flag.
CString FormatYesNoValue(const CString& value);
CString YesNoText(BOOL flag);

void WriteBinary2(BYTE* buffer, int value);
void WriteBinary4(BYTE* buffer, int value);
// The text padded or cut to length, in the host's code page; nothing without a session
// or a buffer.
void WriteHostText(CVantrelRPC* session, BYTE* buffer, const CString& text, int length);
