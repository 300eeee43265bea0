#pragma once
// The product's flags function of a job-wait collection, QZKMCNVKF4(library, collection):
// "1" where the collection's member of a collector file holds rows (TDE 9, INTI 10, PRC 11,
// STS 12, SYS 13, BKT 14, SQL 26, PROC 35, STK 37 and the others, 0-based), and at the
// summary's positions when the collection summary's tables exist. The demo generator stores
// the same text in QUSRSYS/QAZKMCOLS.
#include <string>

struct sqlite3;

namespace JobWaitCollectionFlags
{
constexpr size_t kLength = 45;
// "" when the library has no run record of the collection.
std::string Compute(sqlite3* db, const std::string& library, const std::string& collection);
bool Register(sqlite3* db);
} // namespace JobWaitCollectionFlags
