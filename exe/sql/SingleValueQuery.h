#pragma once
// One fact from a host: a statement run on a query definition and a data manager of
// its own for the system, the value of one column of its first row. The statement runs
// on the caller's thread; a failure has been logged and shown by the data manager.
#include "CString.h"
#include "Win32Types.h"

// TRUE when the statement ran, with the column's value in its first row ("" without a
// row); rowLimit bounds the rows fetched (below 1: 10000). maxFieldBytes, when given,
// replaces the manager's field size for a column longer than it.
BOOL RetrieveFirstValue(const CString& system, HWND owner, const CString& sql, int rowLimit, const CString& column,
                        CString& value, const CString& maxFieldBytes = CString());
