#pragma once
// The demo host's management-console data: library TOVKDATA with the captured
// configuration CFG1 of console TOVK1 (managed systems SYS1 and SYS2, their pools, LPARs,
// slots, adapters and switches) and its catalogue row in QUSRSYS/TOVK_COLS, and the
// utilisation collection UTIL1.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoTovkConsole
{
inline constexpr const char* kLibrary = "TOVKDATA";
inline constexpr const char* kConsole = "TOVK1";
bool Generate(sqlite3* libraries, int64_t now, std::string& error);
} // namespace DemoTovkConsole
