#pragma once
// The statistics views of the catalogue over the member store: each column with the type
// the host declares for it, which SQLite's views cannot carry, so the describer asks here.
#include <string>

struct sqlite3;

namespace HostCatalogViews
{
// (Re)creates the views, so that a host made by an older daemon reads the current ones.
bool Create(sqlite3* db, std::string& error);
// The host type of a column of one of these views ("VARCHAR(128)", "BIGINT", ...); empty
// when the table is not one of them or has no such column.
std::string DeclaredType(const std::string& sqliteTable, const std::string& column);
} // namespace HostCatalogViews
