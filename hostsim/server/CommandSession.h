#pragma once
// The command and program-call service of one connection: its first request signs on
// and starts the host server job (a QZRCSRVS job with its own QTEMP, library list and
// CCSID); then it runs CL commands and program calls in that job, one at a time, until
// the client ends it or the link drops.
#include "HostJob.h"
#include "WireSocket.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class NetworkServer;
class CommandInterpreter;
class ProgramCaller;

class CommandSession
{
public:
    using NameSink = std::function<void(const std::string& job)>;
    CommandSession(NetworkServer& server, WireSocket& socket, std::string peer, NameSink nameSink);
    ~CommandSession();
    // Serves from the first request until the link ends; true when the client ended the job.
    bool Serve(const std::vector<uint8_t>& first);
    // The job's log: what it ran.
    std::string JobLog() const;

private:
    bool Start(const std::vector<uint8_t>& payload);
    // False when the link is to drop (a fault hook, or a failed send).
    bool Answer(const std::vector<uint8_t>& payload);
    bool Refuse(uint32_t code, const std::string& text);

    NetworkServer& m_server;
    WireSocket& m_socket;
    std::string m_peer;
    NameSink m_nameSink;
    HostJob m_job;
    std::unique_ptr<CommandInterpreter> m_commands;
    std::unique_ptr<ProgramCaller> m_programs;
};
