#include "RecycledBlocks.h"

#include <atomic>
#include <mutex>
#include <new>

namespace
{
// Sanitizers see each block's own life.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

constexpr int kSizes = 64;
// Larger blocks, and the sizes past the first kSizes, come from the heap and go back to it.
constexpr std::size_t kMaxBlockBytes = 4096;
// New blocks are cut one after another from regions of this size: rows made together lie
// together, apart from the heap's small texts, which stay free to merge when a list goes.
constexpr std::size_t kRegionBytes = std::size_t{256} << 10;
constexpr std::size_t kAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

struct FreeBlock
{
    FreeBlock* next;
};

// The recycled sizes, the same for every thread, each found from its own place on (open
// addressing) and never taken out: a block's size alone tells whoever frees it whether it is a
// recycled one, which never goes back to the heap.
std::atomic<std::size_t> g_sizes[kSizes];

// The slot of a recycled size, taking a free one when add is set; -1 for a heap size.
int SizeSlot(std::size_t size, bool add)
{
    const int home = static_cast<int>((size / kAlign) % kSizes);
    for (int step = 0; step < kSizes; ++step)
    {
        const int i = (home + step) % kSizes;
        std::size_t held = g_sizes[i].load(std::memory_order_acquire);
        if (held == 0)
        {
            if (!add)
                return -1;
            if (g_sizes[i].compare_exchange_strong(held, size, std::memory_order_acq_rel))
                return i;
        }
        if (held == size)
            return i;
    }
    return -1;
}

// What threads that ended left: their free blocks and the unused rest of their region, for
// the next thread that runs out.
struct Leftovers
{
    std::mutex lock;
    FreeBlock* heads[kSizes] = {};
    std::atomic<bool> any[kSizes] = {};
    char* region = nullptr;
    std::size_t regionLeft = 0;
};

Leftovers& SharedLeftovers()
{
    static Leftovers* leftovers = new Leftovers; // outlives every thread's end
    return *leftovers;
}

// Trivially destructible, so it stays readable while the thread's other objects go.
struct ThreadLists
{
    FreeBlock* heads[kSizes];
    char* region;
    std::size_t regionLeft;
    bool closed;
    bool drainerMade;
};

thread_local ThreadLists t_lists{};

void PushShared(int slot, FreeBlock* first, FreeBlock* last)
{
    Leftovers& shared = SharedLeftovers();
    std::lock_guard<std::mutex> guard(shared.lock);
    last->next = shared.heads[slot];
    shared.heads[slot] = first;
    shared.any[slot].store(true, std::memory_order_release);
}

// Hands the thread's free blocks and its region's rest to the threads that go on.
struct Drainer
{
    bool armed = false;
    ~Drainer()
    {
        t_lists.closed = true;
        for (int slot = 0; slot < kSizes; ++slot)
            if (FreeBlock* first = t_lists.heads[slot])
            {
                FreeBlock* last = first;
                while (last->next)
                    last = last->next;
                PushShared(slot, first, last);
                t_lists.heads[slot] = nullptr;
            }
        Leftovers& shared = SharedLeftovers();
        std::lock_guard<std::mutex> guard(shared.lock);
        if (t_lists.regionLeft > shared.regionLeft)
        {
            shared.region = t_lists.region;
            shared.regionLeft = t_lists.regionLeft;
        }
        t_lists.regionLeft = 0;
    }
};

thread_local Drainer t_drainer;

void ArmDrainer()
{
    if (!t_lists.drainerMade)
    {
        // The first use of the drainer sets up its end for this thread.
        t_drainer.armed = true;
        t_lists.drainerMade = true;
    }
}

std::size_t Rounded(std::size_t size)
{
    return (size + kAlign - 1) & ~(kAlign - 1);
}

// A new block cut from the thread's region, a new region taken when it has no room.
void* CutBlock(std::size_t size)
{
    const std::size_t need = Rounded(size);
    if (t_lists.regionLeft < need)
    {
        Leftovers& shared = SharedLeftovers();
        std::unique_lock<std::mutex> guard(shared.lock);
        if (shared.regionLeft >= need)
        {
            t_lists.region = shared.region;
            t_lists.regionLeft = shared.regionLeft;
            shared.regionLeft = 0;
        }
        else
        {
            guard.unlock();
            t_lists.region = static_cast<char*>(::operator new(kRegionBytes));
            t_lists.regionLeft = kRegionBytes;
        }
    }
    void* block = t_lists.region;
    t_lists.region += need;
    t_lists.regionLeft -= need;
    return block;
}

// The blocks ended threads left for the slot, now the thread's own; false when none.
bool TakeShared(int slot)
{
    Leftovers& shared = SharedLeftovers();
    if (!shared.any[slot].load(std::memory_order_acquire))
        return false;
    std::lock_guard<std::mutex> guard(shared.lock);
    t_lists.heads[slot] = shared.heads[slot];
    shared.heads[slot] = nullptr;
    shared.any[slot].store(false, std::memory_order_release);
    return t_lists.heads[slot] != nullptr;
}
} // namespace

namespace RecycledBlocks
{
void* Take(std::size_t size)
{
    if (!kRecycle || size < sizeof(FreeBlock) || size > kMaxBlockBytes)
        return ::operator new(size);
    const int slot = SizeSlot(size, true);
    if (slot < 0)
        return ::operator new(size);
    if (t_lists.closed)
    {
        // The thread is ending: a block from the shared ones, else one from the heap, which
        // then lives on as a recycled block.
        Leftovers& shared = SharedLeftovers();
        std::lock_guard<std::mutex> guard(shared.lock);
        if (FreeBlock* block = shared.heads[slot])
        {
            shared.heads[slot] = block->next;
            shared.any[slot].store(shared.heads[slot] != nullptr, std::memory_order_release);
            return block;
        }
        return ::operator new(size);
    }
    ArmDrainer();
    if (t_lists.heads[slot] || TakeShared(slot))
    {
        FreeBlock* block = t_lists.heads[slot];
        t_lists.heads[slot] = block->next;
        return block;
    }
    return CutBlock(size);
}

void Give(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    const int slot = kRecycle && size >= sizeof(FreeBlock) && size <= kMaxBlockBytes ? SizeSlot(size, false) : -1;
    if (slot < 0)
    {
        ::operator delete(block);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    if (t_lists.closed)
    {
        free->next = nullptr;
        PushShared(slot, free, free);
        return;
    }
    ArmDrainer();
    free->next = t_lists.heads[slot];
    t_lists.heads[slot] = free;
}
} // namespace RecycledBlocks
