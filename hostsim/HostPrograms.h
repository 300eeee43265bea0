#pragma once
// The host programs and system APIs that clients call with parameters: each reads its
// inputs and writes its outputs in the host's byte formats, in place in the parameters.
// Receivers are filled up to their given length; errors go to the error-code parameter
// when it has room, else they end the call with an escape message.
#include "CommandInterpreter.h"
#include "CommandProtocol.h"
#include "HostJob.h"

#include <vector>

class HostPrograms
{
public:
    explicit HostPrograms(HostJob& job) : m_job(job), m_commands(job) {}
    // The library the program was found in is resolved first (*LIBL searches the list).
    CommandOutcome Call(const std::string& library, const std::string& program,
                        std::vector<wire::CallParameter>& parameters);

private:
    CommandOutcome InitJob2(std::vector<wire::CallParameter>& parameters);
    CommandOutcome CheckInstall(std::vector<wire::CallParameter>& parameters);
    CommandOutcome RetrieveJob(std::vector<wire::CallParameter>& parameters);
    CommandOutcome RetrieveMessage(std::vector<wire::CallParameter>& parameters);
    CommandOutcome RetrieveObject(std::vector<wire::CallParameter>& parameters);
    // Fills the error code with the message, or ends the call with it when the error code
    // has no room (bytes provided below 8).
    CommandOutcome ApiError(wire::CallParameter& errorCode, const std::string& id,
                            const std::vector<std::string>& values);
    std::string Text(const wire::CallParameter& parameter) const;

    HostJob& m_job;
    CommandInterpreter m_commands;
};
