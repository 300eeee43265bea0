#pragma once
// The host programs and system APIs that clients call with parameters: the program is
// found like CALL finds it and its handler in the host's program table reads its inputs
// and writes its outputs in the host's byte formats, in place in the parameters.
#include "CommandInterpreter.h"
#include "CommandProtocol.h"
#include "HostJob.h"

#include <vector>

class ProgramCaller
{
public:
    explicit ProgramCaller(HostJob& job) : m_job(job), m_commands(job) {}
    // The library the program was found in is resolved first (*LIBL searches the list).
    CommandOutcome Call(const std::string& library, const std::string& program,
                        std::vector<wire::CallParameter>& parameters);

private:
    HostJob& m_job;
    CommandInterpreter m_commands;
};
