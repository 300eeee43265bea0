#pragma once
// The product's flags function of a trace collection, QZKMCNGVF2(library, collection):
// "1" where the collection's member of an optional trace file holds rows, the options
// the run recorded (call stacks, profile, statistics organisation) and the event types
// of its event file. Traces give 139 positions, the other kinds 70. The demo generator
// stores the same text in QUSRSYS/QAZKMCOLS.
#include <string>

struct sqlite3;

namespace TraceCollectionFlags
{
constexpr size_t kTraceLength = 139;
constexpr size_t kOtherLength = 70;
// "" when the library has no run record of the collection.
std::string Compute(sqlite3* db, const std::string& library, const std::string& collection);
bool Register(sqlite3* db);
} // namespace TraceCollectionFlags
