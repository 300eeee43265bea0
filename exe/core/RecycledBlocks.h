#pragma once
// Blocks of a few fixed sizes kept for reuse by the thread that frees them, so that objects
// made and freed by the thousand (list rows) skip the general heap's search and merging.
// Any thread may free a block another thread took. Sanitizer builds pass straight through.
#include <cstddef>

namespace RecycledBlocks
{
// A block of at least size bytes, aligned as operator new aligns.
void* Take(std::size_t size);
// Gives back a block Take returned for the same size.
void Give(void* block, std::size_t size) noexcept;
} // namespace RecycledBlocks
