#pragma once
// The memory collections' files of a library: QAZKMFZDMP, one member per collection with a
// row per memory pool and interval, and QAZKMFZRI, a run-information row per collection.
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;

namespace FenzorMemoryFiles
{
constexpr const char* kDataFile = "QAZKMFZDMP";
constexpr const char* kRunFile = "QAZKMFZRI";

struct RunRow
{
    std::string member;
    std::string start; // a host timestamp
    std::string release;
    std::string description;
    std::string status;
    int currentInterval = 0;
    int intervals = 0;
    int duration = 0;
    int pages = 0;
    std::string callingJob; // 26 characters
    std::string system;
};

struct Pool
{
    int number = 0;
    std::string name;
    int64_t pages = 0;
};

// The two files, when the library lacks them; a new data file has no member.
bool EnsureFiles(sqlite3* db, const std::string& library, std::string& error);
// The data file only, without members, when the library lacks it.
bool EnsureDataFile(sqlite3* db, const std::string& library, std::string& error);
// The collection's member, empty: added, or its rows removed.
bool ResetMember(sqlite3* db, const std::string& library, const std::string& member, std::string& error);
// The collection's run row, replacing any of the same member.
bool WriteRunRow(sqlite3* db, const std::string& library, const RunRow& row, std::string& error);
// One interval's rows: the pools' pages in order, at most maxPages in all; the run row's
// current interval follows.
bool WriteInterval(sqlite3* db, const std::string& library, const std::string& member, int interval,
                   const std::string& time, const std::vector<Pool>& pools, int64_t maxPages, std::string& error);
bool SetStatus(sqlite3* db, const std::string& library, const std::string& member, const std::string& status,
               std::string& error);
} // namespace FenzorMemoryFiles
