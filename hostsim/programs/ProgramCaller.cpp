#include "ProgramCaller.h"

#include "HostMessages.h"
#include "HostProgramTable.h"
#include "ProgramCall.h"

CommandOutcome ProgramCaller::Call(const std::string& library, const std::string& program,
                                   std::vector<wire::CallParameter>& parameters)
{
    const std::string found = m_commands.FindObject({library.empty() ? "*LIBL" : library, program}, "*PGM");
    if (found.empty())
        return EscapeOutcome("CPF0001", {"CALL"},
                             {HostMessages::Make("CPD0170", wire::kMessageDiagnostic, {program, library})});
    const HostProgramEntry* entry = HostProgramTable::Host().Find(m_job, found, program, "*PGM");
    if (!entry || !entry->handler)
        return EscapeOutcome("CPF9898", {"Program " + found + "/" + program + " cannot be called this way"});
    m_job.log.push_back("CALL PGM(" + found + "/" + program + ")");
    ProgramCall call(m_job, m_commands, parameters);
    return entry->handler(call);
}
