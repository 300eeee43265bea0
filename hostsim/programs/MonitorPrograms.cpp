// The product's monitor programs of ROVADEZ: QZKMHLDGVM holds a trace monitor from the
// batch job the workbench submits for it.
#include "HostProgramTable.h"

#include "AsciiText.h"
#include "CommandInterpreter.h"
#include "HostJob.h"
#include "ProgramCall.h"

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
} // namespace

void RegisterMonitorPrograms(HostProgramTable& table)
{
    table.AddProgram("ROVADEZ", "QZKMHLDGVM", HoldTraceMonitor);
}
