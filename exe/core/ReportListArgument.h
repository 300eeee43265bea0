#pragma once
// The report list's name inside a "reportgen[" segment. The segment's values have no escape
// of their own (a value ends at "," or "]", "%20" reads as a blank, the command line turns
// "%5B" and "%5D" into brackets), so a task writes the name percent-coded and says so with
// the key "listcoded=1"; a segment without that key holds the name as older tasks wrote it.
#include "CString.h"

struct ReportListArgument
{
    static constexpr const char* kCodedKey = "listcoded";

    // The name with "%", blanks, control characters and every character the segment, the
    // command line or a runner's split reads ('"', ",", ":", "[", "\\", "]") as "%" and two
    // lowercase hex digits (blanks as "%20"); other characters, UTF-8 included, as they are.
    static CString Encode(const CString& name);
    // Every "%" and two hex digits back to its byte, read as UTF-8; anything else as it is.
    static CString Decode(const CString& value);
};
