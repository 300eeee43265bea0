#pragma once
// Messages of the command and program-call service. The first request of a connection
// starts the host server job; later ones run CL commands and program calls in it, one
// at a time. Host messages carry their replacement data and program parameters carry
// their bytes exactly as the host holds them (EBCDIC text, big-endian binary).
#include "WireBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wire
{
enum CommandRequest : uint8_t
{
    kCommandStart = 20,
    kCommandRun = 21,
    kCommandCall = 22,
    kCommandEnd = 23,
};

enum CommandReply : uint8_t
{
    kCommandStarted = 120,
    kCommandDone = 121,
    kCommandRefused = 122,
};

// Return codes of a finished command or call, as the client-access API reports them.
constexpr uint32_t kCommandOk = 0;
constexpr uint32_t kCommandRejectedByExit = 6011;
constexpr uint32_t kCommandExitFailed = 6012;
constexpr uint32_t kCommandFailed = 6013;

enum HostMessageType : uint8_t
{
    kMessageCompletion = 1,
    kMessageDiagnostic = 2,
    kMessageInformational = 4,
    kMessageEscape = 15,
};

struct HostMessageRecord
{
    std::string id;
    uint8_t type = kMessageEscape;
    std::string text; // first-level text, PC text
    std::string data; // replacement data, host bytes
};

struct CommandStartRequest
{
    std::string user;
    std::string password;
};

struct CommandStarted
{
    std::string job; // 26 characters: name, user, number
    uint32_t ccsid = 37;
};

struct CommandRefused
{
    uint32_t code = 0;
    std::string text;
};

// A program parameter: bit 1 the host reads it, bit 2 the host writes it.
struct CallParameter
{
    uint8_t usage = 3;
    std::string bytes;
};

struct CallRequest
{
    std::string program;
    std::string library;
    std::vector<CallParameter> parameters;
};

struct CommandResult
{
    uint32_t code = kCommandOk;
    std::vector<HostMessageRecord> messages;
    std::vector<std::string> outputs; // calls: every parameter's bytes after the call
};

void PutCommandStart(WireWriter& writer, const CommandStartRequest& request);
CommandStartRequest GetCommandStart(WireReader& reader);
void PutCommandStarted(WireWriter& writer, const CommandStarted& started);
CommandStarted GetCommandStarted(WireReader& reader);
void PutCommandRefused(WireWriter& writer, const CommandRefused& refused);
CommandRefused GetCommandRefused(WireReader& reader);
void PutCallRequest(WireWriter& writer, const CallRequest& request);
CallRequest GetCallRequest(WireReader& reader);
void PutCommandResult(WireWriter& writer, const CommandResult& result);
CommandResult GetCommandResult(WireReader& reader);
} // namespace wire
