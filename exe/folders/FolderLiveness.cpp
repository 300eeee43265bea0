#include "FolderLiveness.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace
{
// The live pointers in an open-addressed table of a power-of-two size: an entry costs no
// allocation and a look-up mostly one probe. A folder asks about itself many times in a
// row, so the last pointer found is kept apart.
class LiveTable
{
public:
    void Insert(const void* object)
    {
        const uintptr_t key = reinterpret_cast<uintptr_t>(object);
        if ((m_used + 1) * 4 > m_slots.size() * 3)
            Rebuild();
        size_t slot = Home(key);
        size_t reuse = kNone;
        for (;; slot = (slot + 1) & m_mask)
        {
            const uintptr_t held = m_slots[slot];
            if (held == key)
                break;
            if (held == kErased && reuse == kNone)
                reuse = slot;
            if (held == kEmpty)
            {
                if (reuse != kNone)
                    slot = reuse;
                else
                    ++m_used;
                m_slots[slot] = key;
                ++m_live;
                break;
            }
        }
        m_last.store(key, std::memory_order_relaxed);
    }

    void Erase(const void* object)
    {
        const uintptr_t key = reinterpret_cast<uintptr_t>(object);
        if (m_last.load(std::memory_order_relaxed) == key)
            m_last.store(kEmpty, std::memory_order_relaxed);
        if (const size_t slot = Find(key); slot != kNone)
        {
            m_slots[slot] = kErased;
            --m_live;
        }
    }

    bool Contains(const void* object)
    {
        const uintptr_t key = reinterpret_cast<uintptr_t>(object);
        if (key == m_last.load(std::memory_order_relaxed))
            return true;
        if (Find(key) == kNone)
            return false;
        m_last.store(key, std::memory_order_relaxed);
        return true;
    }

private:
    static constexpr uintptr_t kEmpty = 0;
    static constexpr uintptr_t kErased = 1; // no object lives at address 1
    static constexpr size_t kNone = ~size_t(0);

    // The objects of one 64 KB stretch of memory have their homes in one stretch of the table,
    // in address order: folders made one after another (a list's rows) fill nearby slots,
    // while the stretches themselves are spread over the table.
    size_t Home(uintptr_t key) const
    {
        const uint64_t stretch = (static_cast<uint64_t>(key >> 16) * 0x9E3779B97F4A7C15ull) >> m_shift;
        return static_cast<size_t>(stretch + ((key >> 6) & 0x3FF)) & m_mask;
    }

    size_t Find(uintptr_t key) const
    {
        if (m_slots.empty() || key <= kErased)
            return kNone;
        for (size_t slot = Home(key);; slot = (slot + 1) & m_mask)
        {
            if (m_slots[slot] == key)
                return slot;
            if (m_slots[slot] == kEmpty)
                return kNone;
        }
    }

    // A table at least twice the live entries, without the erased ones.
    void Rebuild()
    {
        size_t size = 64;
        while (size < (m_live + 1) * 2)
            size *= 2;
        std::vector<uintptr_t> old(size, kEmpty);
        old.swap(m_slots);
        m_mask = size - 1;
        m_shift = 64;
        for (size_t bits = size; bits > 1; bits >>= 1)
            --m_shift;
        m_used = m_live;
        for (const uintptr_t key : old)
        {
            if (key <= kErased)
                continue;
            size_t slot = Home(key);
            while (m_slots[slot] != kEmpty)
                slot = (slot + 1) & m_mask;
            m_slots[slot] = key;
        }
    }

    std::vector<uintptr_t> m_slots;
    size_t m_mask = 0;
    unsigned m_shift = 64;
    size_t m_used = 0; // live and erased slots
    size_t m_live = 0;
    // Read by any thread that checks a folder; the table itself is the user-interface thread's.
    std::atomic<uintptr_t> m_last{kEmpty};
};

LiveTable& LiveObjects()
{
    static LiveTable objects;
    return objects;
}
} // namespace

void CFolderLiveness::Enter(const void* object)
{
    if (object)
        LiveObjects().Insert(object);
}

void CFolderLiveness::Leave(const void* object)
{
    if (object)
        LiveObjects().Erase(object);
}

bool CFolderLiveness::IsAlive(const void* object)
{
    return object && LiveObjects().Contains(object);
}
