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

// CL reads a quoted value the way SQL reads a literal.
CString ClQuotedValue(const CString& value)
{
    return ApostropheQuoted(value);
}

CString ShellWord(const CString& value)
{
    CString text = value;
    text.Replace("'", "'\\''");
    return "'" + text + "'";
}
