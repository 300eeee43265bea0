#include "SQLErrorRules.h"

#include <algorithm>
#include <iterator>

namespace
{
// Each host message id and the fixed text before the token, in the order of trial.
struct TokenRule
{
    const char* id;
    const char* prefix;
};
constexpr TokenRule kTokenRules[] = {
    {"SQL0205", "Column "},
    {"SQL0206", "Column or global variable "},
    {"SQL0103", "Numeric constant "},
    {"SQL0104", "Token "},
    {"SQL0007", "Character "},
    {"SQL0010", "String constant beginning "},
    {"SQL0012", "Correlation without qualification occurred for column "},
    {"SQL0016", ""},
    {"SQL0060", "Value "},
    {"SQL0102", "String constant beginning with "},
    {"SQL0107", ""},
    {"SQL0109", ""},
    {"SQL0110", "Hexadecimal constant beginning with "},
    {"SQL0111", "Column function "},
    {"SQL0112", "Argument of function "},
    {"SQL0113", "Name "},
    {"SQL0115", "Comparison operator "},
    {"SQL0118", "Table "},
    {"SQL0119", "Column "},
    {"SQL0120", "Use of function "},
    {"SQL0121", "Duplicate name "},
    {"SQL0122", "Column "},
    {"SQL0123", "Parameter value for function "},
    {"SQL0125", "ORDER BY column number "},
    {"SQL0130", "ESCAPE character "},
    {"SQL0138", "Argument "},
    {"SQL0199", "Keyword "},
    {"SQL0203", "Name "},
    {"SQL0204", ""},
    {"SQL0208", "ORDER BY column "},
    {"SQL0340", "Duplicate name "},
    {"SQL0350", "Column "},
    {"SQL0440", "Routine "},
    {"SQL0577", "Function "},
    {"SQL0798", "Column "},
};

bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#') ||
           c == QLatin1Char('@');
}
} // namespace

CString ExtractMessageToken(const CString& message, const CString& id, const CString& prefix)
{
    const CString key = id + " - ";
    const int at = message.Find(key);
    if (at < 0)
        return CString();
    CString rest = message.Mid(at + key.GetLength());
    if (!prefix.IsEmpty())
        rest.Replace(prefix, "");
    if (const int blank = rest.Find(' '); blank >= 0)
        rest = rest.Left(blank);
    rest.MakeUpper();
    return rest;
}

CString GetErrorToken(const CString& message)
{
    for (const TokenRule& rule : kTokenRules)
        if (CString token = ExtractMessageToken(message, rule.id, rule.prefix); !token.IsEmpty())
            return token;
    return CString();
}

BOOL ErrorWordAt(const CString& text, int position, int& start, int& end)
{
    const QString& characters = text.Q();
    const int length = static_cast<int>(characters.size());
    if (length == 0)
        return FALSE;
    const int at = std::clamp(position, 0, length);
    start = at;
    end = at;
    while (start > 0 && IsWordChar(characters.at(start - 1)))
        --start;
    while (end < length && IsWordChar(characters.at(end)))
        ++end;
    if (start == end)
    {
        if (at + 1 < length)
            end = at + 1;
        else if (at > 0)
            start = at - 1;
        else
            end = 1;
    }
    return TRUE;
}
