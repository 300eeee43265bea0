#include "NumericStruct.h"

#include <cctype>
#include <cstring>

namespace
{
__extension__ typedef unsigned __int128 Magnitude;
constexpr size_t kMostDigits = 38;

// Sign, digits without the point and their scale, from decimal or exponent text.
bool ParseDecimal(const std::string& text, bool& negative, std::string& digits, int& scale)
{
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ')
            ++i;
    };
    skipBlanks();
    negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    digits.clear();
    scale = 0;
    bool point = false;
    bool any = false;
    for (; i < text.size(); ++i)
    {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)))
        {
            digits += c;
            any = true;
            if (point)
                ++scale;
        }
        else if ((c == '.' || c == ',') && !point)
            point = true;
        else
            break;
    }
    if (!any)
        return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e'))
    {
        ++i;
        bool down = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            down = text[i++] == '-';
        int exponent = 0;
        bool exponentDigits = false;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        {
            exponentDigits = true;
            if (exponent < 1000)
                exponent = exponent * 10 + (text[i] - '0');
        }
        if (!exponentDigits)
            return false;
        scale += down ? exponent : -exponent;
    }
    skipBlanks();
    return i == text.size();
}
} // namespace

CellResult ToNumericStruct(const std::string& text, int scale, SQL_NUMERIC_STRUCT& out)
{
    bool negative = false;
    std::string digits;
    int given = 0;
    if (!ParseDecimal(text, negative, digits, given))
        return CellResult::ConversionError;
    if (given < scale)
        digits.append(static_cast<size_t>(scale - given), '0');
    else if (given > scale)
    {
        const auto cut = static_cast<size_t>(given - scale);
        digits.resize(digits.size() > cut ? digits.size() - cut : 0);
    }
    const size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? std::string() : digits.substr(first);
    if (digits.size() > kMostDigits)
        return CellResult::OutOfRange;
    Magnitude magnitude = 0;
    for (char c : digits)
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    std::memset(&out, 0, sizeof out);
    out.precision = static_cast<SQLCHAR>(digits.empty() ? 1 : digits.size());
    out.scale = static_cast<SQLSCHAR>(scale);
    out.sign = negative && magnitude != 0 ? 0 : 1;
    for (size_t k = 0; k < SQL_MAX_NUMERIC_LEN; ++k)
        out.val[k] = static_cast<SQLCHAR>(magnitude >> (8 * k));
    return CellResult::Ok;
}

std::string FromNumericStruct(const SQL_NUMERIC_STRUCT& value)
{
    Magnitude magnitude = 0;
    for (size_t k = SQL_MAX_NUMERIC_LEN; k-- > 0;)
        magnitude = (magnitude << 8) | value.val[k];
    std::string digits;
    do
    {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    const int scale = value.scale;
    if (scale < 0)
        digits.append(static_cast<size_t>(-scale), '0');
    else if (scale > 0)
    {
        if (digits.size() <= static_cast<size_t>(scale))
            digits.insert(0, static_cast<size_t>(scale) - digits.size() + 1, '0');
        digits.insert(digits.size() - static_cast<size_t>(scale), ".");
    }
    return (value.sign == 0 && digits.find_first_not_of("0.") != std::string::npos ? "-" : "") + digits;
}
