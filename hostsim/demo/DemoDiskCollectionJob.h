#pragma once
// The collector job of each running demo disk collection: the job its run information
// names (QPYQXCOL), active on the host since the collection started.
#include <string>

struct sqlite3;

namespace DemoDiskCollectionJob
{
// state: the host's state file (jobs); libraries: its libraries database.
bool Generate(sqlite3* state, sqlite3* libraries, std::string& error);
} // namespace DemoDiskCollectionJob
