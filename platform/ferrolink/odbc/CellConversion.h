#pragma once
// Conversions between the host's values and the application's C buffers.
#include "WireProtocol.h"

#include <sql.h>
#include <sqlext.h>

enum class CellResult
{
    Ok,
    Truncated,        // 01004: the buffer took a part; the indicator holds the full length
    ConversionError,  // 22018
    OutOfRange,       // 22003
};

// The C type that SQL_C_DEFAULT means for a column of this SQL type.
SQLSMALLINT DefaultCType(SQLSMALLINT sqlType);

// Writes a value into one buffer. For character and binary targets, offset skips bytes
// already given (SQLGetData in pieces) and the indicator is the length from offset on;
// written receives how many bytes of the value this call gave.
CellResult WriteCell(const wire::Value& value, const wire::Column& column, SQLSMALLINT cType, SQLPOINTER data,
                     SQLLEN bufferLength, SQLLEN* indicator, size_t offset = 0, size_t* written = nullptr);

// The full byte length a character or binary target receives for the value.
size_t CellByteLength(const wire::Value& value, const wire::Column& column, SQLSMALLINT cType);

// Reads one parameter value from the application's buffer.
bool ReadParameter(SQLSMALLINT cType, const void* data, SQLLEN bufferLength, SQLLEN indicator, wire::Value& value);

// Fixed size of a C type, 0 for character and binary ones.
SQLLEN FixedCTypeSize(SQLSMALLINT cType);
