#pragma once
// The application library's source files: QCLSRC with a CL program and QRPGLESRC with an
// RPG program and its display file, each member with its source type and numbered lines.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoSourceFiles
{
// The library must exist; now dates the lines.
bool Add(sqlite3* db, const std::string& library, int64_t now, std::string& error);
} // namespace DemoSourceFiles
