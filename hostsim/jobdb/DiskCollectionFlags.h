#pragma once
// The product's flags function of a disk collection, QZKMCNQXF(library, collection): "1"
// at position 1 for a collection with run information, at 2 when both summary tables
// exist, and at 3 to 9 where the collection's member of STAT, TRC, HDWR, OBJR, PGMR,
// TDER and INTI holds rows. The demo generator stores the same text in QUSRSYS/QAZKMCOLS.
#include <string>

struct sqlite3;

namespace DiskCollectionFlags
{
constexpr size_t kLength = 22;
// The summary tables the summary routines make, as prefixes of the collection's name.
constexpr const char* kIntervalSummaryPrefix = "QAZKMQXINTI_";
constexpr const char* kTotalSummaryPrefix = "QAZKMQXTSUM_";
// "" when the library has no run record of the collection.
std::string Compute(sqlite3* db, const std::string& library, const std::string& collection);
bool Register(sqlite3* db);
} // namespace DiskCollectionFlags
