#include "SRGDateScale.h"

#include <clocale>
#include <cmath>
#include <ctime>
#include <locale.h>

namespace
{
constexpr double kSecond = 1.0 / 86400.0;

// Days from 1970-01-01 of a proleptic Gregorian date.
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (m <= 2));
}

// 1899-12-30 counted from 1970-01-01.
const long long kOleEpoch = DaysFromCivil(1899, 12, 30);

// The kit's steps in days: seconds to decades.
constexpr double kSteps[] = {kSecond,
                             2 * kSecond,
                             5 * kSecond,
                             10 * kSecond,
                             30 * kSecond,
                             60 * kSecond,
                             120 * kSecond,
                             300 * kSecond,
                             600 * kSecond,
                             1800 * kSecond,
                             1.0 / 24,
                             2.0 / 24,
                             3.0 / 24,
                             6.0 / 24,
                             12.0 / 24,
                             1,
                             7,
                             30,
                             365,
                             3650};
} // namespace

double SRGDateScale::DateFromFields(const SRGDateFields& f)
{
    const long long days =
        DaysFromCivil(f.year, static_cast<unsigned>(f.month), static_cast<unsigned>(f.day)) - kOleEpoch;
    return static_cast<double>(days) + (f.hour * 3600.0 + f.minute * 60.0 + f.second + f.fraction) / 86400.0;
}

SRGDateFields SRGDateScale::FieldsFromDate(double date)
{
    SRGDateFields f;
    const double whole = std::floor(date);
    // Seconds of the day rounded to microseconds, so 0.5 days is exactly 12:00:00.
    double seconds = std::round((date - whole) * 86400.0 * 1e6) / 1e6;
    long long day = static_cast<long long>(whole);
    if (seconds >= 86400.0)
    {
        seconds -= 86400.0;
        ++day;
    }
    CivilFromDays(day + kOleEpoch, f.year, f.month, f.day);
    const int secs = static_cast<int>(std::floor(seconds));
    f.hour = secs / 3600;
    f.minute = secs / 60 % 60;
    f.second = secs % 60;
    f.fraction = seconds - secs;
    return f;
}

CString SRGDateScale::FormatDate(double date, const CString& format)
{
    const SRGDateFields f = FieldsFromDate(date);
    std::tm fields{};
    fields.tm_year = f.year - 1900;
    fields.tm_mon = f.month - 1;
    fields.tm_mday = f.day;
    fields.tm_hour = f.hour;
    fields.tm_min = f.minute;
    fields.tm_sec = f.second;
    const long long days = DaysFromCivil(f.year, static_cast<unsigned>(f.month), static_cast<unsigned>(f.day));
    fields.tm_wday = static_cast<int>(((days % 7) + 11) % 7); // 1970-01-01 was a Thursday
    fields.tm_yday = static_cast<int>(days - DaysFromCivil(f.year, 1, 1));
    fields.tm_isdst = 0;
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    char text[128] = {};
    strftime_l(text, sizeof text, format.GetString(), &fields, c);
    return CString(text);
}

double SRGDateScale::DateStep(double span, int places)
{
    const double wanted = span / std::max(1, places);
    for (double step : kSteps)
        if (step >= wanted * (1 - 1e-9))
            return step;
    return kSteps[std::size(kSteps) - 1];
}

CString SRGDateScale::FormatValue(double value) const
{
    if (!m_strFormat.IsEmpty())
        return FormatDate(value, m_strFormat);
    const double span = m_dMax - m_dMin;
    if (span >= 365)
        return FormatDate(value, "%m-%Y");
    if (span >= 2)
        return FormatDate(value, "%x");
    if (span >= 2.0 / 24)
        return FormatDate(value, "%b %d %H:%M");
    return FormatDate(value, "%H:%M:%S");
}

void SRGDateScale::CreateLabels()
{
    const double minimum = std::min(m_dMin, m_dMax);
    const double maximum = std::max(m_dMin, m_dMax);
    int count = 0;
    if (maximum > minimum && std::isfinite(minimum) && std::isfinite(maximum))
    {
        const double step = m_dResolution > 0 ? m_dResolution : DateStep(maximum - minimum, Slots());
        // Labels at whole steps of the day count: no clock of any zone moves them.
        const double first = std::ceil(minimum / step - 1e-9) * step;
        for (int n = 0; count < 1000; ++n)
        {
            const double value = first + n * step;
            if (value > maximum + step * 1e-9)
                break;
            SRGraphLabel* label = LabelAt(count++);
            label->SetAnnotation(FormatValue(value));
            const CPoint anchor = AnchorAt(Fraction(value));
            label->SetTextPosition(anchor.x + m_ptOffset.x, anchor.y + m_ptOffset.y);
        }
    }
    TruncateLabels(count);
    SetRTAngles();
    UpdateTickList(CPoint(-m_ptOffset.x, -m_ptOffset.y));
}
