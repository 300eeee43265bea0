#pragma once
// The report parameters ("<<NAME>>") with the kind of value each takes, and the one
// substitution that puts a value into a statement. Inside a literal a value's apostrophes
// are doubled; in bare SQL only a number, a host object name, a 26-character host
// timestamp or a program-built expression is taken, so no outside value changes what a
// statement does.
#include "CString.h"

enum class ReportTokenKind
{
    Expression, // built by the program from its own tables
    Name,       // a host object name (a qualified one for table tokens)
    Number,
    Timestamp,
    Text,
    List,      // comma-separated names or numbers
    QuotedText, // one literal in apostrophes without an apostrophe inside, or a number
    QuotedList  // comma-separated such literals or numbers
};

// The kind of a token with its brackets; a token the table does not list is text.
ReportTokenKind GetReportTokenKind(const CString& token);

// Replaces every occurrence of the token in the statement. FALSE (statement unchanged)
// when an occurrence in bare SQL would take a value its kind refuses.
bool SubstituteReportParameter(CString& sql, const CString& token, const CString& value);
// Whether the value may stand bare in SQL for a token of that kind.
bool IsBareParameterValue(ReportTokenKind kind, const CString& value);

// The first "<<NAME>>" left in the code of the statement (literals and comments are not
// searched); "" when none. A "<<" without ">>" is returned as it stands.
CString FindUnfilledReportParameter(const CString& sql);
