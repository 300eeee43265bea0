#include "HostIndexUse.h"

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace
{
struct IndexUse
{
    int64_t count = 0;
    std::string last;
};

// By database file and index name: one daemon may serve several hosts.
struct IndexUseTable
{
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, IndexUse> uses;
};

IndexUseTable& Table()
{
    static IndexUseTable table;
    return table;
}

std::string DatabaseFile(sqlite3* db)
{
    const char* file = sqlite3_db_filename(db, "main");
    return file ? file : "";
}

// The index a plan line reads: "SEARCH t USING INDEX name (a=?)", "SCAN t USING COVERING INDEX
// name"; "" for other lines and for the automatic indexes SQLite builds for one statement.
std::string IndexOfPlanLine(const std::string& detail)
{
    static const std::string marks[] = {"USING COVERING INDEX ", "USING INDEX "};
    for (const std::string& mark : marks)
    {
        const size_t at = detail.find(mark);
        if (at == std::string::npos)
            continue;
        if (at >= 10 && detail.compare(at - 10, 10, "AUTOMATIC ") == 0)
            return std::string();
        const size_t start = at + mark.size();
        const size_t end = detail.find(' ', start);
        return detail.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    return std::string();
}

std::set<std::string> PlanIndexes(sqlite3* db, const std::string& sqliteText)
{
    std::set<std::string> indexes;
    sqlite3_stmt* plan = nullptr;
    const std::string text = "EXPLAIN QUERY PLAN " + sqliteText;
    if (sqlite3_prepare_v2(db, text.c_str(), -1, &plan, nullptr) != SQLITE_OK || !plan)
    {
        sqlite3_finalize(plan);
        return indexes;
    }
    while (sqlite3_step(plan) == SQLITE_ROW)
    {
        const unsigned char* detail = sqlite3_column_text(plan, 3);
        if (!detail)
            continue;
        const std::string index = IndexOfPlanLine(reinterpret_cast<const char*>(detail));
        if (!index.empty())
            indexes.insert(index);
    }
    sqlite3_finalize(plan);
    return indexes;
}

const IndexUse* Find(sqlite3_context* context, sqlite3_value* name, IndexUse& copy)
{
    const unsigned char* text = sqlite3_value_text(name);
    if (!text)
        return nullptr;
    IndexUseTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    const auto found = table.uses.find({DatabaseFile(sqlite3_context_db_handle(context)),
                                        reinterpret_cast<const char*>(text)});
    if (found == table.uses.end())
        return nullptr;
    copy = found->second;
    return &copy;
}

void UseCount(sqlite3_context* context, int, sqlite3_value** values)
{
    IndexUse copy;
    const IndexUse* use = Find(context, values[0], copy);
    sqlite3_result_int64(context, use ? use->count : 0);
}

void LastUse(sqlite3_context* context, int, sqlite3_value** values)
{
    IndexUse copy;
    const IndexUse* use = Find(context, values[0], copy);
    if (!use || use->last.empty())
        sqlite3_result_null(context);
    else
        sqlite3_result_text(context, use->last.c_str(), static_cast<int>(use->last.size()), SQLITE_TRANSIENT);
}
} // namespace

namespace HostIndexUse
{
void NoteQuery(sqlite3* db, const std::string& sqliteText, const std::function<std::string()>& timestamp)
{
    if (!db || sqliteText.empty())
        return;
    const std::set<std::string> indexes = PlanIndexes(db, sqliteText);
    if (indexes.empty())
        return;
    const std::string file = DatabaseFile(db);
    const std::string now = timestamp ? timestamp() : std::string();
    IndexUseTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    for (const std::string& index : indexes)
    {
        IndexUse& use = table.uses[{file, index}];
        ++use.count;
        use.last = now;
    }
}

void RegisterFunctions(sqlite3* db)
{
    sqlite3_create_function_v2(db, "host_index_use_count", 1, SQLITE_UTF8, nullptr, UseCount, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "host_index_last_use", 1, SQLITE_UTF8, nullptr, LastUse, nullptr, nullptr, nullptr);
}
} // namespace HostIndexUse
