#pragma once
// Text helpers the report preparation files share.
#include "CString.h"

#include <cstdlib>

namespace reporttext
{
inline CString Upper(CString text)
{
    text.MakeUpper();
    return text;
}

// The leading whole number of the text, 0 when there is none.
inline int Number(const CString& text)
{
    return std::atoi(text.ToUtf8().constData());
}

// The time range of a report whose definition gives none.
inline const CString kDefaultStart = "2000-01-01-00.00.00.000000";
inline const CString kDefaultEnd = "2100-01-01-00.00.00.000000";
} // namespace reporttext
