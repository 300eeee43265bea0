#pragma once
// The host's clock: the time in the host's own time zone (the state's TIMEZONE, an IANA
// name; the daemon's zone when it has none), and the host's 8-byte system timestamps.
#include <QtCore/QDateTime>

#include <cstdint>
#include <optional>
#include <string>

class HostStore;

namespace HostClock
{
QDateTime Now(HostStore& store);
// The same instant as the host's local date and time.
QDateTime ToHostTime(HostStore& store, const QDateTime& instant);
// Seconds since 1970 as the host's CYYMMDDHHMMSS (CYYMMDD for a date); "" for 0.
std::string DateTimeText(HostStore& store, std::int64_t seconds, bool dateOnly = false);
// A system timestamp (*DTS): microseconds since 1928-08-23 12:03:06.314752 UTC in its
// upper 52 bits; read to the millisecond. Nothing for fewer than 8 bytes.
std::optional<QDateTime> FromSystemTimestamp(const std::string& bytes);
// The 8 bytes of the *DTS value of seconds since 1970.
std::string ToSystemTimestamp(std::int64_t seconds);
} // namespace HostClock
