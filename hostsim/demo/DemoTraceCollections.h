#pragma once
// Library PEXMANY with many trace collections and as many rows of its session table: the
// demo host of the trace library's list.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoTraceCollections
{
constexpr char kLibrary[] = "PEXMANY";
constexpr int kMaxCollections = 99999;
// Adds library PEXMANY with count (1 to kMaxCollections) trace collections, one member of
// the run information file each with its run row, every one named in the collections
// cache and in the library's session table as ended, one hour apart and the newest last.
bool Generate(sqlite3* db, int count, const std::string& systemName, const std::string& release, int64_t now,
              std::string& error);
} // namespace DemoTraceCollections
