#include "NumberText.h"

#include "DecimalDigits.h"

#include <QtCore/QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
// The texts FormatDouble gives, built from the C runtime's correctly rounded digits.
std::string ReferenceDouble(double value, int decimals)
{
    if (value == 0.0 || value > 1e50 || !std::isfinite(value))
        return "0";
    char text[720];
    char* begin = text + 1;
    char* end = std::to_chars(begin, text + sizeof text, std::fabs(value), std::chars_format::fixed, decimals).ptr;
    if (std::all_of(begin, end, [](char c) { return c == '0' || c == '.'; }))
        return "0";
    if (end - begin > 1 && begin[0] == '0' && begin[1] == '.')
        ++begin;
    char* dot = std::find(begin, end, '.');
    if (dot != end && dot != begin && std::all_of(dot + 1, end, [](char c) { return c == '0'; }))
        end = dot;
    if (value < 0)
        *--begin = '-';
    return std::string(begin, end);
}

// The exact counts carry the locale's thousands separator; these tests read English.
class NumberText : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};
} // namespace

TEST_F(NumberText, IntegersAsDecimalText)
{
    EXPECT_EQ(IntToString(-42), "-42");
    EXPECT_EQ(IntToString(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(Int64ToString(-9000000000LL), "-9000000000");
    EXPECT_EQ(UInt64ToString(18446744073709551615ULL), "18446744073709551615");
}

TEST_F(NumberText, FormatDouble)
{
    struct Case
    {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1234.5678, 2, "1234.57"},
        {12.0, 3, "12"},
        {12.7, 0, "13"},
        {0.5, 1, ".5"},
        {0.05, 3, ".050"},
        {-3.5, 1, "-3.5"},
        {-0.5, 1, "-.5"},
        {2.675, 2, "2.67"}, // the double lies just below 2.675
        {1.005, 2, "1"},    // just below 1.005: 1.00, an all-zero fraction is cut
        {0.125, 2, ".12"},  // an exact tie rounds to even, as the C runtime does
        {0.125, 3, ".125"},
        {1e15, 2, "1000000000000000"},
        {1e15 + 0.25, 2, "1000000000000000.25"},
        {0.0, 2, "0"},
        {2e50, 2, "0"},
        {1e50, 0, "100000000000000007629769841091887003294964970946560"},
        {0.4, 0, "0"},    // rounds to nothing: read as zero
        {-0.001, 2, "0"}, // likewise, without a lone sign
        {100.0, 0, "100"},
        {0.999, 2, "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDouble(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
}

// The digits come from scaled integers where the rounding is certain: every magnitude,
// every decimal count and the values next to the ties must read as the runtime rounds them.
TEST_F(NumberText, FormatDoubleRoundsAsTheRuntime)
{
    std::mt19937_64 random(41);
    std::uniform_real_distribution<double> exponent(-8.0, 16.0);
    std::vector<double> values;
    for (int i = 0; i < 100000; ++i)
        values.push_back(std::pow(10.0, exponent(random)) * (i % 2 ? 1 : -1));
    // Ties and their neighbours: k / 2^n is exact, so halves of the last decimal occur.
    for (long long k = 1; k < 4000; k += 7)
    {
        for (int n = 1; n <= 12; ++n)
        {
            const double tie = std::ldexp(static_cast<double>(k), -n);
            values.insert(values.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)});
        }
    }
    for (double v : {0.00005, 0.00015, 2.5, 1e-9, 123456789.12345, 1125899906842623.5, 1125899906842624.0, 4.35,
                     0.1 + 0.2, 9.99995, 99999.99995})
        values.push_back(v);
    int wrong = 0;
    for (double v : values)
    {
        for (int decimals = 0; decimals <= 10; ++decimals)
        {
            const std::string expected = ReferenceDouble(v, decimals);
            if (FormatDouble(v, decimals).ToStdString() != expected && ++wrong <= 5)
                ADD_FAILURE() << v << " / " << decimals << ": " << FormatDouble(v, decimals).ToStdString()
                              << " instead of " << expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The row cache writes numbers as UTF-16 in place: the same characters as the strings.
TEST_F(NumberText, Utf16TextsAreTheStringsCharacters)
{
    auto utf16 = [](size_t length, const char16_t* text)
    { return CString(QString(reinterpret_cast<const QChar*>(text), static_cast<qsizetype>(length))); };
    char16_t text[kFormatDoubleChars];
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-8.0, 52.0);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  -0.5,
                                  1.0,
                                  10.0,
                                  0.00005,
                                  12345.5,
                                  2.0 / 7.0,
                                  -1e15,
                                  1e50,
                                  2e50,
                                  std::numeric_limits<double>::infinity(),
                                  std::nan("")};
    for (int i = 0; i < 20000; ++i)
        values.push_back(std::pow(10.0, exponent(random)) * (i % 2 ? 1 : -1));
    for (double v : values)
    {
        for (int decimals : {0, 1, 4, 9, 12})
            ASSERT_EQ(utf16(FormatDoubleUtf16(v, decimals, text), text), FormatDouble(v, decimals))
                << v << " / " << decimals;
    }
    std::vector<long long> integers = {
        0, 9, 10, 99, 100, -1, -10, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()};
    for (long long power = 1; power < 1000000000000000000LL; power *= 10)
        integers.insert(integers.end(), {power - 1, power, power + 1, -power});
    for (int i = 0; i < 20000; ++i)
        integers.push_back(static_cast<long long>(random()) >> (i % 60));
    for (long long v : integers)
        ASSERT_EQ(utf16(PutDecimal(v, text), text), Int64ToString(v)) << v;
}

TEST_F(NumberText, FormatByteSize)
{
    struct Case
    {
        LONGLONG bytes;
        bool exact;
        bool alwaysMB;
        bool steps1024;
        const char* text;
    } cases[] = {
        {999, false, false, false, "999 bytes"},
        {999, true, false, false, "999 bytes"},
        {1000, false, false, false, "1 KB"},
        {1536, false, false, false, "1.5 KB"},
        {1536, true, false, false, "1.536 KB   (1,536 bytes)"},
        {2000000, false, false, false, "2 MB"},
        {1048576, false, false, true, "1 MB"},
        {1024, false, false, true, "1 KB"},
        {1024, false, false, false, "1 KB"},
        {-5, false, false, false, "-5 bytes"},
        {-5, true, false, true, "-5 bytes"},
        {3000000000LL, true, false, false, "3 GB   (3,000,000,000 bytes)"},
        {1500000, false, true, false, "1.5 MB"},
        {500, true, true, false, ".001 MB   (500 bytes)"},
        {-2000000, false, true, false, "-2 MB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatByteSize(c.bytes, c.exact, c.alwaysMB, c.steps1024), c.text) << c.bytes;
}

TEST_F(NumberText, DurationInWords)
{
    struct Case
    {
        LONGLONG micros;
        bool exact;
        int decimals;
        const char* text;
    } cases[] = {
        {0, true, 1, "0"},
        {2500000, false, 1, "2.5 seconds"},
        {90000000, false, 1, "1.5 minutes"},
        {5400000000LL, false, 1, "1.5 hours"},
        {172800000000LL, false, 1, "2 days"},
        {500, false, 1, "500 microseconds"},
        {999, true, 1, "999 microseconds"},
        {1000, false, 1, "1 milliseconds"},
        {1500, true, 2, "1.50 milliseconds   (1,500 microseconds)"},
        {-1500, true, 2, "-1.50 milliseconds   (-1,500 microseconds)"},
        {-500, true, 2, "-500 microseconds"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDurationText(c.micros, c.exact, c.decimals), c.text) << c.micros;
}

TEST_F(NumberText, DurationAsDaysHoursMinutesSeconds)
{
    const LONGLONG day = 86400000000LL;
    EXPECT_EQ(FormatDurationDHMS(0), "00-00.00.00.000000");
    EXPECT_EQ(FormatDurationDHMS(93784005006LL), "01-02.03.04.005006");
    EXPECT_EQ(FormatDurationDHMS(-93784005006LL), "01-02.03.04.005006");
    EXPECT_EQ(FormatDurationDHMS(99 * day), "99-00.00.00.000000");
    EXPECT_EQ(FormatDurationDHMS(99 * day + 1), "overflow error");
    EXPECT_EQ(FormatDurationDHMS(std::numeric_limits<LONGLONG>::min()), "overflow error");
    EXPECT_EQ(FormatDurationDHMS(59999999), "00-00.00.59.999999");
}

TEST_F(NumberText, HexCellsFlagsAndColours)
{
    EXPECT_EQ(HexToDecimalString("1F", 0), "31");
    EXPECT_EQ(HexToDecimalString("ff", 4), "0255");
    EXPECT_EQ(HexToDecimalString("1G", 0), "16");
    EXPECT_EQ(HexToDecimalString("", 0), "0");
    EXPECT_EQ(HexToDecimalString("7FFFFFFFFFFFFFFF", 0), "9223372036854775807");

    EXPECT_EQ(PadOrTruncate("AB", 4), "AB  ");
    EXPECT_EQ(PadOrTruncate("ABCDEF", 4), "ABCD");
    EXPECT_EQ(PadOrTruncate("AB", 0), "");

    EXPECT_TRUE(IsAllSameChar(""));
    EXPECT_TRUE(IsAllSameChar("zzz"));
    EXPECT_FALSE(IsAllSameChar("zzy"));
    EXPECT_EQ(YesOrEmpty(true), "Yes");
    EXPECT_EQ(YesOrEmpty(false), "");

    EXPECT_EQ(RGBFromText("255, 0, 128"), 255u | (0u << 8) | (128u << 16));
    EXPECT_EQ(RGBFromText("10,20"), 10u | (20u << 16));
    EXPECT_EQ(RGBFromText("0,0,0"), 0u);
    EXPECT_EQ(RGBFromText(""), 0u);
    EXPECT_EQ(RGBFromText("255"), 0u);
    EXPECT_EQ(RGBFromText("256,1,2"), 0u | (1u << 8) | (2u << 16));
}
