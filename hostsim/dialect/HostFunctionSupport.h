#pragma once
// What the families of host scalar functions share: value reads, results, the host's
// errors as "SQLnnnn SQLSTATE text" for HostSqlErrorFromSqlite, and the functions the
// registration table names.
#include "HostCalendar.h"

#include <QtCore/QString>

#include <sqlite3.h>

// UTF-8 texts compared as the HOSTTEXT collation compares them.
int CompareInHostCollation(const void* a, int lengthA, const void* b, int lengthB);
// LISTAGG as host_listagg(value, separator, directions, key…): directions holds one 'A' or
// 'D' for each ordering key.
bool RegisterListAggregate(sqlite3* db);

namespace hostfn
{
QString Text(sqlite3_value* value);
void ResultText(sqlite3_context* ctx, const QString& text);
void Fail(sqlite3_context* ctx, const char* id, const char* state, const QString& text);
void FailCast(sqlite3_context* ctx);
void FailDate(sqlite3_context* ctx);
bool AnyNull(int argc, sqlite3_value** argv);
// A number from a value: numbers as they are, text trimmed and read.
bool Number(sqlite3_value* value, double& number, bool& isInteger, sqlite3_int64& integer);
bool Calendar(sqlite3_value* value, HostCalendar& calendar);
QString NumberText(double number);
// A date or time in one of the host's named formats (ISO, USA, EUR, JIS; LOCAL as ISO).
QString DateFormatText(const HostCalendar& value, const QString& format);

// Numbers.
void Divisor(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void CompareNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void BigInt(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void Double(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void Decimal(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void StoreDecimal(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void Digits(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void RoundTruncate(sqlite3_context* ctx, int argc, sqlite3_value** argv);
enum class Math
{
    Mod,
    Ceiling,
    Floor,
    Power,
    Sqrt,
    Sign
};
void MathFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv);

// Character data.
void Char(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void VarChar(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void Hex(sqlite3_context* ctx, int argc, sqlite3_value** argv);
// VARBINARY(x [, n]): the bytes of the text, at most n of them.
void VarBinary(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void LeftRight(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void Strip(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void Locate(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void Instr(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void Repeat(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void Pad(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void StoreText(sqlite3_context* ctx, int argc, sqlite3_value** argv);

// Dates, times and timestamps.
void CurrentTimestamp(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void CurrentDate(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void CurrentTime(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void AddDuration(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void Timestamp(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void Date(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void Time(sqlite3_context* ctx, int argc, sqlite3_value** argv);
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
void DateField(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void MonthsBetween(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void VarcharFormat(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void TimestampFormat(sqlite3_context* ctx, int argc, sqlite3_value** argv);
} // namespace hostfn
