#include "Win32Types.h"

#include <cstdlib>

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long product = static_cast<long long>(a) * b;
    long long quotient = product / c;
    const long long remainder = product % c;
    // Round half away from zero.
    if (std::llabs(remainder) * 2 >= std::llabs(static_cast<long long>(c)))
        quotient += ((product < 0) != (c < 0)) ? -1 : 1;
    if (quotient > 0x7FFFFFFF || quotient < -0x7FFFFFFFLL - 1)
        return -1;
    return static_cast<int>(quotient);
}
