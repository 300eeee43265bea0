#pragma once
// The tables of the host's state file beyond profiles and system values: jobs and their
// spooled files, data areas, subsystem descriptions, the performance collector with its
// management collections, auxiliary storage pools and hardware resources. A new host
// gets the objects every host starts with.
#include <string>

struct sqlite3;

namespace HostStateSchema
{
// Creates what is missing; true when the file holds every table.
bool Create(sqlite3* db, std::string& error);
// The objects of a new host: system jobs, subsystems, the product's data areas, the
// collector's settings and current collection, ASP 1 and the processors and disks.
bool Seed(sqlite3* db, std::string& error);
// The build of the server code the simulated host carries, and when it was built.
inline constexpr const char* kServerCodeBuild = "01380";
inline constexpr const char* kServerCodeBuilt = "2022-07-15-12.00.00";
// The server library's QZKMVRM data area: its code is at the host's release.
bool SeedServerRelease(sqlite3* db, const std::string& release, std::string& error);
// The same data area of another server library (ROVADEZ, QZKMGV).
bool SeedServerRelease(sqlite3* db, const std::string& library, const std::string& release, std::string& error);
// The value of a QZKMVRM data area whose code is at the release ("V7R5M0").
std::string ServerReleaseValue(const std::string& release);
} // namespace HostStateSchema
