#pragma once
// Host date, time and timestamp values on their calendar fields, with the host's
// labelled-duration arithmetic (month ends clamp: 2026-01-31 + 1 MONTH = 2026-02-28).
#include <QtCore/QString>

#include <cstdint>

struct HostCalendar
{
    enum class Form
    {
        Timestamp,
        Date,
        Time
    };
    enum class Unit
    {
        Years,
        Months,
        Days,
        Hours,
        Minutes,
        Seconds,
        Microseconds
    };

    Form form = Form::Timestamp;
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, microsecond = 0;

    // "YYYY-MM-DD-HH.MM.SS[.ffffff]", "YYYY-MM-DD HH:MM:SS[.f]" (also with 'T'), "YYYY-MM-DD",
    // "HH.MM.SS" or "HH:MM:SS"; blanks around are ignored. False for anything else.
    static bool Parse(const QString& text, HostCalendar& value);
    // A duration keyword (YEAR, YEARS, MONTH, …, MICROSECONDS) as a unit.
    static bool UnitFromKeyword(const QString& upperWord, Unit& unit);
    static HostCalendar Now();
    // Day 1 is 0001-01-01 (the host's DAYS).
    static HostCalendar FromDayNumber(std::int64_t dayNumber);

    // The value in its own form; Timestamp gives all 26 characters.
    QString Text() const;
    QString TimestampText() const;
    QString DateText() const;
    QString TimeText() const;
    std::int64_t DayNumber() const;
    bool IsLastDayOfMonth() const;
    // False when the result leaves years 1 to 9999.
    bool Add(std::int64_t amount, Unit unit);
    // Seconds from midnight, with microseconds as a fraction.
    double SecondsOfDay() const;
};
