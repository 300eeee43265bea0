// QDCRDEVD, the device descriptions of the host: the independent pools' devices.
#include "HostBytes.h"
#include "HostConfiguration.h"
#include "HostField.h"
#include "HostProgramTable.h"
#include "HostStore.h"
#include "ProgramCall.h"

namespace
{
using namespace hostfmt;

// The fields every format starts with.
namespace DEVD0100
{
inline constexpr Field DateRetrieved = Char(8, 7); // CYYMMDD
inline constexpr Field TimeRetrieved = Char(15, 6);
inline constexpr Field Name = Char(21, 10);
inline constexpr Field Category = Char(31, 10);
inline constexpr Field OnlineAtIpl = Char(41, 10);
inline constexpr Field Text = Char(51, 50);
inline constexpr std::uint32_t kSize = 104;
} // namespace DEVD0100

// An auxiliary storage pool device.
namespace DEVD1900
{
inline constexpr Field ResourceName = Char(104, 10);
inline constexpr Field RelationalDatabase = Char(114, 18);
inline constexpr Field PrimaryAsp = Char(132, 10);
inline constexpr Field AspNumber = Bin4(144);
inline constexpr std::uint32_t kSize = 148;
} // namespace DEVD1900

CommandOutcome RetrieveDevice(ProgramCall& call)
{
    // Receiver, length, format, device, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    const std::string format = call.Text(2);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, format, {"DEVD0100", "DEVD1900"}))
        return *refused;
    const std::string device = call.Text(3);
    const auto asp = HostConfiguration::AspDevice(call.Store(), device);
    if (!asp)
        return call.Error(errorCode, "CPF9801", {device, "QSYS"});
    std::string record(format == "DEVD1900" ? DEVD1900::kSize : DEVD0100::kSize, '\0');
    const std::string now = ProgramCall::HostNow();
    HostBytes::Put(record, DEVD0100::DateRetrieved, now.substr(0, 7));
    HostBytes::Put(record, DEVD0100::TimeRetrieved, now.substr(7, 6));
    HostBytes::Put(record, DEVD0100::Name, asp->device);
    HostBytes::Put(record, DEVD0100::Category, "*ASP");
    HostBytes::Put(record, DEVD0100::OnlineAtIpl, "*NO");
    HostBytes::Put(record, DEVD0100::Text, "Independent disk pool " + std::to_string(asp->number));
    HostBytes::PutText(record, DEVD0100::Text.offset + DEVD0100::Text.length,
                       DEVD0100::kSize - DEVD0100::Text.offset - DEVD0100::Text.length, "");
    if (format == "DEVD1900")
    {
        HostBytes::Put(record, DEVD1900::ResourceName, asp->resource);
        HostBytes::Put(record, DEVD1900::RelationalDatabase, asp->database);
        HostBytes::Put(record, DEVD1900::PrimaryAsp, asp->primaryAsp);
        HostBytes::PutText(record, DEVD1900::PrimaryAsp.offset + DEVD1900::PrimaryAsp.length, 2, "");
        HostBytes::Put(record, DEVD1900::AspNumber, int64_t{asp->number});
    }
    call.Return(0, record, length);
    return {};
}
} // namespace

void RegisterDeviceDescriptionProgram(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QDCRDEVD", RetrieveDevice);
}
