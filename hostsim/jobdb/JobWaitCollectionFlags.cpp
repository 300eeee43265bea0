#include "JobWaitCollectionFlags.h"

#include "CollectionFlagsFunction.h"
#include "HostCatalog.h"

#include <sqlite3.h>

namespace
{
// The collector files whose member with rows sets a position (0-based).
const std::pair<const char*, size_t> kFilePositions[] = {
    {"QAPYVKIJVM", 8},  {"QAPYVKTDE", 9},   {"QAPYVKINTI", 10}, {"QAPYVKPRC", 11},  {"QAPYVKSTS", 12},
    {"QAPYVKSYS", 13},  {"QAPYVKBKT", 14},  {"QAPYVKSQL", 26},  {"QAPYVKSQLO", 27}, {"QAPYVKSQLP", 28},
    {"QAPYVKSQLH", 29}, {"QAPYVKAIGP", 30}, {"QAPYVKAIHP", 31}, {"QAPYVKAIPA", 32}, {"QAPYVKIJVS", 33},
    {"QAPYVKIJVT", 34}, {"QAPYVKPROC", 35}, {"QAPYVKSTK", 37}};

// The tables the collection summary leaves, as prefixes of the collection's name, and the
// positions each sets: the summary (0, 1, 2), its situations (3), the interval summary and
// its join (41, 44); the link to a plan-cache snapshot (38).
constexpr struct
{
    const char* prefix;
    size_t positions[2];
    size_t count;
} kSummaryTables[] = {{"QAZKMVKSUM_", {0}, 1},     {"QAZKMVKGAP_", {1}, 1},         {"QAZKMVKTL_", {2}, 1},
                      {"QAZKMVKANL_DTL_", {3}, 1}, {"QAZKMVKINTSUM_", {41, 44}, 2}, {"QAZKMVKPC_", {38}, 1}};

void FlagsFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    CollectionFlagsFunction::Answer(context, arguments, JobWaitCollectionFlags::Compute);
}
} // namespace

namespace JobWaitCollectionFlags
{
std::string Compute(sqlite3* db, const std::string& library, const std::string& collection)
{
    if (!CollectionFlagsFunction::MemberHasRows(db, library, "QAPYVKRUNI", collection))
        return std::string();
    std::string flags(kLength, '0');
    for (const auto& [file, position] : kFilePositions)
        if (CollectionFlagsFunction::MemberHasRows(db, library, file, collection))
            flags[position] = '1';
    for (const auto& table : kSummaryTables)
        if (HostCatalog::Find(db, library, table.prefix + collection, ""))
            for (size_t i = 0; i < table.count; ++i)
                flags[table.positions[i]] = '1';
    return flags;
}

bool Register(sqlite3* db)
{
    return sqlite3_create_function_v2(db, "QZKMCNVKF4", 2, SQLITE_UTF8, nullptr, FlagsFunction, nullptr, nullptr,
                                      nullptr) == SQLITE_OK;
}
} // namespace JobWaitCollectionFlags
