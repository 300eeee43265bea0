#include "WireBuffer.h"

#include <bit>
#include <cstring>

namespace
{
// A big-endian number at pos, which moves past it.
template <typename T>
T BigEndian(const uint8_t* data, size_t& pos)
{
    T value = 0;
    std::memcpy(&value, data + pos, sizeof value);
    pos += sizeof value;
    if constexpr (std::endian::native == std::endian::little)
    {
        if constexpr (sizeof(T) == 8)
            value = static_cast<T>(__builtin_bswap64(value));
        else
            value = static_cast<T>(__builtin_bswap32(value));
    }
    return value;
}
} // namespace

void WireWriter::PutU32(uint32_t value)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                              static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    m_bytes.insert(m_bytes.end(), bytes, bytes + 4);
}

void WireWriter::PatchU32(size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        m_bytes[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

void WireWriter::PutI64(int64_t value)
{
    const auto bits = static_cast<uint64_t>(value);
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
    m_bytes.insert(m_bytes.end(), bytes, bytes + 8);
}

void WireWriter::PutDouble(double value)
{
    int64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    PutI64(bits);
}

void WireWriter::PutText(std::string_view text)
{
    PutU32(static_cast<uint32_t>(text.size()));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

bool WireReader::Need(size_t count)
{
    if (m_failed || m_size - m_pos < count)
    {
        m_failed = true;
        return false;
    }
    return true;
}

uint8_t WireReader::GetU8()
{
    if (!Need(1))
        return 0;
    return m_data[m_pos++];
}

uint32_t WireReader::GetU32()
{
    if (!Need(4))
        return 0;
    return BigEndian<uint32_t>(m_data, m_pos);
}

int64_t WireReader::GetI64()
{
    if (!Need(8))
        return 0;
    return static_cast<int64_t>(BigEndian<uint64_t>(m_data, m_pos));
}

double WireReader::GetDouble()
{
    const int64_t bits = GetI64();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string WireReader::GetText()
{
    return std::string(GetTextView());
}

std::string_view WireReader::GetTextView()
{
    const uint32_t length = GetU32();
    if (!Need(length))
        return {};
    const std::string_view text(reinterpret_cast<const char*>(m_data + m_pos), length);
    m_pos += length;
    return text;
}
