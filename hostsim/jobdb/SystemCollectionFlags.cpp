#include "SystemCollectionFlags.h"

#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostMembers.h"

#include <sqlite3.h>

namespace
{
// Collector files and the flags position their member sets.
const std::pair<const char*, size_t> kSystemFilePositions[] = {
    {"QAPMJOBWT", 0},  {"QAPMSYSTEM", 2}, {"QAPMJOBMI", 3},   {"QAPMJOBOS", 4},   {"QAPMISUM", 6},
    {"QAPMDISKRB", 8}, {"QAPMXSTGV", 9},  {"QAPMXSTGD", 10},  {"QAPMLPARH", 12},  {"QAPMCONF", 18},
    {"QAPMPOOLB", 19}, {"QAPMJVM", 20},   {"QAPMSYSPRC", 24}, {"QAPMSYSAFN", 27}, {"QAPMSYSCPU", 41},
    {"QAPMSYSVP", 42}, {"QAPMSQLPC", 43}, {"QAPMJOBWTG", 54}, {"QAPMXSCACH", 63},
};
const char* const kFreeSpaceColumns[] = {"DSFSMU", "DSFSMA"};

std::string SystemFlagTrimmed(const unsigned char* text)
{
    std::string value = text ? reinterpret_cast<const char*>(text) : std::string();
    while (!value.empty() && value.back() == ' ')
        value.pop_back();
    while (!value.empty() && value.front() == ' ')
        value.erase(0, 1);
    return AsciiUpper(value);
}

void SystemFlagsFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL || sqlite3_value_type(arguments[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    const std::string flags = SystemCollectionFlags::Compute(sqlite3_context_db_handle(context),
                                                             SystemFlagTrimmed(sqlite3_value_text(arguments[0])),
                                                             SystemFlagTrimmed(sqlite3_value_text(arguments[1])));
    sqlite3_result_text(context, flags.c_str(), static_cast<int>(flags.size()), SQLITE_TRANSIENT);
}
} // namespace

namespace SystemCollectionFlags
{
const std::vector<SummaryTable>& SummaryTables()
{
    // The interval file's sums and the general figures of every interval come last.
    static const std::vector<SummaryTable> tables = {
        {"QAZKMCSWT_", 14}, {"QAZKMCSJB_", 15}, {"QAZKMCSIN_", 16},           {"QAZKMCSSI_", 17},
        {"QAZKMCSTS_", 62}, {"QAZKMCSDK_", 67}, {"QAZKMCSISUM_", kNoPosition}, {"QAZKMCSINTSUM_", 66}};
    return tables;
}

std::string Compute(sqlite3* db, const std::string& library, const std::string& collection)
{
    std::string flags(kLength, '0');
    auto hasMember = [&](const char* file)
    { return HostCatalog::FindFile(db, library, file) && HostMembers::Find(db, library, file, collection); };
    for (const auto& [file, position] : kSystemFilePositions)
        if (hasMember(file))
            flags[position] = '1';
    if (hasMember("QAPMDISK"))
    {
        flags[7] = '2';
        int found = 0;
        if (const auto disk = HostCatalog::FindFile(db, library, "QAPMDISK"))
            for (const HostCatalog::HostColumn& column : HostCatalog::Columns(db, *disk))
                for (const char* name : kFreeSpaceColumns)
                    found += column.name == name ? 1 : 0;
        if (found == 2)
            flags[7] = '3';
    }
    for (const SummaryTable& table : SummaryTables())
        if (table.position != kNoPosition && HostCatalog::Find(db, library, table.prefix + collection, ""))
            flags[table.position] = '1';
    return flags;
}

bool Register(sqlite3* db)
{
    return sqlite3_create_function_v2(db, "QZKMCNCSF4", 2, SQLITE_UTF8, nullptr, SystemFlagsFunction, nullptr, nullptr,
                                      nullptr) == SQLITE_OK;
}
} // namespace SystemCollectionFlags
