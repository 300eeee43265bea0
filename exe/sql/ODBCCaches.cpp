#include "ODBCCaches.h"

#include <mutex>

namespace
{
std::mutex g_purgeMutex;
FieldCachePurge g_purge;

void Purge(const CString& system)
{
    FieldCachePurge purge;
    {
        std::lock_guard<std::mutex> guard(g_purgeMutex);
        purge = g_purge;
    }
    if (purge)
        purge(system);
}
} // namespace

void SetFieldCachePurge(FieldCachePurge purge)
{
    std::lock_guard<std::mutex> guard(g_purgeMutex);
    g_purge = std::move(purge);
}

void FreeODBCCaches()
{
    Purge(CString());
}

void PurgeSystemCaches(const CString&)
{
    // A reset empties the entries of every system, as the exit does.
    Purge(CString());
}
