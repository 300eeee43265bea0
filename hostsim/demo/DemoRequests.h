#pragma once
// The demo's change requests: QUSRSYS/QAZKMREQS (DOCID, TYPE, STATUS, PRIORITY, COMPONENT,
// GUICHANGE, SCOPE, REQUESTOR, INTERESTEDPARTIES, ASSIGNEDTO, BUILD, DESC, DETAILDESC,
// CREATIONDATE, MODIFIEDDATE, URL) and their document folder with its pictures' 0/.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoRequests
{
inline constexpr const char* kDocumentFolder = "/QKVD/UserData/Vantrel/notes/v_dir/kelvreqs";
inline constexpr int kMaxRequests = 1000000;
// The table (when missing) and count requests (ids "D4" and 13 digits) whose statuses go
// round the twelve, their descriptions laden with character references; the first ten
// have their document files and picture folders.
bool Generate(sqlite3* libraries, int count, int64_t now, std::string& error);
} // namespace DemoRequests
