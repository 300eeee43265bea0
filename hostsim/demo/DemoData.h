#pragma once
// The demo host's content: libraries of collections of the workbench's collection kinds
// (system, job-wait, disk and trace collections), each collection one member of every
// file its collector writes, and the server library's collections cache that names
// them. The seed decides the collections and every value in them; only their times
// follow the clock the generator is given, so the same seed gives the same data on any day.
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;

struct DemoDataOptions
{
    uint32_t seed = 1;
    std::string systemName; // upper case, as the collections record it
    std::string release;    // the host's release, such as V7R5M0
    // The moment the host is made, seconds since 1970; 0: now.
    int64_t now = 0;
    // From 1: the newest system collection of QPFRDATA holds exactly this many job rows.
    int64_t jobRows = 0;
    // From 1 both: the newest job-wait collection of VKDATA1 holds this many intervals of this
    // many threads and tasks.
    int jobWaitIntervals = 0;
    int jobWaitThreads = 0;
    // Further plan-cache snapshots recorded in the monitor catalogue, each its own table.
    int recordedSnapshots = 0;
    // The collections of the demo's job-wait and disk monitors, named after them.
    bool monitorCollections = false;
};

struct DemoCollection;

namespace DemoData
{
bool Generate(sqlite3* db, const DemoDataOptions& options, std::string& error);
// A collector file of the library, made from its layout with its texts and no member,
// unless the library has it.
bool EnsureCollectionFile(sqlite3* db, const std::string& library, const char* file, std::string& error);
// An empty member of one collector file in the library, the file made with its layout when
// missing; reference is the member's table as a statement names it.
bool AddCollectorMember(sqlite3* db, const std::string& library, const std::string& file, const std::string& member,
                        const std::string& text, std::string& reference, std::string& error);
// The collection's member of one collector file in the library (the file made with its
// layout when missing) with the rows the generator writes for it.
bool AddCollectionMember(sqlite3* db, const std::string& library, const std::string& file,
                         const DemoCollection& collection, std::string& error);
// The job-wait collector's files, its run information first.
const std::vector<const char*>& JobWaitCollectionFiles();
} // namespace DemoData

namespace DemoData
{
// A host timestamp ("2026-01-05-10.00.00.000000") of the UTC time of the seconds.
std::string UtcTimestamp(int64_t seconds);
// A new member of a collector file of the library (the file made first when needed); its
// table as a statement names it.
bool AddCollectionMember(sqlite3* db, const std::string& library, const char* file, const std::string& member,
                         const std::string& text, std::string& reference, std::string& error);
} // namespace DemoData
