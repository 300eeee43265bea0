// QDCRCFGS, the configuration status of the host's device descriptions: its storage pools'
// devices, and the display devices its interactive jobs are named after, with every active
// job on the device (the first in the record, the others in the list of multiple jobs).
#include "HostBytes.h"
#include "HostClock.h"
#include "HostConfiguration.h"
#include "HostField.h"
#include "HostJobTable.h"
#include "HostProgramTable.h"
#include "HostStore.h"
#include "ProgramCall.h"

#include <vector>

namespace
{
using namespace hostfmt;

namespace CFGS0100
{
inline constexpr Field Status = Bin4(8);
inline constexpr Field Date = Char(12, 7); // CYYMMDD the status was taken
inline constexpr Field Time = Char(19, 6); // HHMMSS
inline constexpr Field StatusText = Char(25, 20);
inline constexpr Field Job = Char(45, 26); // name, user, number
inline constexpr Field PassThroughDevice = Char(71, 10);
inline constexpr Field ConversationsOffset = Bin4(84);
inline constexpr Field Conversations = Bin4(88);
inline constexpr Field ConversationLength = Bin4(92);
inline constexpr Field JobsOffset = Bin4(96);
inline constexpr Field Jobs = Bin4(100);
inline constexpr Field JobLength = Bin4(104);
inline constexpr std::uint32_t kSize = 108;
inline constexpr std::uint32_t kJobLength = 26;
} // namespace CFGS0100

struct Status
{
    int code;
    const char* text;
};

// The pool's state in the configuration (1 varied off, 2 varying, 3 available, 4 active)
// as the device's status.
Status DeviceStatus(int aspStatus)
{
    switch (aspStatus)
    {
    case 1:
        return {0, "VARIED OFF"};
    case 2:
        return {20, "VARY ON PENDING"};
    case 3:
        return {30, "AVAILABLE"};
    default:
        return {60, "ACTIVE"};
    }
}

// The active interactive jobs on the display device, oldest first.
std::vector<HostJobRecord> DisplayJobs(HostStore& store, const std::string& device)
{
    std::vector<HostJobRecord> jobs;
    for (HostJobRecord& job : HostJobTable::List(store))
        if (job.type == "I" && job.status == "*ACTIVE" && HostBytes::TrimRight(job.name) == device)
            jobs.push_back(std::move(job));
    return jobs;
}

bool IsDisplayDevice(HostStore& store, const std::string& device)
{
    for (const HostJobRecord& job : HostJobTable::List(store))
        if (job.type == "I" && HostBytes::TrimRight(job.name) == device)
            return true;
    return false;
}

CommandOutcome RetrieveStatus(ProgramCall& call)
{
    // Receiver, length, format, object type, object name, error code.
    if (call.Count() != 6)
        return call.WrongCount();
    const size_t errorCode = 5;
    const int32_t length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {"CFGS0100"}))
        return *refused;
    const std::string type = call.Text(3);
    const std::string name = call.Text(4);
    if (type != "*DEVD" && type != "*CTLD" && type != "*LIND" && type != "*NWID")
        return call.Error(errorCode, "CPF3C31", {type});
    HostStore& store = call.Store();
    // The host's configuration objects are its pools' devices and its display devices.
    const auto asp = type == "*DEVD" ? HostConfiguration::AspDevice(store, name) : std::nullopt;
    const bool display = !asp && type == "*DEVD" && IsDisplayDevice(store, name);
    if (!asp && !display)
        return call.Error(errorCode, "CPF9801", {name, "QSYS"});
    const std::vector<HostJobRecord> jobs = display ? DisplayJobs(store, name) : std::vector<HostJobRecord>();
    // A display without a job shows the sign-on display.
    const Status status = asp ? DeviceStatus(asp->status) : jobs.empty() ? Status{50, "SIGNON DISPLAY"}
                                                                          : Status{60, "ACTIVE"};
    const size_t further = jobs.empty() ? 0 : jobs.size() - 1;
    std::string record(CFGS0100::kSize + further * CFGS0100::kJobLength, '\0');
    const std::string now = HostClock::DateTimeText(store, HostClock::Now(store).toSecsSinceEpoch());
    HostBytes::Put(record, CFGS0100::Status, int64_t{status.code});
    HostBytes::Put(record, CFGS0100::Date, now.substr(0, 7));
    HostBytes::Put(record, CFGS0100::Time, now.substr(7, 6));
    HostBytes::Put(record, CFGS0100::StatusText, status.text);
    HostBytes::Put(record, CFGS0100::Job, jobs.empty() ? std::string() : jobs.front().Qualified());
    HostBytes::Put(record, CFGS0100::PassThroughDevice, "");
    HostBytes::Put(record, CFGS0100::ConversationsOffset, int64_t{0});
    HostBytes::Put(record, CFGS0100::Conversations, int64_t{0});
    HostBytes::Put(record, CFGS0100::ConversationLength, int64_t{60});
    HostBytes::Put(record, CFGS0100::JobsOffset, int64_t{further ? CFGS0100::kSize : 0});
    HostBytes::Put(record, CFGS0100::Jobs, static_cast<int64_t>(further));
    HostBytes::Put(record, CFGS0100::JobLength, int64_t{CFGS0100::kJobLength});
    for (size_t i = 0; i < further; ++i)
        HostBytes::PutText(record, CFGS0100::kSize + i * CFGS0100::kJobLength, CFGS0100::kJobLength,
                           jobs[i + 1].Qualified());
    call.Return(0, record, length);
    return {};
}
} // namespace

void RegisterConfigurationStatusProgram(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QDCRCFGS", RetrieveStatus);
}
