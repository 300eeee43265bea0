#pragma once
// The product's output queue QZKMGUI/VANTREL with the demo's spooled files: reports whose
// user data holds a blank, and two of one name and user data.
#include <string>

struct sqlite3;

namespace DemoSpooledFiles
{
// state: the host's state file (its spooled files).
bool Generate(sqlite3* state, std::string& error);
} // namespace DemoSpooledFiles
