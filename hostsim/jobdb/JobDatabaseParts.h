#pragma once
// What the files of JobDatabase share: the owner of a prepared statement and the
// describers of result columns.
#include "WireProtocol.h"

#include <QtCore/QString>

#include <sqlite3.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace jobdb
{
inline std::string Std(const QString& text)
{
    return text.toStdString();
}

// The bare SQLite table of a reference such as main."QGPL/T".
std::string BareTable(const std::string& reference);

struct Statement
{
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

// A column described by its host declaration; sqlType 0 when the declaration says nothing.
void DescribeType(std::string type, bool binaryBitData, wire::Column& column);
// The statement's columns the client sees: not the row numbers nested selects carry for RRN.
std::vector<int> VisibleColumns(sqlite3_stmt* statement);
// The host declaration of a described column, as a CREATE TABLE writes it; empty when
// the column's type comes from its values.
std::string DeclarationOf(const wire::Column& column);
wire::Column DescribeColumn(sqlite3_stmt* statement, int index, bool binaryBitData,
                            const std::vector<std::string>& tables = {});
// A host object name: A-Z, $, @, # first, then those, digits and "_", at most 10.
bool IsRoutineObjectName(const std::string& name);
// The names the catalogue view gives for the library under the condition (on nameColumn);
// false when the condition is no valid one (DropTablesRoutine.cpp).
bool SelectNames(sqlite3* db, const std::string& view, const std::string& nameColumn, const std::string& schemaColumn,
                 const std::string& library, const std::string& condition, std::vector<std::string>& names);
// A trace analysis's range size: a whole number from 1, of fewer than ten digits.
inline bool IsRangeSizeText(const std::string& text)
{
    return !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos &&
           std::stoi(text) >= 1;
}
// The text without its leading and trailing blanks.
std::string TrimmedBlanks(const std::string& text);
// Every occurrence of the marker in the text replaced by the value (SummaryTables.cpp).
void ReplaceEvery(std::string& text, const std::string& marker, const std::string& value);
// 'text' with each apostrophe doubled: an SQL string literal.
inline std::string SqlText(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}
// "COL [ASC|DESC], ..." over a list's own columns as an ORDER BY clause ("" for a blank
// sort); false for anything else, so that the text cannot reach the statement.
bool SortClause(const std::string& given, const std::set<std::string>& columns, std::string& clause);
// The files of the library whose names begin with the prefix, by name (the collection splits).
std::vector<std::string> FilesOfPrefix(sqlite3* db, const std::string& library, const std::string& prefix);
// The host's message for the first library that is missing or no object name, or else for
// the first member name that is no object name; "" when all are right.
std::string SplitNameRefusal(sqlite3* db, const std::vector<std::string>& libraries,
                             const std::vector<std::string>& members);
// The host's message for a split range whose ends do not read (read gives an empty
// optional) or whose last lies before its first; "" when it is right.
template <class Read>
std::string SplitRangeRefusal(const std::string& what, const std::string& first, const std::string& last, Read read)
{
    const auto from = read(first);
    const auto to = read(last);
    if (!from || !to || *to < *from)
        return "CPF9898 - " + what + " range " + first + " to " + last + " not valid.";
    return std::string();
}
// A trace timestamp YYYY-MM-DD-HH.MM.SS.ffffff (such texts sort as their times); empty when
// the text has another shape.
std::optional<std::string> TraceTimestamp(const std::string& text);
// The column names of a member's table.
std::vector<std::string> TableColumns(sqlite3* db, const std::string& sqliteTable);
// The collections cache's note that the component's collections of the library changed.
void NoteCachedLibraryChanged(sqlite3* db, const std::string& componentCode, const std::string& library);
// Expression columns take their type from the first value that is not NULL.
void TypeFromValues(std::vector<wire::Column>& columns, const std::vector<wire::Value>& cells);
} // namespace jobdb
