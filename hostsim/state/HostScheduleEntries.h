#pragma once
// The host's job scheduler: entries by job name and entry number, each with its command,
// schedule and status, kept in the state file.
#include <optional>
#include <string>
#include <vector>

class HostStore;
struct sqlite3;

struct HostScheduleEntry
{
    std::string job;
    std::string number;   // six digits
    std::string date;     // CYYMMDD or a special value such as *NONE
    std::string days;     // *MON ... or *NONE
    std::string time;     // HHMMSS
    std::string frequency = "*ONCE";
    std::string next;     // CYYMMDD
    std::string status = "SCD";
    std::string text;
    std::string user;
    std::string command;
    std::string jobDescription = "*USRPRF"; // LIB/NAME or the special value
    std::string jobQueue = "*JOBD";
};

namespace HostScheduleEntries
{
bool Create(sqlite3* state, std::string& error);
// Adds the entry under the next free number, which it returns; "" when it cannot be stored.
std::string Add(HostStore& store, HostScheduleEntry entry);
// The entry of that job name and number (numbers compare as numbers); nullopt for none.
std::optional<HostScheduleEntry> Find(HostStore& store, const std::string& job, const std::string& number);
// False when no entry has that job name and number.
// The command an entry runs; false when there is no such entry.
bool SetCommand(HostStore& store, const std::string& job, const std::string& number, const std::string& command);
// The date (CYYMMDD) the entry next runs on; false when there is no such entry.
bool SetNext(HostStore& store, const std::string& job, const std::string& number, const std::string& next);
bool Remove(HostStore& store, const std::string& job, const std::string& number);
// The entry's status ("SCD", "HLD", "SAV"); false when no entry has that job name and number.
bool SetStatus(HostStore& store, const std::string& job, const std::string& number, const std::string& status);
// The entries whose job name matches: a name, "*ALL" or a generic name "QZKM*".
std::vector<HostScheduleEntry> List(HostStore& store, const std::string& job);
} // namespace HostScheduleEntries
