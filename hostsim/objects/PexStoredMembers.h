#pragma once
// The members the host's trace facility keeps in QUSRSYS: a trace definition of QAPEXDFN
// as its 80-byte records, and a trace filter of QAPEXFTR as one row per criterion after
// its header row. The files are made with their layouts when missing.
#include <map>
#include <string>
#include <vector>

struct sqlite3;

namespace PexStoredMembers
{
using FilterRow = std::map<std::string, std::string>; // column to value; absent columns are blank
bool AddDefinition(sqlite3* db, const std::string& name, const std::string& text,
                   const std::vector<std::string>& records, std::string& error);
bool AddFilter(sqlite3* db, const std::string& name, const std::string& text, const std::vector<FilterRow>& rows,
               std::string& error);
} // namespace PexStoredMembers
