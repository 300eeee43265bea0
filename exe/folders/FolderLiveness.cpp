#include "FolderLiveness.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace
{
// The live pointers in an open-addressed table of a power-of-two size: an entry costs no
// allocation and a look-up mostly one probe. Objects made one after another lie close in
// memory, and so do their slots: a region of 64 KB takes a run of 256 slots, one per 256
// bytes, at a hashed place, so a list of new rows walks the table in order instead of
// missing the cache for each row. Objects packed closer than that share a run.
// An erase shifts the entries after it back (no tombstones), so the table only grows. A
// folder asks about itself many times in a row, so the last pointer found is kept apart.
class LiveTable
{
public:
    void Insert(const void* object)
    {
        const uintptr_t key = reinterpret_cast<uintptr_t>(object);
        if ((m_live + 1) * 2 > m_slots.size())
            Grow();
        for (size_t slot = Home(key);; slot = (slot + 1) & m_mask)
        {
            const uintptr_t held = m_slots[slot];
            if (held == key)
                break;
            if (held == kEmpty)
            {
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
        size_t hole = Find(key);
        if (hole == kNone)
            return;
        // Each later entry of the run moves into the hole unless its home lies after the
        // hole (cyclically), where a look-up starting at its home would no longer meet it.
        for (size_t next = (hole + 1) & m_mask; m_slots[next] != kEmpty; next = (next + 1) & m_mask)
        {
            const size_t home = Home(m_slots[next]);
            if (((next - home) & m_mask) >= ((next - hole) & m_mask))
            {
                m_slots[hole] = m_slots[next];
                hole = next;
            }
        }
        m_slots[hole] = kEmpty;
        --m_live;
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
    static constexpr size_t kNone = ~size_t(0);
    static constexpr unsigned kRegionBits = 16;
    static constexpr unsigned kGrainBits = 8;
    static constexpr uintptr_t kRegionMask = (uintptr_t(1) << kRegionBits) - 1;

    // The region's hashed place plus the object's offset in it, in steps of 256 bytes.
    size_t Home(uintptr_t key) const
    {
        const uint64_t region = static_cast<uint64_t>(key >> kRegionBits) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>((region >> 32) + ((key & kRegionMask) >> kGrainBits)) & m_mask;
    }

    size_t Find(uintptr_t key) const
    {
        if (m_slots.empty() || key == kEmpty)
            return kNone;
        for (size_t slot = Home(key);; slot = (slot + 1) & m_mask)
        {
            if (m_slots[slot] == key)
                return slot;
            if (m_slots[slot] == kEmpty)
                return kNone;
        }
    }

    // A table at least four times the live entries.
    void Grow()
    {
        size_t size = 64;
        while (size < (m_live + 1) * 4)
            size *= 2;
        std::vector<uintptr_t> old(size, kEmpty);
        old.swap(m_slots);
        m_mask = size - 1;
        for (const uintptr_t key : old)
        {
            if (key == kEmpty)
                continue;
            size_t slot = Home(key);
            while (m_slots[slot] != kEmpty)
                slot = (slot + 1) & m_mask;
            m_slots[slot] = key;
        }
    }

    std::vector<uintptr_t> m_slots;
    size_t m_mask = 0;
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
