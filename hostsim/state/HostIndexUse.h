#pragma once
// The query use of the host's indexes: each query a server job runs counts once for every
// index its plan reads, with the time it ran. The counts live as long as the daemon; the
// catalogue views read them through two SQL functions on every connection to the libraries.
#include <functional>
#include <string>

struct sqlite3;

namespace HostIndexUse
{
// Counts the indexes the plan of the translated query uses (automatic indexes are no index of
// the host's); timestamp gives the host's timestamp text of the run, asked only when one is used.
void NoteQuery(sqlite3* db, const std::string& sqliteText, const std::function<std::string()>& timestamp);
// host_index_use_count(sqlite index name): the uses counted, 0 for none;
// host_index_last_use(sqlite index name): the last use's timestamp, NULL for none.
void RegisterFunctions(sqlite3* db);
} // namespace HostIndexUse
