#pragma once
// The values a console's configuration keeps inside its texts: the keywords of its vital
// product data and the lines of its version text.
#include "CString.h"

namespace TovkConfigTexts
{
// The value after a keyword ("*TM", "*SE", "*PN", "*SZ") up to the next "*"; empty
// without a following "*".
CString VpdValue(const CString& vpd, const char* keyword);
// The "*SZ" size in megabytes with two decimals; empty without a size.
CString VpdSize(const CString& vpd);
// The rest of the line that holds the label, from that many characters after its start;
// empty without a line feed after it.
CString VersionLine(const CString& version, const char* label, int offset);
// The build level of the version text, and the fixes that follow its line.
CString BuildLevel(const CString& version);
CString Fixes(const CString& version);
} // namespace TovkConfigTexts
