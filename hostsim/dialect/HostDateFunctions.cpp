// The host's functions of dates, times, timestamps and durations.
#include "HostFunctionSupport.h"

#include "HostDurations.h"

#include <cmath>
#include <vector>

namespace hostfn
{
namespace
{
// YEAR … MICROSECOND of a duration (a number): its digits, with the duration's sign.
bool DurationField(sqlite3_value* value, Field field, sqlite3_int64& result)
{
    const int type = sqlite3_value_type(value);
    QString text = Text(value).trimmed();
    if (type == SQLITE_FLOAT)
        text = QString::number(sqlite3_value_double(value), 'f', 6);
    const bool timeField = field == Field::Hour || field == Field::Minute || field == Field::Second;
    HostDuration duration;
    if (type == SQLITE_NULL || field > Field::Microsecond || !HostDuration::FromNumberText(text, timeField, duration))
        return false;
    const std::int64_t parts[] = {duration.years,   duration.months,  duration.days,        duration.hours,
                                  duration.minutes, duration.seconds, duration.microseconds};
    result = parts[static_cast<int>(field)];
    if (duration.negative)
        result = -result;
    return true;
}

struct FormatPiece
{
    enum Kind
    {
        Literal,
        Year,
        Year2,
        Month,
        Day,
        Hour24,
        Hour12,
        Minute,
        Second,
        Fraction,
        DayOfYear,
        AmPm
    } kind;
    int width;
    QString literal;
};

std::vector<FormatPiece> ParseFormat(const QString& format)
{
    static const struct
    {
        const char* code;
        FormatPiece::Kind kind;
        int width;
    } codes[] = {
        {"YYYY", FormatPiece::Year, 4},       {"HH24", FormatPiece::Hour24, 2},   {"HH12", FormatPiece::Hour12, 2},
        {"NNNNNN", FormatPiece::Fraction, 6}, {"FF6", FormatPiece::Fraction, 6},  {"FF3", FormatPiece::Fraction, 3},
        {"FF", FormatPiece::Fraction, 6},     {"DDD", FormatPiece::DayOfYear, 3}, {"YY", FormatPiece::Year2, 2},
        {"MM", FormatPiece::Month, 2},        {"DD", FormatPiece::Day, 2},        {"HH", FormatPiece::Hour24, 2},
        {"MI", FormatPiece::Minute, 2},       {"SS", FormatPiece::Second, 2},     {"AM", FormatPiece::AmPm, 2},
        {"PM", FormatPiece::AmPm, 2}};
    std::vector<FormatPiece> pieces;
    // Codes match without case on the text itself: upper-casing can change its length ("ß" becomes "SS").
    const QStringView text(format);
    int i = 0;
    while (i < text.size())
    {
        bool matched = false;
        for (const auto& code : codes)
        {
            if (text.mid(i).startsWith(QLatin1String(code.code), Qt::CaseInsensitive))
            {
                pieces.push_back({code.kind, code.width, QString()});
                i += static_cast<int>(qstrlen(code.code));
                matched = true;
                break;
            }
        }
        if (!matched)
        {
            if (pieces.empty() || pieces.back().kind != FormatPiece::Literal)
                pieces.push_back({FormatPiece::Literal, 0, QString()});
            pieces.back().literal += format.at(i);
            ++i;
        }
    }
    return pieces;
}
} // namespace

// A date or time in one of the host's named formats (ISO, USA, EUR, JIS; LOCAL as ISO).
QString DateFormatText(const HostCalendar& value, const QString& format)
{
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const QString year = QStringLiteral("%1").arg(value.year, 4, 10, QLatin1Char('0'));
    QString date = value.DateText();
    QString time = value.TimeText();
    if (format == QLatin1String("USA"))
    {
        date = two(value.month) + QLatin1Char('/') + two(value.day) + QLatin1Char('/') + year;
        const int hour = value.hour % 12 == 0 ? 12 : value.hour % 12;
        time = two(hour) + QLatin1Char(':') + two(value.minute) +
               (value.hour < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
    }
    else if (format == QLatin1String("EUR"))
    {
        date = two(value.day) + QLatin1Char('.') + two(value.month) + QLatin1Char('.') + year;
    }
    else if (format == QLatin1String("JIS"))
    {
        time = two(value.hour) + QLatin1Char(':') + two(value.minute) + QLatin1Char(':') + two(value.second);
    }
    switch (value.form)
    {
    case HostCalendar::Form::Date:
        return date;
    case HostCalendar::Form::Time:
        return time;
    case HostCalendar::Form::Timestamp:
        break;
    }
    return value.TimestampText();
}

void CurrentTimestamp(sqlite3_context* ctx, int, sqlite3_value**)
{
    ResultText(ctx, HostCalendar::Now().TimestampText());
}

void CurrentDate(sqlite3_context* ctx, int, sqlite3_value**)
{
    ResultText(ctx, HostCalendar::Now().DateText());
}

void CurrentTime(sqlite3_context* ctx, int, sqlite3_value**)
{
    ResultText(ctx, HostCalendar::Now().TimeText());
}

// host_add_duration(value, amount, 'DAYS'): a labelled duration added to a date, time or timestamp.
void AddDuration(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    HostCalendar value;
    if (!Calendar(argv[0], value))
        return Fail(ctx, "SQL0182", "42816", QStringLiteral("A date, time, or timestamp expression not valid."));
    HostCalendar::Unit unit;
    if (!HostCalendar::UnitFromKeyword(Text(argv[2]).toUpper(), unit))
        return FailDate(ctx);
    double number;
    bool isInteger;
    sqlite3_int64 integer;
    if (!Number(argv[1], number, isInteger, integer))
        return FailCast(ctx);
    bool ok = std::fabs(number) < 9e15;
    if (ok && unit == HostCalendar::Unit::Seconds && !isInteger)
        ok = value.Add(static_cast<std::int64_t>(std::llround(number * 1e6)), HostCalendar::Unit::Microseconds);
    else if (ok)
        ok = value.Add(isInteger ? integer : static_cast<std::int64_t>(std::trunc(number)), unit);
    if (!ok)
        return Fail(ctx, "SQL0183", "22008", QStringLiteral("A result of date or timestamp expression not valid."));
    ResultText(ctx, value.Text());
}

void Timestamp(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    HostCalendar value;
    if (!Calendar(argv[0], value) || value.form == HostCalendar::Form::Time)
        return FailDate(ctx);
    if (argc > 1)
    {
        HostCalendar time;
        if (value.form != HostCalendar::Form::Date || !Calendar(argv[1], time) || time.form != HostCalendar::Form::Time)
            return FailDate(ctx);
        value.hour = time.hour;
        value.minute = time.minute;
        value.second = time.second;
    }
    value.form = HostCalendar::Form::Timestamp;
    ResultText(ctx, value.TimestampText());
}

void Date(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER)
    {
        const sqlite3_int64 day = sqlite3_value_int64(argv[0]);
        if (day < 1 || day > 3652059)
            return FailDate(ctx);
        return ResultText(ctx, HostCalendar::FromDayNumber(day).DateText());
    }
    HostCalendar value;
    if (!Calendar(argv[0], value) || value.form == HostCalendar::Form::Time)
        return FailDate(ctx);
    ResultText(ctx, value.DateText());
}

void Time(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    HostCalendar value;
    if (!Calendar(argv[0], value) || value.form == HostCalendar::Form::Date)
        return FailDate(ctx);
    ResultText(ctx, value.TimeText());
}

void DateField(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto field = static_cast<Field>(reinterpret_cast<std::intptr_t>(sqlite3_user_data(ctx)));
    sqlite3_int64 durationPart = 0;
    if (DurationField(argv[0], field, durationPart))
        return sqlite3_result_int64(ctx, durationPart);
    HostCalendar value;
    if (!Calendar(argv[0], value))
        return FailDate(ctx);
    const bool dateField =
        field != Field::Hour && field != Field::Minute && field != Field::Second && field != Field::Microsecond;
    if ((dateField && value.form == HostCalendar::Form::Time) ||
        (!dateField && value.form == HostCalendar::Form::Date && field != Field::Hour))
        return FailDate(ctx);
    sqlite3_int64 result = 0;
    switch (field)
    {
    case Field::Year:
        result = value.year;
        break;
    case Field::Month:
        result = value.month;
        break;
    case Field::Day:
        result = value.day;
        break;
    case Field::Hour:
        result = value.hour;
        break;
    case Field::Minute:
        result = value.minute;
        break;
    case Field::Second:
        result = value.second;
        break;
    case Field::Microsecond:
        result = value.microsecond;
        break;
    case Field::Days:
        result = value.DayNumber();
        break;
    case Field::DayOfWeek: // 1 = Sunday; 0001-01-01 was a Monday
        result = (value.DayNumber() % 7) + 1;
        break;
    case Field::DayOfYear:
        result = value.DayNumber() - HostCalendar{HostCalendar::Form::Date, value.year, 1, 1}.DayNumber() + 1;
        break;
    case Field::Quarter:
        result = (value.month - 1) / 3 + 1;
        break;
    }
    sqlite3_result_int64(ctx, result);
}

// The host's MONTHS_BETWEEN: whole months when the days match or both are month ends,
// else the day and time difference counts in 31-day months.
void MonthsBetween(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    HostCalendar a;
    HostCalendar b;
    if (!Calendar(argv[0], a) || !Calendar(argv[1], b) || a.form == HostCalendar::Form::Time ||
        b.form == HostCalendar::Form::Time)
        return FailDate(ctx);
    const double months = (a.year - b.year) * 12.0 + (a.month - b.month);
    if (a.day == b.day || (a.IsLastDayOfMonth() && b.IsLastDayOfMonth()))
        return sqlite3_result_double(ctx, months);
    const double days = (a.day - b.day) + (a.SecondsOfDay() - b.SecondsOfDay()) / 86400.0;
    sqlite3_result_double(ctx, months + days / 31.0);
}

void VarcharFormat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    HostCalendar value;
    if (!Calendar(argv[0], value))
        return FailDate(ctx);
    if (argc < 2)
        return ResultText(ctx, value.TimestampText());
    QString out;
    auto number = [](int v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); };
    for (const FormatPiece& piece : ParseFormat(Text(argv[1])))
    {
        switch (piece.kind)
        {
        case FormatPiece::Literal:
            out += piece.literal;
            break;
        case FormatPiece::Year:
            out += number(value.year, 4);
            break;
        case FormatPiece::Year2:
            out += number(value.year % 100, 2);
            break;
        case FormatPiece::Month:
            out += number(value.month, 2);
            break;
        case FormatPiece::Day:
            out += number(value.day, 2);
            break;
        case FormatPiece::Hour24:
            out += number(value.hour, 2);
            break;
        case FormatPiece::Hour12:
            out += number(value.hour % 12 == 0 ? 12 : value.hour % 12, 2);
            break;
        case FormatPiece::Minute:
            out += number(value.minute, 2);
            break;
        case FormatPiece::Second:
            out += number(value.second, 2);
            break;
        case FormatPiece::Fraction:
            out += number(value.microsecond, 6).left(piece.width);
            break;
        case FormatPiece::DayOfYear:
            out += number(static_cast<int>(value.DayNumber() -
                                           HostCalendar{HostCalendar::Form::Date, value.year, 1, 1}.DayNumber() + 1),
                          3);
            break;
        case FormatPiece::AmPm:
            out += value.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            break;
        }
    }
    ResultText(ctx, out);
}

void TimestampFormat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QString text = Text(argv[0]);
    HostCalendar value;
    value.form = HostCalendar::Form::Timestamp;
    int at = 0;
    bool pm = false;
    bool twelve = false;
    auto digits = [&](int width, int& target)
    {
        int n = 0;
        int v = 0;
        while (n < width && at < text.size() && text.at(at).isDigit())
        {
            v = v * 10 + text.at(at).digitValue();
            ++at;
            ++n;
        }
        target = v;
        return n > 0;
    };
    for (const FormatPiece& piece : ParseFormat(Text(argv[1])))
    {
        bool ok = true;
        int fraction = 0;
        switch (piece.kind)
        {
        case FormatPiece::Literal:
            ok = text.mid(at, piece.literal.size()).compare(piece.literal, Qt::CaseInsensitive) == 0;
            at += static_cast<int>(piece.literal.size());
            break;
        case FormatPiece::Year:
            ok = digits(4, value.year);
            break;
        case FormatPiece::Year2:
            ok = digits(2, value.year);
            value.year += value.year < 40 ? 2000 : 1900;
            break;
        case FormatPiece::Month:
            ok = digits(2, value.month);
            break;
        case FormatPiece::Day:
            ok = digits(2, value.day);
            break;
        case FormatPiece::Hour24:
            ok = digits(2, value.hour);
            break;
        case FormatPiece::Hour12:
            ok = digits(2, value.hour);
            twelve = true;
            break;
        case FormatPiece::Minute:
            ok = digits(2, value.minute);
            break;
        case FormatPiece::Second:
            ok = digits(2, value.second);
            break;
        case FormatPiece::Fraction:
        {
            const int start = at;
            ok = digits(piece.width, fraction);
            for (int n = at - start; n < 6; ++n)
                fraction *= 10;
            value.microsecond = fraction;
            break;
        }
        case FormatPiece::DayOfYear:
            ok = false;
            break;
        case FormatPiece::AmPm:
            pm = text.mid(at, 2).compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
            at += 2;
            break;
        }
        if (!ok)
            return FailDate(ctx);
    }
    if (twelve)
        value.hour = value.hour % 12 + (pm ? 12 : 0);
    HostCalendar check;
    if (at != text.trimmed().size() || !HostCalendar::Parse(value.TimestampText(), check))
        return FailDate(ctx);
    ResultText(ctx, value.TimestampText());
}
} // namespace hostfn
