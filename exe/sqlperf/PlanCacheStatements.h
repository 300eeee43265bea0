#pragma once
// The statement texts of plan-cache and monitor rows: the query that fetches the full text
// of one statement with its host-variable values, the substitution of those values into
// its markers, and which statement commands a row allows. Pure text work, no host.
#include "CString.h"

namespace PlanCacheStatements
{
// The query over the snapshot table lib/file for statement number n; with host variables
// it joins the statement's 3010 row. Empty when n is not a number.
CString BuildLookupSQL(const CString& library, const CString& file, const CString& statementNumber,
                       bool withHostVariables);

// The values of the comma-separated list put in place of the statement's markers (": H",
// else "?", or ": H : H"), left to right; a value without a marker left is dropped.
CString SubstituteValues(CString text, const CString& valueList);

// The enabling of the four statement commands for the first selected row.
struct CommandStates
{
    bool copy = false;
    bool run = false;
    bool copyWithValues = false;
    bool runWithValues = false;
};
CommandStates StatementCommandStates(const CString& statement, const CString& hostVariables,
                                     const CString& statementNumber, bool active);
} // namespace PlanCacheStatements
