#pragma once
// Analysis output at scale: library ANLMANY of that many situation-analysis tables of system
// collections (QAZKMCSANL_C00001 on), each with the long comment the analysis writes, listing
// its collection ("Collections:  ANLMANY/C00001(750): ..."), changed a second apart.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoAnalysisTables
{
constexpr int kMaxTables = 20000;
bool Generate(sqlite3* db, int tables, int64_t now, std::string& error);
} // namespace DemoAnalysisTables
