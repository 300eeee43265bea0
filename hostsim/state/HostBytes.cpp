#include "HostBytes.h"

#include "HostCodePages.h"

#include <QtCore/QString>

#include <array>

namespace
{
const std::array<unsigned char, 256>& Latin1ToEbcdic(int codePage)
{
    static const auto build = [](int page)
    {
        std::array<unsigned char, 256> table{};
        table.fill(0x6F); // "?"
        const unsigned char* toLatin1 = EbcdicToLatin1Table(page);
        for (int e = 255; e >= 0; --e)
            table[toLatin1[e]] = static_cast<unsigned char>(e);
        table['?'] = 0x6F; // the controls that read as "?" must not win
        return table;
    };
    static const std::array<unsigned char, 256> page37 = build(37);
    static const std::array<unsigned char, 256> page500 = build(500);
    return codePage == 500 ? page500 : page37;
}
} // namespace

namespace HostBytes
{
std::string ToEbcdic(const std::string& text, size_t width, int codePage)
{
    const QByteArray latin1 = QString::fromStdString(text).toLatin1();
    const auto& table = Latin1ToEbcdic(codePage);
    std::string bytes;
    bytes.reserve(width ? width : static_cast<size_t>(latin1.size()));
    for (char c : latin1)
        bytes += static_cast<char>(table[static_cast<unsigned char>(c)]);
    if (width)
        bytes.resize(width, '\x40');
    return bytes;
}

std::string FromEbcdic(const std::string& bytes, int codePage)
{
    const unsigned char* table = EbcdicToLatin1Table(codePage == 500 ? 500 : 37);
    QByteArray latin1;
    latin1.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes)
        latin1 += static_cast<char>(table[static_cast<unsigned char>(c)]);
    return QString::fromLatin1(latin1).toStdString();
}

std::string TrimRight(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    return text;
}

void PutInt32(std::string& buffer, size_t offset, int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4 && offset + i < buffer.size(); ++i)
        buffer[offset + i] = static_cast<char>(bits >> (24 - 8 * i));
}

int32_t GetInt32(const std::string& buffer, size_t offset)
{
    if (offset + 4 > buffer.size())
        return 0;
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits = bits << 8 | static_cast<unsigned char>(buffer[offset + i]);
    return static_cast<int32_t>(bits);
}

void PutText(std::string& buffer, size_t offset, size_t width, const std::string& text, int codePage)
{
    if (offset >= buffer.size())
        return;
    const std::string bytes = ToEbcdic(text, width, codePage);
    buffer.replace(offset, std::min(width, buffer.size() - offset), bytes.substr(0, buffer.size() - offset));
}
} // namespace HostBytes

namespace HostBytes
{
void Put(std::string& buffer, const hostfmt::Field& field, const std::string& text, int codePage)
{
    if (buffer.size() < field.End())
        buffer.resize(field.End(), '\0');
    PutText(buffer, field.offset, field.length, text, codePage);
}

void Put(std::string& buffer, const hostfmt::Field& field, int64_t value)
{
    if (buffer.size() < field.End())
        buffer.resize(field.End(), '\0');
    const auto bits = static_cast<uint64_t>(value);
    for (uint32_t i = 0; i < field.length; ++i)
        buffer[field.offset + i] = static_cast<char>(bits >> (8 * (field.length - 1 - i)));
}

int64_t GetInt(const std::string& buffer, const hostfmt::Field& field)
{
    if (field.End() > buffer.size() || field.length == 0 || field.length > 8)
        return 0;
    uint64_t bits = 0;
    for (uint32_t i = 0; i < field.length; ++i)
        bits = bits << 8 | static_cast<unsigned char>(buffer[field.offset + i]);
    // Sign-extend from the field's width.
    const unsigned shift = 64 - 8 * field.length;
    return static_cast<int64_t>(bits << shift) >> shift;
}

std::string ToPacked(const std::string& value, int digits)
{
    const bool negative = !value.empty() && value[0] == '-';
    std::string numerals;
    for (char c : value)
        if (c >= '0' && c <= '9')
            numerals += c;
    const size_t width = static_cast<size_t>(digits % 2 == 0 ? digits + 1 : digits);
    numerals = std::string(width > numerals.size() ? width - numerals.size() : 0, '0') + numerals;
    numerals = numerals.substr(numerals.size() - width);
    std::string packed((width + 1) / 2, '\0');
    for (size_t i = 0; i < width; ++i)
    {
        const int digit = numerals[i] - '0';
        packed[i / 2] = static_cast<char>(packed[i / 2] | (i % 2 == 0 ? digit << 4 : digit));
    }
    packed.back() = static_cast<char>(packed.back() | (negative ? 0x0D : 0x0F));
    return packed;
}

std::string GetText(const std::string& buffer, const hostfmt::Field& field, int codePage)
{
    if (field.offset >= buffer.size())
        return {};
    return TrimRight(FromEbcdic(buffer.substr(field.offset, field.length), codePage));
}
} // namespace HostBytes
