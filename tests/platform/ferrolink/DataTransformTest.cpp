#include "fkldt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct NumberCase
{
    std::vector<BYTE> bytes;
    ULONG scale;
    UINT rc;
    const char* text;
};
} // namespace

TEST(DataTransform, Hex)
{
    const BYTE bytes[] = {0x00, 0x0F, 0xA5, 0xFF};
    char text[9];
    EXPECT_EQ(fklDT_HexToASCII(bytes, sizeof bytes, text, sizeof text), FKL_DT_OK);
    EXPECT_STREQ(text, "000FA5FF");
    EXPECT_EQ(fklDT_HexToASCII(bytes, sizeof bytes, text, 8), FKL_DT_BUFFER_TOO_SMALL);
    EXPECT_EQ(fklDT_HexToASCII(bytes, 0, text, sizeof text), FKL_DT_OK);
    EXPECT_STREQ(text, "");
}

TEST(DataTransform, PackedDecimal)
{
    const std::vector<NumberCase> cases = {
        {{0x12, 0x34, 0x5C}, 0, FKL_DT_OK, "12345"},
        {{0x12, 0x34, 0x5D}, 2, FKL_DT_OK, "-123.45"},
        {{0x00, 0x00, 0x5F}, 2, FKL_DT_OK, "0.05"},
        {{0x00, 0x0F}, 0, FKL_DT_OK, "0"},
        {{0x00, 0x0D}, 0, FKL_DT_OK, "0"}, // negative zero
        {{0x07, 0x0B}, 3, FKL_DT_OK, "-0.070"},
        {{0x1A, 0x3C}, 0, FKL_DT_INVALID_DIGIT, nullptr},
        {{0x12, 0x34}, 0, FKL_DT_INVALID_DIGIT, nullptr}, // no sign
        {{0x1C}, 2, FKL_DT_INVALID_DIGIT, nullptr},       // more scale than digits
    };
    for (const NumberCase& c : cases)
    {
        char text[32] = {};
        EXPECT_EQ(fklDT_PackedToASCII(c.bytes.data(), static_cast<ULONG>(c.bytes.size()), c.scale, text, sizeof text),
                  c.rc);
        if (c.text)
        {
            EXPECT_STREQ(text, c.text);
        }
    }
    const BYTE big[] = {0x12, 0x34, 0x5C};
    char small[5];
    EXPECT_EQ(fklDT_PackedToASCII(big, sizeof big, 0, small, sizeof small), FKL_DT_BUFFER_TOO_SMALL);
}

TEST(DataTransform, ZonedDecimal)
{
    const std::vector<NumberCase> cases = {
        {{0xF1, 0xF2, 0xF3}, 0, FKL_DT_OK, "123"},        {{0xF1, 0xF2, 0xD3}, 1, FKL_DT_OK, "-12.3"},
        {{0xF0, 0xF0, 0xC7}, 0, FKL_DT_OK, "7"},          {{0xF0, 0xB0}, 0, FKL_DT_OK, "0"},
        {{0xF1, 0x42}, 0, FKL_DT_INVALID_DIGIT, nullptr}, // sign below 0xA
        {{0xC1, 0xF2}, 0, FKL_DT_INVALID_DIGIT, nullptr}, // zone inside the number
        {{0xF1, 0xFA}, 0, FKL_DT_INVALID_DIGIT, nullptr}, // digit above 9
    };
    for (const NumberCase& c : cases)
    {
        char text[32] = {};
        EXPECT_EQ(fklDT_ZonedToASCII(c.bytes.data(), static_cast<ULONG>(c.bytes.size()), c.scale, text, sizeof text),
                  c.rc);
        if (c.text)
        {
            EXPECT_STREQ(text, c.text);
        }
    }
}

TEST(DataTransform, BinaryInteger)
{
    const std::vector<NumberCase> cases = {
        {{0x00, 0x00, 0x01, 0x00}, 0, FKL_DT_OK, "256"},
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0, FKL_DT_OK, "-1"},
        {{0x80, 0x00, 0x00, 0x00}, 0, FKL_DT_OK, "-2147483648"},
        {{0x40, 0x40, 0x40, 0x40}, 0, FKL_DT_OK, "1077952576"},
        {{0xFF, 0xFE}, 0, FKL_DT_OK, "-2"},
        {{0x7F, 0xFF}, 0, FKL_DT_OK, "32767"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFD}, 0, FKL_DT_OK, "-3"},
        {{0x01, 0x02, 0x03}, 0, FKL_DT_INVALID_LENGTH, nullptr},
        {{0x01}, 0, FKL_DT_INVALID_LENGTH, nullptr},
    };
    for (const NumberCase& each : cases)
    {
        char text[24] = {};
        EXPECT_EQ(fklDT_BinaryToASCII(each.bytes.data(), static_cast<ULONG>(each.bytes.size()), text, sizeof text),
                  each.rc);
        if (each.text)
        {
            EXPECT_STREQ(text, each.text);
        }
    }
    const BYTE four[] = {0x80, 0x00, 0x00, 0x00};
    char small[11];
    EXPECT_EQ(fklDT_BinaryToASCII(four, 4, small, sizeof small), FKL_DT_BUFFER_TOO_SMALL);
}
