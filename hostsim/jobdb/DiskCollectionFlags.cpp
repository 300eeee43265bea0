#include "DiskCollectionFlags.h"

#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"

#include <sqlite3.h>

namespace
{
// The files whose member with rows sets a position (1-based).
const std::pair<const char*, size_t> kDiskFilePositions[] = {{"QAPYQXSTAT", 3}, {"QAPYQXTRC", 4},  {"QAPYQXHDWR", 5},
                                                             {"QAPYQXOBJR", 6}, {"QAPYQXPGMR", 7}, {"QAPYQXTDER", 8},
                                                             {"QAPYQXINTI", 9}};

std::string DiskTrimmedUpper(std::string value)
{
    while (!value.empty() && value.back() == ' ')
        value.pop_back();
    while (!value.empty() && value.front() == ' ')
        value.erase(0, 1);
    return AsciiUpper(value);
}

bool DiskMemberHasRows(sqlite3* db, const std::string& library, const char* file, const std::string& collection)
{
    if (!HostCatalog::FindFile(db, library, file))
        return false;
    const auto member = HostMembers::Find(db, library, file, collection);
    if (!member)
        return false;
    HostSql any(db, ("SELECT 1 FROM " + member->SqliteName() + " LIMIT 1").c_str());
    return any.Step();
}

void DiskFlagsFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL || sqlite3_value_type(arguments[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    auto text = [](sqlite3_value* value)
    {
        const unsigned char* bytes = sqlite3_value_text(value);
        return DiskTrimmedUpper(bytes ? reinterpret_cast<const char*>(bytes) : std::string());
    };
    const std::string flags =
        DiskCollectionFlags::Compute(sqlite3_context_db_handle(context), text(arguments[0]), text(arguments[1]));
    if (flags.empty())
        return sqlite3_result_null(context);
    sqlite3_result_text(context, flags.c_str(), static_cast<int>(flags.size()), SQLITE_TRANSIENT);
}
} // namespace

namespace DiskCollectionFlags
{
std::string Compute(sqlite3* db, const std::string& library, const std::string& collection)
{
    if (!DiskMemberHasRows(db, library, "QAPYQXRUNI", collection))
        return std::string();
    std::string flags(kLength, '0');
    flags[0] = '1';
    if (HostCatalog::Find(db, library, kIntervalSummaryPrefix + collection, "") &&
        HostCatalog::Find(db, library, kTotalSummaryPrefix + collection, ""))
        flags[1] = '1';
    for (const auto& [file, position] : kDiskFilePositions)
        if (DiskMemberHasRows(db, library, file, collection))
            flags[position - 1] = '1';
    return flags;
}

bool Register(sqlite3* db)
{
    return sqlite3_create_function_v2(db, "QZKMCNQXF", 2, SQLITE_UTF8, nullptr, DiskFlagsFunction, nullptr, nullptr,
                                      nullptr) == SQLITE_OK;
}
} // namespace DiskCollectionFlags
