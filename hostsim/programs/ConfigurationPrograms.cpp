// Auxiliary storage pools and the hardware resource list, over the host's configuration.
#include "HostBytes.h"
#include "HostConfiguration.h"
#include "HostOpenLists.h"
#include "HostJob.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostStore.h"
#include "OpenListFormats.h"
#include "ProgramCall.h"
#include "StorageCatalog.h"

namespace
{
using namespace hostfmt;

// A unit as YASP0300 gives it: capacities in megabytes, counters cut to 32 bits as the
// format's fields hold them.
std::string DiskUnitRecord(const HostDiskUnit& unit)
{
    const auto counter = [](long long value) { return static_cast<int64_t>(static_cast<int32_t>(value)); };
    const int64_t capacity = static_cast<int64_t>(unit.capacityGb * 1000);
    const bool parity = unit.protection != "NONE";
    std::string record(YASP0300::kSize, '\0');
    HostBytes::Put(record, YASP0300::AspNumber, static_cast<int64_t>(unit.asp));
    HostBytes::Put(record, YASP0300::DiskType, unit.type);
    HostBytes::Put(record, YASP0300::DiskModel, std::string("050"));
    HostBytes::Put(record, YASP0300::SerialNumber, unit.serial);
    HostBytes::Put(record, YASP0300::ResourceName, unit.resource);
    HostBytes::Put(record, YASP0300::UnitNumber, static_cast<int64_t>(unit.unit));
    HostBytes::Put(record, YASP0300::Capacity, capacity);
    HostBytes::Put(record, YASP0300::Available, static_cast<int64_t>(capacity * (100 - unit.percentUsed) / 100));
    HostBytes::Put(record, YASP0300::Reserved, capacity / 200);
    HostBytes::Put(record, YASP0300::MirroredProtected, std::string(" "));
    HostBytes::Put(record, YASP0300::MirroredReported, std::string(" "));
    HostBytes::Put(record, YASP0300::MirroredStatus, std::string(" "));
    HostBytes::Put(record, YASP0300::RaidType, std::string(parity ? "5" : "0"));
    HostBytes::Put(record, YASP0300::BlocksRead, counter(unit.blocksRead));
    HostBytes::Put(record, YASP0300::BlocksWritten, counter(unit.blocksWritten));
    HostBytes::Put(record, YASP0300::ReadRequests, counter(unit.reads));
    HostBytes::Put(record, YASP0300::WriteRequests, counter(unit.writes));
    HostBytes::Put(record, YASP0300::SampleCount, counter(unit.samples));
    HostBytes::Put(record, YASP0300::NotBusyCount, counter(unit.notBusy));
    HostBytes::Put(record, YASP0300::CompressionStatus, std::string("0"));
    HostBytes::Put(record, YASP0300::ProtectionType, std::string(parity ? "2" : "0"));
    return record;
}

// The pool's type as YASP0200 gives it; a user pool has libraries once one lives in it.
std::string ListedAspType(ProgramCall& call, int number)
{
    if (number == 1)
        return "00";
    if (number > 32)
        return "20";
    HostSql libraries(call.Job().db, "SELECT 1 FROM hostsim_library_attributes WHERE asp = ?1 LIMIT 1");
    libraries.Bind(1, static_cast<int64_t>(number));
    return libraries.Step() ? "11" : "10";
}

// The configuration's state (1 varied off, 2 varying, 3 available, 4 active) as YASP0100
// gives it: 1 varied off, 2 varied on, 3 active, 4 available.
int ApiStatus(int state)
{
    return state == 3 ? 4 : state == 4 ? 3 : state;
}

CommandOutcome ListAsps(ProgramCall& call)
{
    // Receiver, length, list information, records to return, number of filters, filter,
    // format, error code, sort information.
    if (call.Count() != 9)
        return call.WrongCount();
    const size_t errorCode = 7;
    const int32_t length = call.Int(1);
    if (!call.ReceiverFits(0, length, 0))
        return call.Error(errorCode, "CPF3C24");
    const std::string format = call.Text(6);
    if (format != "YASP0100" && format != "YASP0200" && format != "YASP0300")
        return call.Error(errorCode, "CPF3C21", {format});
    const std::string& filter = call.Bytes(5);
    int64_t wantedAsp = -1;
    if (call.Int(4) > 0)
    {
        if (HostBytes::GetInt(filter, AspFilter::Key) != 1)
            return call.Error(errorCode, "CPF3C82",
                              {std::to_string(HostBytes::GetInt(filter, AspFilter::Key)), "QYASPOL"});
        wantedAsp = HostBytes::GetInt(filter, AspFilter::Data);
    }
    // Below 0 the filter names a group: -2 and -3 the independent pools, any other every pool.
    const auto wanted = [wantedAsp](int number)
    { return wantedAsp == -2 || wantedAsp == -3 ? number > 32 : wantedAsp < 0 || number == wantedAsp; };
    std::vector<std::string> records;
    if (format == "YASP0300")
    {
        for (const HostDiskUnit& unit : StorageCatalog::DiskUnits(call.Store()))
            if (wanted(unit.asp))
                records.push_back(DiskUnitRecord(unit));
        HostOpenLists::Return(call, 0, length, 2, call.Int(3), records, YASP0300::kSize);
        return {};
    }
    if (format == "YASP0200")
    {
        const std::map<int, HostPoolSpace> space = StorageCatalog::PoolSpaces(call.Store());
        for (const HostAsp& asp : HostConfiguration::Asps(call.Store()))
        {
            if (!wanted(asp.number))
                continue;
            const auto found = space.find(asp.number);
            const HostPoolSpace pool = found != space.end() ? found->second : HostPoolSpace();
            std::string record(YASP0200::kSize, '\0');
            HostBytes::Put(record, YASP0200::AspNumber, asp.number);
            HostBytes::Put(record, YASP0200::DiskUnits, pool.units);
            HostBytes::Put(record, YASP0200::Capacity, static_cast<int64_t>(pool.megabytes));
            HostBytes::Put(record, YASP0200::Available, static_cast<int64_t>(pool.free));
            HostBytes::Put(record, YASP0200::ProtectedCapacity, static_cast<int64_t>(pool.protectedMegabytes));
            HostBytes::Put(record, YASP0200::ProtectedAvailable, static_cast<int64_t>(pool.protectedFree));
            HostBytes::Put(record, YASP0200::Threshold, HostConfiguration::AspThreshold(call.Store(), asp.number));
            HostBytes::Put(record, YASP0200::AspType, ListedAspType(call, asp.number));
            records.push_back(record);
        }
        HostOpenLists::Return(call, 0, length, 2, call.Int(3), records, YASP0200::kSize);
        return {};
    }
    for (const HostAsp& asp : HostConfiguration::Asps(call.Store()))
    {
        if (!wanted(asp.number))
            continue;
        std::string record(YASP0100::kSize, '\0');
        HostBytes::Put(record, YASP0100::AspNumber, asp.number);
        HostBytes::Put(record, YASP0100::ResourceName, asp.resource);
        HostBytes::Put(record, YASP0100::DeviceDescription, asp.device);
        HostBytes::Put(record, YASP0100::Version, asp.version);
        HostBytes::Put(record, YASP0100::Usage, asp.usage);
        HostBytes::Put(record, YASP0100::Status, static_cast<int64_t>(ApiStatus(asp.status)));
        HostBytes::Put(record, YASP0100::DatabaseName, asp.database);
        HostBytes::Put(record, YASP0100::PrimaryAsp, asp.primaryAsp);
        records.push_back(record);
    }
    HostOpenLists::Return(call, 0, length, 2, call.Int(3), records, YASP0100::kSize);
    return {};
}

CommandOutcome HardwareResources(ProgramCall& call)
{
    // Receiver, length, format, resource category, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {"RHRL0100"}))
        return *refused;
    const int32_t category = call.Int(3);
    if (category < 1 || category > 15)
        return call.Error(errorCode, "CPF3C1D", {"resource category"});
    const auto resources = HostConfiguration::HardwareResources(call.Store(), category);
    std::string record(RHRL0100::kEntriesStart, '\0');
    HostBytes::Put(record, RHRL0100::ResourceCount, static_cast<int64_t>(resources.size()));
    HostBytes::Put(record, RHRL0100::EntryLength, RHRL0100::kEntrySize);
    for (const HostHardwareResource& resource : resources)
    {
        std::string entry(RHRL0100::kEntrySize, '\0');
        HostBytes::Put(entry, RHRL0100::Category, resource.category);
        HostBytes::Put(entry, RHRL0100::FamilyLevel, resource.family);
        HostBytes::Put(entry, RHRL0100::LineType, resource.lineType);
        HostBytes::Put(entry, RHRL0100::ResourceName, resource.name);
        HostBytes::Put(entry, RHRL0100::TypeNumber, resource.typeNumber);
        HostBytes::Put(entry, RHRL0100::ModelNumber, resource.model);
        HostBytes::Put(entry, RHRL0100::Status, resource.status);
        HostBytes::Put(entry, RHRL0100::SystemAttached, call.Store().SystemName());
        HostBytes::Put(entry, RHRL0100::SerialNumber, resource.serial);
        HostBytes::Put(entry, RHRL0100::Description, resource.description);
        HostBytes::Put(entry, RHRL0100::ResourceKind, resource.kind);
        record += entry;
    }
    call.Return(0, record, length);
    return {};
}
} // namespace

void RegisterConfigurationPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QYASPOL", ListAsps);
    table.AddProgram("QSYS", "QGYRHRL", HardwareResources);
}
