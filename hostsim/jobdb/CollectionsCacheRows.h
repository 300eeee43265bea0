#pragma once
// The server library's collections cache as its list routines keep it: a collection the
// cache has no row for gets one from what the host holds, and a library that lists
// collections keeps its library row.
#include <string>

struct sqlite3;

namespace CollectionsCacheRows
{
struct Row
{
    std::string type;
    std::string library;
    std::string collection;
    std::string description;
    std::string flags;
    std::string system;
    std::string release;
    std::string start;
    // Empty while the collection collects.
    std::string end;
};

// Adds the collection's row unless the cache has one, and the library's row of its type
// unless that exists; nothing when the host has no cache tables.
void Remember(sqlite3* db, const Row& row);
// The library's row of the type alone, for a library whose collections are cached.
void RememberLibrary(sqlite3* db, const std::string& type, const std::string& library);
} // namespace CollectionsCacheRows
