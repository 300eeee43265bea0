#include "HostTimestamps.h"

#include "TextHelpers.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QTimeZone>

#include <cmath>
#include <cstdlib>

namespace
{
constexpr std::int64_t kMicrosPerSecond = 1000000;
constexpr std::int64_t kMicrosPerDay = 86400LL * kMicrosPerSecond;
constexpr std::int64_t kMaxDurationMicros = 99 * kMicrosPerDay;

std::int64_t ReadInt64(CString text)
{
    text.Remove(',');
    return TextToInt64(text);
}

CString Pad(long long value, int width) { return CString::Formatted("%0*lld", width, value); }

struct Fields
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

bool FieldsValid(const Fields& f)
{
    return f.year >= 1970 && f.month >= 1 && f.month <= 12 && f.day >= 1 && f.day <= 31 && f.hour >= 0 &&
           f.hour <= 23 && f.minute >= 0 && f.minute <= 59 && f.second >= 0 && f.second <= 59;
}

// The number of count characters from first, as TextToInt reads them; plain digits are read
// in place, anything else through TextToInt.
int FieldAt(const CString& text, int first, int count)
{
    const QString& chars = text.Q();
    int value = 0;
    for (int i = first; i < first + count; ++i)
    {
        const QChar c = i < chars.size() ? chars[i] : QChar();
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return TextToInt(text.Mid(first, count));
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

Fields HostFields(const CString& text)
{
    Fields f;
    f.year = FieldAt(text, 0, 4);
    f.month = FieldAt(text, 5, 2);
    f.day = FieldAt(text, 8, 2);
    f.hour = FieldAt(text, 11, 2);
    f.minute = FieldAt(text, 14, 2);
    f.second = FieldAt(text, 17, 2);
    return f;
}

// The calendar fields of a text that ParseTimestampText reads; false when it holds no time.
bool TimestampFields(CString text, Fields& f)
{
    if (text == "All" || text.IsEmpty() || text == "-")
        return false;
    const int length = text.GetLength();
    if (length == 17)
    {
        f.month = FieldAt(text, 0, 2);
        f.day = FieldAt(text, 3, 2);
        f.year = FieldAt(text, 6, 2) + 2000;
        f.hour = FieldAt(text, 9, 2);
        f.minute = FieldAt(text, 12, 2);
        f.second = FieldAt(text, 15, 2);
    }
    else if (length == 19 && text[4] != QLatin1Char('-'))
    {
        f.year = FieldAt(text, 6, 4);
        f.month = FieldAt(text, 0, 2);
        f.day = FieldAt(text, 3, 2);
        f.hour = FieldAt(text, 11, 2);
        f.minute = FieldAt(text, 14, 2);
        f.second = FieldAt(text, 17, 2);
    }
    else
    {
        if (length == 10 && text[4] == QLatin1Char('-'))
            text += "-00.00.00.000000";
        else if (length == 19 && text[4] == QLatin1Char('-'))
            text += ".000000";
        else if (length == 23)
            text += "000";
        if (text.GetLength() != 26)
            return false;
        f = HostFields(text);
    }
    return FieldsValid(f);
}

std::tm CalendarParts(const Fields& f)
{
    std::tm parts{};
    parts.tm_year = f.year - 1900;
    parts.tm_mon = f.month - 1;
    parts.tm_mday = f.day;
    parts.tm_hour = f.hour;
    parts.tm_min = f.minute;
    parts.tm_sec = f.second;
    return parts;
}

// Local calendar fields to a time; a day the month lacks carries into the next month.
std::time_t LocalTime(const Fields& f)
{
    std::tm parts = CalendarParts(f);
    parts.tm_isdst = -1;
    const std::time_t time = std::mktime(&parts);
    return time == static_cast<std::time_t>(-1) ? 0 : time;
}

// The same fields counted without any zone, so that differences are wall-clock differences.
std::int64_t ZoneFreeSeconds(const Fields& f)
{
    std::tm parts = CalendarParts(f);
    return static_cast<std::int64_t>(timegm(&parts));
}

std::int64_t ZoneFreeSecondsOfText(const CString& text)
{
    Fields f;
    return TimestampFields(text, f) ? ZoneFreeSeconds(f) : 0;
}

CString FormatFields(int year, int month, int day, int hour, int minute, int second)
{
    return Pad(year, 4) + "-" + Pad(month, 2) + "-" + Pad(day, 2) + "-" + Pad(hour, 2) + "." + Pad(minute, 2) + "." +
           Pad(second, 2);
}

// "Two digits unless longer" as the ODBC formatters write months, days and times.
CString TwoDigits(int value)
{
    const CString digits = CString::Formatted("%d", value);
    return value >= 0 && value < 10 ? "0" + digits : digits;
}
} // namespace

CString FormatHostTimestamp(std::time_t time, bool microseconds, bool date)
{
    std::tm parts{};
    int year = 0, month = 0, day = 0, hour = -1, minute = -1, second = -1;
    if (localtime_r(&time, &parts))
    {
        year = parts.tm_year + 1900;
        month = parts.tm_mon + 1;
        day = parts.tm_mday;
        hour = parts.tm_hour;
        minute = parts.tm_min;
        second = parts.tm_sec;
    }
    CString text;
    if (date)
        text = Pad(year, 4) + "-" + Pad(month, 2) + "-" + Pad(day, 2) + "-";
    text += Pad(hour, 2) + "." + Pad(minute, 2) + "." + Pad(second, 2);
    if (microseconds)
        text += ".000000";
    return text;
}

std::time_t ParseTimestampText(CString text)
{
    Fields f;
    return TimestampFields(text, f) ? LocalTime(f) : 0;
}

std::int64_t TimestampDiffMicrosecondsRaw(const CString& first, const CString& second)
{
    std::int64_t firstMicros = ReadInt64(first.Right(6));
    std::int64_t secondMicros = ReadInt64(second.Right(6));
    std::int64_t seconds = ZoneFreeSecondsOfText(second) - ZoneFreeSecondsOfText(first);
    if (secondMicros < firstMicros)
    {
        secondMicros += kMicrosPerSecond;
        seconds -= 1;
    }
    return seconds * kMicrosPerSecond + (secondMicros - firstMicros);
}

std::int64_t TimestampDiffMicroseconds(CString first, CString second)
{
    if (first.GetLength() == 23)
        first += "000";
    if (second.GetLength() == 23)
        second += "000";
    if (first.GetLength() < 26 || second.GetLength() < 26)
        return 0;
    return TimestampDiffMicrosecondsRaw(first, second);
}

CString HostDateTimeToTimestamp(CString text)
{
    text.TrimRight(' ');
    if (text.GetLength() != 13)
        return CString();
    Fields f;
    f.year = (text[0] == QLatin1Char('1') ? 2000 : 1900) + TextToInt(text.Mid(1, 2));
    f.month = TextToInt(text.Mid(3, 2));
    f.day = TextToInt(text.Mid(5, 2));
    f.hour = TextToInt(text.Mid(7, 2));
    f.minute = TextToInt(text.Mid(9, 2));
    f.second = TextToInt(text.Right(2));
    if (!FieldsValid(f))
        return CString();
    const std::time_t time = LocalTime(f);
    return time ? FormatHostTimestamp(time, true, true) : CString();
}

CString FileModifiedTimestamp(const CString& path)
{
    const QFileInfo info(path.Q());
    if (!info.exists())
        return CString();
    const QDateTime modified = info.lastModified().toLocalTime();
    if (!modified.isValid())
        return CString();
    const QDate d = modified.date();
    const QTime t = modified.time();
    return CString::Formatted("%d", d.year()) + "-" + Pad(d.month(), 2) + "-" + Pad(d.day(), 2) + "-" +
           Pad(t.hour(), 2) + "." + Pad(t.minute(), 2) + "." + Pad(t.second(), 2);
}

CString FormatODBCDateFields(int year, int month, int day)
{
    return CString::Formatted("%d", year) + "-" + TwoDigits(month) + "-" + TwoDigits(day);
}

CString FormatODBCTimeFields(int hour, int minute, int second)
{
    return TwoDigits(hour) + "." + TwoDigits(minute) + "." + TwoDigits(second);
}

CString FormatODBCTimestampFields(int year, int month, int day, int hour, int minute, int second,
                                  std::uint32_t fractionNanoseconds)
{
    std::int64_t micros = (static_cast<std::int64_t>(fractionNanoseconds) + 500) / 1000;
    if (micros >= kMicrosPerSecond)
    {
        const QDateTime moment(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc());
        if (moment.isValid() && micros < 2 * kMicrosPerSecond)
        {
            const QDateTime next = moment.addSecs(1);
            year = next.date().year();
            month = next.date().month();
            day = next.date().day();
            hour = next.time().hour();
            minute = next.time().minute();
            second = next.time().second();
            micros -= kMicrosPerSecond;
        }
        else
            micros = kMicrosPerSecond - 1; // no valid date to carry into
    }
    // Written digit by digit: a list's every timestamp cell comes through here.
    char text[26];
    const auto field = [&text](int at, std::int64_t value, int width, std::int64_t limit)
    {
        if (value < 0 || value >= limit)
            value = 0;
        for (int i = width - 1; i >= 0; --i, value /= 10)
            text[at + i] = static_cast<char>('0' + value % 10);
    };
    field(0, year, 4, 10000);
    field(5, month, 2, 100);
    field(8, day, 2, 100);
    field(11, hour, 2, 100);
    field(14, minute, 2, 100);
    field(17, second, 2, 100);
    field(20, micros, 6, kMicrosPerSecond);
    for (int at : {4, 7, 10})
        text[at] = '-';
    for (int at : {13, 16, 19})
        text[at] = '.';
    return CString(QString::fromLatin1(text, 26));
}

CString FormatTimestampForDisplay(const CString& text, bool showDate, bool showYear, const CString& fractionOption)
{
    if (text.GetLength() < 19)
        return CString();
    const CString year = text.Mid(0, 4);
    const CString month = text.Mid(5, 2);
    const CString day = text.Mid(8, 2);
    CString hour = text.Mid(11, 2);
    const CString minute = text.Mid(14, 2);
    const CString second = text.Mid(17, 2);
    const int hourValue = TextToInt(hour);
    CString suffix = "am";
    if (hourValue >= 12)
    {
        hour = CString::Formatted("%d", hourValue - 12);
        if (hour == "0")
            hour = "12";
        suffix = "pm";
    }
    if (showDate)
    {
        CString result = month + "/" + day;
        if (showYear)
            result += "/" + year.Right(2);
        return result + " " + hour + ":" + minute + " " + suffix;
    }
    if (text.Right(15) == "00.00.00.000000")
        return "12:00 am " + month + "/" + day + "/" + year;
    CString result = hour + ":" + minute + ":" + second;
    if (fractionOption == ".01")
        result += text.Mid(19, 3);
    else if (fractionOption == ".1")
        result += text.Mid(19, 2);
    return result + " " + suffix;
}

CString AddDurationToTimestamp(const CString& timestamp, double durationMicroseconds)
{
    if (timestamp.IsEmpty())
        return CString();
    if (!std::isfinite(durationMicroseconds))
        return timestamp;
    const std::int64_t duration = static_cast<std::int64_t>(std::trunc(
        std::max(std::min(durationMicroseconds, 9.0e18), -9.0e18)));
    if (std::llabs(duration) > kMaxDurationMicros)
        return timestamp; // no day-hour-minute-second text: the timestamp stays as it is
    HostDateTime record;
    ParseTimestampToSystemTime(timestamp, record);
    const SYSTEMTIME& st = record.time;
    const QDateTime start(QDate(st.wYear, st.wMonth, 1).addDays(st.wDay - 1), QTime(st.wHour, st.wMinute, st.wSecond),
                          QTimeZone::utc());
    if (!start.isValid())
        return timestamp;
    const std::int64_t ownMicros = ReadInt64(timestamp.Right(6));
    // Calendar fields without a zone: a change of daylight saving does not move the result.
    std::int64_t total = ownMicros + duration;
    std::int64_t seconds = total / kMicrosPerSecond;
    std::int64_t micros = total % kMicrosPerSecond;
    if (micros < 0)
    {
        micros += kMicrosPerSecond;
        seconds -= 1;
    }
    const QDateTime moved = start.addSecs(seconds);
    const QDate d = moved.date();
    const QTime t = moved.time();
    return FormatFields(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()) + "." + Pad(micros, 6);
}

void ParseTimestampToSystemTime(const CString& text, HostDateTime& record)
{
    if (text == "All" || text == "-" || text.IsEmpty())
        return;
    const Fields f = HostFields(text);
    if (f.year <= 1969 || f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31)
        return;
    record.time.wYear = static_cast<WORD>(f.year);
    record.time.wMonth = static_cast<WORD>(f.month);
    record.time.wDay = static_cast<WORD>(f.day);
    record.time.wHour = static_cast<WORD>(f.hour);
    record.time.wMinute = static_cast<WORD>(f.minute);
    record.time.wSecond = static_cast<WORD>(f.second);
    record.time.wMilliseconds = static_cast<WORD>(TextToInt(text.Mid(20, 3)));
    record.nanoseconds = static_cast<LONG>(TextToInt(text.Right(3)) * 1000);
}

double ParseDurationDHMS(const CString& text)
{
    if (text.GetLength() != 18)
        return 0;
    const int days = TextToInt(text.Mid(0, 2));
    const int hours = TextToInt(text.Mid(3, 2));
    const int minutes = TextToInt(text.Mid(6, 2));
    const int seconds = TextToInt(text.Mid(9, 2));
    return days + hours / 24.0 + minutes / 1440.0 + seconds / 86400.0;
}

CString FormatOleDateTimeAsTimestamp(double oleDate)
{
    // Variant dates run from year 100 to 9999.
    if (!std::isfinite(oleDate) || oleDate < -657434.0 || oleDate >= 2958466.0)
        return FormatFields(-1, -1, -1, -1, -1, -1) + ".000000";
    const double whole = std::trunc(oleDate);
    std::int64_t seconds = std::llround(std::fabs(oleDate - whole) * 86400.0);
    QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    if (seconds >= 86400)
    {
        seconds -= 86400;
        date = date.addDays(1);
    }
    const int s = static_cast<int>(seconds);
    return FormatFields(date.year(), date.month(), date.day(), s / 3600, s / 60 % 60, s % 60) + ".000000";
}

bool ParseTimestampParts(const CString& text, SYSTEMTIME& parts, int& nanoseconds)
{
    const QString t = text.Q();
    if (t.size() != 26)
        return false;
    static const int kSeparators[] = {4, 7, 10, 13, 16, 19};
    static const char kSeparatorChars[] = {'-', '-', '-', '.', '.', '.'};
    for (int i = 0; i < 6; ++i)
    {
        if (t.at(kSeparators[i]) != QLatin1Char(kSeparatorChars[i]))
            return false;
    }
    auto field = [&t](int at, int length, int& value)
    {
        bool ok = false;
        const QString digits = t.mid(at, length);
        for (QChar ch : digits)
        {
            if (!ch.isDigit())
                return false;
        }
        value = digits.toInt(&ok);
        return ok;
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, micro = 0;
    if (!field(0, 4, year) || !field(5, 2, month) || !field(8, 2, day) || !field(11, 2, hour) ||
        !field(14, 2, minute) || !field(17, 2, second) || !field(20, 6, micro))
        return false;
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return false;
    parts = SYSTEMTIME{};
    parts.wYear = static_cast<WORD>(year);
    parts.wMonth = static_cast<WORD>(month);
    parts.wDay = static_cast<WORD>(day);
    parts.wHour = static_cast<WORD>(hour);
    parts.wMinute = static_cast<WORD>(minute);
    parts.wSecond = static_cast<WORD>(second);
    parts.wMilliseconds = static_cast<WORD>(micro / 1000);
    nanoseconds = (micro % 1000) * 1000;
    return true;
}
