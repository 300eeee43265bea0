#pragma once
// Host objects kept in the state file: data areas and subsystem descriptions.
#include <optional>
#include <string>
#include <vector>

class HostStore;
struct HostJob;

struct HostDataArea
{
    std::string library;
    std::string name;
    std::string type = "*CHAR"; // *CHAR, *DEC, *LGL
    int length = 32;
    int decimals = 0;
    std::string value; // the characters, or the number as decimal text
    std::string text;
};

struct HostSubsystem
{
    std::string library;
    std::string name;
    bool active = false;
    std::string text;
};

namespace HostObjectTable
{
std::optional<HostDataArea> FindDataArea(HostStore& store, const std::string& library, const std::string& name);
// False when it exists already.
bool CreateDataArea(HostStore& store, const HostDataArea& area);
bool ChangeDataArea(HostStore& store, const std::string& library, const std::string& name, const std::string& value);
bool DeleteDataArea(HostStore& store, const std::string& library, const std::string& name);
// The same for a job: QTEMP's data areas are the job's own, the others the host's.
std::optional<HostDataArea> FindDataArea(HostJob& job, const std::string& library, const std::string& name);
bool CreateDataArea(HostJob& job, const HostDataArea& area);
bool ChangeDataArea(HostJob& job, const std::string& library, const std::string& name, const std::string& value);
bool DeleteDataArea(HostJob& job, const std::string& library, const std::string& name);

std::vector<HostSubsystem> Subsystems(HostStore& store);
bool SetSubsystemActive(HostStore& store, const std::string& library, const std::string& name, bool active);
} // namespace HostObjectTable
