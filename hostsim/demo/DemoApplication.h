#pragma once
// The demo host's application: an orders table of USERLIB with its index, view and
// logical files (one keyed, of three record formats), a source file whose members are the
// application's programs, and the programs, modules and service programs built from them in
// USERLIB and APPQSYS.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoApplication
{
// state: the state file (program copies); libraries: the libraries database.
bool Generate(sqlite3* state, sqlite3* libraries, int64_t now, std::string& error);
// A file of the library (TABLE, VIEW, INDEX) made by its statement, in which "@" stands for
// its table, with its text.
bool AddLibraryFile(sqlite3* db, const std::string& library, const std::string& name, const std::string& kind,
                    const std::string& create, const std::string& text, std::string& error);
} // namespace DemoApplication
