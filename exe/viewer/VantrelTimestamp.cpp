#include "VantrelTimestamp.h"

#include "HostTimestamps.h"
#include "TextHelpers.h"

#include <cmath>
#include <cstdint>

namespace
{
// Days from 1 January 1970 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, unsigned& m, unsigned& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

// 30 December 1899 counted from 1 January 1970.
const std::int64_t kOleEpoch = DaysFromCivil(1899, 12, 30);
// The OLE Automation date range: years 100 to 9999.
const double kMinDate = -657434.0;
const double kMaxDate = 2958465.99999999;
} // namespace

bool CVantrelTimestamp::PartsToOleDate(int year, int month, int day, int hour, int minute, int second, double& date)
{
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kOleEpoch;
    const double time = (hour * 3600 + minute * 60 + second) / 86400.0;
    // Below 0 the whole days count backwards and the time of day forwards.
    date = days >= 0 ? static_cast<double>(days) + time : static_cast<double>(days) - time;
    return true;
}

bool CVantrelTimestamp::OleDateToParts(double date, SYSTEMTIME& parts)
{
    if (!(date >= kMinDate && date <= kMaxDate))
        return false;
    double whole = std::trunc(date);
    double fraction = std::fabs(date - whole);
    // The second in which the instant lies, read to the microsecond so that a date a hair
    // short of a whole second names that second.
    std::int64_t seconds = static_cast<std::int64_t>(std::floor(std::round(fraction * 86400.0 * 1e6) / 1e6));
    if (seconds >= 86400)
    {
        seconds -= 86400;
        whole += date >= 0 ? 1 : -1;
    }
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    const std::int64_t dayNumber = static_cast<std::int64_t>(whole) + kOleEpoch;
    CivilFromDays(dayNumber, y, m, d);
    parts = SYSTEMTIME{};
    parts.wYear = static_cast<WORD>(y);
    parts.wMonth = static_cast<WORD>(m);
    parts.wDay = static_cast<WORD>(d);
    // 1 January 1970 was a Thursday.
    parts.wDayOfWeek = static_cast<WORD>(((dayNumber % 7) + 7 + 4) % 7);
    parts.wHour = static_cast<WORD>(seconds / 3600);
    parts.wMinute = static_cast<WORD>(seconds / 60 % 60);
    parts.wSecond = static_cast<WORD>(seconds % 60);
    return true;
}

CVantrelTimestamp::CVantrelTimestamp(const SYSTEMTIME& parts, int nanoseconds)
{
    m_dtDate = 0.0;
    m_iStatus = 0;
    SetFromParts(parts, nanoseconds);
}

CVantrelTimestamp::CVantrelTimestamp(int year, int month, int day, int hour, int minute, int second)
{
    SYSTEMTIME parts;
    parts.wYear = static_cast<WORD>(year);
    parts.wMonth = static_cast<WORD>(month);
    parts.wDay = static_cast<WORD>(day);
    parts.wHour = static_cast<WORD>(hour);
    parts.wMinute = static_cast<WORD>(minute);
    parts.wSecond = static_cast<WORD>(second);
    SetFromParts(parts, 0);
}

CVantrelTimestamp::CVantrelTimestamp(double date)
{
    m_dtDate = date;
    m_iStatus = 0;
    DateToParts(date, m_parts, m_iNanoseconds);
}

CVantrelTimestamp::CVantrelTimestamp(const CString& text)
{
    m_dtDate = 0.0;
    SYSTEMTIME parts;
    int nanoseconds = 0;
    if (ParseTimestampParts(text, parts, nanoseconds))
        SetFromParts(parts, nanoseconds);
    else
        m_iStatus = 1;
}

int CVantrelTimestamp::SetFromParts(const SYSTEMTIME& parts, int nanoseconds)
{
    m_parts = parts;
    m_iNanoseconds = nanoseconds;
    m_iStatus = 1;
    double date = 0.0;
    if (PartsToOleDate(parts.wYear, parts.wMonth, parts.wDay, parts.wHour, parts.wMinute, parts.wSecond, date))
    {
        SYSTEMTIME back;
        // A day beyond the end of its month moves into the next one: not the same date.
        if (OleDateToParts(date, back) && back.wYear == parts.wYear && back.wMonth == parts.wMonth &&
            back.wDay == parts.wDay && back.wHour == parts.wHour && back.wMinute == parts.wMinute &&
            back.wSecond == parts.wSecond)
            m_iStatus = 0;
    }
    m_dtDate = date + (parts.wMilliseconds * 1000000.0 + nanoseconds) * kNanosecond;
    return m_iStatus;
}

void CVantrelTimestamp::DateToParts(double date, SYSTEMTIME& parts, int& nanoseconds)
{
    OleDateToParts(date, parts);
    double x = std::fabs(date - std::trunc(date));
    x -= std::trunc(x / kHour) * kHour;
    x -= std::trunc(x / kMinute) * kMinute;
    const double s = std::trunc(x / kSecond);
    x -= s * kSecond;
    const double ms = std::trunc(x / kMillisecond);
    if (ms == 999 && ((parts.wSecond == 0 && s == 59) || parts.wSecond == s + 1))
    {
        // The instant lies on the calendar's whole second.
        parts.wMilliseconds = 0;
        nanoseconds = 0;
        return;
    }
    parts.wMilliseconds = static_cast<WORD>(ms);
    nanoseconds = static_cast<int>(std::trunc((x - ms * kMillisecond) / kMicrosecond)) * 1000;
}

void CVantrelTimestamp::Clear()
{
    m_dtDate = 0.0;
    m_iStatus = 0;
}

bool CVantrelTimestamp::GetParts(SYSTEMTIME& parts, int& nanoseconds) const
{
    parts = m_parts;
    nanoseconds = m_iNanoseconds;
    return IsValid();
}

CVantrelTimestamp CVantrelTimestamp::AddSpan(const CVantrelTimeSpan& span) const
{
    // Dates below 0 count whole days backwards but the time of day forwards: the sum is
    // taken on a linear day count.
    double d = m_dtDate;
    if (d < 0)
        d = 2 * std::ceil(d) - d;
    double r = d + span.m_dSpan;
    if (r < 0)
        r = 2 * std::floor(r) - r;
    return CVantrelTimestamp(r);
}

CString CVantrelTimestamp::Format() const
{
    auto field = [this](int value, int width)
    { return PadLeftZeros(CString::Formatted("%d", IsValid() ? value : -1), width); };
    return field(m_parts.wYear, 4) + "-" + field(m_parts.wMonth, 2) + "-" + field(m_parts.wDay, 2) + "-" +
           field(m_parts.wHour, 2) + "." + field(m_parts.wMinute, 2) + "." + field(m_parts.wSecond, 2) + "." +
           PadLeftZeros(CString::Formatted("%d", static_cast<int>(m_parts.wMilliseconds)), 3) +
           PadLeftZeros(CString::Formatted("%d", m_iNanoseconds / 1000), 3);
}
