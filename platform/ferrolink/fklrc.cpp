#include "fklrc.h"

#include "CommandProtocol.h"
#include "SystemAddress.h"
#include "WireSocket.h"
#include "fklco.h"
#include "fklnl.h"
#include "fklsv.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <vector>

namespace
{
struct StartedSystem
{
    std::mutex mutex;
    WireSocket socket;
    std::string system;
    std::string job;
    ULONG ccsid = 37;
    // The system object the conversation is counted on while it lasts.
    FKLHANDLE sysObject = 0;
    FKLHANDLE toHost = 0;
    FKLHANDLE fromHost = 0;
    bool broken = false;

    ~StartedSystem()
    {
        if (toHost)
            fklNL_DeleteConverter(toHost, 0);
        if (fromHost)
            fklNL_DeleteConverter(fromHost, 0);
    }
};

struct Parameter
{
    USHORT kind = 0;
    ULONG length = 0;
    BYTE* buffer = nullptr;
};

struct ProgramObject
{
    std::mutex mutex;
    std::string program;
    std::string library;
    std::vector<Parameter> parameters;
};

FklHandleTable<StartedSystem>& Systems()
{
    static FklHandleTable<StartedSystem> table;
    return table;
}

FklHandleTable<ProgramObject>& Programs()
{
    static FklHandleTable<ProgramObject> table;
    return table;
}

bool IsKnownKind(USHORT kind)
{
    return kind == 3 || kind == 19 || kind == 35 || kind == 51;
}

// Text converted only on the way in is never written back: the caller's buffer would
// get host bytes among its PC text, and a second call would convert them again.
bool IsWrittenBack(USHORT kind)
{
    if (!(kind & FKL_RC_PARM_OUTPUT))
        return false;
    return !(kind & FKL_RC_PARM_CONVERT_INPUT) || (kind & FKL_RC_PARM_CONVERT_OUTPUT);
}

// A link that the host has closed (or that holds bytes nobody asked for) is not used:
// a request sent on it could not be told apart from one that ran.
bool LinkIsDown(const WireSocket& socket)
{
    if (!socket.IsOpen())
        return true;
    pollfd waiting{socket.Fd(), POLLIN | POLLRDHUP, 0};
    if (::poll(&waiting, 1, 0) <= 0)
        return false;
    return (waiting.revents & (POLLIN | POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

// The request's frame and its answer. 4019 when it could not be sent, 25420 when the
// link dropped after that.
UINT RcExchange(StartedSystem& system, const std::vector<uint8_t>& request, std::vector<uint8_t>& reply)
{
    if (system.broken || LinkIsDown(system.socket))
    {
        system.broken = true;
        return FKL_RC_NOT_SENT;
    }
    if (system.socket.Send(request) != WireStatus::Ok)
    {
        system.broken = true;
        return FKL_RC_NOT_SENT;
    }
    if (system.socket.Receive(reply) != WireStatus::Ok || reply.empty())
    {
        system.broken = true;
        return FKL_RC_LINK_DROPPED;
    }
    return FKL_RC_OK;
}

void StoreMessages(FKLHANDLE messages, const std::vector<wire::HostMessageRecord>& records)
{
    if (!messages)
        return;
    fklSV_ClearMessages(messages);
    for (const wire::HostMessageRecord& record : records)
        fklSV_AddMessage(messages, {record.id, record.text, record.data});
}

void ReportLocal(FKLHANDLE messages, const std::string& text)
{
    if (!messages)
        return;
    fklSV_ClearMessages(messages);
    fklSV_AddMessage(messages, {std::string(), text, std::string()});
}

// The answer to a command or call: its code, its messages, and the parameters' bytes.
UINT ReadResult(const std::vector<uint8_t>& reply, FKLHANDLE messages, wire::CommandResult& result)
{
    WireReader reader(reply);
    if (reader.GetU8() != wire::kCommandDone)
    {
        ReportLocal(messages, "The host answered with a reply of the wrong kind.");
        return FKL_RC_LINK_DROPPED;
    }
    result = wire::GetCommandResult(reader);
    if (reader.Failed())
    {
        ReportLocal(messages, "The host's reply could not be read.");
        return FKL_RC_LINK_DROPPED;
    }
    StoreMessages(messages, result.messages);
    return result.code;
}

// Converts in place through a converter; the rest of the field is filled with the
// target's blank.
void ConvertField(FKLHANDLE converter, std::string& bytes, char blank)
{
    if (!converter || bytes.empty())
        return;
    std::string target(bytes.size(), blank);
    ULONG needed = 0;
    fklNL_Convert(converter, static_cast<ULONG>(bytes.size()), static_cast<ULONG>(target.size()), bytes.data(),
                  target.data(), &needed, 0);
    bytes.swap(target);
}
} // namespace

UINT fklRC_StartSysEx(FKLHANDLE sysObject, FKLHANDLE* request)
{
    if (!request)
        return FKL_RC_INVALID_POINTER;
    *request = 0;
    FklSystemCredentials credentials;
    if (!FklGetSystemCredentials(sysObject, credentials))
        return FKL_RC_INVALID_HANDLE;
    // The link carries no TLS: a secure object's password does not travel on it.
    if (credentials.secureSockets)
        return FKL_SECURE_SOCKETS_UNAVAILABLE;
    SystemAddress address;
    std::string error;
    if (!ResolveSystemAddress(credentials.system, address, error))
        return FKL_RC_NOT_SENT;
    auto system = std::make_shared<StartedSystem>();
    system->system = credentials.system;
    if (!system->socket.Connect(address.host, address.port, error))
        return FKL_RC_NOT_SENT;
    WireWriter writer;
    writer.PutU8(wire::kCommandStart);
    wire::PutCommandStart(writer, {credentials.user, credentials.password});
    std::vector<uint8_t> reply;
    const UINT sent = RcExchange(*system, writer.Take(), reply);
    if (sent != FKL_RC_OK)
        return FKL_RC_NOT_SENT; // nothing ran: a job that did not start is no job
    WireReader reader(reply);
    const uint8_t type = reader.GetU8();
    if (type == wire::kCommandRefused)
    {
        const wire::CommandRefused refused = wire::GetCommandRefused(reader);
        return reader.Failed() || refused.code == 0 ? FKL_RC_NOT_SENT : refused.code;
    }
    const wire::CommandStarted started = wire::GetCommandStarted(reader);
    if (type != wire::kCommandStarted || reader.Failed())
        return FKL_RC_NOT_SENT;
    system->job = started.job;
    system->ccsid = started.ccsid ? started.ccsid : 37;
    fklNL_SetHostCCSID(credentials.system.c_str(), system->ccsid);
    ULONG codePage = 37;
    fklNL_CCSIDToCodePage(system->ccsid, &codePage, 0);
    if (codePage == kFklPcCodePage)
        codePage = 37;
    fklNL_CreateConverter(kFklPcCodePage, codePage, &system->toHost, 0, 0, 0, nullptr);
    fklNL_CreateConverter(codePage, kFklPcCodePage, &system->fromHost, 0, 0, 0, nullptr);
    system->sysObject = sysObject;
    FklCountConversation(sysObject, true);
    *request = Systems().Add(std::move(system));
    return FKL_RC_OK;
}

UINT fklRC_StopSys(FKLHANDLE request)
{
    const auto system = Systems().Find(request);
    if (!system)
        return FKL_RC_INVALID_HANDLE;
    {
        std::lock_guard<std::mutex> guard(system->mutex);
        if (!system->broken && !LinkIsDown(system->socket))
        {
            WireWriter writer;
            writer.PutU8(wire::kCommandEnd);
            system->socket.Send(writer.Take());
        }
        system->socket.Close();
        system->broken = true;
    }
    if (Systems().Remove(request))
        FklCountConversation(system->sysObject, false);
    return FKL_RC_OK;
}

UINT fklRC_GetJobInfo(FKLHANDLE request, char* job, ULONG jobLength, ULONG* ccsid)
{
    const auto system = Systems().Find(request);
    if (!system)
        return FKL_RC_INVALID_HANDLE;
    if (job && jobLength > 0)
    {
        const size_t copied = std::min<size_t>(system->job.size(), jobLength - 1);
        std::memcpy(job, system->job.data(), copied);
        job[copied] = '\0';
    }
    if (ccsid)
        *ccsid = system->ccsid;
    return FKL_RC_OK;
}

UINT fklRC_RunCmd(FKLHANDLE request, const char* command, FKLHANDLE messages)
{
    if (!command)
        return FKL_RC_INVALID_POINTER;
    const auto system = Systems().Find(request);
    if (!system)
        return FKL_RC_INVALID_HANDLE;
    std::lock_guard<std::mutex> guard(system->mutex);
    if (messages)
        fklSV_ClearMessages(messages);
    WireWriter writer;
    writer.PutU8(wire::kCommandRun);
    writer.PutText(command);
    std::vector<uint8_t> reply;
    const UINT sent = RcExchange(*system, writer.Take(), reply);
    if (sent != FKL_RC_OK)
        return sent;
    wire::CommandResult result;
    return ReadResult(reply, messages, result);
}

UINT fklRC_CreatePgm(const char* program, const char* library, FKLHANDLE* programHandle)
{
    if (!program || !library || !programHandle)
        return FKL_RC_INVALID_POINTER;
    *programHandle = 0;
    auto made = std::make_shared<ProgramObject>();
    made->program = program;
    made->library = library;
    if (made->program.empty() || made->program.size() > 10 || made->library.size() > 10)
        return FKL_RC_INVALID_PARAMETER_KIND;
    *programHandle = Programs().Add(std::move(made));
    return FKL_RC_OK;
}

UINT fklRC_DeletePgm(FKLHANDLE programHandle)
{
    return Programs().Remove(programHandle) ? FKL_RC_OK : FKL_RC_INVALID_HANDLE;
}

UINT fklRC_AddParm(FKLHANDLE programHandle, USHORT kind, ULONG length, BYTE* buffer)
{
    if (!buffer && length > 0)
        return FKL_RC_INVALID_POINTER;
    if (!IsKnownKind(kind))
        return FKL_RC_INVALID_PARAMETER_KIND;
    const auto program = Programs().Find(programHandle);
    if (!program)
        return FKL_RC_INVALID_HANDLE;
    std::lock_guard<std::mutex> guard(program->mutex);
    program->parameters.push_back({kind, length, buffer});
    return FKL_RC_OK;
}

UINT fklRC_SetParm(FKLHANDLE programHandle, ULONG index, USHORT kind, ULONG length, BYTE* buffer)
{
    if (!buffer && length > 0)
        return FKL_RC_INVALID_POINTER;
    if (!IsKnownKind(kind))
        return FKL_RC_INVALID_PARAMETER_KIND;
    const auto program = Programs().Find(programHandle);
    if (!program)
        return FKL_RC_INVALID_HANDLE;
    std::lock_guard<std::mutex> guard(program->mutex);
    if (index >= program->parameters.size())
        program->parameters.resize(index + 1);
    program->parameters[index] = {kind, length, buffer};
    return FKL_RC_OK;
}

UINT fklRC_GetParmCount(FKLHANDLE programHandle, ULONG* count)
{
    if (!count)
        return FKL_RC_INVALID_POINTER;
    const auto program = Programs().Find(programHandle);
    if (!program)
        return FKL_RC_INVALID_HANDLE;
    std::lock_guard<std::mutex> guard(program->mutex);
    *count = static_cast<ULONG>(program->parameters.size());
    return FKL_RC_OK;
}

UINT fklRC_CallPgm(FKLHANDLE request, FKLHANDLE programHandle, FKLHANDLE messages)
{
    const auto system = Systems().Find(request);
    const auto program = Programs().Find(programHandle);
    if (!system || !program)
        return FKL_RC_INVALID_HANDLE;
    std::lock_guard<std::mutex> systemGuard(system->mutex);
    std::lock_guard<std::mutex> programGuard(program->mutex);
    if (messages)
        fklSV_ClearMessages(messages);
    for (const Parameter& parameter : program->parameters)
        if (!IsKnownKind(parameter.kind))
            return FKL_RC_INVALID_PARAMETER_KIND; // a gap that was never set
    wire::CallRequest call;
    call.program = program->program;
    call.library = program->library;
    for (const Parameter& parameter : program->parameters)
    {
        wire::CallParameter sent;
        sent.usage = static_cast<uint8_t>((parameter.kind & FKL_RC_PARM_INPUT) |
                                          (IsWrittenBack(parameter.kind) ? FKL_RC_PARM_OUTPUT : 0));
        sent.bytes.assign(reinterpret_cast<const char*>(parameter.buffer), parameter.length);
        if (parameter.kind & FKL_RC_PARM_CONVERT_INPUT)
            ConvertField(system->toHost, sent.bytes, '\x40');
        call.parameters.push_back(std::move(sent));
    }
    WireWriter writer;
    writer.PutU8(wire::kCommandCall);
    wire::PutCallRequest(writer, call);
    std::vector<uint8_t> reply;
    const UINT sent = RcExchange(*system, writer.Take(), reply);
    if (sent != FKL_RC_OK)
        return sent;
    wire::CommandResult result;
    const UINT code = ReadResult(reply, messages, result);
    if (code != FKL_RC_OK)
        return code;
    if (result.outputs.size() != program->parameters.size())
    {
        ReportLocal(messages, "The host returned " + std::to_string(result.outputs.size()) + " parameters for " +
                                  std::to_string(program->parameters.size()) + ".");
        return FKL_RC_LINK_DROPPED;
    }
    for (size_t i = 0; i < program->parameters.size(); ++i)
    {
        const Parameter& parameter = program->parameters[i];
        if (!IsWrittenBack(parameter.kind))
            continue;
        std::string bytes = result.outputs[i];
        bytes.resize(parameter.length, '\x40');
        if (parameter.kind & FKL_RC_PARM_CONVERT_OUTPUT)
            ConvertField(system->fromHost, bytes, ' ');
        std::memcpy(parameter.buffer, bytes.data(), parameter.length);
    }
    return FKL_RC_OK;
}
