#include "CollectionFlagsFunction.h"

#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"

#include <sqlite3.h>

namespace
{
std::string TrimmedUpper(const unsigned char* bytes)
{
    std::string value = bytes ? reinterpret_cast<const char*>(bytes) : std::string();
    while (!value.empty() && value.back() == ' ')
        value.pop_back();
    while (!value.empty() && value.front() == ' ')
        value.erase(0, 1);
    return AsciiUpper(value);
}
} // namespace

namespace CollectionFlagsFunction
{
bool MemberHasRows(sqlite3* db, const std::string& library, const char* file, const std::string& collection)
{
    if (!HostCatalog::FindFile(db, library, file))
        return false;
    const auto member = HostMembers::Find(db, library, file, collection);
    if (!member)
        return false;
    HostSql any(db, ("SELECT 1 FROM " + member->SqliteName() + " LIMIT 1").c_str());
    return any.Step();
}

void Answer(sqlite3_context* context, sqlite3_value** arguments, Compute compute)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL || sqlite3_value_type(arguments[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    const std::string flags = compute(sqlite3_context_db_handle(context), TrimmedUpper(sqlite3_value_text(arguments[0])),
                                      TrimmedUpper(sqlite3_value_text(arguments[1])));
    if (flags.empty())
        return sqlite3_result_null(context);
    sqlite3_result_text(context, flags.c_str(), static_cast<int>(flags.size()), SQLITE_TRANSIENT);
}
} // namespace CollectionFlagsFunction
