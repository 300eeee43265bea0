#pragma once
// The statements and titles of the table information reports, from the five texts of a
// table row; pure text building, so that tests reach it without a window.
#include "CString.h"

struct ExplorerTableRow
{
    CString library;     // system schema name
    CString systemTable; // 10-character name
    CString sqlTable;    // long SQL name
    CString system;
    CString attribute;   // PF, LF, TABLE, VIEW, INDEX, ALIAS...
    CString indexType;   // the row's INDEX_TYPE value; empty when it has none
    bool procedure = false;
    bool function = false;

    bool IsSqlIndex() const { return attribute == "INDEX" || indexType == "INDEX"; }
};

struct ExplorerTableReport
{
    CString sql;
    CString title;
    CString refusal;          // set when the report is not available for the row
    bool indexesPane = false; // 38230 shows the main window's indexes pane instead
};

// The report of the command for the row. Library and system table name must be system
// names (at most 10 characters); every row text enters a statement as a string literal.
ExplorerTableReport BuildTableReport(int commandId, const ExplorerTableRow& row);

// "SELECT * FROM library/table" with " ORDER BY " and the ordering when there is one; empty
// when the library or the table is no system name of at most 10 characters.
CString BuildOpenTableStatement(const CString& library, const CString& table, const CString& orderBy);

// A system name of at most 10 characters, upper or lower case.
bool IsShortSystemName(const CString& name);
