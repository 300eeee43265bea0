#pragma once
// The job-wait collector's named definitions, QUSRSYS/QAPYVKDFN: ADDVKDFN makes the file on
// its first use; the demo host starts with the supplied definitions and a few of its own.
#include <string>

struct sqlite3;

namespace JobWaitDefinitionFile
{
// The file, made when it is not there yet.
bool Ensure(sqlite3* db, std::string& error);
// One definition row as ADDVKDFN keeps it: name, text, version and the whole command.
bool Add(sqlite3* db, const std::string& name, const std::string& text, int version, const std::string& command,
         std::string& error);
// A definition of the product's usual data (call stacks, statements, conflicts and abnormal
// waits of every job) with the interval options (" COLITV(10)").
bool AddStandard(sqlite3* db, const std::string& name, const std::string& text, int version, const std::string& options,
                 std::string& error);
// The product's supplied definitions (Q10SEC, Q60SEC) put back as shipped for the release
// ("750"), replacing rows of the same names.
bool RestoreSupplied(sqlite3* db, const std::string& release, std::string& error);
} // namespace JobWaitDefinitionFile
