#pragma once
// What PRTJVMJOB reports of a job's JVM, by option ("*CRTOPT", "*PASEENVVAR", "*INLPROP",
// "*CURPROP", "*LCK", "*GC", "*THREAD"): the items in their order.
#include <string>
#include <vector>

class HostStore;
struct sqlite3;

namespace HostJvmReports
{
bool Create(sqlite3* db, std::string& error);
bool Seed(sqlite3* db, std::string& error);
std::vector<std::string> Items(HostStore& store, const std::string& name, const std::string& user,
                               const std::string& number, const std::string& option);
// The options whose items are entries each closed by a line "-".
bool IsEntryOption(const std::string& option);
// QPJVAWRKVM's text: page headings, the job lines, the option's title and its items wrapped
// at the report's width.
std::string Report(const std::string& name, const std::string& user, const std::string& number,
                   const std::string& option, const std::vector<std::string>& items);
} // namespace HostJvmReports
