#pragma once
// fkldt of the client-access libraries: host numbers and bytes as PC text.
#include "Win32Types.h"

constexpr UINT FKL_DT_OK = 0;
constexpr UINT FKL_DT_INVALID_POINTER = 4014;
constexpr UINT FKL_DT_INVALID_DIGIT = 6201;
constexpr UINT FKL_DT_BUFFER_TOO_SMALL = 111;
constexpr UINT FKL_DT_INVALID_LENGTH = 6202;

// Bytes as upper-case hexadecimal text, two characters a byte, zero-terminated.
UINT fklDT_HexToASCII(const BYTE* source, ULONG sourceLength, char* target, ULONG targetLength);
// Packed (two digits a byte, sign in the last half-byte) or zoned (one digit a byte, sign
// in the zone of the last byte) decimal as text: a leading "-" when negative, "." before
// the last `scale` digits, leading zeros dropped ("0" for zero, "0.05" with scale 2).
// Signs 0xB and 0xD are negative; digits above 9 or a sign below 0xA give 6201.
UINT fklDT_PackedToASCII(const BYTE* source, ULONG sourceLength, ULONG scale, char* target, ULONG targetLength);
UINT fklDT_ZonedToASCII(const BYTE* source, ULONG sourceLength, ULONG scale, char* target, ULONG targetLength);
// A big-endian signed integer of 2, 4 or 8 bytes as its decimal text ("-1" for 0xFFFF);
// any other length gives 6202.
UINT fklDT_BinaryToASCII(const BYTE* source, ULONG sourceLength, char* target, ULONG targetLength);
