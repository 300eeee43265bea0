// When a job schedule entry runs next: once on its date, weekly on its days or its date's
// weekday, monthly on its date's day (the month's last day where the month is shorter).
#include "HostScheduleCalendar.h"
#include "HostScheduleEntries.h"

#include <QtCore/QTimeZone>

#include <gtest/gtest.h>

namespace
{
HostScheduleEntry Entry(const char* frequency, const char* date, const char* days, const char* time)
{
    HostScheduleEntry entry;
    entry.frequency = frequency;
    entry.date = date;
    entry.days = days;
    entry.time = time;
    return entry;
}
} // namespace

TEST(HostScheduleCalendarTest, TheNextRunFollowsTheFrequencyDateDaysAndTime)
{
    // Wednesday 2027-01-06 10:00 on the host.
    const QDateTime after(QDate(2027, 1, 6), QTime(10, 0), QTimeZone::utc());
    struct Case
    {
        HostScheduleEntry entry;
        const char* next; // yyyy-MM-dd HH:mm:ss; "" for never
    };
    const Case cases[] = {
        {Entry("*ONCE", "1270107", "*NONE", "030000"), "2027-01-07 03:00:00"},
        {Entry("*ONCE", "1270106", "*NONE", "090000"), ""},
        {Entry("*ONCE", "1270106", "*NONE", "100000"), ""},
        {Entry("*WEEKLY", "*NONE", "*ALL", "101500"), "2027-01-06 10:15:00"},
        {Entry("*WEEKLY", "*NONE", "*ALL", "001500"), "2027-01-07 00:15:00"},
        {Entry("*WEEKLY", "*NONE", "*MON", "060000"), "2027-01-11 06:00:00"},
        {Entry("*WEEKLY", "*NONE", "*WED", "060000"), "2027-01-13 06:00:00"},
        {Entry("*WEEKLY", "1270108", "*NONE", "060000"), "2027-01-08 06:00:00"},
        {Entry("*MONTHLY", "1261231", "*NONE", "020000"), "2027-01-31 02:00:00"},
        {Entry("*MONTHLY", "1270131", "*NONE", "020000"), "2027-01-31 02:00:00"},
        {Entry("*MONTHLY", "1270106", "*NONE", "090000"), "2027-02-06 09:00:00"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.entry.frequency + " " + c.entry.date + " " + c.entry.days + " " + c.entry.time);
        const auto next = HostScheduleCalendar::NextRun(c.entry, after);
        EXPECT_EQ(next ? next->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString() : std::string(), c.next);
    }
    // A monthly run on the 31st falls on February's last day.
    const QDateTime february(QDate(2027, 2, 1), QTime(0, 0), QTimeZone::utc());
    const auto next = HostScheduleCalendar::NextRun(Entry("*MONTHLY", "1270131", "*NONE", "020000"), february);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->date(), QDate(2027, 2, 28));
}
