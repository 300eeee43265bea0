#pragma once
// The demo host's application: an orders table of USERLIB with its index, view and
// logical file, a source file whose members are the application's programs, and the
// programs, modules and service programs built from them in USERLIB and APPQSYS.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoApplication
{
// state: the state file (program copies); libraries: the libraries database.
bool Generate(sqlite3* state, sqlite3* libraries, int64_t now, std::string& error);
} // namespace DemoApplication
