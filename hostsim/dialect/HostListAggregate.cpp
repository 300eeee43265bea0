// LISTAGG: the group's non-null values joined by the separator, in the order of WITHIN
// GROUP (ORDER BY …), which the values are sorted by once the group is complete.
#include "HostFunctionSupport.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
struct ListEntry
{
    std::vector<sqlite3_value*> keys;
    std::string value;
};

struct ListState
{
    std::string separator;
    std::string directions;
    std::vector<ListEntry> entries;
    ~ListState()
    {
        for (ListEntry& entry : entries)
            for (sqlite3_value* key : entry.keys)
                sqlite3_value_free(key);
    }
};

// The host's order of one key: numbers by value, text in its collation, nulls last.
int CompareKeys(sqlite3_value* a, sqlite3_value* b)
{
    const int ta = sqlite3_value_type(a);
    const int tb = sqlite3_value_type(b);
    if (ta == SQLITE_NULL || tb == SQLITE_NULL)
        return (ta == SQLITE_NULL) - (tb == SQLITE_NULL);
    const bool na = ta == SQLITE_INTEGER || ta == SQLITE_FLOAT;
    const bool nb = tb == SQLITE_INTEGER || tb == SQLITE_FLOAT;
    if (na && nb)
    {
        const double da = sqlite3_value_double(a);
        const double db = sqlite3_value_double(b);
        return da < db ? -1 : da > db ? 1 : 0;
    }
    if (na != nb)
        return na ? -1 : 1;
    const unsigned char* xa = sqlite3_value_text(a);
    const int la = sqlite3_value_bytes(a);
    const unsigned char* xb = sqlite3_value_text(b);
    const int lb = sqlite3_value_bytes(b);
    return CompareInHostCollation(xa, la, xb, lb);
}

void ListStep(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc < 3)
        return sqlite3_result_error(ctx, "host_listagg takes a value, a separator and directions", -1);
    auto** slot = static_cast<ListState**>(sqlite3_aggregate_context(ctx, sizeof(ListState*)));
    if (!slot)
        return sqlite3_result_error_nomem(ctx);
    ListState*& state = *slot;
    if (!state)
    {
        state = new ListState;
        const unsigned char* separator = sqlite3_value_text(argv[1]);
        state->separator = separator ? reinterpret_cast<const char*>(separator) : "";
        const unsigned char* directions = sqlite3_value_text(argv[2]);
        state->directions = directions ? reinterpret_cast<const char*>(directions) : "";
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    ListEntry entry;
    const unsigned char* text = sqlite3_value_text(argv[0]);
    entry.value.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_value_bytes(argv[0])));
    for (int k = 3; k < argc; ++k)
        entry.keys.push_back(sqlite3_value_dup(argv[k]));
    state->entries.push_back(std::move(entry));
}

void ListFinal(sqlite3_context* ctx)
{
    auto** slot = static_cast<ListState**>(sqlite3_aggregate_context(ctx, 0));
    ListState* state = slot ? *slot : nullptr;
    if (!state || state->entries.empty())
    {
        delete state;
        sqlite3_result_null(ctx);
        return;
    }
    const std::string& directions = state->directions;
    std::stable_sort(state->entries.begin(), state->entries.end(),
                     [&directions](const ListEntry& a, const ListEntry& b)
                     {
                         for (size_t k = 0; k < a.keys.size() && k < b.keys.size(); ++k)
                         {
                             const int order = CompareKeys(a.keys[k], b.keys[k]);
                             if (order != 0)
                                 return k < directions.size() && directions[k] == 'D' ? order > 0 : order < 0;
                         }
                         return false;
                     });
    std::string joined;
    for (size_t i = 0; i < state->entries.size(); ++i)
        joined += (i ? state->separator : std::string()) + state->entries[i].value;
    delete state;
    sqlite3_result_text(ctx, joined.data(), static_cast<int>(joined.size()), SQLITE_TRANSIENT);
}
} // namespace

bool RegisterListAggregate(sqlite3* db)
{
    return sqlite3_create_function_v2(db, "host_listagg", -1, SQLITE_UTF8, nullptr, nullptr, ListStep, ListFinal,
                                      nullptr) == SQLITE_OK;
}
