#include "CommandSession.h"
#include "HostLocks.h"
#include "CommandUnit.h"

#include "CommandInterpreter.h"
#include "CommandProtocol.h"
#include "CommandUnit.h"
#include "HostBytes.h"
#include "HostJobTable.h"
#include "HostLog.h"
#include "HostMessages.h"
#include "HostStore.h"
#include "JobLogInfo.h"
#include "NetworkServer.h"
#include "ProgramCaller.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace
{
std::string SessionPadded(std::string text, size_t width)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    text.resize(width, ' ');
    return text;
}

std::vector<uint8_t> ResultPayload(const wire::CommandResult& result)
{
    WireWriter writer;
    writer.PutU8(wire::kCommandDone);
    wire::PutCommandResult(writer, result);
    return writer.Take();
}

wire::CommandResult ResultOf(const CommandOutcome& outcome)
{
    wire::CommandResult result;
    result.code = outcome.ok ? wire::kCommandOk : wire::kCommandFailed;
    result.messages = outcome.messages;
    return result;
}

// The command name as the fault hooks match it: "QSYS/CRTLIB LIB(X)" gives "CRTLIB".
std::string CommandName(const std::string& command)
{
    ClCommand parsed;
    std::string error;
    return ParseClCommand(command, parsed, error) ? parsed.name : std::string();
}
} // namespace

CommandSession::CommandSession(NetworkServer& server, WireSocket& socket, std::string peer, NameSink nameSink)
    : m_server(server), m_socket(socket), m_peer(std::move(peer)), m_nameSink(std::move(nameSink))
{
}

CommandSession::~CommandSession()
{
    if (m_job.store)
    {
        HostJobLog::Forget(*m_job.store, m_job.Qualified());
        HostLocks::ReleaseJob(*m_job.store, m_job.name, m_job.user, m_job.number);
    }
    m_programs.reset();
    m_commands.reset();
    sqlite3_close(m_job.db);
}

bool CommandSession::Refuse(uint32_t code, const std::string& text)
{
    WireWriter writer;
    writer.PutU8(wire::kCommandRefused);
    wire::PutCommandRefused(writer, {code, text});
    m_socket.Send(writer.Take());
    return false;
}

bool CommandSession::Start(const std::vector<uint8_t>& payload)
{
    WireReader reader(payload);
    if (reader.GetU8() != wire::kCommandStart)
    {
        HOSTSIM_LOG(Warn, "first command request from " + m_peer + " starts no job", "CommandSession::Start");
        return false;
    }
    const wire::CommandStartRequest request = wire::GetCommandStart(reader);
    if (reader.Failed() || !reader.AtEnd())
    {
        HOSTSIM_LOG(Warn, "malformed job start from " + m_peer, "CommandSession::Start");
        return false;
    }
    const int delay = m_server.TakeDelay();
    if (delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    const std::string user = SessionPadded(request.user, 10);
    HostStore& store = m_server.Store();
    switch (store.CheckSignOn(request.user, request.password))
    {
    case SignOnCheck::Ok:
        break;
    case SignOnCheck::WrongPassword:
        HOSTSIM_LOG(Info, "job start of " + user + " refused: password not correct", "CommandSession::Start");
        return Refuse(8015, "Password or user ID " + HostBytes::TrimRight(user) + " is not correct.");
    case SignOnCheck::Expired:
        HOSTSIM_LOG(Info, "job start of " + user + " refused: password expired", "CommandSession::Start");
        return Refuse(8016, "Password for user " + HostBytes::TrimRight(user) + " has expired.");
    case SignOnCheck::Disabled:
        HOSTSIM_LOG(Info, "job start of " + user + " refused: profile disabled", "CommandSession::Start");
        return Refuse(8017, "User profile " + HostBytes::TrimRight(user) + " is disabled.");
    }
    std::string failure;
    m_job.store = &store;
    m_job.db = store.OpenLibraries(failure);
    if (!m_job.db)
    {
        HOSTSIM_LOG(Error, "job start failed: " + failure, "CommandSession::Start");
        return Refuse(8018, "Server job could not start.");
    }
    char number[8];
    std::snprintf(number, sizeof number, "%06u", m_server.NextJobNumber() % 1000000);
    m_job.name = SessionPadded("QZRCSRVS", 10);
    // The command server's jobs run as QUSER; the signed-on user is the current user.
    m_job.user = SessionPadded("QUSER", 10);
    m_job.currentUser = user;
    m_job.number = number;
    const int ccsid = std::atoi(store.SystemValue("QCCSID").c_str());
    m_job.ccsid = ccsid > 0 && ccsid != 65535 ? ccsid : 37;
    m_commands = std::make_unique<CommandInterpreter>(m_job);
    m_programs = std::make_unique<ProgramCaller>(m_job);
    HostJobRecord record;
    record.name = HostBytes::TrimRight(m_job.name);
    record.user = HostBytes::TrimRight(m_job.user);
    record.number = m_job.number;
    record.type = "J";
    record.subsystem = "QUSRWRK   QSYS";
    record.functionType = "P";
    record.functionName = "QZRCSRVS";
    record.currentUser = HostBytes::TrimRight(user);
    record.ccsid = m_job.ccsid;
    HostJobTable::Start(store, record);
    m_job.log.push_back(HostJobLog::MessageLine("CPF1124", "Information", 0,
                                                "Job " + std::string(number) + "/" + record.user + "/" + record.name +
                                                    " started for " + m_peer + "."));
    HostJobLog::Publish(store, m_job.Qualified(), m_job.log);
    m_nameSink(m_job.Qualified());
    HOSTSIM_LOG(Info, "job " + m_job.Qualified() + " started for " + m_peer, "CommandSession::Start");
    WireWriter writer;
    writer.PutU8(wire::kCommandStarted);
    wire::PutCommandStarted(writer, {m_job.Qualified(), static_cast<uint32_t>(m_job.ccsid)});
    return m_socket.Send(writer.Take()) == WireStatus::Ok;
}

bool CommandSession::Answer(const std::vector<uint8_t>& payload)
{
    const auto now = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const int64_t started = now();
    WireReader reader(payload);
    const uint8_t type = reader.GetU8();
    m_server.CountCall();
    HostStore::NoteChange();
    std::string dropName;
    wire::CommandResult result;
    if (type == wire::kCommandRun)
    {
        const std::string command = reader.GetText();
        if (reader.Failed() || !reader.AtEnd())
            return false;
        dropName = CommandName(command);
        m_server.CountCommand(dropName);
        if (const int pace = m_server.CommandPaceMs(); pace > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(pace));
        m_job.log.push_back(HostJobLog::RequestLine(command));
        switch (m_server.ExitProgram())
        {
        case ExitProgramMode::Reject:
            result.code = wire::kCommandRejectedByExit;
            break;
        case ExitProgramMode::Fail:
            result.code = wire::kCommandExitFailed;
            break;
        case ExitProgramMode::None:
            result = ResultOf(RunInWriteUnit(m_job.db, command, true, [&] { return m_commands->Run(command); }));
            break;
        }
    }
    else if (type == wire::kCommandCall)
    {
        wire::CallRequest call = wire::GetCallRequest(reader);
        if (reader.Failed() || !reader.AtEnd())
            return false;
        dropName = call.program;
        m_server.CountProgram(call.program);
        std::string callText = "CALL " + call.program;
        for (const wire::CallParameter& parameter : call.parameters)
            if (parameter.bytes.size() == 8)
                callText += " " + HostBytes::FromEbcdic(parameter.bytes);
        if (const int delay = m_server.TakeCallDelay(callText); delay > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        result = ResultOf(RunInWriteUnit(m_job.db, call.program, false,
                                         [&] { return m_programs->Call(call.library, call.program, call.parameters); }));
        for (const wire::CallParameter& parameter : call.parameters)
            result.outputs.push_back(parameter.usage & 2 ? parameter.bytes : std::string());
    }
    else
        return false;
    // What the request sent the job stays in its log.
    for (const wire::HostMessageRecord& message : result.messages)
    {
        const HostMessageDefinition* definition = HostMessages::Find(message.id);
        m_job.log.push_back(HostJobLog::MessageLine(message.id, HostJobLog::TypeName(message.type),
                                                    definition ? definition->severity : 0, message.text));
    }
    HostJobLog::Publish(m_server.Store(), m_job.Qualified(), m_job.log);
    m_server.NoteRequestTime(m_job.Qualified(), started, now());
    // The fault hook: the request has run, its answer is lost with the link.
    if (!dropName.empty() && m_server.TakeDropAfter(dropName))
    {
        HOSTSIM_LOG(Info, "job " + m_job.Qualified() + " drops the link after " + dropName, "CommandSession::Answer");
        return false;
    }
    return m_socket.Send(ResultPayload(result)) == WireStatus::Ok;
}

bool CommandSession::Serve(const std::vector<uint8_t>& first)
{
    if (!Start(first))
        return false;
    std::vector<uint8_t> payload;
    for (;;)
    {
        if (m_socket.Receive(payload) != WireStatus::Ok || payload.empty())
            return false;
        if (payload[0] == wire::kCommandEnd)
        {
            HOSTSIM_LOG(Info, "job " + m_job.Qualified() + " ended by its client", "CommandSession::Serve");
            return true;
        }
        if (!Answer(payload))
            return false;
    }
}

std::string CommandSession::JobLog() const
{
    std::string log;
    for (const std::string& line : m_job.log)
        log += line + "\n";
    return log;
}
