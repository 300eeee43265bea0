#pragma once
// Many libraries of one system collection each, all named in the collections cache: the
// demo host of the explorer's paging. Libraries CACHE00001 onwards.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoCachedLibraries
{
constexpr int kMaxLibraries = 99999;
// Adds count libraries (1 to kMaxLibraries) after the demo data.
bool Generate(sqlite3* db, int count, const std::string& systemName, const std::string& release, int64_t now,
              std::string& error);
// Library CSMANY with count system collections (1 to kMaxLibraries), one member of
// QAPMCONF each, every one named in the collections cache, the newest first in time.
bool GenerateSystemCollections(sqlite3* db, int count, const std::string& systemName, const std::string& release,
                               int64_t now, std::string& error);
} // namespace DemoCachedLibraries
