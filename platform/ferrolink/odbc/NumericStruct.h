#pragma once
// SQL_C_NUMERIC: the exact decimal of SQL_NUMERIC_STRUCT (a 128-bit little-endian
// magnitude, a sign and a scale) to and from decimal text.
#include "CellConversion.h"

#include <string>

// Decimal text ("-12.5", "3E2") at the scale; digits beyond the scale are cut. A value of
// more than 38 digits is OutOfRange, text that is no number ConversionError.
CellResult ToNumericStruct(const std::string& text, int scale, SQL_NUMERIC_STRUCT& out);

// The struct's value as decimal text at its own scale ("-12.50").
std::string FromNumericStruct(const SQL_NUMERIC_STRUCT& value);
