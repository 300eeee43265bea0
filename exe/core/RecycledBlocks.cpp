#include "RecycledBlocks.h"

#include <new>

namespace
{
// Sanitizers see each block's own life.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

constexpr int kSizes = 8;
// Kept per thread: a few lists' rows; more go back to the heap.
constexpr std::size_t kMaxKeptBytes = std::size_t{32} << 20;

struct FreeBlock
{
    FreeBlock* next;
};

struct SizeList
{
    std::size_t size;
    FreeBlock* head;
};

// Trivially destructible, so it stays readable while the thread's other objects go.
struct ThreadLists
{
    SizeList lists[kSizes];
    std::size_t keptBytes;
    bool closed;
    bool drainerMade;
};

thread_local ThreadLists t_lists{};

void Drain()
{
    for (SizeList& list : t_lists.lists)
    {
        while (FreeBlock* block = list.head)
        {
            list.head = block->next;
            ::operator delete(block);
        }
    }
    t_lists.keptBytes = 0;
}

// Hands the thread's kept blocks back to the heap when the thread ends.
struct Drainer
{
    bool armed = false;
    ~Drainer()
    {
        t_lists.closed = true;
        Drain();
    }
};

thread_local Drainer t_drainer;

SizeList* ListFor(std::size_t size, bool add)
{
    for (SizeList& list : t_lists.lists)
    {
        if (list.size == size)
            return &list;
        if (list.size == 0)
        {
            if (!add)
                return nullptr;
            list.size = size;
            return &list;
        }
    }
    return nullptr;
}
} // namespace

namespace RecycledBlocks
{
void* Take(std::size_t size)
{
    if (kRecycle && size >= sizeof(FreeBlock) && !t_lists.closed)
        if (SizeList* list = ListFor(size, false); list && list->head)
        {
            FreeBlock* block = list->head;
            list->head = block->next;
            t_lists.keptBytes -= size;
            return block;
        }
    return ::operator new(size);
}

void Give(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (kRecycle && size >= sizeof(FreeBlock) && !t_lists.closed)
    {
        if (!t_lists.drainerMade)
        {
            // The first use of the drainer sets up its end for this thread.
            t_drainer.armed = true;
            t_lists.drainerMade = true;
        }
        SizeList* list = ListFor(size, true);
        if (list && t_lists.keptBytes + size <= kMaxKeptBytes)
        {
            auto* free = static_cast<FreeBlock*>(block);
            free->next = list->head;
            list->head = free;
            t_lists.keptBytes += size;
            return;
        }
    }
    ::operator delete(block);
}
} // namespace RecycledBlocks
