#pragma once
// The demo host's management-console data: library TOVKDATA with the captured
// configuration CFG1 of console TOVK1 (managed systems SYS1 and SYS2, their pools, LPARs,
// slots, adapters and switches) and its catalogue row in QUSRSYS/TOVK_COLS, and the
// utilisation collection UTIL1.
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;

namespace DemoTovkConsole
{
inline constexpr const char* kLibrary = "TOVKDATA";
inline constexpr const char* kConsole = "TOVK1";
bool Generate(sqlite3* libraries, int64_t now, std::string& error);
// The tables of a captured configuration: each one's name prefix (the collection follows
// it) and its columns, all VARCHAR.
struct TableLayout
{
    std::string prefix;
    std::vector<std::string> columns;
};
std::vector<TableLayout> ConfigurationLayout();
} // namespace DemoTovkConsole
