#include "HostReceivers.h"

#include "HostCodePages.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "fkldt.h"

#include <cstdint>
#include <cstring>

namespace
{
constexpr int kLongestShortField = 1000;
constexpr int kLongestField = 65000;
constexpr int kLongestHexField = 500;
constexpr int kLongestDecimal = 50;

uint32_t Unsigned4(const BYTE* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

CString TextOf(const BYTE* buffer, int offset, int length)
{
    const BYTE* start = buffer + offset;
    const size_t end = static_cast<size_t>(std::find(start, start + length, 0) - start);
    CString text = AnsiBytesToText(start, end);
    text.TrimRight(" ");
    return text;
}

// The digits of a decimal field through the data transform, as a number.
double DecimalValue(UINT (*transform)(const BYTE*, ULONG, ULONG, char*, ULONG), const BYTE* buffer, int offset,
                    int length, int decimals)
{
    if (!buffer || offset < 0 || length < 1 || length > kLongestDecimal || decimals < 0)
        return 0;
    char text[kLongestDecimal + 3] = {};
    if (transform(buffer + offset, static_cast<ULONG>(length), static_cast<ULONG>(decimals), text, sizeof text) != 0)
        return 0;
    return TextToDouble(CString(text));
}
} // namespace

CString AnsiBytesToText(const BYTE* bytes, size_t length)
{
    QString text;
    for (size_t i = 0; bytes && i < length && bytes[i]; ++i)
        text += QChar(static_cast<char32_t>(AnsiToCodePoint(bytes[i])));
    return CString(text);
}

std::vector<BYTE> TextToAnsiBytes(const CString& text)
{
    std::vector<BYTE> bytes;
    for (const char32_t ch : text.Q().toUcs4())
        bytes.push_back(CodePointToAnsi(ch));
    return bytes;
}

int ReadBinary2(const BYTE* buffer, int offset)
{
    if (!buffer || offset < 0)
        return 0;
    const auto value = static_cast<int16_t>(uint16_t(buffer[offset]) << 8 | buffer[offset + 1]);
    return value == -1 ? 0 : value;
}

int ReadBinary4(const BYTE* buffer, int offset)
{
    const int value = ReadBinary4Signed(buffer, offset);
    return value == -1 ? 0 : value;
}

int ReadBinary4Signed(const BYTE* buffer, int offset)
{
    if (!buffer || offset < 0)
        return 0;
    return static_cast<int32_t>(Unsigned4(buffer + offset));
}

LONGLONG ReadBinary8(const BYTE* buffer, int offset)
{
    if (!buffer || offset < 0)
        return 0;
    const uint32_t high = Unsigned4(buffer + offset);
    const uint32_t low = Unsigned4(buffer + offset + 4);
    if (high == 0xFFFFFFFFu && low == 0xFFFFFFFFu)
        return 0;
    return static_cast<LONGLONG>(uint64_t(high) << 32 | low);
}

CString ReadBinary2AsText(const BYTE* buffer, int offset)
{
    return IntToString(ReadBinary2(buffer, offset));
}

CString ReadBinary4AsText(const BYTE* buffer, int offset)
{
    return IntToString(ReadBinary4(buffer, offset));
}

CString ReadFixedText(const BYTE* buffer, int offset, int length)
{
    if (!buffer || offset < 0 || length < 1)
        return CString();
    if (length > kLongestShortField)
        return ReadLongFixedText(buffer, offset, length);
    return TextOf(buffer, offset, length);
}

CString ReadLongFixedText(const BYTE* buffer, int offset, int length)
{
    if (!buffer || offset < 0 || length < 1 || length > kLongestField)
        return CString();
    return TextOf(buffer, offset, length);
}

CString ReadHexField(const BYTE* buffer, int offset, int length)
{
    if (!buffer || offset < 0 || length < 1 || length > kLongestHexField)
        return CString();
    char text[2 * kLongestHexField + 1] = {};
    if (fklDT_HexToASCII(buffer + offset, static_cast<ULONG>(length), text, sizeof text) != 0)
        return CString();
    return CString(text);
}

CString ReadDateTimeAsTimestamp(const BYTE* buffer, int offset)
{
    const CString field = ReadFixedText(buffer, offset, 13);
    if (field.GetLength() != 13)
        return CString();
    const CString century = field.Left(1) == "1" ? "20" : "19";
    return century + field.Mid(1, 2) + "-" + field.Mid(3, 2) + "-" + field.Mid(5, 2) + "-" + field.Mid(7, 2) + "." +
           field.Mid(9, 2) + "." + field.Mid(11, 2) + ".000000";
}

CString ReadDateAsText(const BYTE* buffer, int offset)
{
    const CString field = ReadFixedText(buffer, offset, 7);
    if (field.GetLength() != 7)
        return CString();
    return field.Mid(3, 2) + "/" + field.Mid(5, 2) + "/" + field.Mid(1, 2);
}

int ReadBitFlag(const BYTE* buffer, int offset, int bit)
{
    if (!buffer || offset < 0 || bit < 1 || bit > 8)
        return 0;
    return (buffer[offset] >> (8 - bit)) & 1;
}

double ReadPackedDecimal(const BYTE* buffer, int offset, int length, int decimals)
{
    return DecimalValue(fklDT_PackedToASCII, buffer, offset, length, decimals);
}

double ReadZonedDecimal(const BYTE* buffer, int offset, int length, int decimals)
{
    return DecimalValue(fklDT_ZonedToASCII, buffer, offset, length, decimals);
}

CString ReadPackedDecimalAsText(const BYTE* buffer, int offset, int length, int decimals)
{
    return FormatDouble(ReadPackedDecimal(buffer, offset, length, decimals), decimals);
}

CString FormatYesNoValue(const CString& value)
{
    if (value == "0" || value == "N")
        return "*NO";
    if (value == "1" || value == "Y")
        return "*YES";
    return value;
}

CString YesNoText(BOOL flag)
{
    return flag ? "Yes" : "No";
}

void WriteBinary2(BYTE* buffer, int value)
{
    if (!buffer)
        return;
    buffer[0] = static_cast<BYTE>(value >> 8);
    buffer[1] = static_cast<BYTE>(value);
}

void WriteBinary4(BYTE* buffer, int value)
{
    if (!buffer)
        return;
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        buffer[i] = static_cast<BYTE>(bits >> (24 - 8 * i));
}

void WriteHostText(CVantrelRPC* session, BYTE* buffer, const CString& text, int length)
{
    if (!CVantrelRPC::IsValid(session) || !buffer || length < 1)
        return;
    std::vector<BYTE> ansi = TextToAnsiBytes(PadOrTruncate(text, length));
    ansi.resize(static_cast<size_t>(length), ' ');
    session->ConvertToEBCDIC(ansi.data(), static_cast<ULONG>(length), buffer, static_cast<ULONG>(length), TRUE);
}
