#pragma once
// The workbench's server library QZKMGUI as the host's database sees it: the scalar
// functions GETLIBDESC and GETLIBASP (library name padded to 10 characters followed by
// its library, "QSYS"), the table function QZKMWRKLBF (libraries by a filter value)
// and the collections cache tables QUSRSYS/QAZKMCOLS and QAZKMLIBS that its routines
// keep. The functions read the libraries database's own metadata.
#include <string>

struct sqlite3;

namespace ServerLibrary
{
// The collections cache tables, empty, with their catalogue entries, the server
// library's empty templates of the user-defined reports tables and its transfer log
// QZKMGUI/FTPLOG.
bool CreateTables(sqlite3* db, std::string& error);
// Empty user-defined reports tables (QAZKMSQL, QAZKMGPH, QAZKMCATS, QAZKMRGEN, COLUMNDESCS)
// in a library that exists.
bool CreateUserReportTables(sqlite3* db, const std::string& library, std::string& error);
// The scalar functions on one job's connection; the table function once per process.
bool RegisterFunctions(sqlite3* db);
} // namespace ServerLibrary
