#pragma once
// The print data of a spooled file in the SNA character string (SCS) form the host keeps
// for printer files of device type *SCS, one buffer per page.
#include <string>
#include <vector>

namespace HostScsPrint
{
// SCS controls the pages are written with.
inline constexpr char kNull = 0x00;
inline constexpr char kFormFeed = 0x0C;
inline constexpr char kCarriageReturn = 0x0D;
inline constexpr char kNewLine = 0x15;
inline constexpr char kPositionOrder = 0x34;
inline constexpr char kHorizontalPosition = static_cast<char>(0xC0);

// The text's lines (PC text, "\n" between lines) in pages of pageLength lines, EBCDIC of
// the code page: every page after the first starts with a form feed and a carriage
// return, a line's leading blanks become an absolute horizontal position order, and each
// line ends with a null and a new line. An empty text is one empty page.
std::vector<std::string> Pages(const std::string& text, int pageLength, int codePage = 37);
} // namespace HostScsPrint
