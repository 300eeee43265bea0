#pragma once
// What CREATE SCHEMA puts in the library it makes: the journal QSQJRN with its first
// receiver, and the catalogue views of the schema's own objects. The journals live in the
// libraries database beside the files, so that they go with their library.
#include <string>
#include <vector>

struct sqlite3;

namespace HostSchemas
{
struct Journal
{
    std::string library;
    std::string name;
    std::string type; // *JRN or *JRNRCV
    std::string text;
};

// The journals' table, for a host made by an older daemon too.
bool CreateTable(sqlite3* db, std::string& error);
// The journal, its receiver and the catalogue views in the library, which exists; all of
// them or, on a failure, none.
bool Fill(sqlite3* db, const std::string& library, std::string& error);
std::vector<Journal> Journals(sqlite3* db);
// The catalogue views a schema holds: each over the QSYS2 view of that name, limited to
// the schema by the column named.
struct SchemaView
{
    const char* name;
    const char* schemaColumn;
};
inline constexpr SchemaView kViews[] = {{"SYSTABLES", "TABLE_SCHEMA"},
                                        {"SYSCOLUMNS", "TABLE_SCHEMA"},
                                        {"SYSINDEXES", "INDEX_SCHEMA"},
                                        {"SYSCST", "CONSTRAINT_SCHEMA"},
                                        {"SYSCSTCOL", "CONSTRAINT_SCHEMA"},
                                        {"SYSREFCST", "CONSTRAINT_SCHEMA"}};
} // namespace HostSchemas
