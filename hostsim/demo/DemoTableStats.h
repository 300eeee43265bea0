#pragma once
// The demo host's table statistics: library APPDATA of application tables whose members
// carry the access counters the host keeps (one table preferring solid-state units, one
// empty without used space), library TBLSTATS of statistics snapshots, and, when asked,
// library TBLMANY of that many tables and library TBLSNAPS of that many table snapshots.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoTableStats
{
constexpr int kMaxManyTables = 20000;
constexpr int kMaxSnapshotTables = 20000;
// The snapshots of TBLSNAPS (QAZKMDBTBSNAP_S00001 on) were changed a minute apart, the last
// one a minute before now (seconds since 1970).
bool Generate(sqlite3* db, uint32_t seed, int manyTables, int snapshotTables, int64_t now, std::string& error);
} // namespace DemoTableStats
