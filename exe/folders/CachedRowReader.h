#pragma once
// Reads a cached result's columns by name at the data manager's current row.
#include <map>
#include <string>

#include "CString.h"

class CODBCDataManager;

class CCachedRowReader
{
public:
    // The column names are looked up once, upper-cased, for all rows.
    explicit CCachedRowReader(CODBCDataManager* manager);
    // The current row's text of the column, trimmed on the right; empty when the result lacks it.
    CString operator()(const char* column) const;
    // The same, but known itself when the text is known's: a column of one text in every
    // row makes no string of its own for each.
    CString operator()(const char* column, const CString& known) const;

private:
    CODBCDataManager* m_pManager;
    // Upper-case UTF-8 names, found by the callers' names without a string made for them.
    std::map<std::string, int, std::less<>> m_mapColumns;
};

// Logs "List <name>, <what>: <the manager's last error>" as a folder list's failure or cancel.
void LogFolderListEnd(CODBCDataManager* manager, const CString& name, const char* what);
