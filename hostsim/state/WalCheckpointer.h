#pragma once
// Checkpoints of the host's databases on a thread of their own: a job's commit that finds
// the write-ahead log long asks for one and goes on, instead of copying the log into the
// database and syncing it while its client waits.
#include <string>

namespace WalCheckpointer
{
// The log's pages past which a commit asks, as SQLite's own automatic checkpoint.
constexpr int kPages = 1000;
// Asks for a passive checkpoint of the database file; one asked for already and not yet
// run is not asked twice.
void Request(const std::string& databaseFile);
} // namespace WalCheckpointer
