#pragma once
// Library QXMANY with many disk collections: the demo host of the disk collections' list.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoDiskCollections
{
constexpr int kMaxCollections = 99999;
// Adds library QXMANY with count (1 to kMaxCollections) disk collections, one member of the
// run information file each with its run row, every one named in the collections cache,
// one hour apart and the newest last.
bool Generate(sqlite3* db, int count, const std::string& systemName, const std::string& release, int64_t now,
              std::string& error);
} // namespace DemoDiskCollections
