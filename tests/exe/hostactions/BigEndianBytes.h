#pragma once
// Host receivers built by hand for the model tests: 4-byte big-endian integers.
#include "Win32Types.h"

#include <vector>

inline void PutBigEndian4(std::vector<BYTE>& bytes, int offset, int value)
{
    const auto bits = static_cast<unsigned int>(value);
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<size_t>(offset + i)] = static_cast<BYTE>(bits >> (24 - 8 * i));
}
