#pragma once
// The demo host's profile TRCNOAUT: it signs on with the demo user's password and may keep
// trace definitions (*ALL to QUSRSYS/QAPEXDFN), but the command that adds them,
// QSYS/ADDPEXDFN, is excluded from it.
#include <string>

struct sqlite3;

namespace DemoTraceProfile
{
constexpr const char* kName = "TRCNOAUT";
bool Generate(sqlite3* state, const std::string& user, std::string& error);
} // namespace DemoTraceProfile
