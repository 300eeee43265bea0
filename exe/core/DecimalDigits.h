#pragma once
// Decimal digits written in place, two at a time from the end, for the callers that make
// a text for every cell of a result.
#include <cstddef>
#include <cstdint>

namespace decimal_digits
{
inline constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                 "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                 "8081828384858687888990919293949596979899";
inline constexpr unsigned long long kPowersOf10[] = {1ULL,
                                                     10ULL,
                                                     100ULL,
                                                     1000ULL,
                                                     10000ULL,
                                                     100000ULL,
                                                     1000000ULL,
                                                     10000000ULL,
                                                     100000000ULL,
                                                     1000000000ULL,
                                                     10000000000ULL,
                                                     100000000000ULL,
                                                     1000000000000ULL,
                                                     10000000000000ULL,
                                                     100000000000000ULL,
                                                     1000000000000000ULL,
                                                     10000000000000000ULL,
                                                     100000000000000000ULL,
                                                     1000000000000000000ULL,
                                                     10000000000000000000ULL};

template <typename Char, typename Unsigned> inline void PutPairs(Unsigned value, size_t count, Char* out)
{
    Char* at = out + count;
    for (; count >= 2; count -= 2)
    {
        const auto pair = static_cast<size_t>(value % 100) * 2;
        value /= 100;
        *--at = static_cast<Char>(kPairs[pair + 1]);
        *--at = static_cast<Char>(kPairs[pair]);
    }
    if (count)
        *--at = static_cast<Char>('0' + value % 10);
}
} // namespace decimal_digits

// Exactly count digits of value at out, the leading ones zero when value is shorter.
template <typename Char> inline void PutFixedDigits(unsigned long long value, size_t count, Char* out)
{
    // 32-bit arithmetic where it does.
    if (value <= UINT32_MAX)
        decimal_digits::PutPairs(static_cast<uint32_t>(value), count, out);
    else
        decimal_digits::PutPairs(value, count, out);
}

// The digits of value at out; the count written (1 to 20).
template <typename Char> inline size_t PutDigits(unsigned long long value, Char* out)
{
    // The bit length gives the count to within one.
    const int bits = 64 - __builtin_clzll(value | 1);
    size_t count = static_cast<size_t>((bits * 1233) >> 12);
    count += value >= decimal_digits::kPowersOf10[count] ? 1 : 0;
    count += count == 0 ? 1 : 0;
    PutFixedDigits(value, count, out);
    return count;
}

// The decimal text of value at out (room for 20 characters); the count written.
template <typename Char> inline size_t PutDecimal(long long value, Char* out)
{
    if (value >= 0)
        return PutDigits(static_cast<unsigned long long>(value), out);
    *out = static_cast<Char>('-');
    return 1 + PutDigits(0ULL - static_cast<unsigned long long>(value), out + 1);
}
