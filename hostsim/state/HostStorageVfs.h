#pragma once
// The storage's files as the daemon opens them: the system's own file layer, with the log
// index's locks kept inside this process. Jobs take and free those locks many times a
// statement; here that costs a short in-process mutex instead of a system lock call under
// the storage's one shared-memory mutex. Other processes still see the host's files locked
// as they should: while any job holds one of the index's locks, the process holds a real
// lock at least as strong over it. The real locks stay a moment after the jobs let go (a
// read mark a job set stays written while no other process has the index open, looked at
// every few milliseconds; with one, it goes back to a shared lock at once) and are freed
// once no job has held any lock for a moment. So another process waits for the daemon, or
// the daemon for it, and never writes beside it. Every connection of this process to a
// file opened here must come through the layer: the process's real locks do not keep its
// own connections apart.
#include <string>

namespace HostStorageVfs
{
// The layer's name, as sqlite3_vfs_find knows it.
constexpr const char* kName = "hostsim";
// Registers the layer, as the default when `makeDefault`; false when the system's own
// layer is missing. Calling it again changes nothing but the default.
bool Register(bool makeDefault);
// The real lock calls the layer made since the start: how often the process took or freed
// its real locks over the index.
long long RealLockCalls();
// The reads and writes of the storage's files through the layer since the start: the host's
// disk activity.
struct Activity
{
    long long reads = 0;
    long long writes = 0;
    long long bytesRead = 0;
    long long bytesWritten = 0;
};
Activity StorageActivity();
} // namespace HostStorageVfs
