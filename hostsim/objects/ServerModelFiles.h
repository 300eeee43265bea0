#pragma once
// The empty model files the job-wait server library ships: a product on the host copies
// them into a user's library (CRTDUPOBJ) before it writes into them.
#include <sqlite3.h>

#include <string>

namespace ServerModelFiles
{
// The rule conditions source file QAZKMVKRD and the monitors' partition file DURIREZAZ in
// ROVADEZ, without rows.
bool Create(sqlite3* db, std::string& error);
// The same file, without members, in a library that exists.
bool CreateConditionsFile(sqlite3* db, const std::string& library, std::string& error);
// The monitors' partition file (MONITOR, COLTYPE, SYSTEM) in a library that exists.
bool CreateMonitorSystemsFile(sqlite3* db, const std::string& library, std::string& error);
} // namespace ServerModelFiles
