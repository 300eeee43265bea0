#include "HostCalendar.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>

#include <cstring>

namespace
{
constexpr std::int64_t kMicrosPerDay = 86400LL * 1000000LL;

std::int64_t JulianOfDayOne()
{
    return QDate(1, 1, 1).toJulianDay();
}

bool ValidDate(int y, int m, int d)
{
    return y >= 1 && y <= 9999 && QDate::isValid(y, m, d);
}

bool ValidTime(int h, int mi, int s)
{
    return h >= 0 && mi >= 0 && mi < 60 && s >= 0 && s < 60 && (h < 24 || (h == 24 && mi == 0 && s == 0));
}

int FractionMicros(const QString& digits)
{
    QString six = digits.left(6);
    while (six.size() < 6)
        six += QLatin1Char('0');
    return six.toInt();
}
} // namespace

bool HostCalendar::Parse(const QString& text, HostCalendar& value)
{
    const QString t = text.trimmed();
    int at = 0;
    // Reads between `least` and `most` digits.
    auto digits = [&](int least, int most, int& out)
    {
        int n = 0;
        out = 0;
        while (n < most && at < t.size() && t.at(at).isDigit() && t.at(at).unicode() < 128)
        {
            out = out * 10 + (t.at(at).unicode() - '0');
            ++at;
            ++n;
        }
        return n >= least;
    };
    auto separator = [&](const char* allowed)
    {
        if (at < t.size() && t.at(at).unicode() < 128 && std::strchr(allowed, static_cast<char>(t.at(at).unicode())))
        {
            ++at;
            return true;
        }
        return false;
    };
    // hh.mm[.ss] or hh:mm[:ss]; the seconds are required in a timestamp.
    auto timePart = [&](HostCalendar& out, bool secondsRequired)
    {
        if (!digits(1, 2, out.hour) || !separator(".:") || !digits(2, 2, out.minute))
            return false;
        if (separator(".:"))
            return digits(2, 2, out.second);
        return !secondsRequired;
    };

    HostCalendar out;
    if (t.size() >= 8 && t.at(4) == QLatin1Char('-'))
    {
        if (!digits(4, 4, out.year) || !separator("-") || !digits(1, 2, out.month) || !separator("-") ||
            !digits(1, 2, out.day))
            return false;
        if (at == t.size())
        {
            out.form = Form::Date;
        }
        else
        {
            out.form = Form::Timestamp;
            if (!separator("- T") || !timePart(out, true))
                return false;
            if (separator(".,"))
            {
                const int start = at;
                while (at < t.size() && at - start < 12 && t.at(at).isDigit() && t.at(at).unicode() < 128)
                    ++at;
                if (at == start)
                    return false;
                out.microsecond = FractionMicros(t.mid(start, at - start));
            }
        }
    }
    else
    {
        out.form = Form::Time;
        if (!timePart(out, false))
            return false;
    }
    if (at != t.size() || !ValidDate(out.year, out.month, out.day) || !ValidTime(out.hour, out.minute, out.second))
        return false;
    value = out;
    return true;
}

bool HostCalendar::UnitFromKeyword(const QString& upperWord, Unit& unit)
{
    QString word = upperWord;
    if (word.endsWith(QLatin1Char('S')))
        word.chop(1);
    static const struct
    {
        const char* name;
        Unit unit;
    } units[] = {{"YEAR", Unit::Years},
                 {"MONTH", Unit::Months},
                 {"DAY", Unit::Days},
                 {"HOUR", Unit::Hours},
                 {"MINUTE", Unit::Minutes},
                 {"SECOND", Unit::Seconds},
                 {"MICROSECOND", Unit::Microseconds}};
    for (const auto& entry : units)
    {
        if (word == QLatin1String(entry.name))
        {
            unit = entry.unit;
            return true;
        }
    }
    return false;
}

HostCalendar HostCalendar::Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    HostCalendar value;
    value.form = Form::Timestamp;
    value.year = now.date().year();
    value.month = now.date().month();
    value.day = now.date().day();
    value.hour = now.time().hour();
    value.minute = now.time().minute();
    value.second = now.time().second();
    value.microsecond = static_cast<int>((now.toMSecsSinceEpoch() % 1000 + 1000) % 1000) * 1000;
    return value;
}

HostCalendar HostCalendar::FromDayNumber(std::int64_t dayNumber)
{
    const QDate date = QDate::fromJulianDay(JulianOfDayOne() + dayNumber - 1);
    HostCalendar value;
    value.form = Form::Date;
    value.year = date.year();
    value.month = date.month();
    value.day = date.day();
    return value;
}

QString HostCalendar::Text() const
{
    switch (form)
    {
    case Form::Date:
        return DateText();
    case Form::Time:
        return TimeText();
    case Form::Timestamp:
        break;
    }
    return TimestampText();
}

QString HostCalendar::TimestampText() const
{
    return QStringLiteral("%1-%2.%3").arg(DateText(), TimeText()).arg(microsecond, 6, 10, QLatin1Char('0'));
}

QString HostCalendar::DateText() const
{
    return QStringLiteral("%1-%2-%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

QString HostCalendar::TimeText() const
{
    return QStringLiteral("%1.%2.%3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

std::int64_t HostCalendar::DayNumber() const
{
    return QDate(year, month, day).toJulianDay() - JulianOfDayOne() + 1;
}

bool HostCalendar::IsLastDayOfMonth() const
{
    return day == QDate(year, month, 1).daysInMonth();
}

double HostCalendar::SecondsOfDay() const
{
    return hour * 3600.0 + minute * 60.0 + second + microsecond / 1e6;
}

bool HostCalendar::Add(std::int64_t amount, Unit unit)
{
    if (unit == Unit::Years || unit == Unit::Months)
    {
        if (form == Form::Time)
            return false;
        const std::int64_t months = unit == Unit::Years ? amount * 12 : amount;
        const std::int64_t total = static_cast<std::int64_t>(year) * 12 + (month - 1) + months;
        if (total < 12 || total >= 10000LL * 12)
            return false;
        year = static_cast<int>(total / 12);
        month = static_cast<int>(total % 12) + 1;
        day = std::min(day, QDate(year, month, 1).daysInMonth());
        return true;
    }
    std::int64_t unitMicros = 1;
    switch (unit)
    {
    case Unit::Days:
        unitMicros = kMicrosPerDay;
        break;
    case Unit::Hours:
        unitMicros = 3600LL * 1000000LL;
        break;
    case Unit::Minutes:
        unitMicros = 60LL * 1000000LL;
        break;
    case Unit::Seconds:
        unitMicros = 1000000LL;
        break;
    default:
        break;
    }
    // Beyond ten thousand years the result leaves the range anyway; this keeps the product in range.
    const std::int64_t limit = 3700000LL * kMicrosPerDay;
    if (amount > limit / unitMicros || amount < -limit / unitMicros)
        return false;
    const std::int64_t delta = amount * unitMicros;
    const std::int64_t timeMicros = ((hour * 60LL + minute) * 60LL + second) * 1000000LL + microsecond;
    if (form == Form::Time)
    {
        std::int64_t t = (timeMicros + delta) % kMicrosPerDay;
        if (t < 0)
            t += kMicrosPerDay;
        t -= t % 1000000LL;
        hour = static_cast<int>(t / 3600000000LL);
        minute = static_cast<int>(t / 60000000LL % 60);
        second = static_cast<int>(t / 1000000LL % 60);
        return true;
    }
    std::int64_t all = DayNumber() * kMicrosPerDay + timeMicros + delta;
    std::int64_t days = all / kMicrosPerDay;
    std::int64_t rest = all % kMicrosPerDay;
    if (rest < 0)
    {
        rest += kMicrosPerDay;
        --days;
    }
    if (days < 1 || days > HostCalendar{Form::Date, 9999, 12, 31}.DayNumber())
        return false;
    const HostCalendar date = FromDayNumber(days);
    year = date.year;
    month = date.month;
    day = date.day;
    if (form == Form::Timestamp)
    {
        hour = static_cast<int>(rest / 3600000000LL);
        minute = static_cast<int>(rest / 60000000LL % 60);
        second = static_cast<int>(rest / 1000000LL % 60);
        microsecond = static_cast<int>(rest % 1000000LL);
    }
    return true;
}
