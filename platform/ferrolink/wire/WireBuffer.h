#pragma once
// Field encoding of the database server protocol: big-endian integers, length-prefixed
// texts and byte strings. The reader never reads past its buffer; a short or malformed
// field sets its failed flag and yields zero values.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class WireWriter
{
public:
    void PutU8(uint8_t value) { m_bytes.push_back(value); }
    void PutU32(uint32_t value);
    void PutI64(int64_t value);
    void PutDouble(double value);
    void PutText(std::string_view text);
    // Overwrites 4 bytes written before, as PutU32 writes them.
    void PatchU32(size_t offset, uint32_t value);
    size_t Size() const { return m_bytes.size(); }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    std::vector<uint8_t> Take() { return std::move(m_bytes); }

private:
    std::vector<uint8_t> m_bytes;
};

class WireReader
{
public:
    WireReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    explicit WireReader(const std::vector<uint8_t>& bytes) : WireReader(bytes.data(), bytes.size()) {}
    uint8_t GetU8();
    uint32_t GetU32();
    int64_t GetI64();
    double GetDouble();
    std::string GetText();
    // The text's bytes where they stand in the buffer, valid while it lives.
    std::string_view GetTextView();
    bool Failed() const { return m_failed; }
    void Fail() { m_failed = true; }
    bool AtEnd() const { return m_pos == m_size; }
    size_t Remaining() const { return m_size - m_pos; }
    size_t Position() const { return m_pos; }

private:
    bool Need(size_t count);
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
    bool m_failed = false;
};
