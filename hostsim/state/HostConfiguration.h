#pragma once
// The host's configuration in the state file: auxiliary storage pools and hardware
// resources.
#include <optional>
#include <string>
#include <vector>

class HostStore;

struct HostAsp
{
    int number = 1;
    std::string resource;
    std::string device;
    int version = 0;
    int usage = 1;
    int status = 3;
    std::string database;
    std::string primaryAsp;
};

struct HostHardwareResource
{
    std::string name;
    int category = 0;
    int family = 0;
    int lineType = 0;
    std::string typeNumber;
    std::string model;
    std::string status;
    std::string serial;
    std::string description;
    std::string kind;
};

namespace HostConfiguration
{
std::vector<HostAsp> Asps(HostStore& store);
// The pool's storage threshold percentage (90 unless set).
int AspThreshold(HostStore& store, int number);
bool SetAspThreshold(HostStore& store, int number, int percent);
// Category 1 gives every resource.
std::vector<HostHardwareResource> HardwareResources(HostStore& store, int category);
} // namespace HostConfiguration

// The device descriptions of independent pools.
namespace HostConfiguration
{
// The independent pool whose device description has that name (as given, not upper-cased).
std::optional<HostAsp> AspDevice(HostStore& store, const std::string& device);
} // namespace HostConfiguration
