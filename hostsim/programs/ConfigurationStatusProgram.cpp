// QDCRCFGS, the configuration status of the host's device descriptions.
#include "HostBytes.h"
#include "HostConfiguration.h"
#include "HostField.h"
#include "HostProgramTable.h"
#include "HostStore.h"
#include "ProgramCall.h"

namespace
{
using namespace hostfmt;

namespace CFGS0100
{
inline constexpr Field Status = Bin4(8);
inline constexpr Field Type = Char(12, 10);
inline constexpr Field Reserved = Char(22, 3);
inline constexpr Field StatusText = Char(25, 20);
inline constexpr std::uint32_t kSize = 48;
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
    // The host's only configuration objects are its pools' device descriptions.
    const auto asp = type == "*DEVD" ? HostConfiguration::AspDevice(call.Store(), name) : std::nullopt;
    if (!asp)
        return call.Error(errorCode, "CPF9801", {name, "QSYS"});
    const Status status = DeviceStatus(asp->status);
    std::string record(CFGS0100::kSize, '\0');
    HostBytes::Put(record, CFGS0100::Status, int64_t{status.code});
    HostBytes::Put(record, CFGS0100::Type, type);
    HostBytes::Put(record, CFGS0100::Reserved, "");
    HostBytes::Put(record, CFGS0100::StatusText, status.text);
    call.Return(0, record, length);
    return {};
}
} // namespace

void RegisterConfigurationStatusProgram(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QDCRCFGS", RetrieveStatus);
}
