#include "RecycledBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace
{
struct Held
{
    unsigned char* block;
    std::size_t size;
    unsigned char mark;
};

void Fill(Held& held)
{
    std::memset(held.block, held.mark, held.size);
}

bool Intact(const Held& held)
{
    for (std::size_t i = 0; i < held.size; ++i)
        if (held.block[i] != held.mark)
            return false;
    return true;
}

Held TakeMarked(std::size_t size, unsigned char mark)
{
    Held held{static_cast<unsigned char*>(RecycledBlocks::Take(size)), size, mark};
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(held.block) % alignof(std::max_align_t), 0u);
    Fill(held);
    return held;
}
} // namespace

// Blocks of several sizes freed and taken again in turns: no live block is handed out twice,
// none is handed out for a larger size than it was made for, and all stay as written.
TEST(RecycledBlocks, LiveBlocksOfMixedSizesNeverOverlap)
{
    // Beside the sizes of rows, more distinct sizes than are recycled, which use the heap.
    std::vector<std::size_t> sizes = {8, 24, 616, 1352, 2200, 40000};
    for (std::size_t size = 40; sizes.size() < 80; size += 16)
        sizes.push_back(size);
    std::vector<Held> live;
    unsigned char mark = 1;
    for (int round = 0; round < 4; ++round)
    {
        for (int i = 0; i < 300; ++i)
            live.push_back(TakeMarked(sizes[static_cast<std::size_t>(i) % sizes.size()], mark++));
        std::set<unsigned char*> distinct;
        for (const Held& held : live)
        {
            ASSERT_TRUE(Intact(held)) << held.size;
            distinct.insert(held.block);
        }
        ASSERT_EQ(distinct.size(), live.size());
        // Give back every other block, so the next round takes recycled ones among the live.
        std::vector<Held> kept;
        for (std::size_t i = 0; i < live.size(); ++i)
            if (i % 2)
                kept.push_back(live[i]);
            else
                RecycledBlocks::Give(live[i].block, live[i].size);
        live = std::move(kept);
    }
    for (const Held& held : live)
        RecycledBlocks::Give(held.block, held.size);
}

// Rows made on one thread may be freed on another, which reuses their blocks and hands
// what it keeps to the threads that go on when it ends; the first thread goes on unharmed.
TEST(RecycledBlocks, BlocksFreedOnAnotherThreadServeThatThread)
{
    constexpr std::size_t kSize = 1352;
    std::vector<Held> made;
    for (int i = 0; i < 200; ++i)
        made.push_back(TakeMarked(kSize, static_cast<unsigned char>(i)));
    bool reusedIntact = true;
    std::thread other(
        [&]
        {
            for (Held& held : made)
                RecycledBlocks::Give(held.block, held.size);
            std::vector<Held> again;
            for (int i = 0; i < 200; ++i)
                again.push_back(TakeMarked(kSize, static_cast<unsigned char>(0x80 | i)));
            for (const Held& held : again)
                reusedIntact = reusedIntact && Intact(held);
            for (int i = 0; i < 100; ++i)
                RecycledBlocks::Give(again[i].block, again[i].size);
            // The other half outlives the thread.
            made.assign(again.begin() + 100, again.end());
        });
    other.join();
    EXPECT_TRUE(reusedIntact);
    std::vector<Held> mine;
    for (int i = 0; i < 200; ++i)
        mine.push_back(TakeMarked(kSize, static_cast<unsigned char>(0x40 + i % 32)));
    for (const Held& held : made)
        EXPECT_TRUE(Intact(held));
    for (const Held& held : mine)
        EXPECT_TRUE(Intact(held));
    for (const Held& held : made)
        RecycledBlocks::Give(held.block, held.size);
    for (const Held& held : mine)
        RecycledBlocks::Give(held.block, held.size);
}

// The free blocks of a thread that ended, and the rest of its region, serve the next thread
// that needs blocks of their size: the memory kept is reused, not lost with the thread.
TEST(RecycledBlocks, BlocksLeftByAnEndedThreadServeTheNextOne)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "sanitizer builds take every block from the heap";
#endif
    constexpr std::size_t kSize = 1352;
    constexpr int kCount = 300;
    std::set<unsigned char*> left;
    std::thread first(
        [&]
        {
            std::vector<Held> made;
            for (int i = 0; i < kCount; ++i)
                made.push_back(TakeMarked(kSize, static_cast<unsigned char>(i)));
            for (const Held& held : made)
            {
                left.insert(held.block);
                RecycledBlocks::Give(held.block, held.size);
            }
        });
    first.join();
    std::set<unsigned char*> taken;
    std::thread next(
        [&]
        {
            std::vector<Held> made;
            for (int i = 0; i < kCount; ++i)
                made.push_back(TakeMarked(kSize, static_cast<unsigned char>(0x80 | i)));
            for (const Held& held : made)
            {
                EXPECT_TRUE(Intact(held));
                taken.insert(held.block);
                RecycledBlocks::Give(held.block, held.size);
            }
        });
    next.join();
    EXPECT_EQ(taken, left);
}
