#pragma once
// The process-wide caches that data managers keep per host system (the field
// definitions of host files): freed at exit and emptied when a manager resets.
#include "CString.h"

#include <functional>

// Empties the caches of a system ("" for all systems); the owner of the caches
// registers it.
using FieldCachePurge = std::function<void(const CString& system)>;
void SetFieldCachePurge(FieldCachePurge purge);

// At the application's exit and the main frame's close: frees every cache.
void FreeODBCCaches();
// From a manager's reset: empties the caches so that the next manager asks the host again.
void PurgeSystemCaches(const CString& system);
