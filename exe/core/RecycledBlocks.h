#pragma once
// Blocks of the sizes rows are made of, kept for reuse once freed, so that objects made and
// freed by the thousand (list rows) skip the general heap's search and merging. New blocks
// are cut in turn from regions of their own. Any thread may free a block another thread took;
// a thread's free blocks pass to the others when it ends. The memory of freed blocks is kept
// for the next rows, never handed back: it stays at the most rows alive at once. Blocks above
// 4 KB, and sizes past the first 64, use the heap. Sanitizer builds pass straight through.
#include <cstddef>

namespace RecycledBlocks
{
// A block of at least size bytes, aligned as operator new aligns.
void* Take(std::size_t size);
// Gives back a block Take returned for the same size.
void Give(void* block, std::size_t size) noexcept;
} // namespace RecycledBlocks

// The standard allocator over the recycled blocks, for what each row holds besides itself.
template <typename T> struct RecycledAllocator
{
    using value_type = T;
    RecycledAllocator() noexcept = default;
    template <typename U> RecycledAllocator(const RecycledAllocator<U>&) noexcept {}
    T* allocate(std::size_t count) { return static_cast<T*>(RecycledBlocks::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { RecycledBlocks::Give(block, count * sizeof(T)); }
    template <typename U> bool operator==(const RecycledAllocator<U>&) const noexcept { return true; }
};
