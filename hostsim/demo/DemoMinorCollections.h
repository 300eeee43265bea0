#pragma once
// The demo host's JVM and temporary-storage collections: library JVMDATA with the
// garbage-collection tables of two JVMs (and a raw table that is no collection), and
// library TMPSTGDATA with a run-information file of two collections and their tables;
// the memory collections of FZLIB, FZNORI and FZEMPTY; the watcher's monthly tables of
// HSKLLIB.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoMinorCollections
{
// The tables were changed before now (seconds since 1970), the newest last.
bool Generate(sqlite3* db, int64_t now, std::string& error);
// Library JVMMANY with this many JVM collection tables, changed a minute apart before now.
constexpr int kMaxJvmCollections = 100000;
bool GenerateJvmCollections(sqlite3* db, int count, int64_t now, std::string& error);
} // namespace DemoMinorCollections
