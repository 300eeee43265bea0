#pragma once
// When a job schedule entry runs next: its frequency, date, days and time on the host's
// calendar, in the host's own time zone.
#include <QtCore/QDateTime>

#include <optional>
#include <string>

class HostStore;
struct HostScheduleEntry;

namespace HostScheduleCalendar
{
// The first moment after `after` (host time) at which the entry is due; nothing when it
// never is again (a once entry whose moment is not after it, days the entry names none of).
std::optional<QDateTime> NextRun(const HostScheduleEntry& entry, const QDateTime& after);
// The moment the entry's next date and time stand for; nothing when they are not a date.
std::optional<QDateTime> DueAt(const HostScheduleEntry& entry, const QDateTime& hostNow);
// A host date as CYYMMDD.
std::string DateText(const QDate& date);
} // namespace HostScheduleCalendar
