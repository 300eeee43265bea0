// The host's scalar functions as SQLite functions named "host_<name>", the names the
// translator writes. Errors carry "SQLnnnn SQLSTATE text" for HostSqlErrorFromSqlite.
#include "AppLog.h"
#include "HostCalendar.h"
#include "HostCharData.h"
#include "HostDurations.h"
#include "HostIfsFunctions.h"
#include "HostSqlTranslator.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
QString Text(sqlite3_value* value)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(bytes, sqlite3_value_bytes(value));
}

void ResultText(sqlite3_context* ctx, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void Fail(sqlite3_context* ctx, const char* id, const char* state, const QString& text)
{
    const QByteArray message = QStringLiteral("%1 %2 %3").arg(QLatin1String(id), QLatin1String(state), text).toUtf8();
    sqlite3_result_error(ctx, message.constData(), static_cast<int>(message.size()));
}

void FailCast(sqlite3_context* ctx)
{
    Fail(ctx, "SQL0420", "22018", QStringLiteral("Character in CAST argument not valid."));
}

void FailDate(sqlite3_context* ctx)
{
    Fail(ctx, "SQL0181", "22007", QStringLiteral("Value in date, time, or timestamp string not valid."));
}

// The right operand of a division: the host refuses a zero divisor.
void Divisor(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_value* value = argv[0];
    const int type = sqlite3_value_numeric_type(value);
    if ((type == SQLITE_INTEGER && sqlite3_value_int64(value) == 0) ||
        (type == SQLITE_FLOAT && sqlite3_value_double(value) == 0.0))
        return Fail(ctx, "SQL0802", "22012", QStringLiteral("Data conversion or data mapping error."));
    sqlite3_result_value(ctx, value);
}

bool AnyNull(int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
    {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    }
    return false;
}

// A number from a value: numbers as they are, text trimmed and read.
bool Number(sqlite3_value* value, double& number, bool& isInteger, sqlite3_int64& integer)
{
    switch (sqlite3_value_type(value))
    {
    case SQLITE_INTEGER:
        integer = sqlite3_value_int64(value);
        number = static_cast<double>(integer);
        isInteger = true;
        return true;
    case SQLITE_FLOAT:
        number = sqlite3_value_double(value);
        isInteger = false;
        return std::isfinite(number);
    default:
        break;
    }
    const QString text = Text(value).trimmed();
    bool ok = false;
    integer = text.toLongLong(&ok);
    if (ok)
    {
        number = static_cast<double>(integer);
        isInteger = true;
        return true;
    }
    number = text.toDouble(&ok);
    isInteger = false;
    return ok && std::isfinite(number);
}

bool Calendar(sqlite3_value* value, HostCalendar& calendar)
{
    return sqlite3_value_type(value) != SQLITE_NULL && HostCalendar::Parse(Text(value), calendar);
}

// Integer conversions truncate toward zero, as the host's INTEGER and BIGINT do.
void BigInt(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    double number;
    bool isInteger;
    sqlite3_int64 integer;
    if (!Number(argv[0], number, isInteger, integer))
        return FailCast(ctx);
    if (!isInteger)
    {
        if (std::fabs(number) >= 9.2e18)
            return Fail(ctx, "SQL0406", "22003", QStringLiteral("Conversion error on assignment to column."));
        integer = static_cast<sqlite3_int64>(std::trunc(number));
    }
    const auto limit = reinterpret_cast<std::intptr_t>(sqlite3_user_data(ctx));
    if (limit > 0 && (integer > limit || integer < -limit - 1))
        return Fail(ctx, "SQL0406", "22003", QStringLiteral("Conversion error on assignment to column."));
    sqlite3_result_int64(ctx, integer);
}

void Double(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    double number;
    bool isInteger;
    sqlite3_int64 integer;
    if (!Number(argv[0], number, isInteger, integer))
        return FailCast(ctx);
    sqlite3_result_double(ctx, number);
}

// DEC(x [, precision [, scale]]): truncated to the scale; more integer digits than the
// precision leaves room for is an overflow.
void Decimal(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    double number;
    bool isInteger;
    sqlite3_int64 integer;
    if (!Number(argv[0], number, isInteger, integer))
        return FailCast(ctx);
    const int precision = argc > 1 ? sqlite3_value_int(argv[1]) : 15;
    const int scale = argc > 2 ? sqlite3_value_int(argv[2]) : 0;
    if (precision < 1 || precision > 63 || scale < 0 || scale > precision)
        return Fail(ctx, "SQL0171", "42815", QStringLiteral("Argument 2 of function DECIMAL not valid."));
    const double factor = std::pow(10.0, scale);
    const double truncated = isInteger ? number : std::trunc(number * factor + (number < 0 ? -1e-9 : 1e-9)) / factor;
    if (std::fabs(truncated) >= std::pow(10.0, precision - scale))
        return Fail(ctx, "SQL0406", "22003", QStringLiteral("Conversion error on assignment to column."));
    if (scale == 0 && (isInteger || std::fabs(truncated) < 9.2e18))
        sqlite3_result_int64(ctx, isInteger ? integer : static_cast<sqlite3_int64>(truncated));
    else
        sqlite3_result_double(ctx, truncated);
}

// DIGITS(x [, precision]): the absolute value's digits, zero-filled to the precision.
void Digits(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    double number;
    bool isInteger;
    sqlite3_int64 integer;
    if (!Number(argv[0], number, isInteger, integer))
        return FailCast(ctx);
    QString digits;
    if (isInteger)
    {
        digits = QString::number(static_cast<unsigned long long>(integer < 0 ? -(integer + 1) + 1ULL : integer));
    }
    else
    {
        digits = QString::number(std::fabs(number), 'f', 6);
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        digits.remove(QLatin1Char('.'));
    }
    const int precision = argc > 1 ? sqlite3_value_int(argv[1]) : 10;
    if (precision > 0 && digits.size() < precision)
        digits = digits.rightJustified(precision, QLatin1Char('0'));
    else if (precision > 0 && digits.size() > precision)
        digits = digits.right(precision);
    ResultText(ctx, digits);
}

QString NumberText(double number)
{
    QString text = QString::number(number, 'f', 15);
    if (text.contains(QLatin1Char('.')))
    {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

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

// CHAR(x [, n]) pads or cuts to n; VARCHAR(x [, n]) only cuts.
void CharText(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool pad)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    QString text;
    switch (sqlite3_value_type(argv[0]))
    {
    case SQLITE_INTEGER:
        text = QString::number(sqlite3_value_int64(argv[0]));
        break;
    case SQLITE_FLOAT:
        text = NumberText(sqlite3_value_double(argv[0]));
        break;
    default:
        text = Text(argv[0]);
        break;
    }
    if (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_TEXT)
    {
        HostCalendar value;
        if (!HostCalendar::Parse(text, value))
            return FailDate(ctx);
        return ResultText(ctx, DateFormatText(value, Text(argv[1])));
    }
    if (argc > 1 && sqlite3_value_type(argv[1]) != SQLITE_NULL)
    {
        const int length = sqlite3_value_int(argv[1]);
        if (length < 0)
            return Fail(ctx, "SQL0171", "42815", QStringLiteral("Argument 2 of function CHAR not valid."));
        text = text.left(length);
        if (pad)
            text = text.leftJustified(length, QLatin1Char(' '));
    }
    ResultText(ctx, text);
}

void Char(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    CharText(ctx, argc, argv, true);
}

void VarChar(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    CharText(ctx, argc, argv, false);
}

const std::array<unsigned char, 256>& Latin1ToEbcdic37()
{
    static const std::array<unsigned char, 256> table = []
    {
        std::array<unsigned char, 256> reverse{};
        std::array<bool, 256> set{};
        for (int e = 0; e < 256; ++e)
        {
            const BYTE source = static_cast<BYTE>(e);
            BYTE latin = 0;
            ConvertHostCharData(&source, 1, &latin, 37, 2);
            if (!set[latin])
            {
                reverse[latin] = static_cast<unsigned char>(e);
                set[latin] = true;
            }
        }
        reverse[0x3F] = 0x6F;
        return reverse;
    }();
    return table;
}

// HEX of host data: text in CCSID 37, binary as it is, numbers in their binary form.
void Hex(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    QByteArray bytes;
    switch (sqlite3_value_type(argv[0]))
    {
    case SQLITE_BLOB:
        bytes = QByteArray(static_cast<const char*>(sqlite3_value_blob(argv[0])), sqlite3_value_bytes(argv[0]));
        break;
    case SQLITE_INTEGER:
    {
        const sqlite3_int64 v = sqlite3_value_int64(argv[0]);
        const int size = v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max() ? 4 : 8;
        for (int i = size - 1; i >= 0; --i)
            bytes.append(static_cast<char>((static_cast<quint64>(v) >> (8 * i)) & 0xFF));
        break;
    }
    case SQLITE_FLOAT:
    {
        const double d = sqlite3_value_double(argv[0]);
        quint64 bits;
        std::memcpy(&bits, &d, sizeof bits);
        for (int i = 7; i >= 0; --i)
            bytes.append(static_cast<char>((bits >> (8 * i)) & 0xFF));
        break;
    }
    default:
        for (const QChar c : Text(argv[0]))
            bytes.append(static_cast<char>(Latin1ToEbcdic37()[c.unicode() < 256 ? c.unicode() : 0x3F]));
        break;
    }
    ResultText(ctx, QString::fromLatin1(bytes.toHex().toUpper()));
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

enum class Field
{
    Year,
    Month,
    Day,
    Hour,
    Minute,
    Second,
    Microsecond,
    Days,
    DayOfWeek,
    DayOfYear,
    Quarter
};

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
    const QString upper = format.toUpper();
    int i = 0;
    while (i < upper.size())
    {
        bool matched = false;
        for (const auto& code : codes)
        {
            if (upper.mid(i).startsWith(QLatin1String(code.code)))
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

void LeftRight(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QString text = Text(argv[0]);
    const int n = sqlite3_value_int(argv[1]);
    if (n < 0)
        return Fail(ctx, "SQL0138", "22011", QStringLiteral("Argument 2 of function LEFT not valid."));
    const bool right = sqlite3_user_data(ctx) != nullptr;
    ResultText(ctx, right ? text.right(n) : text.left(n));
}

// STRIP(x [, B|L|T [, c]])
void Strip(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    QString text = Text(argv[0]);
    const QString how = argc > 1 ? Text(argv[1]).trimmed().toUpper() : QStringLiteral("B");
    const QString strip = argc > 2 ? Text(argv[2]) : QStringLiteral(" ");
    if (strip.size() != 1)
        return Fail(ctx, "SQL0171", "42815", QStringLiteral("Argument 3 of function STRIP not valid."));
    const QChar c = strip.at(0);
    const bool leading = how == QLatin1String("B") || how == QLatin1String("BOTH") || how == QLatin1String("L") ||
                         how == QLatin1String("LEADING");
    const bool trailing = how == QLatin1String("B") || how == QLatin1String("BOTH") || how == QLatin1String("T") ||
                          how == QLatin1String("TRAILING");
    if (!leading && !trailing)
        return Fail(ctx, "SQL0171", "42815", QStringLiteral("Argument 2 of function STRIP not valid."));
    int start = 0;
    int end = static_cast<int>(text.size());
    while (leading && start < end && text.at(start) == c)
        ++start;
    while (trailing && end > start && text.at(end - 1) == c)
        --end;
    ResultText(ctx, text.mid(start, end - start));
}

// LOCATE(search, source [, start]) and POSSTR(source, search): 1-based, 0 when absent.
void Locate(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const bool posstr = sqlite3_user_data(ctx) != nullptr;
    const QString search = Text(argv[posstr ? 1 : 0]);
    const QString source = Text(argv[posstr ? 0 : 1]);
    const int start = argc > 2 ? sqlite3_value_int(argv[2]) : 1;
    if (start < 1)
        return Fail(ctx, "SQL0138", "22011", QStringLiteral("Argument 3 of function LOCATE not valid."));
    const qsizetype at = source.indexOf(search, start - 1);
    sqlite3_result_int64(ctx, at < 0 ? 0 : at + 1);
}

// INSTR(source, search [, start [, occurrence]]): the 1-based position of the occurrence,
// 0 when absent; a negative start counts from the end and searches backwards.
void Instr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QString source = Text(argv[0]);
    const QString search = Text(argv[1]);
    const int start = argc > 2 ? sqlite3_value_int(argv[2]) : 1;
    const int occurrence = argc > 3 ? sqlite3_value_int(argv[3]) : 1;
    if (start == 0 || occurrence < 1)
        return Fail(ctx, "SQL0138", "22011", QStringLiteral("Argument 3 of function INSTR not valid."));
    qsizetype at = -1;
    if (start > 0)
    {
        at = start - 1;
        for (int n = 0; n < occurrence && at >= 0; ++n)
        {
            at = source.indexOf(search, at);
            if (at >= 0 && n + 1 < occurrence)
                ++at;
        }
    }
    else
    {
        // From start characters before the end, looking towards the beginning.
        at = source.size() + start;
        for (int n = 0; n < occurrence && at >= 0; ++n)
        {
            at = source.lastIndexOf(search, at);
            if (at >= 0 && n + 1 < occurrence)
                --at;
        }
    }
    sqlite3_result_int64(ctx, at < 0 ? 0 : at + 1);
}

void Repeat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const bool space = sqlite3_user_data(ctx) != nullptr;
    const QString text = space ? QStringLiteral(" ") : Text(argv[0]);
    const sqlite3_int64 n = sqlite3_value_int64(argv[space ? 0 : 1]);
    if (n < 0 || n > 32740 || n * text.size() > 32740)
        return Fail(ctx, "SQL0138", "22011", QStringLiteral("Argument 2 of function REPEAT not valid."));
    ResultText(ctx, text.repeated(n));
}

void Pad(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const bool right = sqlite3_user_data(ctx) != nullptr;
    const QString text = Text(argv[0]);
    const int n = sqlite3_value_int(argv[1]);
    const QString pad = argc > 2 ? Text(argv[2]) : QStringLiteral(" ");
    if (n < 0 || n > 32740 || pad.isEmpty())
        return Fail(ctx, "SQL0138", "22011", QStringLiteral("Argument 2 of function LPAD not valid."));
    if (text.size() >= n)
        return ResultText(ctx, text.left(n));
    QString fill;
    while (fill.size() < n - text.size())
        fill += pad;
    fill = fill.left(n - text.size());
    ResultText(ctx, right ? text + fill : fill + text);
}

// host_store_text(value, n, fixed, 'COLUMN'): a value as a CHAR(n) (fixed) or VARCHAR(n)
// column stores it: CHAR padded with blanks to n; longer than n only by blanks, which go.
void StoreText(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT)
        return sqlite3_result_value(ctx, argv[0]);
    const QString text = Text(argv[0]);
    const int length = sqlite3_value_int(argv[1]);
    if (text.size() > length)
    {
        for (qsizetype i = length; i < text.size(); ++i)
            if (text[i] != QLatin1Char(' '))
                return Fail(ctx, "SQL0404", "22001",
                            QStringLiteral("Value for column or variable %1 too long.").arg(Text(argv[3])));
        return ResultText(ctx, text.left(length));
    }
    if (sqlite3_value_int(argv[2]) != 0 && text.size() < length)
        return ResultText(ctx, text + QString(length - text.size(), QLatin1Char(' ')));
    sqlite3_result_value(ctx, argv[0]);
}

// ROUND and TRUNCATE to n places, n below zero rounding to tens, hundreds…
void RoundTruncate(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    double number;
    bool isInteger;
    sqlite3_int64 integer;
    if (!Number(argv[0], number, isInteger, integer))
        return FailCast(ctx);
    const int places = argc > 1 ? std::clamp(sqlite3_value_int(argv[1]), -31, 31) : 0;
    const bool truncate = sqlite3_user_data(ctx) != nullptr;
    const double factor = std::pow(10.0, places);
    const double scaled = number * factor;
    const double rounded = (truncate ? std::trunc(scaled) : std::round(scaled)) / factor;
    if (isInteger)
    {
        if (places >= 0)
            return sqlite3_result_int64(ctx, integer);
        if (std::isfinite(rounded) && std::fabs(rounded) < 9.2e18)
            return sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(rounded));
    }
    sqlite3_result_double(ctx, rounded);
}

enum class Math
{
    Mod,
    Ceiling,
    Floor,
    Power,
    Sqrt,
    Sign
};

void MathFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto which = static_cast<Math>(reinterpret_cast<std::intptr_t>(sqlite3_user_data(ctx)));
    double a;
    double b = 0;
    bool aInteger;
    bool bInteger = true;
    sqlite3_int64 ai;
    sqlite3_int64 bi = 0;
    if (!Number(argv[0], a, aInteger, ai) || (argc > 1 && !Number(argv[1], b, bInteger, bi)))
        return FailCast(ctx);
    switch (which)
    {
    case Math::Mod:
        if (b == 0)
            return Fail(ctx, "SQL0802", "22012", QStringLiteral("Data conversion or data mapping error."));
        if (aInteger && bInteger)
            return sqlite3_result_int64(ctx, bi == -1 ? 0 : ai % bi);
        return sqlite3_result_double(ctx, std::fmod(a, b));
    case Math::Ceiling:
        return aInteger ? sqlite3_result_int64(ctx, ai) : sqlite3_result_double(ctx, std::ceil(a));
    case Math::Floor:
        return aInteger ? sqlite3_result_int64(ctx, ai) : sqlite3_result_double(ctx, std::floor(a));
    case Math::Power:
        return sqlite3_result_double(ctx, std::pow(a, b));
    case Math::Sqrt:
        if (a < 0)
            return Fail(ctx, "SQL0802", "22003", QStringLiteral("Data conversion or data mapping error."));
        return sqlite3_result_double(ctx, std::sqrt(a));
    case Math::Sign:
        return sqlite3_result_int64(ctx, a > 0 ? 1 : (a < 0 ? -1 : 0));
    }
}

// GET_CLOB_FROM_FILE(path [, option]): a text file of the integrated file system.
void GetClobFromFile(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto* environment = static_cast<const HostFunctionEnvironment*>(sqlite3_user_data(ctx));
    const QString path = Text(argv[0]);
    auto notFound = [&]
    { Fail(ctx, "SQL0443", "38501", QStringLiteral("Trigger program or external routine detected an error.")); };
    QString file;
    if (!IfsLocalPath(environment->ifsRoot, path, file) || !QFileInfo(file).isFile())
        return notFound();
    QFile in(file);
    // A CLOB holds at most 2 GB - 1; the read is sized by the file, never by that limit.
    if (!in.open(QIODevice::ReadOnly) || in.size() > 2LL * 1024 * 1024 * 1024 - 1)
        return notFound();
    const QByteArray bytes = in.readAll();
    sqlite3_result_text64(ctx, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
}

using Function = void (*)(sqlite3_context*, int, sqlite3_value**);

struct Registration
{
    const char* name;
    int minArgs;
    int maxArgs;
    Function function;
    std::intptr_t userData;
    bool deterministic;
};

const Registration kFunctions[] = {
    {"host_current_timestamp", 0, 0, CurrentTimestamp, 0, false},
    {"host_current_date", 0, 0, CurrentDate, 0, false},
    {"host_current_time", 0, 0, CurrentTime, 0, false},
    {"host_add_duration", 3, 3, AddDuration, 0, true},
    {"host_divisor", 1, 1, Divisor, 0, true},
    {"host_bigint", 1, 1, BigInt, 0, true},
    {"host_integer", 1, 1, BigInt, 2147483647, true},
    {"host_int", 1, 1, BigInt, 2147483647, true},
    {"host_smallint", 1, 1, BigInt, 32767, true},
    {"host_double", 1, 1, Double, 0, true},
    {"host_double_precision", 1, 1, Double, 0, true},
    {"host_float", 1, 1, Double, 0, true},
    {"host_real", 1, 1, Double, 0, true},
    {"host_decfloat", 1, 1, Double, 0, true},
    {"host_dec", 1, 3, Decimal, 0, true},
    {"host_decimal", 1, 3, Decimal, 0, true},
    {"host_numeric", 1, 3, Decimal, 0, true},
    {"host_digits", 1, 2, Digits, 0, true},
    {"host_char", 1, 2, Char, 0, true},
    {"host_varchar", 1, 2, VarChar, 0, true},
    {"host_hex", 1, 1, Hex, 0, true},
    {"host_timestamp", 1, 2, Timestamp, 0, true},
    {"host_timestamp_iso", 1, 1, Timestamp, 0, true},
    {"host_date", 1, 1, Date, 0, true},
    {"host_time", 1, 1, Time, 0, true},
    {"host_year", 1, 1, DateField, static_cast<std::intptr_t>(Field::Year), true},
    {"host_month", 1, 1, DateField, static_cast<std::intptr_t>(Field::Month), true},
    {"host_day", 1, 1, DateField, static_cast<std::intptr_t>(Field::Day), true},
    {"host_hour", 1, 1, DateField, static_cast<std::intptr_t>(Field::Hour), true},
    {"host_minute", 1, 1, DateField, static_cast<std::intptr_t>(Field::Minute), true},
    {"host_second", 1, 1, DateField, static_cast<std::intptr_t>(Field::Second), true},
    {"host_microsecond", 1, 1, DateField, static_cast<std::intptr_t>(Field::Microsecond), true},
    {"host_days", 1, 1, DateField, static_cast<std::intptr_t>(Field::Days), true},
    {"host_dayofweek", 1, 1, DateField, static_cast<std::intptr_t>(Field::DayOfWeek), true},
    {"host_dayofyear", 1, 1, DateField, static_cast<std::intptr_t>(Field::DayOfYear), true},
    {"host_quarter", 1, 1, DateField, static_cast<std::intptr_t>(Field::Quarter), true},
    {"host_months_between", 2, 2, MonthsBetween, 0, true},
    {"host_varchar_format", 1, 2, VarcharFormat, 0, true},
    {"host_to_char", 1, 2, VarcharFormat, 0, true},
    {"host_timestamp_format", 2, 2, TimestampFormat, 0, true},
    {"host_to_date", 2, 2, TimestampFormat, 0, true},
    {"host_left", 2, 2, LeftRight, 0, true},
    {"host_right", 2, 2, LeftRight, 1, true},
    {"host_strip", 1, 3, Strip, 0, true},
    {"host_locate", 2, 3, Locate, 0, true},
    {"host_posstr", 2, 2, Locate, 1, true},
    {"host_instr", 2, 4, Instr, 0, true},
    {"host_repeat", 2, 2, Repeat, 0, true},
    {"host_space", 1, 1, Repeat, 1, true},
    {"host_lpad", 2, 3, Pad, 0, true},
    {"host_rpad", 2, 3, Pad, 1, true},
    {"host_store_text", 4, 4, StoreText, 0, true},
    {"host_round", 1, 2, RoundTruncate, 0, true},
    {"host_truncate", 1, 2, RoundTruncate, 1, true},
    {"host_trunc", 1, 2, RoundTruncate, 1, true},
    {"host_mod", 2, 2, MathFunction, static_cast<std::intptr_t>(Math::Mod), true},
    {"host_ceiling", 1, 1, MathFunction, static_cast<std::intptr_t>(Math::Ceiling), true},
    {"host_ceil", 1, 1, MathFunction, static_cast<std::intptr_t>(Math::Ceiling), true},
    {"host_floor", 1, 1, MathFunction, static_cast<std::intptr_t>(Math::Floor), true},
    {"host_power", 2, 2, MathFunction, static_cast<std::intptr_t>(Math::Power), true},
    {"host_sqrt", 1, 1, MathFunction, static_cast<std::intptr_t>(Math::Sqrt), true},
    {"host_sign", 1, 1, MathFunction, static_cast<std::intptr_t>(Math::Sign), true},
};
} // namespace

bool RegisterHostFunctions(sqlite3* db, const HostFunctionEnvironment& environment)
{
    if (!db)
        return false;
    for (const Registration& r : kFunctions)
    {
        const int flags = SQLITE_UTF8 | (r.deterministic ? SQLITE_DETERMINISTIC : 0);
        for (int n = r.minArgs; n <= r.maxArgs; ++n)
        {
            if (sqlite3_create_function_v2(db, r.name, n, flags, reinterpret_cast<void*>(r.userData), r.function,
                                           nullptr, nullptr, nullptr) != SQLITE_OK)
            {
                VANTREL_LOG(CString(QStringLiteral("Cannot register %1: %2")
                                        .arg(QLatin1String(r.name), QString::fromUtf8(sqlite3_errmsg(db)))),
                            LOG_ERROR, "RegisterHostFunctions");
                return false;
            }
        }
    }
    if (!RegisterDurationFunctions(db) || !RegisterHostCollation(db))
    {
        VANTREL_LOG(CString(QStringLiteral("Cannot register the duration functions: %1")
                                .arg(QString::fromUtf8(sqlite3_errmsg(db)))),
                    LOG_ERROR, "RegisterHostFunctions");
        return false;
    }
    // The environment lives as long as the connection's function.
    auto* copy = new HostFunctionEnvironment(environment);
    for (int n = 1; n <= 2; ++n)
    {
        auto* data = n == 1 ? copy : new HostFunctionEnvironment(environment);
        if (sqlite3_create_function_v2(db, "host_get_clob_from_file", n, SQLITE_UTF8, data, GetClobFromFile, nullptr,
                                       nullptr,
                                       [](void* p) { delete static_cast<HostFunctionEnvironment*>(p); }) != SQLITE_OK)
        {
            VANTREL_LOG(CString(QStringLiteral("Cannot register host_get_clob_from_file: %1")
                                    .arg(QString::fromUtf8(sqlite3_errmsg(db)))),
                        LOG_ERROR, "RegisterHostFunctions");
            return false;
        }
    }
    return true;
}
