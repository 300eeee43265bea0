#pragma once
// One program call in a host job as a program's handler sees it: its parameters in the
// host's bytes, with the readers and writers every API shares (text and binary inputs,
// receivers filled up to their given length, the error-code parameter).
#include "CommandInterpreter.h"
#include "CommandProtocol.h"
#include "HostJob.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class HostStore;

class ProgramCall
{
public:
    ProgramCall(HostJob& job, CommandInterpreter& commands, std::vector<wire::CallParameter>& parameters)
        : m_job(job), m_commands(commands), m_parameters(parameters)
    {
    }

    // The program called, which the fault hook's refused formats name.
    void SetProgram(const std::string& program) { m_program = program; }
    HostJob& Job() { return m_job; }
    HostStore& Store() { return *m_job.store; }
    const CommandInterpreter& Commands() const { return m_commands; }
    size_t Count() const { return m_parameters.size(); }
    std::string& Bytes(size_t index) { return m_parameters[index].bytes; }
    // An input as PC text, trailing blanks removed; "" past the parameters.
    std::string Text(size_t index) const;
    // The same, cut to the first length characters first.
    std::string Text(size_t index, size_t offset, size_t length) const;
    // A 4-byte big-endian input (at an offset into it); 0 past the parameters.
    int32_t Int(size_t index, size_t offset = 0) const;

    // The answer to a call with a parameter count the API does not take.
    CommandOutcome WrongCount() const;
    // The error goes into the error code at index when it has room (bytes provided 8 or
    // more); otherwise, or without one, the call ends with it as an escape message.
    CommandOutcome Error(size_t errorIndex, const std::string& id, const std::vector<std::string>& values = {});
    // The receiver at index, with the receiver length that the caller gave: false when
    // the length is below minimum or above the receiver's size.
    bool ReceiverFits(size_t receiver, int32_t length, int32_t minimum = 8) const;
    // A 20-character qualified name (object 10, library 10) at the start of an input.
    ClQualifiedName QualifiedName(size_t index) const;
    // The answer to a receiver whose length does not fit or a format the API does not
    // have; nothing when both are right.
    std::optional<CommandOutcome> RefuseReceiver(size_t errorIndex, size_t receiver, int32_t length,
                                                 const std::string& format, std::initializer_list<const char*> formats);
    // Writes the record into the receiver, at most length bytes; with counts the first
    // eight bytes become bytes returned and bytes available.
    void Return(size_t receiver, std::string record, int32_t length, bool counts = true);

    // "CYYMMDDHHMMSS" of now.
    static std::string HostNow();

private:
    HostJob& m_job;
    CommandInterpreter& m_commands;
    std::vector<wire::CallParameter>& m_parameters;
    std::string m_program;
};
