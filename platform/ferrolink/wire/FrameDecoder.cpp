#include "FrameDecoder.h"

void FrameDecoder::Feed(const uint8_t* data, size_t size)
{
    if (m_failed)
        return;
    if (m_start > 0 && m_start == m_buffer.size())
    {
        m_buffer.clear();
        m_start = 0;
    }
    m_buffer.insert(m_buffer.end(), data, data + size);
}

std::optional<std::vector<uint8_t>> FrameDecoder::Next()
{
    if (m_failed || Buffered() < 4)
        return std::nullopt;
    const uint8_t* head = m_buffer.data() + m_start;
    const uint32_t length = (uint32_t(head[0]) << 24) | (uint32_t(head[1]) << 16) | (uint32_t(head[2]) << 8) | head[3];
    if (length == 0 || length > m_maxFrameSize)
    {
        m_failed = true;
        return std::nullopt;
    }
    if (Buffered() - 4 < length)
        return std::nullopt;
    std::vector<uint8_t> payload(head + 4, head + 4 + length);
    m_start += 4 + length;
    if (m_start > 65536 && m_start * 2 > m_buffer.size())
    {
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_start));
        m_start = 0;
    }
    return payload;
}

std::vector<uint8_t> EncodeFrame(const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> frame;
    frame.reserve(payload.size() + 4);
    const auto length = static_cast<uint32_t>(payload.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        frame.push_back(static_cast<uint8_t>(length >> shift));
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}
