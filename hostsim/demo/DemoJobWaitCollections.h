#pragma once
// Library VKMANY with many job-wait collections: the demo host of the job-wait collections' list.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoJobWaitCollections
{
constexpr int kMaxCollections = 99999;
// Adds library VKMANY with count (1 to kMaxCollections) ended job-wait collections, one member
// of the run information file each with its run row, every one named in the collections
// cache with its flags, one hour apart and the newest last.
bool Generate(sqlite3* db, int count, const std::string& systemName, const std::string& release, int64_t now,
              std::string& error);
} // namespace DemoJobWaitCollections
