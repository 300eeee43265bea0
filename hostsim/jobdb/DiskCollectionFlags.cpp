#include "DiskCollectionFlags.h"

#include "CollectionFlagsFunction.h"
#include "HostCatalog.h"

#include <sqlite3.h>

namespace
{
// The files whose member with rows sets a position (1-based).
const std::pair<const char*, size_t> kDiskFilePositions[] = {{"QAPYQXSTAT", 3}, {"QAPYQXTRC", 4},  {"QAPYQXHDWR", 5},
                                                             {"QAPYQXOBJR", 6}, {"QAPYQXPGMR", 7}, {"QAPYQXTDER", 8},
                                                             {"QAPYQXINTI", 9}};

void DiskFlagsFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    CollectionFlagsFunction::Answer(context, arguments, DiskCollectionFlags::Compute);
}
} // namespace

namespace DiskCollectionFlags
{
std::string Compute(sqlite3* db, const std::string& library, const std::string& collection)
{
    if (!CollectionFlagsFunction::MemberHasRows(db, library, "QAPYQXRUNI", collection))
        return std::string();
    std::string flags(kLength, '0');
    flags[0] = '1';
    if (HostCatalog::Find(db, library, kIntervalSummaryPrefix + collection, "") &&
        HostCatalog::Find(db, library, kTotalSummaryPrefix + collection, ""))
        flags[1] = '1';
    for (const auto& [file, position] : kDiskFilePositions)
        if (CollectionFlagsFunction::MemberHasRows(db, library, file, collection))
            flags[position - 1] = '1';
    return flags;
}

bool Register(sqlite3* db)
{
    return sqlite3_create_function_v2(db, "QZKMCNQXF", 2, SQLITE_UTF8, nullptr, DiskFlagsFunction, nullptr, nullptr,
                                      nullptr) == SQLITE_OK;
}
} // namespace DiskCollectionFlags
