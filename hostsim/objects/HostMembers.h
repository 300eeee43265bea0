#pragma once
// The members of the host's physical files. Each member is one SQLite table; a file's
// first member made with the file lives in the file's own table, later ones in tables of
// their own. The store keeps each member's text, times and operation counters, which
// triggers on its table and the database server's reads advance.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct HostObjectEntry;

struct HostMember
{
    std::string library;
    std::string file;
    std::string name;
    std::string sqliteTable; // the bare table name
    std::string text = std::string();
    int64_t created = 0; // seconds since 1970; 0 when never
    int64_t changed = 0;
    int64_t used = 0;
    int64_t daysUsed = 0;
    int64_t opens = 0;
    int64_t inserts = 0;
    int64_t updates = 0;
    int64_t deletes = 0;
    int64_t reads = 0;

    std::string SqliteName() const;
};

namespace HostMembers
{
// The member tables; a host made before members were kept gets one member per file.
bool CreateSchema(sqlite3* db, std::string& error);
// The file's members in the order they were added.
std::vector<HostMember> List(sqlite3* db, const std::string& library, const std::string& file);
// A member by name; "", "*FIRST" and "*LAST" name the first and the last.
std::optional<HostMember> Find(sqlite3* db, const std::string& library, const std::string& file,
                               const std::string& member);
// The first member of a file made with it: the file's own table holds its rows.
bool AddFirst(sqlite3* db, const HostObjectEntry& file, const std::string& member, std::string& error);
// A further member: a new table with the file's columns.
bool Add(sqlite3* db, const HostObjectEntry& file, const std::string& member, const std::string& text,
         std::string& error);
// Removes the member and its rows (the file's own table stays, empty, as its format).
bool Remove(sqlite3* db, const HostMember& member, std::string& error);
bool Rename(sqlite3* db, const HostMember& member, const std::string& newName);
void SetText(sqlite3* db, const HostMember& member, const std::string& text);
// The member's storage media preference (CHGPFM UNIT): 0 none (*ANY), 255 solid-state (*SSD).
void SetMediaPreference(sqlite3* db, const HostMember& member, int preference);
// The columns of a source file of that record length: SRCSEQ, SRCDAT and SRCDTA, which
// takes the record length less 12.
std::string SourceFileColumns(int recordLength);
// A source member's type (CLLE, RPGLE, DSPF, ...); "" clears it. "" when it has none.
void SetSourceType(sqlite3* db, const HostMember& member, const std::string& type);
std::string SourceType(sqlite3* db, const HostMember& member);
// Forgets every member of the file and drops the member tables other than the file's own.
bool RemoveAll(sqlite3* db, const std::string& library, const std::string& file, std::string& error);
// The members of a logical file, each a view over one member of its physical file, in the
// order they were added; none for a logical file with just its own member.
std::vector<HostMember> LogicalMembers(sqlite3* db, const std::string& library, const std::string& file);
bool AddLogical(sqlite3* db, const HostObjectEntry& file, const std::string& member, const HostMember& basedOn,
                const std::string& text, std::string& error);
// A read of the member's table: last used, days used and the open and read counters;
// rows < 0 is a scan that reads every row the member holds.
void NoteRead(sqlite3* db, const std::string& sqliteTable, int64_t rows);
// 0 for *NOMAX; files without a limit of their own have none.
int MaxMembers(sqlite3* db, const std::string& library, const std::string& file);
void SetMaxMembers(sqlite3* db, const std::string& library, const std::string& file, int maximum);
int64_t RowCount(sqlite3* db, const HostMember& member);
// Triggers off while a loader writes many rows; back on, the member's counts are taken
// from its rows.
bool SuspendCounting(sqlite3* db, const HostMember& member, std::string& error);
bool ResumeCounting(sqlite3* db, const HostMember& member, std::string& error);
// A generic name ("ABC*") or *ALL matches by prefix; any other name exactly.
bool Matches(const std::string& pattern, const std::string& name);

// For a bulk load of many files: from DeferTriggers until WriteDeferredTriggers, new members'
// counting triggers are collected and then written into the schema together, so that the
// schema is read once rather than after each trigger. Both run inside one transaction.
void DeferTriggers(sqlite3* db);
bool WriteDeferredTriggers(sqlite3* db, std::string& error);
// Whether an alias of the libraries reads the member.
std::optional<std::string> AliasOver(sqlite3* db, const HostMember& member);
} // namespace HostMembers
