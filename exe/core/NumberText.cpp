#include "NumberText.h"

#include "DecimalDigits.h"

#include "NumberReleaseText.h"
#include "TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace
{
constexpr LONGLONG kDurationMicrosPerDay = 86'400'000'000LL;
constexpr LONGLONG kMicrosPerHour = 3'600'000'000LL;
constexpr LONGLONG kMicrosPerMinute = 60'000'000LL;
constexpr LONGLONG kDurationMicrosPerSecond = 1'000'000LL;
constexpr LONGLONG kMicrosPerMilli = 1000LL;

// An exact count as the lists show it: with the user's thousands separator.
CString ExactCount(LONGLONG value)
{
    return FormatNumberText(Int64ToString(value), TRUE);
}

struct Unit
{
    double size;
    const char* word;
};

// Lists format many numbers: the digits go on the stack and the text is the one allocation.
template <typename T> CString DecimalText(T value)
{
    char text[24];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    return CString(QString::fromLatin1(text, static_cast<qsizetype>(end - text)));
}

} // namespace

CString IntToString(int value)
{
    return DecimalText(value);
}
CString Int64ToString(LONGLONG value)
{
    return DecimalText(value);
}
CString UInt64ToString(ULONGLONG value)
{
    return DecimalText(value);
}

CString FormatDouble(double value, int decimals)
{
    // On the stack: lists format many cells, and the text itself is the one allocation.
    char text[kFormatDoubleChars];
    const std::string_view view = FormatDoubleView(value, decimals, text);
    return CString(QString::fromLatin1(view.data(), static_cast<qsizetype>(view.size())));
}


std::string_view FormatDoubleView(double value, int decimals, char (&text)[kFormatDoubleChars])
{
    if (const size_t length = FixedDoubleText(value, decimals, text))
        return std::string_view(text, length);
    decimals = std::max(0, std::min(decimals, 300));
    char* begin = text + 1; // room for the sign
    char* end = std::to_chars(begin, text + sizeof text, std::fabs(value), std::chars_format::fixed, decimals).ptr;
    // A value that rounds to nothing reads as an exact zero, not as "" or "-".
    if (std::all_of(begin, end, [](char c) { return c == '0' || c == '.'; }))
        return "0";
    // Values below 1 have no "0" before the point.
    if (end - begin > 1 && begin[0] == '0' && begin[1] == '.')
        ++begin;
    // An all-zero fraction goes, unless the point comes first.
    char* dot = std::find(begin, end, '.');
    if (dot != end && dot != begin && std::all_of(dot + 1, end, [](char c) { return c == '0'; }))
        end = dot;
    if (value < 0)
        *--begin = '-';
    return std::string_view(begin, static_cast<size_t>(end - begin));
}

size_t FormatDoubleUtf16(double value, int decimals, char16_t* out)
{
    if (const size_t length = FixedDoubleText(value, decimals, out))
        return length;
    char text[kFormatDoubleChars];
    const std::string_view view = FormatDoubleView(value, decimals, text);
    std::copy(view.begin(), view.end(), out);
    return view.size();
}

CString FormatByteSize(LONGLONG bytes, bool exactCount, bool alwaysMB, bool steps1024)
{
    const CString plain = Int64ToString(bytes);
    const double kb = steps1024 ? 1024.0 : 1000.0;
    const Unit units[] = {{kb * kb * kb, " GB"}, {kb * kb, " MB"}, {kb, " KB"}};
    if (alwaysMB)
    {
        const double mb = static_cast<double>(bytes) / units[1].size;
        if (exactCount)
            return FormatDouble(mb, 3) + " MB   (" + ExactCount(bytes) + " bytes)";
        return FormatDouble(mb, 1) + " MB";
    }
    if (bytes >= 0)
    {
        for (const Unit& unit : units)
        {
            if (static_cast<double>(bytes) < unit.size)
                continue;
            const double value = static_cast<double>(bytes) / unit.size;
            if (exactCount)
                return FormatDouble(value, 3) + unit.word + "   (" + ExactCount(bytes) + " bytes)";
            return FormatDouble(value, 1) + unit.word;
        }
    }
    return plain + " bytes";
}

CString HexToDecimalString(const CString& hexText, int minWidth)
{
    LONGLONG sum = 0;
    ULONGLONG weight = 1;
    for (int i = hexText.GetLength() - 1; i >= 0; --i, weight *= 16)
    {
        const QChar ch = hexText[i].toUpper();
        int digit = 0;
        if (ch >= QLatin1Char('A') && ch <= QLatin1Char('F'))
            digit = ch.unicode() - 'A' + 10;
        else
            digit = TextToInt(CString(ch));
        sum += static_cast<LONGLONG>(static_cast<ULONGLONG>(digit) * weight);
    }
    CString text = Int64ToString(sum);
    if (minWidth > 0 && text.GetLength() < minWidth)
        text = CString('0', minWidth - text.GetLength()) + text;
    return text;
}

CString FormatDurationText(LONGLONG microseconds, bool exactCount, int decimals)
{
    if (microseconds == 0)
        return "0";
    const bool negative = microseconds < 0;
    const LONGLONG value = negative ? -microseconds : microseconds;
    const struct
    {
        LONGLONG size;
        const char* word;
    } units[] = {{kDurationMicrosPerDay, " days"},
                 {kMicrosPerHour, " hours"},
                 {kMicrosPerMinute, " minutes"},
                 {kDurationMicrosPerSecond, " seconds"},
                 {kMicrosPerMilli, " milliseconds"}};
    CString text;
    for (const auto& unit : units)
    {
        if (value >= unit.size)
        {
            text = FormatDouble(static_cast<double>(value) / static_cast<double>(unit.size), decimals) + unit.word;
            break;
        }
    }
    if (text.IsEmpty())
        return (negative ? "-" : "") + ExactCount(value) + " microseconds";
    if (negative)
        text = "-" + text;
    if (exactCount)
        text += (negative ? "   (-" : "   (") + ExactCount(value) + " microseconds)";
    return text;
}

CString FormatDurationDHMS(LONGLONG microseconds)
{
    const CString overflow("overflow error");
    // The magnitude of the most negative value does not fit; it is far beyond 99 days.
    if (microseconds == std::numeric_limits<LONGLONG>::min())
        return overflow;
    LONGLONG rest = microseconds < 0 ? -microseconds : microseconds;
    const struct
    {
        LONGLONG size;
        double limit;
        const char* separator;
        int width;
    } fields[] = {{kDurationMicrosPerDay, 99.0, "", 2},
                  {kMicrosPerHour, 24.0, "-", 2},
                  {kMicrosPerMinute, 60.0, ".", 2},
                  {kDurationMicrosPerSecond, 60.0, ".", 2},
                  {kMicrosPerMilli, 1000.0, ".", 3}};
    CString text;
    for (const auto& field : fields)
    {
        if (rest < field.size)
        {
            text += field.separator + CString('0', field.width);
            continue;
        }
        if (static_cast<double>(rest) / static_cast<double>(field.size) > field.limit)
            return overflow;
        const LONGLONG whole = rest / field.size;
        text += field.separator + PadLeftZeros(Int64ToString(whole), field.width);
        rest -= whole * field.size;
    }
    return text + PadLeftZeros(Int64ToString(rest), 3);
}

CString PadOrTruncate(const CString& text, int width)
{
    if (width <= 0)
        return CString();
    if (text.GetLength() >= width)
        return text.Left(width);
    return text + CString(' ', width - text.GetLength());
}

BOOL IsAllSameChar(const CString& text)
{
    for (int i = 1; i < text.GetLength(); ++i)
        if (text[i] != text[0])
            return FALSE;
    return TRUE;
}

CString YesOrEmpty(bool flag)
{
    return flag ? "Yes" : "";
}

COLORREF RGBFromText(CString text)
{
    text.Remove(' ');
    const int first = text.Find(',');
    if (text.IsEmpty() || text == "0,0,0" || first < 0)
        return 0;
    const int last = text.ReverseFind(',');
    const int red = TextToInt(text.Left(first));
    const int green = last > first ? TextToInt(text.Mid(first + 1, last - first - 1)) : 0;
    const int blue = TextToInt(text.Mid(last + 1));
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
