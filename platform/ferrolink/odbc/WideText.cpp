#include "WideText.h"

#include <cstdint>

// UTF-8 text as UTF-16 code units (SQLWCHAR); a malformed byte stands for itself.
std::u16string ToUtf16(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        uint32_t point = c;
        if (extra > 0 && i + static_cast<size_t>(extra) < text.size())
        {
            point = c & (0x3Fu >> extra);
            for (int k = 1; k <= extra; ++k)
                point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3Fu);
            i += static_cast<size_t>(extra) + 1;
        }
        else
            ++i;
        if (point >= 0x10000)
        {
            point -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
        }
        else
            out.push_back(static_cast<char16_t>(point));
    }
    return out;
}

// UTF-16 code units as UTF-8; false for an unpaired surrogate.
bool FromUtf16(const char16_t* units, size_t count, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < count; ++i)
    {
        uint32_t point = units[i];
        if (point >= 0xD800 && point <= 0xDBFF)
        {
            if (i + 1 >= count || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                return false;
            point = 0x10000 + ((point - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        else if (point >= 0xDC00 && point <= 0xDFFF)
            return false;
        if (point < 0x80)
            out.push_back(static_cast<char>(point));
        else if (point < 0x800)
        {
            out.push_back(static_cast<char>(0xC0 | (point >> 6)));
            out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        }
        else if (point < 0x10000)
        {
            out.push_back(static_cast<char>(0xE0 | (point >> 12)));
            out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        }
        else
        {
            out.push_back(static_cast<char>(0xF0 | (point >> 18)));
            out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        }
    }
    return true;
}
