#include "Quoting.h"

namespace
{
CString ApostropheQuoted(CString value)
{
    value.Replace("'", "''");
    return "'" + value + "'";
}
} // namespace

CString SqlLiteral(const CString& value)
{
    return ApostropheQuoted(value);
}

CString BuildFilterCondition(const char* column, CString value)
{
    if (value.IsEmpty() || value == "*ALL")
        return CString();
    if (value.Find('*') < 0)
        return CString("AND ") + column + " = " + SqlLiteral(value) + " ";
    value.Replace('*', '%');
    return CString("AND ") + column + " LIKE " + SqlLiteral(value) + " ";
}

CString SearchLikeCondition(const CString& column, CString text, bool startsWith)
{
    if (text.IsEmpty())
        return "1=1";
    text.Replace("_", "\\_");
    text = startsWith ? text + "%" : "%" + text + "%";
    return column + " LIKE " + SqlLiteral(text) + " ESCAPE '\\'";
}

// CL reads a quoted value the way SQL reads a literal.
CString ClQuotedValue(const CString& value)
{
    return ApostropheQuoted(value);
}

CString ClValueText(const CString& value)
{
    if (value.GetLength() < 2 || value.Left(1) != "'" || value.Right(1) != "'")
        return value;
    CString text = value.Mid(1, value.GetLength() - 2);
    text.Replace("''", "'");
    return text;
}

CString ClWord(const CString& value)
{
    const CString plain = value.SpanIncluding("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789$#@_.*");
    return !value.IsEmpty() && plain == value ? value : ClQuotedValue(value);
}

CString ShellWord(const CString& value)
{
    CString text = value;
    text.Replace("'", "'\\''");
    return "'" + text + "'";
}
