#pragma once
// The table functions QSYS2.SPOOLED_FILE_INFO(USER_NAME) (a user's spooled files) and
// SYSTOOLS.SPOOLED_FILE_DATA(JOB_NAME, SPOOLED_FILE_NAME[, SPOOLED_FILE_NUMBER]) (a file's lines),
// and the view QSYS2.ENVIRONMENT_VARIABLE_INFO of the system's and the reading job's variables.
#include <string>

class HostStore;
struct HostJob;
struct sqlite3;

void RegisterSpooledFileTableFunctions();

namespace EnvironmentVariableCatalog
{
bool CreateTable(sqlite3* libraries, std::string& error);
bool IsNamedIn(const std::string& sqliteText);
// The view's rows as they are now: the system's variables, then the job's.
bool Refresh(sqlite3* libraries, HostJob& job, std::string& error);
} // namespace EnvironmentVariableCatalog
