#pragma once
// The attributes the server library's job set-up (QZKMIODBC) gives a database server
// job, kept in the state file beside the job, so that the job's information APIs read
// them back.
#include <optional>
#include <string>

class HostStore;
struct sqlite3;

struct ServerJobAttributes
{
    int runPriority = 20;
    int timeSlice = 5000; // milliseconds
    std::string logClCommands = "*NO";
    std::string timeLimit = "*NOMAX";
    std::string optionsLibrary = "*NONE";
    std::string storageLimit = "*NOMAX";
    std::string degree = "*NONE";
    bool systemSql = true;
};

namespace ServerJobAttributeTable
{
bool Create(sqlite3* state, std::string& error);
// The job's attributes; nullopt when the set-up never ran for it.
std::optional<ServerJobAttributes> Find(HostStore& store, const std::string& qualifiedJob);
bool Store(HostStore& store, const std::string& qualifiedJob, const ServerJobAttributes& attributes, int ccsid);
} // namespace ServerJobAttributeTable
