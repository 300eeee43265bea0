// Conversions of the host's date and time formats.
#include "HostBytes.h"
#include "HostClock.h"
#include "HostProgramTable.h"
#include "ProgramCall.h"

#include <algorithm>

namespace
{
CommandOutcome ConvertDateTime(ProgramCall& call)
{
    // Input format, input value, output format, output value, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const std::string input = call.Text(0);
    const std::string output = call.Text(2);
    if (input != "*DTS")
        return call.Error(errorCode, "CPF3C21", {input});
    if (output != "*YMD" && output != "*YYMD")
        return call.Error(errorCode, "CPF3C21", {output});
    const auto instant = HostClock::FromSystemTimestamp(call.Bytes(1));
    if (!instant)
        return call.Error(errorCode, "CPF1060");
    // The system timestamp is universal time; the answer is the host's local time.
    const QDateTime local = HostClock::ToHostTime(call.Store(), *instant);
    const std::string text = output == "*YMD" ? std::string(local.date().year() >= 2000 ? "1" : "0") +
                                                    local.toString(QStringLiteral("yyMMddHHmmsszzz")).toStdString()
                                              : local.toString(QStringLiteral("yyyyMMddHHmmsszzz")).toStdString();
    std::string& target = call.Bytes(3);
    HostBytes::PutText(target, 0, std::min(target.size(), text.size()), text, call.Job().CodePage());
    return {};
}
} // namespace

void RegisterDateTimePrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QWCCVTDT", ConvertDateTime);
}
