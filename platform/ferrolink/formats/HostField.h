#pragma once
// One field of a host API record: where it starts, how long it is and how its bytes
// read. The record descriptions beside this header are shared by the workbench's
// receiver readers and the simulated host's writers, so that both name one offset.
#include <cstdint>

namespace hostfmt
{
enum class Kind : std::uint8_t
{
    Char,   // host text, blank-padded
    Binary, // big-endian signed integer of 2, 4 or 8 bytes
    Packed, // packed decimal
    Bytes,  // uninterpreted bytes
};

struct Field
{
    std::uint32_t offset;
    std::uint32_t length;
    Kind kind;

    constexpr std::uint32_t End() const { return offset + length; }
    // The same field in a section or entry that starts at base.
    constexpr Field At(std::uint32_t base) const { return {base + offset, length, kind}; }
};

constexpr Field Char(std::uint32_t offset, std::uint32_t length)
{
    return {offset, length, Kind::Char};
}
constexpr Field Bin2(std::uint32_t offset)
{
    return {offset, 2, Kind::Binary};
}
constexpr Field Bin4(std::uint32_t offset)
{
    return {offset, 4, Kind::Binary};
}
constexpr Field Bin8(std::uint32_t offset)
{
    return {offset, 8, Kind::Binary};
}
constexpr Field Bytes(std::uint32_t offset, std::uint32_t length)
{
    return {offset, length, Kind::Bytes};
}
} // namespace hostfmt
