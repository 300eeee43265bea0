#pragma once
// What the collector flags functions share: the test whether a collection's member holds
// rows, and the SQL function that answers a (library, collection) call with the flags text.
#include <string>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace CollectionFlagsFunction
{
// The flags text of a collection; "" when the library has no run record of it.
using Compute = std::string (*)(sqlite3* db, const std::string& library, const std::string& collection);

// Whether the library's file has the collection's member and the member holds a row.
bool MemberHasRows(sqlite3* db, const std::string& library, const char* file, const std::string& collection);
// The result of a call of the flags function: NULL for a NULL argument or no run record;
// the arguments trimmed and upper-cased.
void Answer(sqlite3_context* context, sqlite3_value** arguments, Compute compute);
} // namespace CollectionFlagsFunction
