#include "HostDurations.h"

#include "HostCalendar.h"

#include <QtCore/QRegularExpression>

#include <sqlite3.h>

#include <cmath>
#include <utility>

namespace
{
QString ValueText(sqlite3_value* value)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(bytes, sqlite3_value_bytes(value));
}

void FailWith(sqlite3_context* ctx, const char* text)
{
    sqlite3_result_error(ctx, text, -1);
}

int MonthDays(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[(month - 1) % 12];
}

bool NotBefore(const HostCalendar& a, const HostCalendar& b)
{
    const auto key = [](const HostCalendar& c)
    { return std::make_tuple(c.year, c.month, c.day, c.hour, c.minute, c.second, c.microsecond); };
    return key(a) >= key(b);
}

// The host's subtraction of the fields, with borrows as the host takes them: a borrow
// raises the subtrahend's next field.
HostDuration SubtractFields(HostCalendar later, HostCalendar earlier, HostDuration::Kind kind)
{
    HostDuration d;
    d.kind = kind;
    if (!NotBefore(later, earlier))
    {
        std::swap(later, earlier);
        d.negative = true;
    }
    std::int64_t hour2 = earlier.hour, minute2 = earlier.minute, second2 = earlier.second;
    std::int64_t day2 = earlier.day, month2 = earlier.month, year2 = earlier.year;
    if (kind == HostDuration::Kind::Timestamp)
    {
        d.microseconds = later.microsecond - earlier.microsecond;
        if (d.microseconds < 0)
            d.microseconds += 1000000, ++second2;
    }
    if (kind != HostDuration::Kind::Date)
    {
        d.seconds = later.second - second2;
        if (d.seconds < 0)
            d.seconds += 60, ++minute2;
        d.minutes = later.minute - minute2;
        if (d.minutes < 0)
            d.minutes += 60, ++hour2;
        d.hours = later.hour - hour2;
        if (d.hours < 0)
            d.hours += 24, ++day2;
    }
    if (kind != HostDuration::Kind::Time)
    {
        d.days = later.day - day2;
        if (d.days < 0)
            d.days += MonthDays(earlier.year, earlier.month), ++month2;
        d.months = later.month - month2;
        if (d.months < 0)
            d.months += 12, ++year2;
        d.years = later.year - year2;
    }
    return d;
}

// a - b: numbers as SQLite subtracts them; two dates, times or timestamps as the host's
// duration; a timestamp and a date as timestamps.
void MinusFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_value* a = argv[0];
    sqlite3_value* b = argv[1];
    if (sqlite3_value_type(a) == SQLITE_NULL || sqlite3_value_type(b) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    HostCalendar left;
    HostCalendar right;
    if (sqlite3_value_type(a) == SQLITE_TEXT && sqlite3_value_type(b) == SQLITE_TEXT &&
        HostCalendar::Parse(ValueText(a), left) && HostCalendar::Parse(ValueText(b), right))
    {
        if ((left.form == HostCalendar::Form::Time) != (right.form == HostCalendar::Form::Time))
            return FailWith(ctx, "SQL0182 42816 A date, time, or timestamp expression not valid.");
        const HostDuration::Kind kind =
            left.form == HostCalendar::Form::Time ? HostDuration::Kind::Time
            : left.form == HostCalendar::Form::Date && right.form == HostCalendar::Form::Date
                ? HostDuration::Kind::Date
                : HostDuration::Kind::Timestamp;
        const HostDuration duration = SubtractFields(left, right, kind);
        if (kind == HostDuration::Kind::Timestamp)
        {
            const QByteArray text = duration.Text().toUtf8();
            return sqlite3_result_text(ctx, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        return sqlite3_result_int64(ctx, duration.Text().toLongLong());
    }
    const int ta = sqlite3_value_numeric_type(a);
    const int tb = sqlite3_value_numeric_type(b);
    if (ta == SQLITE_INTEGER && tb == SQLITE_INTEGER)
    {
        sqlite3_int64 result = 0;
        if (!__builtin_sub_overflow(sqlite3_value_int64(a), sqlite3_value_int64(b), &result))
            return sqlite3_result_int64(ctx, result);
    }
    sqlite3_result_double(ctx, sqlite3_value_double(a) - sqlite3_value_double(b));
}

void TimestampDiffFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const int unit = sqlite3_value_int(argv[0]);
    HostDuration duration;
    std::int64_t result = 0;
    if (!HostDuration::FromNumberText(ValueText(argv[1]).trimmed(), false, duration))
        return FailWith(ctx, "SQL0171 42815 Argument 2 of function TIMESTAMPDIFF not valid.");
    if (duration.kind != HostDuration::Kind::Timestamp)
        duration.kind = HostDuration::Kind::Timestamp; // a 22-character duration without its fraction
    if (!duration.Estimate(unit, result))
        return FailWith(ctx, "SQL0171 42815 Argument 1 of function TIMESTAMPDIFF not valid.");
    sqlite3_result_int64(ctx, result);
}

// Welford's running mean and sum of squares.
struct RunningMoments
{
    std::int64_t count = 0;
    double mean = 0;
    double squares = 0;
};

void MomentsStep(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    auto* m = static_cast<RunningMoments*>(sqlite3_aggregate_context(ctx, sizeof(RunningMoments)));
    if (!m)
        return sqlite3_result_error_nomem(ctx);
    const double x = sqlite3_value_double(argv[0]);
    ++m->count;
    const double delta = x - m->mean;
    m->mean += delta / static_cast<double>(m->count);
    m->squares += delta * (x - m->mean);
}

void MomentsFinal(sqlite3_context* ctx)
{
    auto* m = static_cast<RunningMoments*>(sqlite3_aggregate_context(ctx, 0));
    const auto kind = reinterpret_cast<std::intptr_t>(sqlite3_user_data(ctx));
    const bool sample = kind & 1;
    const bool root = kind & 2;
    const std::int64_t divisor = m ? (sample ? m->count - 1 : m->count) : 0;
    if (!m || divisor < 1)
        return sqlite3_result_null(ctx);
    const double variance = m->squares / static_cast<double>(divisor);
    sqlite3_result_double(ctx, root ? std::sqrt(variance) : variance);
}
} // namespace

bool HostDuration::FromNumberText(const QString& text, bool timeFields, HostDuration& duration)
{
    thread_local const QRegularExpression number(QStringLiteral("^([-+]?)(\\d+)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return false;
    duration = HostDuration{};
    duration.negative = match.captured(1) == QLatin1String("-");
    const QString digits = match.captured(2);
    if (digits.size() > 18)
        return false;
    const std::int64_t whole = digits.toLongLong();
    if (match.hasCaptured(3))
    {
        duration.kind = Kind::Timestamp;
        duration.microseconds = (match.captured(3) + QStringLiteral("000000")).left(6).toLongLong();
        duration.years = whole / 10000000000LL;
        duration.months = whole / 100000000LL % 100;
        duration.days = whole / 1000000 % 100;
        duration.hours = whole / 10000 % 100;
        duration.minutes = whole / 100 % 100;
        duration.seconds = whole % 100;
    }
    else if (timeFields)
    {
        duration.kind = Kind::Time;
        duration.hours = whole / 10000;
        duration.minutes = whole / 100 % 100;
        duration.seconds = whole % 100;
    }
    else
    {
        duration.kind = Kind::Date;
        duration.years = whole / 10000;
        duration.months = whole / 100 % 100;
        duration.days = whole % 100;
    }
    return true;
}

QString HostDuration::Text() const
{
    const QString sign = negative ? QStringLiteral("-") : QString();
    auto two = [](std::int64_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    switch (kind)
    {
    case Kind::Date:
        return sign + QString::number(years * 10000 + months * 100 + days);
    case Kind::Time:
        return sign + QString::number(hours * 10000 + minutes * 100 + seconds);
    case Kind::Timestamp:
        break;
    }
    // Leading zeros go, as the host's decimal shows: 1 day is 1000000.000000.
    const QString whole = QString::number(years) + two(months) + two(days) + two(hours) + two(minutes) + two(seconds);
    QString trimmed = whole;
    while (trimmed.size() > 1 && trimmed.startsWith(QLatin1Char('0')))
        trimmed.remove(0, 1);
    return sign + trimmed + QLatin1Char('.') + QStringLiteral("%1").arg(microseconds, 6, 10, QLatin1Char('0'));
}

bool HostDuration::Estimate(int unit, std::int64_t& result) const
{
    // The host's assumptions: 365 days a year, 30 days a month, 24 hours a day.
    const std::int64_t allDays = years * 365 + months * 30 + days;
    const std::int64_t allSeconds = ((allDays * 24 + hours) * 60 + minutes) * 60 + seconds;
    switch (unit)
    {
    case 1:
        result = allSeconds * 1000000 + microseconds;
        break;
    case 2:
        result = allSeconds;
        break;
    case 4:
        result = allSeconds / 60;
        break;
    case 8:
        result = allSeconds / 3600;
        break;
    case 16:
        result = allDays;
        break;
    case 32:
        result = allDays / 7;
        break;
    case 64:
        result = years * 12 + months;
        break;
    case 128:
        result = (years * 12 + months) / 3;
        break;
    case 256:
        result = years;
        break;
    default:
        return false;
    }
    if (negative)
        result = -result;
    return true;
}

bool RegisterDurationFunctions(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    bool ok = sqlite3_create_function_v2(db, "host_minus", 2, flags, nullptr, MinusFunction, nullptr, nullptr,
                                         nullptr) == SQLITE_OK &&
              sqlite3_create_function_v2(db, "host_timestampdiff", 2, flags, nullptr, TimestampDiffFunction, nullptr,
                                         nullptr, nullptr) == SQLITE_OK;
    const struct
    {
        const char* name;
        std::intptr_t kind; // 1 sample, 2 square root
    } aggregates[] = {{"host_stddev", 2}, {"host_stddev_pop", 2}, {"host_stddev_samp", 3},   {"host_variance", 0},
                      {"host_var", 0},    {"host_var_pop", 0},    {"host_variance_samp", 1}, {"host_var_samp", 1}};
    for (const auto& aggregate : aggregates)
        ok = ok && sqlite3_create_function_v2(db, aggregate.name, 1, flags, reinterpret_cast<void*>(aggregate.kind),
                                              nullptr, MomentsStep, MomentsFinal, nullptr) == SQLITE_OK;
    return ok;
}
