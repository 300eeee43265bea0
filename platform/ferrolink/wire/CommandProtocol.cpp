#include "CommandProtocol.h"

namespace wire
{
namespace
{
// A forged count must not make the reader reserve more than the frame can hold.
bool Fits(WireReader& reader, uint32_t count, size_t minimumBytesEach)
{
    if (!reader.Failed() && uint64_t(count) * minimumBytesEach <= reader.Remaining())
        return true;
    reader.Fail();
    return false;
}
} // namespace

void PutCommandStart(WireWriter& writer, const CommandStartRequest& request)
{
    writer.PutText(request.user);
    writer.PutText(request.password);
}

CommandStartRequest GetCommandStart(WireReader& reader)
{
    CommandStartRequest request;
    request.user = reader.GetText();
    request.password = reader.GetText();
    return request;
}

void PutCommandStarted(WireWriter& writer, const CommandStarted& started)
{
    writer.PutText(started.job);
    writer.PutU32(started.ccsid);
}

CommandStarted GetCommandStarted(WireReader& reader)
{
    CommandStarted started;
    started.job = reader.GetText();
    started.ccsid = reader.GetU32();
    return started;
}

void PutCommandRefused(WireWriter& writer, const CommandRefused& refused)
{
    writer.PutU32(refused.code);
    writer.PutText(refused.text);
}

CommandRefused GetCommandRefused(WireReader& reader)
{
    CommandRefused refused;
    refused.code = reader.GetU32();
    refused.text = reader.GetText();
    return refused;
}

void PutCallRequest(WireWriter& writer, const CallRequest& request)
{
    writer.PutText(request.program);
    writer.PutText(request.library);
    writer.PutU32(static_cast<uint32_t>(request.parameters.size()));
    for (const CallParameter& parameter : request.parameters)
    {
        writer.PutU8(parameter.usage);
        writer.PutText(parameter.bytes);
    }
}

CallRequest GetCallRequest(WireReader& reader)
{
    CallRequest request;
    request.program = reader.GetText();
    request.library = reader.GetText();
    const uint32_t count = reader.GetU32();
    if (!Fits(reader, count, 5))
        return request;
    request.parameters.resize(count);
    for (CallParameter& parameter : request.parameters)
    {
        parameter.usage = reader.GetU8();
        parameter.bytes = reader.GetText();
    }
    return request;
}

void PutCommandResult(WireWriter& writer, const CommandResult& result)
{
    writer.PutU32(result.code);
    writer.PutU32(static_cast<uint32_t>(result.messages.size()));
    for (const HostMessageRecord& message : result.messages)
    {
        writer.PutText(message.id);
        writer.PutU8(message.type);
        writer.PutText(message.text);
        writer.PutText(message.data);
    }
    writer.PutU32(static_cast<uint32_t>(result.outputs.size()));
    for (const std::string& output : result.outputs)
        writer.PutText(output);
}

CommandResult GetCommandResult(WireReader& reader)
{
    CommandResult result;
    result.code = reader.GetU32();
    const uint32_t messages = reader.GetU32();
    if (!Fits(reader, messages, 13))
        return result;
    result.messages.resize(messages);
    for (HostMessageRecord& message : result.messages)
    {
        message.id = reader.GetText();
        message.type = reader.GetU8();
        message.text = reader.GetText();
        message.data = reader.GetText();
    }
    const uint32_t outputs = reader.GetU32();
    if (!Fits(reader, outputs, 4))
        return result;
    result.outputs.resize(outputs);
    for (std::string& output : result.outputs)
        output = reader.GetText();
    return result;
}
} // namespace wire
