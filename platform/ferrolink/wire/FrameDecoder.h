#pragma once
// Splits a byte stream into frames: a 4-byte big-endian payload length, then the payload.
// A length above the cap or of zero poisons the decoder; its owner closes the link.
#include <cstdint>
#include <optional>
#include <vector>

constexpr uint32_t kMaxFrameSize = 64u * 1024 * 1024;

class FrameDecoder
{
public:
    explicit FrameDecoder(uint32_t maxFrameSize = kMaxFrameSize) : m_maxFrameSize(maxFrameSize) {}
    void Feed(const uint8_t* data, size_t size);
    // The next whole frame's payload, or nothing while more bytes are needed or after an error.
    std::optional<std::vector<uint8_t>> Next();
    bool Failed() const { return m_failed; }
    size_t Buffered() const { return m_buffer.size() - m_start; }

private:
    uint32_t m_maxFrameSize;
    std::vector<uint8_t> m_buffer;
    size_t m_start = 0;
    bool m_failed = false;
};

// The frame of a payload: its length prefix followed by the payload.
std::vector<uint8_t> EncodeFrame(const std::vector<uint8_t>& payload);
