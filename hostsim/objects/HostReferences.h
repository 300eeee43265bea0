#pragma once
// The host's referential constraints: each FOREIGN KEY a file's CREATE TABLE or ALTER TABLE
// made, kept beside the files in the libraries database; the catalogue views read it and
// the jobs enforce it after each statement that writes.
#include <string>
#include <vector>

struct sqlite3;

namespace HostReferences
{
struct Constraint
{
    std::string library; // of the constraint and its dependent file
    std::string name;
    std::string table;
    std::string parentLibrary;
    std::string parentName;
    std::string parentKey; // the parent's primary or unique key constraint
    std::string deleteRule = "NO ACTION";
    std::string updateRule = "NO ACTION";
    std::vector<std::string> columns;
    std::vector<std::string> parentColumns;
    // The SQLite tables of the two files, filled by All.
    std::string tableSqlite;
    std::string parentSqlite;
};

// The store's tables, for a host made by an older daemon too.
const char* Schema();
// Whether the host holds any: a statement that writes looks no further when it does not.
bool Any(sqlite3* db);
std::vector<Constraint> All(sqlite3* db);
bool Add(sqlite3* db, const Constraint& constraint, std::string& error);
// False when the library holds no foreign key of that name.
bool Remove(sqlite3* db, const std::string& library, const std::string& name);
// The constraints of the file and those that refer to it.
void RemoveFile(sqlite3* db, const std::string& library, const std::string& name);
// The dependent file's SQLite table as a statement names it, and the condition of its rows
// whose key is complete yet has no parent row (the parent read as p).
std::string DependentTable(const Constraint& constraint);
std::string OrphanCondition(const Constraint& constraint);
// Whether a dependent row breaks the constraint.
bool HasOrphan(sqlite3* db, const Constraint& constraint);
} // namespace HostReferences
