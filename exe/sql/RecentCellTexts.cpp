#include "RecentCellTexts.h"

#include <algorithm>
#include <cstring>

namespace
{
// Small integers keep their own slots; longer values fold into the low bits.
uint64_t FoldBytes(const BYTE* bytes, int length)
{
    uint64_t fold = static_cast<uint64_t>(length) << 56;
    for (int at = 0; at < length; at += 8)
    {
        uint64_t word = 0;
        std::memcpy(&word, bytes + at, static_cast<size_t>(std::min(8, length - at)));
        fold = (fold << 29 | fold >> 35) ^ word;
    }
    fold ^= fold >> 32;
    fold ^= fold >> 16;
    fold ^= fold >> 8;
    return fold;
}
} // namespace

void RecentCellTexts::Use(int kind)
{
    if (kind != m_iKind)
    {
        Clear();
        m_iKind = kind;
    }
}

void RecentCellTexts::Clear()
{
    m_slots.clear();
    m_iKind = -1;
    m_iLookups = 0;
    m_iHits = 0;
    m_bOff = false;
}

CString* RecentCellTexts::Find(const BYTE* bytes, int length, bool& found)
{
    found = false;
    if (m_bOff || length < 0 || length > kKeyBytes)
        return nullptr;
    if (m_slots.empty())
        m_slots.resize(kSlots);
    Slot& slot = m_slots[FoldBytes(bytes, length) % kSlots];
    found = slot.length == length && std::memcmp(slot.key, bytes, static_cast<size_t>(length)) == 0;
    if (m_iLookups < kTrialLookups)
    {
        m_iHits += found ? 1 : 0;
        if (++m_iLookups == kTrialLookups && m_iHits < kTrialLookups / 16)
        {
            m_bOff = true;
            m_slots = std::vector<Slot>();
            found = false;
            return nullptr;
        }
    }
    if (found)
        return &slot.text;
    std::memcpy(slot.key, bytes, static_cast<size_t>(length));
    slot.length = length;
    return &slot.text;
}
