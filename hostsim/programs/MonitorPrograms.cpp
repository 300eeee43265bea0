// The product's monitor programs of ROVADEZ: QZKMHLDGVM holds a trace monitor from the
// batch job the workbench submits for it; QZKMCHKLMT tells whether a library's disk pool is
// used beyond the monitors' ASP limit (data area ROVADEZ/QMONASPLMT, a percentage);
// QZKMCHKJQS tells whether a job queue is held.
#include "HostProgramTable.h"

#include "AsciiText.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostStore.h"
#include "CommandInterpreter.h"
#include "HostJob.h"
#include "HostObjectDirectory.h"
#include "HostSql.h"
#include "ProgramCall.h"

#include <cstdlib>

namespace
{
CommandOutcome HoldTraceMonitor(ProgramCall& call)
{
    if (call.Count() != 1)
        return call.WrongCount();
    const std::string monitor = AsciiUpper(call.Text(0));
    if (!IsValidName(monitor))
        return EscapeOutcome("CPF9898", {"Monitor name " + monitor + " not valid"});
    CommandInterpreter commands(call.Job());
    return commands.Run("ROVADEZ/HLDGVMON MONITOR(" + monitor + ")");
}

// In: the library (10). Out: "1" when its pool is used beyond the limit, else "0". The
// pool's use is the host setting ASPUSED (a percentage; default 45).
CommandOutcome CheckAspLimit(ProgramCall& call)
{
    if (call.Count() != 2)
        return call.WrongCount();
    const std::string library = AsciiUpper(HostBytes::TrimRight(call.Text(0)));
    if (!IsValidName(library) || !HostCatalog::LibraryExists(call.Job().db, library))
        return EscapeOutcome("CPF2110", {library});
    std::string limit;
    call.Store().WithState(false,
                           [&](sqlite3* db)
                           {
                               HostSql area(db, "SELECT value FROM data_areas WHERE library = 'ROVADEZ' AND "
                                                "name = 'QMONASPLMT'");
                               if (area.Step())
                                   limit = HostBytes::TrimRight(area.Text(0));
                               return true;
                           });
    std::string used = call.Store().SystemValue("ASPUSED");
    if (used.empty())
        used = "45";
    const bool numeric = !limit.empty() && limit.find_first_not_of("0123456789") == std::string::npos;
    const bool over = numeric && std::atoi(limit.c_str()) > 0 && std::atoi(used.c_str()) >= std::atoi(limit.c_str());
    HostBytes::PutText(call.Bytes(1), 0, call.Bytes(1).size(), over ? "1" : "0");
    return {};
}

// In: the job queue (10) and its library (10). Out: "HELD" or "RELEASED" (10).
CommandOutcome CheckJobQueue(ProgramCall& call)
{
    if (call.Count() != 3)
        return call.WrongCount();
    const std::string name = AsciiUpper(HostBytes::TrimRight(call.Text(0)));
    const std::string library = AsciiUpper(HostBytes::TrimRight(call.Text(1)));
    const std::optional<HostJobQueue> queue = HostObjectDirectory::FindJobQueue(call.Store(), library, name);
    if (!queue)
        return EscapeOutcome("CPF3307", {name, library});
    HostBytes::PutText(call.Bytes(2), 0, call.Bytes(2).size(), queue->held ? "HELD" : "RELEASED");
    return {};
}
} // namespace

void RegisterMonitorPrograms(HostProgramTable& table)
{
    table.AddProgram("ROVADEZ", "QZKMHLDGVM", HoldTraceMonitor);
    table.AddProgram("ROVADEZ", "QZKMCHKLMT", CheckAspLimit);
    table.AddProgram("ROVADEZ", "QZKMCHKJQS", CheckJobQueue);
}
