#include "HostScheduleCalendar.h"

#include "HostScheduleEntries.h"

#include <QtCore/QTimeZone>

#include <algorithm>
#include <array>

namespace
{
std::optional<QDate> DateOf(const std::string& cyymmdd)
{
    if (cyymmdd.size() != 7 || cyymmdd.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int century = cyymmdd[0] == '1' ? 2000 : 1900;
    const QDate date(century + std::stoi(cyymmdd.substr(1, 2)), std::stoi(cyymmdd.substr(3, 2)),
                     std::stoi(cyymmdd.substr(5, 2)));
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

QTime TimeOf(const std::string& hhmmss)
{
    if (hhmmss.size() != 6 || hhmmss.find_first_not_of("0123456789") != std::string::npos)
        return QTime(0, 0);
    const QTime time(std::stoi(hhmmss.substr(0, 2)), std::stoi(hhmmss.substr(2, 2)), std::stoi(hhmmss.substr(4, 2)));
    return time.isValid() ? time : QTime(0, 0);
}

// Whether a weekly entry runs on the day: its SCDDAY list, or the weekday of its date.
bool RunsOn(const HostScheduleEntry& entry, const QDate& day, const std::optional<QDate>& start)
{
    static constexpr std::array<const char*, 7> kDays = {"*MON", "*TUE", "*WED", "*THU", "*FRI", "*SAT", "*SUN"};
    if (entry.days.empty() || entry.days == "*NONE")
        return start && start->dayOfWeek() == day.dayOfWeek();
    return entry.days.find("*ALL") != std::string::npos ||
           entry.days.find(kDays[static_cast<size_t>(day.dayOfWeek() - 1)]) != std::string::npos;
}
} // namespace

namespace HostScheduleCalendar
{
std::string DateText(const QDate& date)
{
    return std::string(date.year() >= 2000 ? "1" : "0") + date.toString(QStringLiteral("yyMMdd")).toStdString();
}

std::optional<QDateTime> NextRun(const HostScheduleEntry& entry, const QDateTime& after)
{
    const QTime at = TimeOf(entry.time);
    const std::optional<QDate> start = DateOf(entry.date);
    const auto moment = [&](const QDate& day) { return QDateTime(day, at, after.timeZone()); };
    if (entry.frequency == "*ONCE")
    {
        const QDate day = start.value_or(after.date());
        if (moment(day) > after)
            return moment(day);
        return start ? std::nullopt : std::optional<QDateTime>(moment(day.addDays(1)));
    }
    QDate from = after.date();
    if (start && *start > from)
        from = *start;
    if (entry.frequency == "*MONTHLY")
    {
        if (!start)
            return std::nullopt;
        // The start's day of the month, on the months' last day where they are shorter.
        for (int months = 0; months <= 12; ++months)
        {
            const QDate first = QDate(from.year(), from.month(), 1).addMonths(months);
            const QDate day(first.year(), first.month(), std::min(start->day(), first.daysInMonth()));
            if (day >= *start && moment(day) > after)
                return moment(day);
        }
        return std::nullopt;
    }
    for (int days = 0; days <= 7; ++days)
    {
        const QDate day = from.addDays(days);
        if (RunsOn(entry, day, start) && moment(day) > after)
            return moment(day);
    }
    return std::nullopt;
}

std::optional<QDateTime> DueAt(const HostScheduleEntry& entry, const QDateTime& hostNow)
{
    const std::optional<QDate> day = DateOf(entry.next);
    if (!day)
        return std::nullopt;
    return QDateTime(*day, TimeOf(entry.time), hostNow.timeZone());
}
} // namespace HostScheduleCalendar
