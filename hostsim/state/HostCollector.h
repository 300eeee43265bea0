#pragma once
// The host's always-on performance collector in the state file: its settings, its data
// categories and the management collection objects (*MGTCOL) it writes.
#include <QtCore/QDateTime>

#include <map>
#include <optional>
#include <string>
#include <vector>

class HostStore;

struct HostCollectorCategory
{
    std::string name;
    int interval = 60;
};

struct HostCollectorSettings
{
    // ACTIVE, STARTED, PROFILE, OBJECT, LIBRARY, INTERVAL, ... as the state file names them.
    std::map<std::string, std::string> values;
    std::vector<HostCollectorCategory> categories;

    std::string Text(const std::string& name) const;
    int Number(const std::string& name) const;
};

struct HostManagementInterval
{
    std::string started; // YYYYMMDDHHMMSS
    std::string ended;
    int records = 0;
};

struct HostManagementRepository
{
    std::string repository;
    std::string category;
    std::vector<HostManagementInterval> intervals;
};

struct HostManagementCollection
{
    std::string library;
    std::string name;
    std::string started;
    std::string ended;
    int interval = 900;
    int retention = 24;
    long long sizeKilobytes = 0;
    bool active = false;
    std::vector<HostManagementRepository> repositories;
};

namespace HostCollector
{
HostCollectorSettings Settings(HostStore& store);
// Replaces the named values (and the categories when given).
bool Change(HostStore& store, const std::map<std::string, std::string>& values,
            const std::vector<HostCollectorCategory>* categories);
std::optional<HostManagementCollection> FindCollection(HostStore& store, const std::string& library,
                                                       const std::string& name);
// The collector's current *MGTCOL ended (time YYYYMMDDHHMMSS) and the collector marked
// not active; false when it was not active.
bool EndCurrentCollection(HostStore& store, const std::string& ended);
// A new current *MGTCOL in the collector's library, named Qyydddhhmm after the start time
// (the next free minute when taken): the collector active on it. The new name, "" on failure.
std::string StartCollection(HostStore& store, const QDateTime& started);
} // namespace HostCollector
