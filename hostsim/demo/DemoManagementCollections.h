#pragma once
// The demo host's management collection objects beyond the collector's own: an ended
// *MGTCOL in library PERFLIB that a user kept, with its text and categories.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoManagementCollections
{
bool Generate(sqlite3* state, sqlite3* libraries, int64_t now, std::string& error);
} // namespace DemoManagementCollections
