#pragma once
// Decimal digits written in place, two at a time from the end, for the callers that make
// a text for every cell of a result.
#include <algorithm>
#include <cmath>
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

namespace decimal_digits
{
// a >= 0 in units of its last decimal, rounded as std::to_chars rounds (the exact binary
// value to nearest, ties to even); false where scaled integer arithmetic cannot be sure
// of that rounding.
template <int Decimals> inline bool FixedUnits(double a, unsigned long long& units)
{
    constexpr double kPower = static_cast<double>(kPowersOf10[Decimals]);
    // Below 2^50 one unit in the last place of the scaled value is at most 1/4.
    constexpr double kLimit = 1125899906842624.0;
    const double scaled = a * kPower;
    if (!(scaled < kLimit))
        return false;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // The product is exact to half a unit in its last place, and that unit is at most
    // scaled / 2^52: the side of the half is certain when the fraction keeps further away.
    if (!(std::fabs(fraction - 0.5) > scaled * 0x1p-52))
        return false;
    units = static_cast<unsigned long long>(whole) + (fraction > 0.5 ? 1 : 0);
    return true;
}
} // namespace decimal_digits

// The value's text with Decimals decimals by the rules of FormatDouble when scaled
// integers give it exactly; 0 when the caller must take the general path (FormatDoubleView,
// FormatDoubleUtf16). The count of decimals is a constant, so that its arithmetic is its own.
template <int Decimals, typename Char> inline size_t FixedDecimalsText(double value, Char* out)
{
    static_assert(Decimals >= 0 && Decimals <= 9);
    if (value == 0.0 || value > 1e50 || !std::isfinite(value))
    {
        *out = static_cast<Char>('0');
        return 1;
    }
    unsigned long long units = 0;
    if (!decimal_digits::FixedUnits<Decimals>(std::fabs(value), units))
        return 0;
    // The rules, read off the whole and the fraction.
    if (units == 0)
    {
        *out = static_cast<Char>('0');
        return 1;
    }
    constexpr unsigned long long kScale = decimal_digits::kPowersOf10[Decimals];
    const unsigned long long whole = units / kScale;
    const unsigned long long fraction = units % kScale;
    Char* at = out;
    if (value < 0)
        *at++ = static_cast<Char>('-');
    if (whole)
        at += PutDigits(whole, at);
    if (fraction)
    {
        *at++ = static_cast<Char>('.');
        PutFixedDigits(fraction, static_cast<size_t>(Decimals), at);
        at += Decimals;
    }
    return static_cast<size_t>(at - out);
}

// The same for a count of decimals known only at run time.
template <typename Char> inline size_t FixedDoubleText(double value, int decimals, Char* out)
{
    switch (std::max(0, decimals))
    {
    case 0:
        return FixedDecimalsText<0>(value, out);
    case 1:
        return FixedDecimalsText<1>(value, out);
    case 2:
        return FixedDecimalsText<2>(value, out);
    case 3:
        return FixedDecimalsText<3>(value, out);
    case 4:
        return FixedDecimalsText<4>(value, out);
    case 5:
        return FixedDecimalsText<5>(value, out);
    case 6:
        return FixedDecimalsText<6>(value, out);
    case 7:
        return FixedDecimalsText<7>(value, out);
    case 8:
        return FixedDecimalsText<8>(value, out);
    case 9:
        return FixedDecimalsText<9>(value, out);
    default:
        // Beyond the scaled integers: only the texts every count shares.
        if (value == 0.0 || value > 1e50 || !std::isfinite(value))
        {
            *out = static_cast<Char>('0');
            return 1;
        }
        return 0;
    }
}
