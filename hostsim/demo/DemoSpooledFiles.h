#pragma once
// The product's output queue QZKMGUI/VANTREL with the demo's spooled files: reports whose
// user data holds a blank, and two of one name and user data. An ended job of the demo user
// keeps its output stamped at the host's creation: two files on the printer queue
// QUSRSYS/PRT01 and one held on QGPL/HELDQ.
#include <string>

struct sqlite3;

namespace DemoSpooledFiles
{
// state: the host's state file (its spooled files).
// user: the demo's signed-on user.
bool Generate(sqlite3* state, const std::string& user, std::string& error);
// The ended job's number.
inline constexpr const char* kEndedJobNumber = "104720";
} // namespace DemoSpooledFiles
