#include "HostTimestamps.h"
#include "TraceHelpers.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QFile>

#include <cstdlib>
#include <ctime>

namespace
{
// Each case runs in a process of its own, so the zone stays with the case.
class HostTimestampsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
    }
};

std::time_t Local(int year, int month, int day, int hour, int minute, int second)
{
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

struct OdbcTimestamp
{
    short year;
    unsigned short month, day, hour, minute, second;
    unsigned int fraction;
};
struct OdbcDate
{
    short year;
    unsigned short month, day;
};
struct OdbcTime
{
    unsigned short hour, minute, second;
};
} // namespace

TEST_F(HostTimestampsTest, ParseReadsEveryForm)
{
    for (const char* none : {"All", "", "-", "1969-12-31-23.59.59.000000", "2023-13-01-00.00.00.000000",
                             "2023-01-05-24.00.00.000000", "2023-01-05-21.60.00.000000", "2023-01-05-21.30"})
        EXPECT_EQ(ParseTimestampText(none), 0) << none;
    const std::time_t expected = Local(2023, 1, 5, 21, 30, 45);
    EXPECT_EQ(ParseTimestampText("2023-01-05-21.30.45.123456"), expected);
    EXPECT_EQ(ParseTimestampText("2023-01-05-21.30.45.123"), ParseTimestampText("2023-01-05-21.30.45.123000"));
    EXPECT_EQ(ParseTimestampText("2023-01-05-21.30.45"), expected);
    EXPECT_EQ(ParseTimestampText("01/05/23 21:30:45"), expected);
    EXPECT_EQ(ParseTimestampText("01/05/2023 21:30:45"), expected);
    EXPECT_EQ(ParseTimestampText("2023-01-05"), Local(2023, 1, 5, 0, 0, 0));
    // Fields that are not plain digits read as the number they begin with, blanks skipped.
    EXPECT_EQ(ParseTimestampText("2023- 1-05-21.30.45.123456"), expected);
    EXPECT_EQ(ParseTimestampText("2023-01-5x-21.30.45.123456"), expected);
    EXPECT_EQ(ParseTimestampText("2023-01-05-21.3,.45.123456"), ParseTimestampText("2023-01-05-21.03.45.123456"));
    EXPECT_EQ(ParseTimestampText("01/05/23 2 :30:45"), Local(2023, 1, 5, 2, 30, 45));
    // A day the month lacks carries into the next month.
    EXPECT_EQ(ParseTimestampText("2023-04-31-10.00.00.000000"), Local(2023, 5, 1, 10, 0, 0));
    // Local time across the changes of daylight saving.
    EXPECT_EQ(ParseTimestampText("2023-03-26-03.30.00.000000") - ParseTimestampText("2023-03-26-01.30.00.000000"),
              3600);
}

TEST_F(HostTimestampsTest, FormatGivesItsThreeForms)
{
    const std::time_t time = Local(2023, 1, 5, 21, 30, 45);
    EXPECT_EQ(FormatHostTimestamp(time, true, true), "2023-01-05-21.30.45.000000");
    EXPECT_EQ(FormatHostTimestamp(time, false, true), "2023-01-05-21.30.45");
    EXPECT_EQ(FormatHostTimestamp(time, false, false), "21.30.45");
    EXPECT_EQ(FormatHostTimestamp(Local(2023, 7, 1, 12, 0, 0), true, true), "2023-07-01-12.00.00.000000");
}

TEST_F(HostTimestampsTest, DifferencesAreWallClockAcrossDaylightSaving)
{
    EXPECT_EQ(TimestampDiffMicroseconds("2023-01-05-21.30.45.500000", "2023-01-05-21.30.46.200000"), 700000);
    EXPECT_EQ(TimestampDiffMicroseconds("2023-01-05-21.30.46.200000", "2023-01-05-21.30.45.500000"), -700000);
    EXPECT_EQ(TimestampDiffMicroseconds("2023-01-05-21.30.45", "2023-01-05-21.30.46.200000"), 0);
    EXPECT_EQ(TimestampDiffMicroseconds("2023-01-05-21.30.45.5", "2023-01-05-21.30.46.200000"), 0);
    EXPECT_EQ(TimestampDiffMicroseconds("2023-01-05-21.30.45.500", "2023-01-05-21.30.46.200"), 700000);
    // Spring forward and fall back in Berlin: still the difference of the clock readings.
    EXPECT_EQ(TimestampDiffMicroseconds("2023-03-26-01.00.00.000000", "2023-03-26-04.00.00.000000"),
              3LL * 3600 * 1000000);
    EXPECT_EQ(TimestampDiffMicroseconds("2023-10-29-01.00.00.000000", "2023-10-29-04.00.00.000000"),
              3LL * 3600 * 1000000);
    EXPECT_EQ(TimestampDiffMicrosecondsRaw("2023-03-25-12.00.00.000001", "2023-03-26-12.00.00.000000"),
              86400LL * 1000000 - 1);
}

TEST_F(HostTimestampsTest, AddDurationWorksOnCalendarFields)
{
    struct Case
    {
        const char* start;
        double micros;
        const char* expected;
    };
    const Case cases[] = {
        {"2023-01-05-23.59.59.900000", 200000, "2023-01-06-00.00.00.100000"},
        {"2023-01-05-00.00.00.100000", -200000, "2023-01-04-23.59.59.900000"},
        {"2023-01-05-10.00.00.500000", 500000, "2023-01-05-10.00.01.000000"},
        {"2023-01-05-10.00.00.000000", 0, "2023-01-05-10.00.00.000000"},
        {"2023-03-26-01.30.00.000000", 3600e6, "2023-03-26-02.30.00.000000"},
        {"2023-10-29-01.30.00.000000", 3.0 * 3600e6, "2023-10-29-04.30.00.000000"},
        {"2023-10-29-04.30.00.000000", -3.0 * 3600e6, "2023-10-29-01.30.00.000000"},
        {"2023-01-05-10.00.00.000000", 99.0 * 86400e6, "2023-04-14-10.00.00.000000"},
        {"2023-01-05-10.00.00.000000", 99.0 * 86400e6 + 1, "2023-01-05-10.00.00.000000"},
        {"2023-01-05-10.00.00.000000", 1.75, "2023-01-05-10.00.00.000001"},
        {"", 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddDurationToTimestamp(c.start, c.micros), c.expected) << c.start << " + " << c.micros;
}

TEST_F(HostTimestampsTest, OdbcTextsAreAlways26Characters)
{
    struct Case
    {
        OdbcTimestamp value;
        const char* expected;
    };
    const Case cases[] = {
        {{2023, 1, 5, 21, 30, 45, 0}, "2023-01-05-21.30.45.000000"},
        {{2023, 1, 5, 21, 30, 45, 1000}, "2023-01-05-21.30.45.000001"},
        {{2023, 1, 5, 21, 30, 45, 123456000}, "2023-01-05-21.30.45.123456"},
        {{2023, 1, 5, 21, 30, 45, 123456789}, "2023-01-05-21.30.45.123457"},
        {{2023, 1, 5, 21, 30, 45, 999999600}, "2023-01-05-21.30.46.000000"},
        {{2023, 12, 31, 23, 59, 59, 999999999}, "2024-01-01-00.00.00.000000"},
        {{1, 1, 1, 0, 0, 0, 0}, "0001-01-01-00.00.00.000000"},
    };
    for (const Case& c : cases)
    {
        const CString text = FormatODBCTimestamp(c.value);
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(text.GetLength(), 26);
    }
    EXPECT_EQ(FormatODBCDate(OdbcDate{2023, 1, 5}), "2023-01-05");
    EXPECT_EQ(FormatODBCTime(OdbcTime{9, 5, 0}), "09.05.00");
}

TEST_F(HostTimestampsTest, HostDateTimeAndFileTimes)
{
    EXPECT_EQ(HostDateTimeToTimestamp("1230105213045"), "2023-01-05-21.30.45.000000");
    EXPECT_EQ(HostDateTimeToTimestamp("0991231235959  "), "1999-12-31-23.59.59.000000");
    EXPECT_EQ(HostDateTimeToTimestamp("123010521304"), "");
    EXPECT_EQ(HostDateTimeToTimestamp("0000000000000"), "");

    const CString path = CString(std::getenv("VANTREL_TEST_ROOT")) + "/stamp.txt";
    QFile file(path.Q());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QDateTime when(QDate(2023, 3, 26), QTime(4, 5, 6));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(FileModifiedTimestamp(path), "2023-03-26-04.05.06");
    EXPECT_EQ(FileModifiedTimestamp(path + ".missing"), "");
}

TEST_F(HostTimestampsTest, DisplayTexts)
{
    EXPECT_EQ(FormatTimestampForDisplay("2023-01-05-21.30.45.123456", true, true, ""), "01/05/23 9:30 pm");
    EXPECT_EQ(FormatTimestampForDisplay("2023-01-05-21.30.45.123456", true, false, ""), "01/05 9:30 pm");
    EXPECT_EQ(FormatTimestampForDisplay("2023-01-05-00.15.00.000000", false, false, ""), "00:15:00 am");
    EXPECT_EQ(FormatTimestampForDisplay("2023-01-05-12.00.00.000000", false, false, ""), "12:00:00 pm");
    EXPECT_EQ(FormatTimestampForDisplay("2023-01-05-00.00.00.000000", false, false, ""), "12:00 am 01/05/2023");
    EXPECT_EQ(FormatTimestampForDisplay("2023-01-05-21.30.45.123456", false, false, ".01"), "9:30:45.12 pm");
    EXPECT_EQ(FormatTimestampForDisplay("2023-01-05-21.30.45.123456", false, false, ".1"), "9:30:45.1 pm");
    EXPECT_EQ(FormatTimestampForDisplay("2023-01-05-21.30", false, false, ""), "");
}

TEST_F(HostTimestampsTest, SystemTimeDurationAndVariantDate)
{
    HostDateTime record;
    ParseTimestampToSystemTime("2023-01-05-21.30.45.123456", record);
    EXPECT_EQ(record.time.wYear, 2023);
    EXPECT_EQ(record.time.wDay, 5);
    EXPECT_EQ(record.time.wSecond, 45);
    EXPECT_EQ(record.time.wMilliseconds, 123);
    EXPECT_EQ(record.nanoseconds, 456000);
    HostDateTime untouched;
    untouched.time.wYear = 7;
    ParseTimestampToSystemTime("1969-01-05-21.30.45.123456", untouched);
    ParseTimestampToSystemTime("All", untouched);
    EXPECT_EQ(untouched.time.wYear, 7);

    EXPECT_DOUBLE_EQ(ParseDurationDHMS("01-02.03.04.005006"), 1 + 2 / 24.0 + 3 / 1440.0 + 4 / 86400.0);
    EXPECT_EQ(ParseDurationDHMS("overflow error"), 0);

    EXPECT_EQ(FormatOleDateTimeAsTimestamp(45296.8964583333), "2024-01-05-21.30.54.000000");
    EXPECT_EQ(FormatOleDateTimeAsTimestamp(0.0), "1899-12-30-00.00.00.000000");
    EXPECT_EQ(FormatOleDateTimeAsTimestamp(-1.25), "1899-12-29-06.00.00.000000");
}

// The trace collections' small readers: the weekday of a host timestamp, the models whose
// processor text takes "+", and the three-digit release of trace data.
TEST_F(HostTimestampsTest, TraceHelpersReadWeekdaysModelsAndReleases)
{
    struct Day
    {
        const char* timestamp;
        const char* weekday;
    };
    for (const Day& c : {Day{"2027-01-01-12.00.00.000000", "Friday"}, Day{"2000-01-01-12.00.00.000000", "Saturday"},
                         Day{"2024-02-29-12.00.00.000000", "Thursday"}, Day{"2200-12-31-12.00.00.000000", "Wednesday"},
                         Day{"", ""}, Day{"-", ""}})
        EXPECT_EQ(GetDayOfWeekText(c.timestamp), c.weekday) << c.timestamp;

    for (const char* model : {"9080-MHE", "9105-22A", " 9009-42a ", "9223-22H"})
        EXPECT_TRUE(GetProcessorPlusSuffix(model)) << model;
    for (const char* model : {"9105-22B", "9105", "", "9080-MHE9"})
        EXPECT_FALSE(GetProcessorPlusSuffix(model)) << model;

    struct Release
    {
        const char* text;
        const char* vrm;
    };
    for (const Release& c : {Release{"V7R5M0", "750"}, Release{"750", "750"}, Release{"7", ""}, Release{"abc", ""}, Release{"V7X5M0", ""},
                             Release{"", ""}})
        EXPECT_EQ(GetTraceDataVRM(c.text), c.vrm) << c.text;
}
