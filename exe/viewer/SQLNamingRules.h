#pragma once
// The SQL editor's naming conversion: library and file joined by "/" (system naming) or
// by "." (SQL naming), for the report's library and the host's and the product's own
// libraries and files.
#include "CString.h"

// The text with the old separator turned into the new one after the report's library
// (when it has one and a blank precedes it), before the product's and the host's
// collector and trace files, and after QSYS, QTEMP and QZKMGUI wherever they stand.
CString ConvertSQLNaming(const CString& text, const CString& library, bool toSQLNaming);

// The statement that makes a host table of the query with its rows.
CString CreateTableStatement(const CString& library, const CString& table, const CString& query);
