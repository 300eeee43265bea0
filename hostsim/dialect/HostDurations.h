#pragma once
// The host's durations: timestamp minus timestamp is DECIMAL(20,6) yyyymmddhhmmss.ffffff,
// date minus date DECIMAL(8,0) yyyymmdd, time minus time DECIMAL(6,0) hhmmss. On the SQLite
// side a timestamp duration is the text "[-]d….dddddd" (exact to the microsecond), the
// others integers.
#include <QtCore/QString>

#include <cstdint>

struct sqlite3;
struct sqlite3_value;

struct HostDuration
{
    enum class Kind
    {
        Date,
        Time,
        Timestamp
    };
    Kind kind = Kind::Timestamp;
    bool negative = false;
    std::int64_t years = 0, months = 0, days = 0, hours = 0, minutes = 0, seconds = 0, microseconds = 0;

    // A number as a duration: integers as date (or, for the time fields, time) durations,
    // decimals as timestamp durations. False for anything that is no number.
    static bool FromNumberText(const QString& text, bool timeFields, HostDuration& duration);
    // The duration's value in the host's digits.
    QString Text() const;
    // TIMESTAMPDIFF's estimate in the unit (1 microseconds … 256 years); false for another unit.
    bool Estimate(int unit, std::int64_t& result) const;
};

// host_minus (binary minus, durations for date/time values), host_timestampdiff and the
// statistics aggregates host_stddev, host_variance and their _samp and _pop forms.
bool RegisterDurationFunctions(sqlite3* db);
