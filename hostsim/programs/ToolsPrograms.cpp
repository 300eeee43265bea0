// The support tools' library QZGTOOLS: QGETVER puts the tools' build text into the data
// area QTEMP/QZGTOOLVER of the calling job (made when the job has none; an existing one
// keeps its length and gets as much of the text as it holds). The programs are there
// while the library is.
#include "HostJob.h"
#include "HostObjectTable.h"
#include "HostProgramTable.h"
#include "ProgramCall.h"

#include <string>

namespace
{
const char* const kToolsLibrary = "QZGTOOLS";
const char* const kToolsVersionArea = "QZGTOOLVER";
constexpr int kToolsVersionLength = 100;
// The build of the tools this host has.
const char* const kToolsBuildText = "Build date and version : V5R2 2025-11-03";

CommandOutcome GetToolsVersion(ProgramCall& call)
{
    if (call.Count() != 0)
        return call.WrongCount();
    HostJob& job = call.Job();
    const auto existing = HostObjectTable::FindDataArea(job, "QTEMP", kToolsVersionArea);
    if (existing && existing->type != "*CHAR")
        return EscapeOutcome("CPF1062", {kToolsBuildText});
    if (!existing)
    {
        HostDataArea area;
        area.library = "QTEMP";
        area.name = kToolsVersionArea;
        area.length = kToolsVersionLength;
        area.text = "QZGTOOLS version";
        if (!HostObjectTable::CreateDataArea(job, area))
            return EscapeOutcome("CPF1023", {kToolsVersionArea, "QTEMP"});
    }
    const size_t length = existing ? static_cast<size_t>(existing->length) : kToolsVersionLength;
    HostObjectTable::ChangeDataArea(job, "QTEMP", kToolsVersionArea, std::string(kToolsBuildText).substr(0, length));
    return {};
}
} // namespace

void RegisterToolsPrograms(HostProgramTable& table)
{
    table.AddProgram(kToolsLibrary, "QGETVER", GetToolsVersion);
}
