#pragma once
// The product's flags function of a system collection, QZKMCNCSF4(library, collection):
// 100 characters, "1" where the collection's member of a collector file or one of its
// summary tables exists, position 7 a digit for QAPMDISK (2 present, 3 with its free-space
// map columns). The demo generator stores the same text in QUSRSYS/QAZKMCOLS.
#include <string>
#include <vector>

struct sqlite3;

namespace SystemCollectionFlags
{
constexpr size_t kLength = 100;
// The summary tables of a summarised collection: the prefix before the collection's name
// and the flags position it sets (kNoPosition: none).
constexpr size_t kNoPosition = static_cast<size_t>(-1);
struct SummaryTable
{
    const char* prefix;
    size_t position;
};
const std::vector<SummaryTable>& SummaryTables();

std::string Compute(sqlite3* db, const std::string& library, const std::string& collection);
bool Register(sqlite3* db);
} // namespace SystemCollectionFlags
