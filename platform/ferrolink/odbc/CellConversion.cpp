#include "CellConversion.h"
#include "NumericStruct.h"
#include "WideText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace
{
std::string Hex(const std::string& bytes)
{
    static const char* const digits = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char c : bytes)
    {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

std::string Text(const wire::Value& value, const wire::Column& column)
{
    char buffer[64];
    switch (value.kind)
    {
    case wire::kInteger:
        if ((column.sqlType == SQL_DECIMAL || column.sqlType == SQL_NUMERIC) && column.digits > 0)
        {
            std::snprintf(buffer, sizeof buffer, "%lld.%0*d", static_cast<long long>(value.integer),
                          static_cast<int>(column.digits), 0);
            return buffer;
        }
        return std::to_string(value.integer);
    case wire::kReal:
        if ((column.sqlType == SQL_DECIMAL || column.sqlType == SQL_NUMERIC))
            std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(column.digits), value.real);
        else
            std::snprintf(buffer, sizeof buffer, "%.15G", value.real);
        return buffer;
    case wire::kBinary:
        return Hex(value.bytes);
    default:
        return value.bytes;
    }
}

bool ParseInteger(const std::string& text, long long& number)
{
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double real = std::strtod(start, &end);
    if (end == start)
        return false;
    while (*end == ' ')
        ++end;
    if (*end != 0 || errno == ERANGE || real > 9.2e18 || real < -9.2e18)
        return false;
    number = std::strtoll(start, nullptr, 10);
    if (std::fabs(real - static_cast<double>(number)) >= 1)
        number = static_cast<long long>(real);
    return true;
}

bool ParseReal(const std::string& text, double& number)
{
    const char* start = text.c_str();
    char* end = nullptr;
    number = std::strtod(start, &end);
    if (end == start)
        return false;
    while (*end == ' ')
        ++end;
    return *end == 0;
}

bool ToInteger(const wire::Value& value, long long& number)
{
    switch (value.kind)
    {
    case wire::kInteger:
        number = value.integer;
        return true;
    case wire::kReal:
        if (!(value.real > -9.2e18 && value.real < 9.2e18))
            return false;
        number = static_cast<long long>(value.real);
        return true;
    default:
        return ParseInteger(value.bytes, number);
    }
}

bool ToReal(const wire::Value& value, double& number)
{
    switch (value.kind)
    {
    case wire::kInteger:
        number = static_cast<double>(value.integer);
        return true;
    case wire::kReal:
        number = value.real;
        return true;
    default:
        return ParseReal(value.bytes, number);
    }
}

// Date and time parts of "YYYY-MM-DD-HH.MM.SS.ffffff" and the ISO forms.
bool ParseDateTime(const std::string& text, int parts[7], bool timeOnly)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    int count = 0;
    const int wanted = timeOnly ? 3 : 7;
    std::fill(parts, parts + 7, 0);
    int* target = timeOnly ? parts + 3 : parts;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end && count < wanted)
    {
        if (!digit(*at))
        {
            ++at;
            continue;
        }
        // A part is its first nine digits; the fraction is in nanoseconds, so it is
        // filled out to nine digits.
        const bool fraction = count == 6 && !timeOnly;
        int number = 0;
        int digits = 0;
        for (; at < end && digit(*at); ++at)
            if (digits < 9)
            {
                number = number * 10 + (*at - '0');
                ++digits;
            }
        for (; fraction && digits < 9; ++digits)
            number *= 10;
        target[count++] = number;
    }
    return timeOnly ? count >= 2 : count >= 3;
}

template <typename T>
CellResult PutNumber(const wire::Value& value, SQLPOINTER data, SQLLEN* indicator)
{
    long long number = 0;
    if (!ToInteger(value, number))
        return CellResult::ConversionError;
    if (number < static_cast<long long>(std::numeric_limits<T>::min()) ||
        (number > 0 && static_cast<unsigned long long>(number) > static_cast<unsigned long long>(std::numeric_limits<T>::max())))
        return CellResult::OutOfRange;
    const T converted = static_cast<T>(number);
    if (data)
        std::memcpy(data, &converted, sizeof converted);
    if (indicator)
        *indicator = sizeof converted;
    return CellResult::Ok;
}
}  // namespace

SQLSMALLINT DefaultCType(SQLSMALLINT sqlType)
{
    switch (sqlType)
    {
    case SQL_INTEGER:
        return SQL_C_SLONG;
    case SQL_SMALLINT:
        return SQL_C_SSHORT;
    case SQL_BIGINT:
        return SQL_C_SBIGINT;
    case SQL_TINYINT:
        return SQL_C_STINYINT;
    case SQL_DOUBLE:
    case SQL_FLOAT:
        return SQL_C_DOUBLE;
    case SQL_REAL:
        return SQL_C_FLOAT;
    case SQL_BIT:
        return SQL_C_BIT;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return SQL_C_BINARY;
    case SQL_TYPE_DATE:
        return SQL_C_TYPE_DATE;
    case SQL_TYPE_TIME:
        return SQL_C_TYPE_TIME;
    case SQL_TYPE_TIMESTAMP:
        return SQL_C_TYPE_TIMESTAMP;
    default:
        return SQL_C_CHAR;
    }
}

SQLLEN FixedCTypeSize(SQLSMALLINT cType)
{
    switch (cType)
    {
    case SQL_C_SLONG:
    case SQL_C_ULONG:
    case SQL_C_LONG:
        return sizeof(SQLINTEGER);
    case SQL_C_SSHORT:
    case SQL_C_USHORT:
    case SQL_C_SHORT:
        return sizeof(SQLSMALLINT);
    case SQL_C_SBIGINT:
    case SQL_C_UBIGINT:
        return sizeof(SQLBIGINT);
    case SQL_C_STINYINT:
    case SQL_C_UTINYINT:
    case SQL_C_TINYINT:
    case SQL_C_BIT:
        return 1;
    case SQL_C_DOUBLE:
        return sizeof(double);
    case SQL_C_FLOAT:
        return sizeof(float);
    case SQL_C_TYPE_DATE:
    case SQL_C_DATE:
        return sizeof(SQL_DATE_STRUCT);
    case SQL_C_TYPE_TIME:
    case SQL_C_TIME:
        return sizeof(SQL_TIME_STRUCT);
    case SQL_C_TYPE_TIMESTAMP:
    case SQL_C_TIMESTAMP:
        return sizeof(SQL_TIMESTAMP_STRUCT);
    case SQL_C_NUMERIC:
        return sizeof(SQL_NUMERIC_STRUCT);
    default:
        return 0;
    }
}

size_t CellByteLength(const wire::Value& value, const wire::Column& column, SQLSMALLINT cType)
{
    if (cType == SQL_C_WCHAR)
        return ToUtf16(Text(value, column)).size() * sizeof(char16_t);
    if (cType == SQL_C_BINARY)
        return value.kind == wire::kString || value.kind == wire::kBinary ? value.bytes.size() : Text(value, column).size();
    return Text(value, column).size();
}

CellResult WriteCell(const wire::Value& value, const wire::Column& column, SQLSMALLINT cType, SQLPOINTER data,
                     SQLLEN bufferLength, SQLLEN* indicator, size_t offset, size_t* written)
{
    if (written)
        *written = 0;
    if (value.kind == wire::kNull)
    {
        if (indicator)
            *indicator = SQL_NULL_DATA;
        return CellResult::Ok;
    }
    if (cType == SQL_C_DEFAULT)
        cType = DefaultCType(static_cast<SQLSMALLINT>(column.sqlType));
    switch (cType)
    {
    case SQL_C_CHAR:
    case SQL_C_BINARY:
    {
        const std::string bytes = cType == SQL_C_BINARY && (value.kind == wire::kString || value.kind == wire::kBinary)
                                      ? value.bytes
                                      : Text(value, column);
        const size_t rest = offset < bytes.size() ? bytes.size() - offset : 0;
        if (indicator)
            *indicator = static_cast<SQLLEN>(rest);
        const size_t room = cType == SQL_C_CHAR ? (bufferLength > 0 ? static_cast<size_t>(bufferLength - 1) : 0)
                                                : static_cast<size_t>(std::max<SQLLEN>(bufferLength, 0));
        const size_t copied = std::min(rest, room);
        if (data && bufferLength > 0)
        {
            std::memcpy(data, bytes.data() + offset, copied);
            if (cType == SQL_C_CHAR)
                static_cast<char*>(data)[copied] = 0;
        }
        if (written)
            *written = copied;
        return copied < rest ? CellResult::Truncated : CellResult::Ok;
    }
    case SQL_C_WCHAR:
    {
        // UTF-16 in 2-byte units; lengths, offset and room in bytes, the last unit kept for
        // the terminator, and a surrogate pair never cut in two.
        const std::u16string units = ToUtf16(Text(value, column));
        const size_t total = units.size() * sizeof(char16_t);
        const size_t rest = offset < total ? total - offset : 0;
        if (indicator)
            *indicator = static_cast<SQLLEN>(rest);
        size_t room = bufferLength >= 2 ? (static_cast<size_t>(bufferLength) / 2 - 1) * 2 : 0;
        size_t copied = std::min(rest, room);
        if (copied < rest && copied >= 2)
        {
            const char16_t last = units[(offset + copied) / 2 - 1];
            if (last >= 0xD800 && last <= 0xDBFF)
                copied -= 2;
        }
        if (data && bufferLength >= 2)
        {
            std::memcpy(data, reinterpret_cast<const char*>(units.data()) + offset, copied);
            std::memset(static_cast<char*>(data) + copied, 0, sizeof(char16_t));
        }
        if (written)
            *written = copied;
        return copied < rest ? CellResult::Truncated : CellResult::Ok;
    }
    case SQL_C_SLONG:
    case SQL_C_LONG:
        return PutNumber<SQLINTEGER>(value, data, indicator);
    case SQL_C_ULONG:
        return PutNumber<SQLUINTEGER>(value, data, indicator);
    case SQL_C_SSHORT:
    case SQL_C_SHORT:
        return PutNumber<SQLSMALLINT>(value, data, indicator);
    case SQL_C_USHORT:
        return PutNumber<SQLUSMALLINT>(value, data, indicator);
    case SQL_C_SBIGINT:
        return PutNumber<SQLBIGINT>(value, data, indicator);
    case SQL_C_UBIGINT:
        return PutNumber<SQLUBIGINT>(value, data, indicator);
    case SQL_C_STINYINT:
    case SQL_C_TINYINT:
        return PutNumber<signed char>(value, data, indicator);
    case SQL_C_UTINYINT:
        return PutNumber<unsigned char>(value, data, indicator);
    case SQL_C_BIT:
    {
        long long number = 0;
        if (!ToInteger(value, number))
            return CellResult::ConversionError;
        if (number != 0 && number != 1)
            return CellResult::OutOfRange;
        if (data)
            *static_cast<unsigned char*>(data) = static_cast<unsigned char>(number);
        if (indicator)
            *indicator = 1;
        return CellResult::Ok;
    }
    case SQL_C_DOUBLE:
    case SQL_C_FLOAT:
    {
        double number = 0;
        if (!ToReal(value, number))
            return CellResult::ConversionError;
        if (cType == SQL_C_FLOAT)
        {
            const float single = static_cast<float>(number);
            if (data)
                std::memcpy(data, &single, sizeof single);
            if (indicator)
                *indicator = sizeof single;
        }
        else
        {
            if (data)
                std::memcpy(data, &number, sizeof number);
            if (indicator)
                *indicator = sizeof number;
        }
        return CellResult::Ok;
    }
    case SQL_C_NUMERIC:
    {
        // The column's own scale, so that a decimal keeps its fraction.
        const bool decimal = column.sqlType == SQL_DECIMAL || column.sqlType == SQL_NUMERIC;
        SQL_NUMERIC_STRUCT number{};
        const CellResult result = ToNumericStruct(Text(value, column), decimal ? static_cast<int>(column.digits) : 0,
                                                  number);
        if (result != CellResult::Ok)
            return result;
        if (decimal && column.size > 0)
            number.precision = static_cast<SQLCHAR>(column.size);
        if (data)
            std::memcpy(data, &number, sizeof number);
        if (indicator)
            *indicator = sizeof number;
        return CellResult::Ok;
    }
    case SQL_C_TYPE_DATE:
    case SQL_C_DATE:
    case SQL_C_TYPE_TIME:
    case SQL_C_TIME:
    case SQL_C_TYPE_TIMESTAMP:
    case SQL_C_TIMESTAMP:
    {
        if (value.kind != wire::kString)
            return CellResult::ConversionError;
        const bool timeOnly = cType == SQL_C_TYPE_TIME || cType == SQL_C_TIME ||
                              (column.sqlType == SQL_TYPE_TIME);
        int parts[7];
        if (!ParseDateTime(value.bytes, parts, timeOnly))
            return CellResult::ConversionError;
        if (cType == SQL_C_TYPE_DATE || cType == SQL_C_DATE)
        {
            SQL_DATE_STRUCT date{static_cast<SQLSMALLINT>(parts[0]), static_cast<SQLUSMALLINT>(parts[1]),
                                 static_cast<SQLUSMALLINT>(parts[2])};
            if (data)
                std::memcpy(data, &date, sizeof date);
            if (indicator)
                *indicator = sizeof date;
        }
        else if (cType == SQL_C_TYPE_TIME || cType == SQL_C_TIME)
        {
            SQL_TIME_STRUCT time{static_cast<SQLUSMALLINT>(parts[3]), static_cast<SQLUSMALLINT>(parts[4]),
                                 static_cast<SQLUSMALLINT>(parts[5])};
            if (data)
                std::memcpy(data, &time, sizeof time);
            if (indicator)
                *indicator = sizeof time;
        }
        else
        {
            SQL_TIMESTAMP_STRUCT stamp{static_cast<SQLSMALLINT>(parts[0]), static_cast<SQLUSMALLINT>(parts[1]),
                                       static_cast<SQLUSMALLINT>(parts[2]), static_cast<SQLUSMALLINT>(parts[3]),
                                       static_cast<SQLUSMALLINT>(parts[4]), static_cast<SQLUSMALLINT>(parts[5]),
                                       static_cast<SQLUINTEGER>(parts[6])};
            if (data)
                std::memcpy(data, &stamp, sizeof stamp);
            if (indicator)
                *indicator = sizeof stamp;
        }
        return CellResult::Ok;
    }
    default:
        return CellResult::ConversionError;
    }
}

bool ReadParameter(SQLSMALLINT cType, const void* data, SQLLEN bufferLength, SQLLEN indicator, wire::Value& value)
{
    value = wire::Value{};
    if (indicator == SQL_NULL_DATA)
        return true;
    if (!data)
        return false;
    auto integer = [&value](long long number) {
        value.kind = wire::kInteger;
        value.integer = number;
        return true;
    };
    char text[64];
    switch (cType)
    {
    case SQL_C_CHAR:
    case SQL_C_BINARY:
    {
        size_t length = 0;
        if (indicator == SQL_NTS || (cType == SQL_C_CHAR && indicator < 0))
            length = bufferLength > 0 ? strnlen(static_cast<const char*>(data), static_cast<size_t>(bufferLength))
                                      : std::strlen(static_cast<const char*>(data));
        else if (indicator >= 0)
            length = static_cast<size_t>(indicator);
        else
            return false;
        value.kind = cType == SQL_C_CHAR ? wire::kString : wire::kBinary;
        value.bytes.assign(static_cast<const char*>(data), length);
        return true;
    }
    case SQL_C_WCHAR:
    {
        // Lengths in bytes: an odd one is refused before this (HY090); SQL_NTS ends at the
        // first 0 unit within the buffer.
        const auto* units = static_cast<const char16_t*>(data);
        size_t count = 0;
        if (indicator == SQL_NTS)
        {
            const size_t limit = bufferLength > 0 ? static_cast<size_t>(bufferLength) / 2 : SIZE_MAX;
            while (count < limit && units[count] != 0)
                ++count;
        }
        else if (indicator >= 0 && indicator % 2 == 0)
            count = static_cast<size_t>(indicator) / 2;
        else
            return false;
        value.kind = wire::kString;
        return FromUtf16(units, count, value.bytes);
    }
    case SQL_C_SLONG:
    case SQL_C_LONG:
        return integer(*static_cast<const SQLINTEGER*>(data));
    case SQL_C_ULONG:
        return integer(*static_cast<const SQLUINTEGER*>(data));
    case SQL_C_SSHORT:
    case SQL_C_SHORT:
        return integer(*static_cast<const SQLSMALLINT*>(data));
    case SQL_C_USHORT:
        return integer(*static_cast<const SQLUSMALLINT*>(data));
    case SQL_C_SBIGINT:
        return integer(*static_cast<const SQLBIGINT*>(data));
    case SQL_C_UBIGINT:
        return integer(static_cast<long long>(*static_cast<const SQLUBIGINT*>(data)));
    case SQL_C_STINYINT:
    case SQL_C_TINYINT:
        return integer(*static_cast<const signed char*>(data));
    case SQL_C_UTINYINT:
    case SQL_C_BIT:
        return integer(*static_cast<const unsigned char*>(data));
    case SQL_C_DOUBLE:
        value.kind = wire::kReal;
        value.real = *static_cast<const double*>(data);
        return true;
    case SQL_C_FLOAT:
        value.kind = wire::kReal;
        value.real = *static_cast<const float*>(data);
        return true;
    case SQL_C_NUMERIC:
        value.kind = wire::kString;
        value.bytes = FromNumericStruct(*static_cast<const SQL_NUMERIC_STRUCT*>(data));
        return true;
    case SQL_C_TYPE_DATE:
    case SQL_C_DATE:
    {
        const auto* date = static_cast<const SQL_DATE_STRUCT*>(data);
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", date->year, date->month, date->day);
        value.kind = wire::kString;
        value.bytes = text;
        return true;
    }
    case SQL_C_TYPE_TIME:
    case SQL_C_TIME:
    {
        const auto* time = static_cast<const SQL_TIME_STRUCT*>(data);
        std::snprintf(text, sizeof text, "%02u.%02u.%02u", time->hour, time->minute, time->second);
        value.kind = wire::kString;
        value.bytes = text;
        return true;
    }
    case SQL_C_TYPE_TIMESTAMP:
    case SQL_C_TIMESTAMP:
    {
        const auto* stamp = static_cast<const SQL_TIMESTAMP_STRUCT*>(data);
        std::snprintf(text, sizeof text, "%04d-%02u-%02u-%02u.%02u.%02u.%06u", stamp->year, stamp->month, stamp->day,
                      stamp->hour, stamp->minute, stamp->second, stamp->fraction / 1000);
        value.kind = wire::kString;
        value.bytes = text;
        return true;
    }
    default:
        return false;
    }
}
