#pragma once
// The 33 fill patterns of graph columns, legends and buckets: their names and their
// 8 x 8 one-bit rows (most significant bit leftmost; 1-bits show the background).
#include "CString.h"

#include <array>
#include <cstdint>
#include <vector>

namespace fill_patterns
{
inline constexpr int kCount = 33;
void GetPatternNames(std::vector<CString>& names);
// The rows of the pattern; a negative index is 0, any other is taken modulo 33.
std::array<std::uint8_t, 8> PatternRows(int index);
} // namespace fill_patterns
