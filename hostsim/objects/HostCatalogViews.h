#pragma once
// The statistics views of the catalogue over the member store: each column with the type
// the host declares for it, which SQLite's views cannot carry, so the describer asks here.
#include <string>
#include <vector>

struct sqlite3;

// A routine the daemon answers: a procedure a CALL reaches or a function a statement names.
struct HostRoutine
{
    std::string schema;
    std::string name;
    char kind;      // 'P' procedure, 'S' scalar function, 'T' table function
    int parameters; // how many it takes
};

namespace HostCatalogViews
{
// (Re)creates the views, so that a host made by an older daemon reads the current ones.
bool Create(sqlite3* db, std::string& error);
// The connection's SYSPROCS and SYSFUNCS over the routines it answers; temporary views of
// its own, since what a connection registers lives with it.
bool CreateRoutineViews(sqlite3* db, const std::vector<HostRoutine>& routines, std::string& error);
// The host type of a column of one of these views ("VARCHAR(128)", "BIGINT", ...); empty
// when the table is not one of them or has no such column.
std::string DeclaredType(const std::string& sqliteTable, const std::string& column);
} // namespace HostCatalogViews
