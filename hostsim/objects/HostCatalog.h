#pragma once
// The libraries database's own metadata: libraries, the host objects in them and the
// SQLite table each one stands for; the QSYS2 catalogue views read it.
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
class HostStore;

struct HostObjectEntry
{
    std::string library;
    std::string name;
    std::string member;
    std::string kind;        // TABLE, VIEW, INDEX, ALIAS
    std::string sqliteName;  // the quoted reference a statement uses, e.g. main."QGPL/T"
    std::string sqliteTable; // the bare SQLite table name
};

namespace HostCatalog
{
// Creates the metadata tables, the catalogue views and the libraries every host holds.
bool CreateSchema(sqlite3* db, std::string& error);
// A lookup that may end without an answer: Refused when the storage's lock was not got in
// the wait time, Failed for another storage error.
enum class LibraryLookup
{
    Found,
    Missing,
    Refused,
    Failed,
};
LibraryLookup FindLibrary(sqlite3* db, const std::string& library);
// Found; a refused read is noted (HostLockWait::NoteRefusedRead) for the operation to end in
// the host's lock time-out instead of "not found".
bool LibraryExists(sqlite3* db, const std::string& library);
// The library's objects dropped; with andLibrary the library and its attributes too.
bool ClearLibrary(sqlite3* db, const std::string& library, std::string& error, bool andLibrary = false);
// Drops the library with every object in it; false when it does not exist.
bool RemoveLibrary(sqlite3* db, const std::string& library, std::string& error);
// Where a library lives and the authorities it was created with.
struct LibraryAttributes
{
    int asp = 1;
    std::string aspDevice = "*SYSBAS";
    std::string publicAuthority = "*CHANGE";
    std::string createAuthority = "*SYSVAL";
};
bool SetLibraryAttributes(sqlite3* db, const std::string& library, const LibraryAttributes& attributes,
                          std::string& error);
// Whether a library's public authority keeps the user out: *EXCLUDE, and the user is
// neither its owner nor holds a private authority to it.
bool ExcludedFromLibrary(HostStore& store, sqlite3* db, const std::string& library, const std::string& user);
// The library's attributes; the defaults for a library created without any.
LibraryAttributes AttributesOf(sqlite3* db, const std::string& library);

bool AddLibrary(sqlite3* db, const std::string& library, const std::string& type, const std::string& text,
                std::string& error);
std::optional<HostObjectEntry> Find(sqlite3* db, const std::string& library, const std::string& name,
                                    const std::string& member);
bool AddObject(sqlite3* db, const HostObjectEntry& entry, std::string& error);
// A file CREATE TABLE made: the catalogue lists it as an SQL table (T), not a physical file (P).
void MarkSqlTable(sqlite3* db, const std::string& library, const std::string& name);
void RemoveObject(sqlite3* db, const std::string& library, const std::string& name);
// The user profile that owns the object; a new object is the creating job's user's.
void SetOwner(sqlite3* db, const std::string& library, const std::string& name, const std::string& owner);
void SetText(sqlite3* db, const std::string& library, const std::string& name, const std::string& column,
             const std::string& text);
// A file by its name or, for a name over 10 characters, by its system name.
std::optional<HostObjectEntry> FindFile(sqlite3* db, const std::string& library, const std::string& name);
// The 10-character system name of a file: the name itself up to 10 characters, else its
// first five characters and a five-digit number among the files that share them.
std::string SystemNameOf(sqlite3* db, const std::string& library, const std::string& name);
// What a statement reads for LIB/FILE or LIB/FILE(MBR): a view or alias itself, a
// physical file's named member or, without a member, its first one.
std::optional<HostObjectEntry> Resolve(sqlite3* db, const std::string& library, const std::string& name,
                                       const std::string& member);
std::string Text(sqlite3* db, const std::string& library, const std::string& name);
long long RowCount(sqlite3* db, const HostObjectEntry& entry);

struct HostColumn
{
    std::string name;
    std::string type; // as declared: CHAR(10), DECIMAL(11,0), INTEGER, TIMESTAMP, ...
    bool nullable = true;
    std::string text;
};
std::vector<HostColumn> Columns(sqlite3* db, const HostObjectEntry& entry);

// The SQLite name of a new host object: main."LIB/NAME".
std::string TableNameFor(const std::string& library, const std::string& name, const std::string& member = {});
std::string QuoteIdentifier(const std::string& name);
// The texts kept apart from the text of SetText: kind "HEADING" (LABEL ON COLUMN … IS) and
// "COMMENT" (COMMENT ON); an empty column is the file's own.
void SetComment(sqlite3* db, const std::string& library, const std::string& name, const std::string& column,
                const std::string& kind, const std::string& text);
std::string Comment(sqlite3* db, const std::string& library, const std::string& name, const std::string& column,
                    const std::string& kind);
} // namespace HostCatalog
