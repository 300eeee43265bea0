#include "ServerJob.h"

#include "CommandProtocol.h"
#include "CommandSession.h"

#include "HostJobTable.h"
#include "HostLog.h"
#include "HostSqlActivity.h"
#include "NetworkServer.h"
#include "SignonProtocol.h"
#include "SignonService.h"

#include <sodium.h>

#include <chrono>
#include <cstdio>

namespace
{
// The database server's jobs run under this profile, as the host's prestart jobs do.
const char* const kServerJobUser = "QUSER";
// Rows a cursor reads ahead between two looks at the request queue: a request waits for
// no more than that many.
constexpr int kReadAheadRows = 32;

std::string JobPadded(std::string text, size_t width)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (width > 0)
        text.resize(width, ' ');
    return text;
}

std::vector<uint8_t> TextPayload(const std::string& text)
{
    WireWriter writer;
    writer.PutU8(wire::kText);
    writer.PutText(text);
    return writer.Take();
}
} // namespace

ServerJob::ServerJob(NetworkServer& server, int fd, uint32_t maxFrameSize, std::string peer)
    : m_server(server), m_socket(fd, maxFrameSize), m_peer(std::move(peer))
{
    m_socket.SetFrameTimeout(server.Options().frameTimeoutMs);
}

ServerJob::~ServerJob()
{
    End("server ends");
    Join();
}

void ServerJob::Start()
{
    m_thread = std::thread([this] { Run(); });
}

void ServerJob::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}

std::string ServerJob::Name() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_name;
}

void ServerJob::End(const std::string& reason)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_ending)
            return;
        m_ending = true;
        m_endReason = reason;
        if (!m_name.empty())
            HOSTSIM_LOG(Info, "job " + m_name + " ends: " + reason, "ServerJob::End");
        if (m_database)
            m_database->Interrupt();
    }
    m_wake.notify_all();
    m_socket.Shutdown();
}

bool ServerJob::SignOn(const std::vector<uint8_t>& payload)
{
    WireReader reader(payload);
    reader.GetU8();
    const wire::SignOnRequest request = wire::GetSignOn(reader);
    if (reader.Failed() || !reader.AtEnd())
    {
        HOSTSIM_LOG(Warn, "malformed sign-on from " + m_peer, "ServerJob::SignOn");
        return false;
    }
    wire::ErrorReply error;
    switch (m_server.Store().CheckSignOn(request.user, request.password))
    {
    case SignOnCheck::Ok:
        break;
    case SignOnCheck::WrongPassword:
        error = {"28000", 8015, "FKLCO8015 - Password or user ID " + JobPadded(request.user, 0) + " is not correct.",
                 -1};
        break;
    case SignOnCheck::Expired:
        error = {"08004", 8016, "FKLCO8016 - Password for user " + JobPadded(request.user, 0) + " has expired.", -1};
        break;
    case SignOnCheck::Disabled:
        error = {"08004", 8017, "FKLCO8017 - User profile " + JobPadded(request.user, 0) + " is disabled.", -1};
        break;
    }
    if (!error.sqlState.empty())
    {
        HOSTSIM_LOG(Info, "sign-on of " + JobPadded(request.user, 0) + " refused: " + error.sqlState,
                    "ServerJob::SignOn");
        m_socket.Send(JobDatabase::ErrorPayload(error));
        return false;
    }
    if (!m_server.AdmitJob(*this, JobPadded(request.user, 0)))
    {
        m_socket.Send(JobDatabase::ErrorPayload(
            {"08004", 8019, "FKLCO8019 - Too many server jobs for user " + JobPadded(request.user, 0) + ".", -1}));
        return false;
    }
    auto database = std::make_unique<JobDatabase>(m_server.Store());
    database->SetRoutineCounter([this](const std::string& routine) { m_server.CountProgram(routine); });
    std::string failure;
    if (!database->Open(request.naming == 1, request.defaultLibrary, request.bitData == 0, failure, request.commitMode))
    {
        HOSTSIM_LOG(Error, "job start failed: " + failure, "ServerJob::SignOn");
        m_socket.Send(JobDatabase::ErrorPayload({"08004", 8018, "FKLCO8018 - Server job could not start.", -1}));
        return false;
    }
    database->SetExtendedColumnInfo(request.extendedColumnInfo != 0);
    database->SetBlockSize(request.blockSize);
    char number[8];
    std::snprintf(number, sizeof number, "%06u", m_server.NextJobNumber() % 1000000);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // The server job runs as QUSER; the signed-on user is its current user.
        m_name = "QZDASOINIT" + JobPadded(kServerJobUser, 10) + number;
        database->SetJobName(m_name);
        database->SetCurrentUser(JobPadded(request.user, 10));
        m_database = std::move(database);
    }
    HostJobRecord job;
    job.name = "QZDASOINIT";
    job.user = kServerJobUser;
    job.number = number;
    job.type = "J";
    job.subsystem = "QUSRWRK   QSYS";
    job.functionType = "P";
    job.functionName = "QZDASOINIT";
    job.currentUser = JobPadded(request.user, 0);
    HostJobTable::Start(m_server.Store(), job);
    HostSqlActivity::SetClientAddress(m_name, m_peer);
    m_signedOn = true;
    HOSTSIM_LOG(Info, "job " + m_name + " started for " + m_peer, "ServerJob::SignOn");
    WireWriter writer;
    writer.PutU8(wire::kSignedOn);
    writer.PutText(m_name);
    return m_socket.Send(writer.Take()) == WireStatus::Ok;
}

void ServerJob::ServeControl(std::vector<uint8_t> payload)
{
    for (;;)
    {
        WireReader reader(payload);
        const uint8_t type = reader.GetU8();
        const std::string token = reader.GetText();
        const std::string command = reader.GetText();
        const std::string& expected = m_server.Options().controlToken;
        if (type != wire::kControl || reader.Failed() || expected.empty() || token.size() != expected.size() ||
            sodium_memcmp(token.data(), expected.data(), token.size()) != 0)
        {
            HOSTSIM_LOG(Warn, "control request refused from " + m_peer, "ServerJob::ServeControl");
            return;
        }
        if (m_socket.Send(TextPayload(m_server.Control(command))) != WireStatus::Ok)
            return;
        if (m_socket.Receive(payload) != WireStatus::Ok)
            return;
    }
}

void ServerJob::Run()
{
    std::vector<uint8_t> payload;
    const WireStatus first =
        m_socket.Receive(payload, m_server.Options().signOnTimeoutMs, m_server.Options().frameTimeoutMs);
    if (first == WireStatus::TimedOut)
        HOSTSIM_LOG(Warn,
                    "link from " + m_peer + " closed: no whole first request within " +
                        std::to_string(m_server.Options().signOnTimeoutMs) + " ms",
                    "ServerJob::Run");
    m_requested = first == WireStatus::Ok;
    if (first == WireStatus::Ok && !payload.empty() && payload[0] != wire::kSignOn)
        m_signedOn = true; // the other services check their callers themselves
    if (first == WireStatus::Ok && !payload.empty())
    {
        if (payload[0] == wire::kControl)
            ServeControl(std::move(payload));
        else if (payload[0] >= wire::kSignonValidate && payload[0] <= wire::kSignonEnd)
            SignonService(m_server, m_socket, m_peer).Serve(std::move(payload));
        else if (payload[0] >= wire::kCommandStart && payload[0] < wire::kCommandStart + 20)
        {
            CommandSession session(m_server, m_socket, m_peer,
                                   [this](const std::string& job)
                                   {
                                       std::lock_guard<std::mutex> guard(m_lock);
                                       m_name = job;
                                   });
            const bool endedByClient = session.Serve(payload);
            RecordEnd(endedByClient, session.JobLog());
        }
        else if (payload[0] != wire::kSignOn)
            HOSTSIM_LOG(Warn, "first request from " + m_peer + " is no sign-on", "ServerJob::Run");
        else if (SignOn(payload))
        {
            if (!m_executor.Start([this] { Execute(); }))
            {
                HOSTSIM_LOG(Error, "job " + Name() + " could not start its executor", "ServerJob::Run");
                End("no executor thread");
            }
            for (;;)
            {
                const WireStatus status = m_socket.Receive(payload);
                if (status != WireStatus::Ok)
                {
                    End(status == WireStatus::Malformed  ? "frame over the size limit or malformed"
                        : status == WireStatus::TimedOut ? "a begun frame did not arrive whole in time"
                                                         : "link closed");
                    break;
                }
                JobRequest request;
                if (!ParseJobRequest(payload, request))
                {
                    End("malformed request");
                    break;
                }
                if (request.type == wire::kEndSession)
                {
                    End("client ended the session");
                    break;
                }
                std::lock_guard<std::mutex> guard(m_lock);
                if (request.type == wire::kCancel)
                {
                    if (request.sequence > m_canceled)
                        m_canceled = request.sequence;
                    if (m_running == request.sequence && m_database)
                        m_database->Interrupt();
                    m_wake.notify_all();
                    continue;
                }
                request.sequence = ++m_received;
                m_queue.push_back(std::move(request));
                m_wake.notify_all();
            }
            m_executor.Join();
            // The connection closes with the job, not when the server next reaps it: its
            // open unit of work is rolled back and the lock it held is free at once.
            std::unique_ptr<JobDatabase> closing;
            {
                std::lock_guard<std::mutex> guard(m_lock);
                closing = std::move(m_database);
            }
            const std::string log = closing ? closing->JobLog() : std::string();
            closing.reset();
            RecordEnd(false, log + "Database server job " + Name() + " ended.");
        }
    }
    End("link closed");
    m_socket.Close();
    m_finished = true;
}

void ServerJob::RecordEnd(bool endedByClient, const std::string& jobLog)
{
    std::string name;
    std::string reason;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        name = m_name;
        reason = m_endReason;
    }
    if (name.empty())
        return;
    // 1 ended normally, 5 ended by the operator at once, 6 ended abnormally.
    int endCode = 6;
    if (endedByClient || reason == "client ended the session")
        endCode = 1;
    else if (reason == "ended by the operator")
        endCode = 5;
    HostJobTable::End(m_server.Store(), name, endCode, jobLog);
}

bool ServerJob::DelayAnswer(int milliseconds, uint32_t sequence)
{
    std::unique_lock<std::mutex> guard(m_lock);
    m_wake.wait_for(guard, std::chrono::milliseconds(milliseconds), [&] { return m_ending || m_canceled >= sequence; });
    return !m_ending && m_canceled < sequence;
}

std::vector<uint8_t> ServerJob::Answer(const JobRequest& request)
{
    m_server.CountCall();
    if ((request.type == wire::kExecDirect || request.type == wire::kPrepare) &&
        m_server.TakeStatementDrop(request.sql))
    {
        // The link goes before the statement runs; the job answers nothing.
        End("connection dropped");
        return {};
    }
    switch (request.type)
    {
    case wire::kExecDirect:
    case wire::kExecute:
    {
        m_server.CountExecution(request.parameters.rows);
        if (request.type == wire::kExecDirect)
            m_server.RecordStatement(request.sql);
        const int delay = m_server.TakeDelay(request.sql);
        if (delay > 0 && !DelayAnswer(delay, request.sequence))
            return JobDatabase::ErrorPayload(JobDatabase::HostError("HY008", 0, "", "Operation canceled."));
        return request.type == wire::kExecDirect
                   ? m_database->ExecDirect(request.statementId, request.sql, request.parameters)
                   : m_database->Execute(request.statementId, request.parameters);
    }
    case wire::kPrepare:
        m_server.RecordStatement(request.sql);
        return m_database->Prepare(request.statementId, request.sql);
    case wire::kFetch:
        return m_database->Fetch(request.statementId, request.firstRow, request.count);
    case wire::kCloseCursor:
        m_database->CloseCursor(request.statementId);
        return TextPayload({});
    case wire::kTransaction:
    {
        const std::vector<uint8_t> failure =
            m_database->Transaction(static_cast<wire::TransactionAction>(request.action));
        return failure.empty() ? TextPayload({}) : failure;
    }
    default:
        return JobDatabase::ErrorPayload(JobDatabase::HostError("HY000", 0, "", "Unknown request."));
    }
}

void ServerJob::Execute()
{
    for (;;)
    {
        JobRequest request;
        {
            std::unique_lock<std::mutex> guard(m_lock);
            m_wake.wait(guard, [this] { return m_ending || !m_queue.empty(); });
            if (m_ending)
                return;
            request = std::move(m_queue.front());
            m_queue.pop_front();
            m_running = request.sequence;
        }
        std::vector<uint8_t> reply;
        const bool canceledBefore = [&]
        {
            std::lock_guard<std::mutex> guard(m_lock);
            return m_canceled >= request.sequence;
        }();
        if (canceledBefore)
            reply = JobDatabase::ErrorPayload(JobDatabase::HostError("HY008", 0, "", "Operation canceled."));
        else
            reply = Answer(request);
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_running = 0;
            m_database->ClearInterrupt();
            // A job that was ended or dropped meanwhile answers nothing: its link is gone.
            if (m_ending)
                return;
        }
        if (m_socket.Send(reply) != WireStatus::Ok)
        {
            End("link closed while answering");
            return;
        }
        // While the client takes a statement's answer or a fetch's rows, the cursor reads its
        // next ones, a few at a time, until the next request comes.
        if (request.type == wire::kFetch || request.type == wire::kExecDirect || request.type == wire::kExecute)
            while (m_database->ReadAhead(request.statementId, kReadAheadRows))
            {
                std::lock_guard<std::mutex> guard(m_lock);
                if (m_ending || !m_queue.empty())
                    break;
            }
    }
}
