#pragma once
// The demo host's stored trace definitions and filters in QUSRSYS: PGMSTATS and
// TASKSWITCH in the text layout, OLDBIN in the binary layout of an older release, and the
// filters PGMFLT, IPFLT and MIXFLT.
#include <string>

struct sqlite3;

namespace DemoTraceDefinitions
{
// release: the host's, such as V7R5M0; OLDBIN's event formats are stored from V5R3M0 on.
bool Add(sqlite3* db, const std::string& release, std::string& error);
// The release as the number of its digits: V7R5M0 gives 750.
int ReleaseNumber(const std::string& release);
} // namespace DemoTraceDefinitions
