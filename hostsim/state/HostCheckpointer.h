#pragma once
// One thread of the daemon moves committed pages from a database's write-ahead log into
// the database, asked by the commit that found the log long: the committing job answers
// its client at once instead of copying pages first, and jobs never try checkpoints side
// by side, where all but one fail and every try costs the storage's file locks.
#include <string>

namespace HostCheckpointer
{
// Asks for a checkpoint of the database file at `path` and returns at once. A request for a
// file already queued joins it; one that finds the queue busy is dropped, as the next
// commit that finds the log long asks again.
void Request(const char* path);
// Waits until no checkpoint is queued or running; false when `milliseconds` passed first.
bool WaitIdle(int milliseconds);
// The checkpoints run since the daemon started.
long long Runs();
} // namespace HostCheckpointer
