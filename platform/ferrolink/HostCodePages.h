#pragma once
// Code pages of the host: the CCSID-to-code-page mapping, the built-in EBCDIC 037 and 500
// tables, Windows-1252 to and from code points, and iconv converters of host pages.
// Stateless; any thread.
#include "Win32Types.h"

#include <iconv.h>
#include <string>
#include <vector>

// The code page of a CCSID: 0 and below, 37 and 1140 give 37; 1148 gives 500; …
int HostCcsidToCodePage(int ccsid);

// EBCDIC 037 or 500 to ISO 8859-1 (C1 controls as "?"); null for other code pages.
const unsigned char* EbcdicToLatin1Table(int codePage);

// Windows-1252 of a code point, "?" for characters the code page lacks; and back.
BYTE CodePointToAnsi(char32_t ch);
char32_t AnsiToCodePoint(BYTE ch);

// The iconv names of a Windows code page number ("IBM037", "IBM-037", "CP037").
std::vector<std::string> IconvNames(int codePage);

// An iconv converter between a host code page and UTF-32LE; (iconv_t)-1 when iconv knows
// none of the page's names.
iconv_t OpenHostToUnicode(int codePage);
iconv_t OpenUnicodeToHost(int codePage);
inline bool IsOpen(iconv_t converter)
{
    return converter != reinterpret_cast<iconv_t>(-1);
}
