#pragma once
// The host's byte formats as the daemon writes and reads them: EBCDIC text of the job's
// code page (37 or 500), blank-padded to a field's width, and big-endian binary.
#include "HostField.h"

#include <cstdint>
#include <string>

namespace HostBytes
{
// PC text (UTF-8) to EBCDIC, cut or padded with EBCDIC blanks to width (0: as long as it is).
std::string ToEbcdic(const std::string& text, size_t width = 0, int codePage = 37);
// EBCDIC to PC text (UTF-8); trailing blanks stay.
std::string FromEbcdic(const std::string& bytes, int codePage = 37);
std::string TrimRight(std::string text);

void PutInt32(std::string& buffer, size_t offset, int32_t value);
int32_t GetInt32(const std::string& buffer, size_t offset);
// Writes text as EBCDIC into buffer at offset, padded to width; bounded by the buffer.
void PutText(std::string& buffer, size_t offset, size_t width, const std::string& text, int codePage = 37);

// The fields of a record description: text fields as EBCDIC, binary fields big-endian
// in their width; the buffer grows to hold the field.
void Put(std::string& buffer, const hostfmt::Field& field, const std::string& text, int codePage = 37);
void Put(std::string& buffer, const hostfmt::Field& field, int64_t value);
int64_t GetInt(const std::string& buffer, const hostfmt::Field& field);
// The digits of a decimal text (sign kept, other characters dropped) as packed decimal
// of that many digits: an even count takes one digit more, as the host stores it.
std::string ToPacked(const std::string& value, int digits);
// A text field as PC text, trailing blanks removed.
std::string GetText(const std::string& buffer, const hostfmt::Field& field, int codePage = 37);
} // namespace HostBytes
