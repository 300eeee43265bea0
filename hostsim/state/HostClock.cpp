#include "HostClock.h"

#include "HostStore.h"

#include <QtCore/QTimeZone>

#include <cstdint>
#include <algorithm>
#include <cstdlib>

namespace
{
QDateTime SystemTimestampEpoch()
{
    return QDateTime(QDate(1928, 8, 23), QTime(12, 3, 6, 314), QTimeZone::utc());
}

// The epoch's microseconds below its millisecond.
constexpr std::int64_t kEpochMicroseconds = 752;
// The low 12 bits count below the microsecond.
constexpr int kSubMicrosecondBits = 12;
} // namespace

namespace HostClock
{
QDateTime ToHostTime(HostStore& store, const QDateTime& instant)
{
    const std::string zone = store.SystemValue("TIMEZONE");
    if (zone.empty())
        return instant.toLocalTime();
    const QTimeZone hostZone(QByteArray::fromStdString(zone));
    return hostZone.isValid() ? instant.toTimeZone(hostZone) : instant.toLocalTime();
}

QDateTime Now(HostStore& store)
{
    // A test moves the host's clock by the seconds of CLOCKOFFSET, or holds it at the
    // second "@<seconds since 1970>".
    const std::string offset = store.SystemValue("CLOCKOFFSET");
    if (!offset.empty() && offset[0] == '@')
        return ToHostTime(store, QDateTime::fromSecsSinceEpoch(std::atoll(offset.c_str() + 1), QTimeZone::utc()));
    return ToHostTime(store, QDateTime::currentDateTimeUtc().addSecs(std::atoll(offset.c_str())));
}

std::string DateTimeText(HostStore& store, std::int64_t seconds, bool dateOnly)
{
    if (seconds <= 0)
        return std::string();
    const QDateTime when = ToHostTime(store, QDateTime::fromSecsSinceEpoch(seconds));
    return std::string(when.date().year() >= 2000 ? "1" : "0") +
           when.toString(dateOnly ? QStringLiteral("yyMMdd") : QStringLiteral("yyMMddHHmmss")).toStdString();
}

std::optional<QDateTime> FromSystemTimestamp(const std::string& bytes)
{
    if (bytes.size() < 8)
        return std::nullopt;
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[static_cast<size_t>(i)]);
    const auto microseconds = static_cast<std::int64_t>(value >> kSubMicrosecondBits) + kEpochMicroseconds;
    return SystemTimestampEpoch().addMSecs(microseconds / 1000);
}

std::string ToSystemTimestamp(std::int64_t seconds)
{
    const std::int64_t sinceEpoch =
        (seconds * 1000 - SystemTimestampEpoch().toMSecsSinceEpoch()) * 1000 - kEpochMicroseconds;
    auto value = static_cast<std::uint64_t>(std::max<std::int64_t>(0, sinceEpoch)) << kSubMicrosecondBits;
    std::string bytes(8, '\0');
    for (int i = 7; i >= 0; --i, value >>= 8)
        bytes[static_cast<size_t>(i)] = static_cast<char>(value & 0xFF);
    return bytes;
}
} // namespace HostClock
