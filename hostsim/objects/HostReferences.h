#pragma once
// The host's referential constraints: each FOREIGN KEY a file's CREATE TABLE or ALTER TABLE
// made, kept beside the files in the libraries database; the catalogue views read it and
// the jobs enforce it after each statement that writes.
#include <optional>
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
// The name a statement gave a file's primary key (kind "PRIMARY KEY") or unique key
// ("UNIQUE") of those columns; without one the catalogue names it as the host does.
bool NameKey(sqlite3* db, const std::string& library, const std::string& file, const std::string& kind,
             const std::vector<std::string>& columns, const std::string& name);
// The names the file's keys have now kept as they are: a key the file gains or loses later,
// or a new name of the file, renames none of the others.
void PinKeyNames(sqlite3* db, const std::string& library, const std::string& file);
void ForgetKeyName(sqlite3* db, const std::string& library, const std::string& name);
// The constraints of a file that moves or is renamed go with it, and those that refer to it
// follow it. False when the store could not be changed (a name the target library holds).
bool MoveFile(sqlite3* db, const std::string& library, const std::string& name, const std::string& toLibrary,
              const std::string& toName);
// The constraints of the file and those that refer to it.
void RemoveFile(sqlite3* db, const std::string& library, const std::string& name);
// The dependent file's SQLite table as a statement names it, and the condition of its rows
// whose key is complete yet has no parent row (the parent read as p).
std::string DependentTable(const Constraint& constraint);
std::string OrphanCondition(const Constraint& constraint);
// Whether a dependent row breaks the constraint.
bool HasOrphan(sqlite3* db, const Constraint& constraint);
// After a command wrote a file's rows outside SQL: the first constraint of the file, as its
// dependent or its parent, that its rows no longer meet.
std::optional<Constraint> Broken(sqlite3* db, const std::string& library, const std::string& name);
} // namespace HostReferences
