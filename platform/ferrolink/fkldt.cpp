#include "fkldt.h"

#include <cstring>
#include <string>

namespace
{
UINT Emit(const std::string& text, char* target, ULONG targetLength)
{
    if (text.size() + 1 > targetLength)
        return FKL_DT_BUFFER_TOO_SMALL;
    std::memcpy(target, text.c_str(), text.size() + 1);
    return FKL_DT_OK;
}

bool IsNegativeSign(BYTE sign)
{
    return sign == 0xB || sign == 0xD;
}

// Digits and sign as the number's text.
std::string NumberText(std::string digits, ULONG scale, bool negative)
{
    if (digits.size() <= scale)
        digits.insert(0, scale + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - scale);
    const std::string fraction = digits.substr(digits.size() - scale);
    const size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? "0" : whole.substr(first);
    std::string text = scale > 0 ? whole + "." + fraction : whole;
    if (negative && digits.find_first_not_of('0') != std::string::npos)
        text.insert(0, 1, '-');
    return text;
}
} // namespace

UINT fklDT_HexToASCII(const BYTE* source, ULONG sourceLength, char* target, ULONG targetLength)
{
    if ((sourceLength > 0 && !source) || !target)
        return FKL_DT_INVALID_POINTER;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (ULONG i = 0; i < sourceLength; ++i)
    {
        text += kDigits[source[i] >> 4];
        text += kDigits[source[i] & 0x0F];
    }
    return Emit(text, target, targetLength);
}

UINT fklDT_PackedToASCII(const BYTE* source, ULONG sourceLength, ULONG scale, char* target, ULONG targetLength)
{
    if (!source || sourceLength == 0 || !target)
        return FKL_DT_INVALID_POINTER;
    std::string digits;
    for (ULONG i = 0; i < sourceLength; ++i)
    {
        const BYTE high = source[i] >> 4;
        const BYTE low = source[i] & 0x0F;
        if (high > 9 || (i + 1 < sourceLength && low > 9))
            return FKL_DT_INVALID_DIGIT;
        digits += static_cast<char>('0' + high);
        if (i + 1 < sourceLength)
            digits += static_cast<char>('0' + low);
    }
    const BYTE sign = source[sourceLength - 1] & 0x0F;
    if (sign < 0xA || scale > digits.size())
        return FKL_DT_INVALID_DIGIT;
    return Emit(NumberText(digits, scale, IsNegativeSign(sign)), target, targetLength);
}

UINT fklDT_ZonedToASCII(const BYTE* source, ULONG sourceLength, ULONG scale, char* target, ULONG targetLength)
{
    if (!source || sourceLength == 0 || !target)
        return FKL_DT_INVALID_POINTER;
    std::string digits;
    for (ULONG i = 0; i < sourceLength; ++i)
    {
        const BYTE digit = source[i] & 0x0F;
        const BYTE zone = source[i] >> 4;
        if (digit > 9 || (i + 1 < sourceLength && zone != 0xF))
            return FKL_DT_INVALID_DIGIT;
        digits += static_cast<char>('0' + digit);
    }
    const BYTE sign = source[sourceLength - 1] >> 4;
    if (sign < 0xA || scale > digits.size())
        return FKL_DT_INVALID_DIGIT;
    return Emit(NumberText(digits, scale, IsNegativeSign(sign)), target, targetLength);
}

UINT fklDT_BinaryToASCII(const BYTE* source, ULONG sourceLength, char* target, ULONG targetLength)
{
    if (!source || !target)
        return FKL_DT_INVALID_POINTER;
    if (sourceLength != 2 && sourceLength != 4 && sourceLength != 8)
        return FKL_DT_INVALID_LENGTH;
    unsigned long long bits = 0;
    for (ULONG i = 0; i < sourceLength; ++i)
        bits = (bits << 8) | source[i];
    // Sign-extend from the field's width.
    const unsigned shift = 64 - 8 * sourceLength;
    const long long value = static_cast<long long>(bits << shift) >> shift;
    return Emit(std::to_string(value), target, targetLength);
}
