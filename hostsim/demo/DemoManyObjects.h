#pragma once
// When asked, the demo host's library OBJMANY of that many data areas, for the object lists
// at scale.
#include <string>

struct sqlite3;

namespace DemoManyObjects
{
constexpr int kMaxObjects = 1000000;
// state: the state file, where data areas live; libraries: the libraries database.
bool Generate(sqlite3* state, sqlite3* libraries, int objects, std::string& error);
} // namespace DemoManyObjects
