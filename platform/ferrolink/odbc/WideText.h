#pragma once
// UTF-8, the driver's own text, and UTF-16, the SQLWCHAR text of the W functions and of
// SQL_C_WCHAR buffers.
#include <cstddef>
#include <string>

// A malformed byte stands for itself.
std::u16string ToUtf16(const std::string& text);
// False for an unpaired surrogate.
bool FromUtf16(const char16_t* units, size_t count, std::string& out);
