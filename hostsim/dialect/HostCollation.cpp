// The host's comparison of character data: trailing blanks do not count (the shorter
// value is padded with blanks) and characters order as their CCSID 37 bytes do.
#include "HostCodePages.h"
#include "HostSqlTranslator.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>

namespace
{
// Latin-1 code point -> its place in CCSID 37 order; other code points follow them all.
const std::array<uint16_t, 256>& CollationOrder()
{
    static const std::array<uint16_t, 256> order = []
    {
        std::array<uint16_t, 256> table{};
        const unsigned char* toLatin1 = EbcdicToLatin1Table(37);
        for (int e = 0; e < 256; ++e)
            table[toLatin1[e]] = static_cast<uint16_t>(e);
        return table;
    }();
    return order;
}

// The next code point of UTF-8 text; malformed bytes stand for themselves.
uint32_t NextCodePoint(const unsigned char*& p, const unsigned char* end)
{
    const unsigned char c = *p++;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra == 0 || end - p < extra)
        return c;
    uint32_t value = c & (0x3F >> extra);
    for (; extra > 0; --extra)
        value = (value << 6) | (*p++ & 0x3F);
    return value;
}

int CompareHostText(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const auto* pa = static_cast<const unsigned char*>(a);
    const auto* pb = static_cast<const unsigned char*>(b);
    const unsigned char* endA = pa + lengthA;
    const unsigned char* endB = pb + lengthB;
    while (endA > pa && endA[-1] == ' ')
        --endA;
    while (endB > pb && endB[-1] == ' ')
        --endB;
    const auto& order = CollationOrder();
    auto weight = [&](uint32_t cp) { return cp < 256 ? uint32_t(order[cp]) : cp + 256; };
    while (pa < endA && pb < endB)
    {
        const uint32_t wa = weight(NextCodePoint(pa, endA));
        const uint32_t wb = weight(NextCodePoint(pb, endB));
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    // What is left of the longer value meets blanks, which come before every other character.
    if (pa < endA)
        return 1;
    if (pb < endB)
        return -1;
    return 0;
}
} // namespace

int CompareInHostCollation(const void* a, int lengthA, const void* b, int lengthB)
{
    return CompareHostText(nullptr, lengthA, a, lengthB, b);
}

bool RegisterHostCollation(sqlite3* db)
{
    return db &&
           sqlite3_create_collation_v2(db, "HOSTTEXT", SQLITE_UTF8, nullptr, CompareHostText, nullptr) == SQLITE_OK;
}
