#pragma once
// Quoting of outside values for the three languages the program writes: SQL, host
// CL commands and the shells of partitions and the host's QShell. Each result is one
// literal or word that the receiver reads back exactly as the value.
#include "CString.h"

// 'value' with each apostrophe doubled: an SQL string literal.
CString SqlLiteral(const CString& value);
// "AND column = 'value' ", or LIKE with every "*" made "%" when the value holds one; nothing
// for an empty value or "*ALL". The value goes in as a literal.
CString BuildFilterCondition(const char* column, CString value);
// "column LIKE '...' ESCAPE '\'" for a search text matched at the start or anywhere, its
// "_" matching itself; "1=1" without a text.
CString SearchLikeCondition(const CString& column, CString text, bool startsWith);
// 'value' with each apostrophe doubled: a CL quoted character value.
CString ClQuotedValue(const CString& value);
// A keyword's value as CL reads it: a quoted value without its apostrophes, each doubled
// one inside read as one; any other value as it stands.
CString ClValueText(const CString& value);
// The value as it stands when it is one CL word of letters, digits, $, #, @, _, . and *
// (a name, a number, a special value), else ClQuotedValue: no value adds a parameter or
// a part of a qualified name.
CString ClWord(const CString& value);
// 'value' with each apostrophe written as '\'' : one word for a POSIX shell, with
// blanks, *, ?, $ and the like kept literal.
CString ShellWord(const CString& value);
