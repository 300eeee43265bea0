#pragma once
// Library VKRULES: a user's copy of the rule conditions file QAZKMVKRD with two rule sets,
// as the job-wait wizard's Save leaves them (a line every other sequence number).
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoRuleConditions
{
constexpr const char* kLibrary = "VKRULES";
// now dates the lines.
bool Generate(sqlite3* db, int64_t now, std::string& error);
} // namespace DemoRuleConditions
