#include "ProgramCaller.h"

#include "HostBytes.h"
#include "HostMessages.h"
#include "HostObjectDirectory.h"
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
    // Checked at each call, so an authority revoked while the user is signed on holds at once.
    if (m_job.store &&
        !HostObjectDirectory::MayCall(*m_job.store, found, program, HostBytes::TrimRight(m_job.ActingUser())))
        return EscapeOutcome("CPF2189", {program, found, "PGM"});
    m_job.log.push_back("CALL PGM(" + found + "/" + program + ")");
    ProgramCall call(m_job, m_commands, parameters);
    call.SetProgram(program);
    return entry->handler(call);
}
