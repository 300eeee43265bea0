#pragma once
// The environment variables of the host's jobs other than the one a session runs (those
// keep theirs in HostJob::environment), by job, with their CCSIDs.
#include <string>
#include <vector>

class HostStore;
struct sqlite3;

struct HostEnvironmentVariable
{
    std::string name;
    std::string value;
    int ccsid = 37;
};

namespace HostJobEnvironment
{
bool Create(sqlite3* db, std::string& error);
// The demo's variables: a batch of one interactive job's, and some of the system's.
bool Seed(sqlite3* db, std::string& error);
// The job's variables in name order (plain byte order: "Lang" after "LANG").
std::vector<HostEnvironmentVariable> Variables(HostStore& store, const std::string& name, const std::string& user,
                                               const std::string& number);
// The system-level variables (ADDENVVAR LEVEL(*SYS)) in name order.
std::vector<HostEnvironmentVariable> SystemVariables(HostStore& store);
} // namespace HostJobEnvironment

namespace HostJobEnvironment
{
// DSPJOB OPTION(*ENVVAR)'s printed listing: name in 41 columns, the quoted value in 82 (a
// longer value goes on in lines without a name), the CCSID in the last 5.
std::string Listing(const std::string& name, const std::string& user, const std::string& number,
                    const std::vector<HostEnvironmentVariable>& variables);
} // namespace HostJobEnvironment
