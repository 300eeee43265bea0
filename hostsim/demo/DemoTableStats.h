#pragma once
// The demo host's table statistics: library APPDATA of application tables whose members
// carry the access counters the host keeps (one table preferring solid-state units, one
// empty without used space), library TBLSTATS of statistics snapshots, and, when asked,
// library TBLMANY of that many tables.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoTableStats
{
constexpr int kMaxManyTables = 20000;
bool Generate(sqlite3* db, uint32_t seed, int manyTables, std::string& error);
} // namespace DemoTableStats
