#pragma once
// Where a statement's top-level clauses begin, seen through its code only: literals,
// quoted names and comments are not searched, nor text inside parentheses. The report
// definition's ORDER BY rewrite, the frames' row limit and the view copy share it.
#include "CString.h"

#include <QtCore/QString>

struct CStatementClauses
{
    // No literal, quoted name or block comment runs to the end.
    bool bTerminated = true;
    // The last top-level ORDER BY not followed by a set operator, in any case; -1 when none.
    int iOrderBy = -1;
    // The same, counting only an ORDER BY written in upper case.
    int iUpperOrderBy = -1;
    // The first top-level ";", FETCH, OPTIMIZE, LIMIT, FOR READ, FOR FETCH or
    // WITH UR/CS/RS/RR/NC after the last ORDER BY; -1 when none.
    int iTail = -1;
    // The first top-level OPTIMIZE FOR, FOR READ ONLY, FOR FETCH ONLY, WITH isolation
    // clause or ";": where a row limit goes; -1 when none.
    int iLimitAt = -1;
    // "FETCH FIRST" appears in the code (at any depth).
    bool bFetchFirst = false;
};

// The statement's code in upper case with literals, quoted names and comments as blanks.
QString StatementCodeMask(const CString& sql);
CStatementClauses ScanStatementClauses(const CString& sql);

// The statement with " FETCH FIRST rows ROWS ONLY" on its own line, before a trailing
// OPTIMIZE FOR, FOR READ ONLY, FOR FETCH ONLY or isolation clause and without one
// trailing ";". Unchanged (and limited false) when rows is below 1, when the statement
// is 12 characters or fewer without comments, begins neither with SELECT nor WITH,
// already has FETCH FIRST in its code, or has a literal or comment that never ends.
CString LimitStatementRows(const CString& sql, int rows, bool* limited);

// A row count setting read as the program reads it ("2.5" is 2); 0 for texts that are
// no positive number within the int range.
int ParseRowLimitSetting(const CString& text);

// A host object name that may stand in a statement as it is: 1 to 10 characters of
// A–Z, 0–9, $, #, @, _ and ".", not beginning with a digit, "_" or ".".
bool IsValidSystemObjectName(const CString& name);
