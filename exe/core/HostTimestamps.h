#pragma once
// Host timestamps "YYYY-MM-DD-HH.MM.SS.uuuuuu" (26 characters; the forms of 23, 19 and
// 10 characters and the workstation forms MM/DD/YY HH:MM:SS and MM/DD/YYYY HH:MM:SS are
// read too), the 13-character host date-time CYYMMDDHHMMSS and the ODBC date, time and
// timestamp records. A time is seconds since 1970 UTC (0: no time), read and written as
// the workstation's local time. Stateless; any thread.
#include "CString.h"
#include "SystemTime.h"

#include <cstdint>
#include <ctime>

// The date-time record of the graph date scale: a SYSTEMTIME and the nanoseconds
// below its millisecond.
struct HostDateTime
{
    SYSTEMTIME time;
    LONG nanoseconds = 0;
};

// The parts of a 26-character host timestamp (the day of week stays 0, the part below
// the millisecond goes to the nanoseconds); false for "All", "-", "", a year before
// 1970 or a field out of its range (the day is checked against 31, not its month).
bool ParseTimestampParts(const CString& text, SYSTEMTIME& parts, int& nanoseconds);
// Full form with both flags, "YYYY-MM-DD-HH.MM.SS" with the date flag alone, "HH.MM.SS" with neither.
CString FormatHostTimestamp(std::time_t time, bool microseconds, bool date);
// The local time of the text, 0 when it holds none ("All", "", "-", bad fields, before 1970).
std::time_t ParseTimestampText(CString text);
// Microseconds from the first to the second text, on their calendar fields (a change of
// daylight saving between them does not count); 0 when a text has fewer than 26 characters
// after 23-character texts got "000".
std::int64_t TimestampDiffMicroseconds(CString first, CString second);
// The same for full 26-character texts, without completing or checking their lengths.
std::int64_t TimestampDiffMicrosecondsRaw(const CString& first, const CString& second);
// CYYMMDDHHMMSS (trailing blanks ignored) as a full timestamp; "" for another length or no valid time.
CString HostDateTimeToTimestamp(CString text);
// The last write of a workstation file as "YYYY-MM-DD-HH.MM.SS" local time, "" when it cannot be read.
CString FileModifiedTimestamp(const CString& path);

CString FormatODBCDateFields(int year, int month, int day);
CString FormatODBCTimeFields(int hour, int minute, int second);
// Always 26 characters: the year zero-filled to four digits, a fraction that rounds to a
// whole second carried into the date and time.
CString FormatODBCTimestampFields(int year, int month, int day, int hour, int minute, int second,
                                  std::uint32_t fractionNanoseconds);
// The ODBC records (DATE_STRUCT, TIME_STRUCT, TIMESTAMP_STRUCT) by their field names.
template <typename DateStruct> CString FormatODBCDate(const DateStruct& d)
{
    return FormatODBCDateFields(d.year, d.month, d.day);
}
template <typename TimeStruct> CString FormatODBCTime(const TimeStruct& t)
{
    return FormatODBCTimeFields(t.hour, t.minute, t.second);
}
template <typename TimestampStruct> CString FormatODBCTimestamp(const TimestampStruct& t)
{
    return FormatODBCTimestampFields(t.year, t.month, t.day, t.hour, t.minute, t.second, t.fraction);
}

// 12-hour display text; the fraction option ".01" shows two fraction digits, ".1" one.
CString FormatTimestampForDisplay(const CString& text, bool showDate, bool showYear, const CString& fractionOption);
// A full timestamp moved by a signed duration in microseconds, on its calendar fields;
// unchanged for durations above 99 days; "" for an empty timestamp.
CString AddDurationToTimestamp(const CString& timestamp, double durationMicroseconds);
// Fills the record when the text holds a date from 1970 on; otherwise leaves it untouched.
void ParseTimestampToSystemTime(const CString& text, HostDateTime& record);
// "DD-HH.MM.SS.mmmuuu" (18 characters) as days; 0 for any other text.
double ParseDurationDHMS(const CString& text);
// A variant date (days since 1899-12-30, fraction = time of day) as a full timestamp
// with a zero fraction; -1 in every field when it is no valid date.
CString FormatOleDateTimeAsTimestamp(double oleDate);
