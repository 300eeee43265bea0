// Microsecond timestamps and spans: calendar parts, date numbers, text and sums.
#include "VantrelTimestamp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST(VantrelTimestampTest, ImpossibleDatesAndTextsAreInvalid)
{
    const CVantrelTimestamp february31(2023, 2, 31, 0, 0, 0);
    EXPECT_FALSE(february31.IsValid());
    EXPECT_EQ(february31.GetDay(), -1);
    EXPECT_EQ(february31.GetYear(), -1);
    EXPECT_EQ(february31.GetMonth(), -1);
    SYSTEMTIME parts;
    int nanoseconds = 0;
    EXPECT_FALSE(february31.GetParts(parts, nanoseconds));
    EXPECT_EQ(parts.wDay, 31);
    EXPECT_EQ(february31.Format().Left(19), "00-1--1--1--1.-1.-1");

    EXPECT_TRUE(CVantrelTimestamp(2024, 2, 29, 23, 59, 59).IsValid());
    for (const char* text : {"All", "-", "", "2023-02-31-00.00.00.000000", "1969-12-31-23.59.59.000000",
                             "2024-13-01-00.00.00.000000", "2024-03-05 10.20.30.123456"})
    {
        const CVantrelTimestamp stamp{CString(text)};
        EXPECT_FALSE(stamp.IsValid()) << text;
        EXPECT_EQ(stamp.GetYear(), -1) << text;
        EXPECT_EQ(stamp.GetMonth(), -1) << text;
        EXPECT_EQ(stamp.GetDay(), -1) << text;
    }
    EXPECT_FALSE(CVantrelTimestamp(10000, 1, 1, 0, 0, 0).IsValid());
    EXPECT_FALSE(CVantrelTimestamp(2024, 0, 1, 0, 0, 0).IsValid());
}

TEST(VantrelTimestampTest, HostTextRoundTripsWithItsMicroseconds)
{
    const CVantrelTimestamp stamp{CString("2024-03-05-10.20.30.123456")};
    ASSERT_TRUE(stamp.IsValid());
    SYSTEMTIME parts;
    int nanoseconds = 0;
    ASSERT_TRUE(stamp.GetParts(parts, nanoseconds));
    EXPECT_EQ(parts.wYear, 2024);
    EXPECT_EQ(parts.wMonth, 3);
    EXPECT_EQ(parts.wDay, 5);
    EXPECT_EQ(parts.wHour, 10);
    EXPECT_EQ(parts.wMinute, 20);
    EXPECT_EQ(parts.wSecond, 30);
    EXPECT_EQ(parts.wMilliseconds, 123);
    EXPECT_EQ(nanoseconds, 456000);
    EXPECT_EQ(stamp.Format(), "2024-03-05-10.20.30.123456");
    const double expected = 45356.0 + (10 * 3600 + 20 * 60 + 30.123456) / 86400.0;
    EXPECT_NEAR(stamp.GetDate(), expected, 1e-10);

    // From its date number the same parts and text come back.
    const CVantrelTimestamp back(stamp.GetDate());
    EXPECT_TRUE(back.IsValid());
    EXPECT_EQ(back.Format(), "2024-03-05-10.20.30.123456");
    EXPECT_EQ(back.GetParts(parts, nanoseconds), true);
    EXPECT_EQ(parts.wDayOfWeek, 2); // a Tuesday
}

TEST(VantrelTimestampTest, AHairShortOfASecondIsThatSecond)
{
    // 10:21:00 less a fraction of a microsecond: the decomposition reads 59 seconds and
    // 999 milliseconds while the calendar names the next minute.
    const double date = 45356.0 + (10 * 3600 + 21 * 60) / 86400.0 - 2e-12;
    const CVantrelTimestamp stamp(date);
    SYSTEMTIME parts;
    int nanoseconds = -1;
    ASSERT_TRUE(stamp.GetParts(parts, nanoseconds));
    EXPECT_EQ(parts.wMinute, 21);
    EXPECT_EQ(parts.wSecond, 0);
    EXPECT_EQ(parts.wMilliseconds, 0);
    EXPECT_EQ(nanoseconds, 0);
    EXPECT_EQ(stamp.Format(), "2024-03-05-10.21.00.000000");

    // Within a second the parts name that second, not the nearest one.
    const CVantrelTimestamp late(45356.0 + (10 * 3600 + 20 * 60 + 30.9) / 86400.0);
    EXPECT_EQ(late.Format(), "2024-03-05-10.20.30.900000");
}

TEST(VantrelTimestampTest, SpansAddOnALinearDayCount)
{
    const CVantrelTimestamp before1900(-1.25);
    EXPECT_EQ(before1900.Format().Left(19), "1899-12-29-06.00.00");
    const CVantrelTimestamp evening = before1900.AddSpan(CVantrelTimeSpan(0, 12, 0, 0.0));
    EXPECT_DOUBLE_EQ(evening.GetDate(), -1.75);
    EXPECT_EQ(evening.Format().Left(19), "1899-12-29-18.00.00");
    EXPECT_DOUBLE_EQ(before1900.GetDate(), -1.25) << "the timestamp itself is unchanged";

    // Date numbers near 2024 hold about a microsecond: whole seconds add exactly.
    const CVantrelTimestamp stamp{CString("2024-03-05-10.20.30.000000")};
    EXPECT_EQ(stamp.AddSpan(CVantrelTimeSpan(0, 0, 0, 15.0)).Format(), "2024-03-05-10.20.45.000000");
    EXPECT_EQ(stamp.AddSpan(CVantrelTimeSpan(1, 14, 0, 0.0)).Format(), "2024-03-07-00.20.30.000000");
    EXPECT_EQ(stamp.AddSpan(CVantrelTimeSpan(0, 0, 0, -31.0)).Format(), "2024-03-05-10.19.59.000000");

    EXPECT_DOUBLE_EQ(CVantrelTimeSpan(1, 12, 30, 30.0).GetDays(), 1.5 + 30.5 / 1440.0);
    EXPECT_TRUE(CVantrelTimeSpan(3615897, 0, 0, 0.0).IsValid());
    EXPECT_TRUE(CVantrelTimeSpan(-3615897, 0, 0, 0.0).IsValid());
    EXPECT_FALSE(CVantrelTimeSpan(3615897, 0, 0, 1.0).IsValid());
    EXPECT_FALSE(CVantrelTimeSpan(-3615897, 0, -1, 0.0).IsValid());
}

TEST(VantrelTimestampTest, ClearKeepsTheParts)
{
    CVantrelTimestamp stamp(2024, 2, 29, 23, 59, 59);
    stamp.Clear();
    EXPECT_EQ(stamp.GetDate(), 0.0);
    EXPECT_TRUE(stamp.IsValid());
    EXPECT_EQ(stamp.GetYear(), 2024);
    EXPECT_EQ(stamp.GetMonth(), 2);
    EXPECT_EQ(stamp.GetDay(), 29);
}
} // namespace
