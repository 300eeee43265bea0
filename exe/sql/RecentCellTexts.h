#pragma once
// The texts that one result column made lately, by the bytes they were made from, so
// that a value that comes again (a code, a zero, an interval's timestamp) shares the text
// it had instead of being converted and allocated once more.
#include "CString.h"
#include "Win32Types.h"

#include <cstdint>
#include <vector>

class RecentCellTexts
{
public:
    // Values of more bytes are not kept.
    static constexpr int kKeyBytes = 24;

    // The kind of conversion the texts come from; texts of another kind are dropped.
    void Use(int kind);
    void Clear();
    // The column's values rarely repeat: Find has nothing to give.
    bool IsOff() const { return m_bOff; }
    // The text made from these bytes before, with found set; otherwise the slot taken for
    // them, which the caller then fills with their text. Null when the column's values
    // rarely repeat, or are too long to be kept.
    CString* Find(const BYTE* bytes, int length, bool& found);

private:
    struct Slot
    {
        BYTE key[kKeyBytes];
        int length = -1;
        CString text;
    };
    static constexpr int kSlots = 128;
    // A column that repeated fewer than one value in 16 over its first lookups is let be.
    static constexpr int kTrialLookups = 4096;

    std::vector<Slot> m_slots;
    int m_iKind = -1;
    int m_iLookups = 0;
    int m_iHits = 0;
    bool m_bOff = false;
};
