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

// The value of the text's leading decimal digits, 0 when it starts with none.
inline int LeadingDigitsValue(const CString& text)
{
    int end = 0;
    while (end < text.GetLength() && text[end].isDigit())
        ++end;
    return end == 0 ? 0 : std::atoi(text.Left(end).ToUtf8().constData());
}

// The leading whole number as decimal text, as the catalogue statements write numbers.
inline CString NumberText(const CString& text)
{
    return CString::Formatted("%d", Number(text));
}

inline CString RightTrimmed(CString text)
{
    text.TrimRight();
    return text;
}

// The catalogue rows of the release: MINVRM not above it, MAXVRM 0 or not below it.
inline CString ReleaseCondition(const CString& prefix, const CString& release)
{
    const CString number = NumberText(release);
    return " AND " + prefix + "MINVRM <= " + number + " AND (" + prefix + "MAXVRM = 0 OR " + prefix +
           "MAXVRM >= " + number + ") ";
}

// A caller's condition on SQRYVER, naming the catalogue table's column.
inline CString QualifiedVersionCondition(CString condition)
{
    if (condition.Find("A.SQRYVER") < 0)
        condition.Replace("SQRYVER", "A.SQRYVER");
    return condition;
}

// The time range of a report whose definition gives none.
inline const CString kDefaultStart = "2000-01-01-00.00.00.000000";
inline const CString kDefaultEnd = "2100-01-01-00.00.00.000000";
} // namespace reporttext
