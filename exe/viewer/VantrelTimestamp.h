#pragma once
// One instant with microseconds, kept as calendar parts and as an OLE Automation date
// number (days since midnight of 30 December 1899, the time of day as the fraction).
#include "CString.h"
#include "SystemTime.h"
#include "VantrelTimeSpan.h"

class CVantrelTimestamp
{
public:
    // Units of time in days, as the decomposition of a date number uses them.
    static constexpr double kHour = .04166666666667;
    static constexpr double kMinute = .0006944444444444;
    static constexpr double kSecond = 1.157407407407e-5;
    static constexpr double kMillisecond = 1.157407407407e-8;
    static constexpr double kMicrosecond = 1.157407407407e-11;
    static constexpr double kNanosecond = 1.157407407407e-14;

    CVantrelTimestamp(const SYSTEMTIME& parts, int nanoseconds);
    CVantrelTimestamp(int year, int month, int day, int hour, int minute, int second);
    explicit CVantrelTimestamp(double date);
    // A host timestamp text; an unreadable one gives an invalid timestamp.
    explicit CVantrelTimestamp(const CString& text);

    // Returns the status (0 valid).
    int SetFromParts(const SYSTEMTIME& parts, int nanoseconds);
    static void DateToParts(double date, SYSTEMTIME& parts, int& nanoseconds);
    // Date 0 and valid; the parts stay.
    void Clear();
    double GetDate() const { return m_dtDate; }
    bool GetParts(SYSTEMTIME& parts, int& nanoseconds) const;
    bool IsValid() const { return m_iStatus == 0; }
    int GetYear() const { return IsValid() ? m_parts.wYear : -1; }
    int GetMonth() const { return IsValid() ? m_parts.wMonth : -1; }
    int GetDay() const { return IsValid() ? m_parts.wDay : -1; }
    CVantrelTimestamp AddSpan(const CVantrelTimeSpan& span) const;
    // yyyy-mm-dd-hh.mm.ss.nnnnnn; an invalid timestamp prints -1 for its calendar fields.
    CString Format() const;

    // The OLE Automation date of whole-second calendar parts; false when the parts name
    // no date of that range.
    static bool PartsToOleDate(int year, int month, int day, int hour, int minute, int second, double& date);
    // The calendar parts of a date number, to the second in which the instant lies.
    static bool OleDateToParts(double date, SYSTEMTIME& parts);

    SYSTEMTIME m_parts;
    int m_iNanoseconds = 0;
    double m_dtDate = 0.0;
    int m_iStatus = 1;
};
