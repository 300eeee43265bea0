#pragma once
// The collector's own tables in the libraries database: its catalogue of collections,
// QUSRSYS/QAPMCCCNTB (management collection objects and collection files), which
// QPMCCRBD rebuilds, and QSYS2/CS_INFO, which answers from the collector's state.
#include <string>

class HostStore;
struct sqlite3;

namespace CollectorCatalog
{
bool CreateTables(sqlite3* libraries, std::string& error);
// The catalogue rows of one kind ("*CSMGTCOL", "*CSFILE"; the other kinds keep none here)
// made afresh from the objects and members that exist now.
bool Rebuild(sqlite3* libraries, HostStore& store, const std::string& kind, std::string& error);
// Both kinds, as the collector leaves them when the host starts.
bool RebuildAll(sqlite3* libraries, HostStore& store, std::string& error);
// CS_INFO's row as the collector's settings give it; written only when it changed.
bool RefreshInfo(sqlite3* libraries, HostStore& store, std::string& error);
// "YYYYMMDDHHMMSS" as the host's timestamp text; never or empty: "0001-01-01-00.00.00.000000".
std::string TimestampText(const std::string& compact);
} // namespace CollectorCatalog
