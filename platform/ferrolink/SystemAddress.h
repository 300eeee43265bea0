#pragma once
// Where the database server of a system listens: "host:port" as it stands, or a system
// name looked up in the active client-access environment's per-system keys.
#include <cstdint>
#include <string>

// Values of the system key's Communication subkey that the driver reads.
constexpr const char* kSystemAddressValue = "IP Address";
constexpr const char* kDatabasePortValue = "Database Server Port";
constexpr uint16_t kDefaultDatabasePort = 8471;

struct SystemAddress
{
    std::string host;
    uint16_t port = kDefaultDatabasePort;
};

bool ResolveSystemAddress(const std::string& system, SystemAddress& address, std::string& error);
