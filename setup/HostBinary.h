#pragma once
// The host's 4-byte big-endian integers, as program-call parameters and in receivers.
#include "Win32Types.h"
#include "fklrc.h"

#include <vector>

// Parameter kinds of a program call: a converted text, and bytes as they are.
constexpr USHORT kHostTextParm =
    FKL_RC_PARM_INPUT | FKL_RC_PARM_OUTPUT | FKL_RC_PARM_CONVERT_INPUT | FKL_RC_PARM_CONVERT_OUTPUT;
constexpr USHORT kHostBinaryParm = FKL_RC_PARM_INPUT | FKL_RC_PARM_OUTPUT;

inline std::vector<BYTE> HostBinary4(int value)
{
    return {static_cast<BYTE>(value >> 24), static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 8),
            static_cast<BYTE>(value)};
}

// The field at the offset; -1 when the bytes end before it.
inline int ReadHostBinary4(const std::vector<BYTE>& data, size_t offset)
{
    if (offset + 4 > data.size())
        return -1;
    return static_cast<int>((static_cast<unsigned>(data[offset]) << 24) | (static_cast<unsigned>(data[offset + 1]) << 16) |
                            (static_cast<unsigned>(data[offset + 2]) << 8) | static_cast<unsigned>(data[offset + 3]));
}
