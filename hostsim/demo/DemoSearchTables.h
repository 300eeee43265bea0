#pragma once
// The output of the product's find-collections function: tables named QAZKMSEARCH...
// - the demo's two in QGPL, a table of the collections one search found, changed two days ago,
//   and a view over it;
// - at scale, library SRCHMANY of that many output tables, changed a second apart.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoSearchTables
{
constexpr int kMaxTables = 20000;
bool Add(sqlite3* db, int64_t now, std::string& error);
bool Generate(sqlite3* db, int tables, int64_t now, std::string& error);
} // namespace DemoSearchTables
