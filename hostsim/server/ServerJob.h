#pragma once
// One database server job: the connection of one ODBC client. A reader thread takes the
// client's frames (and cancels at once); an executor thread answers them in order.
#include "HostSqlThread.h"
#include "JobDatabase.h"
#include "JobRequest.h"
#include "WireProtocol.h"
#include "WireSocket.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

class NetworkServer;

class ServerJob
{
public:
    ServerJob(NetworkServer& server, int fd, uint32_t maxFrameSize, std::string peer);
    ~ServerJob();
    void Start();
    // Ends the job: its link drops and its client's next call fails.
    void End(const std::string& reason);
    void Join();
    bool Finished() const { return m_finished; }
    std::string Name() const;
    const std::string& Peer() const { return m_peer; }
    // A link has signed on once its first request was taken (for the database server: a
    // sign-on the host accepted).
    bool SignedOn() const { return m_signedOn; }
    // Its first request arrived whole: a sign-on being checked is no silent link.
    bool Requested() const { return m_requested; }
    // The user of a signed-on database job, kept under the server's lock.
    const std::string& JobUser() const { return m_jobUser; }
    void SetJobUser(const std::string& user) { m_jobUser = user; }

private:
    void Run();
    bool SignOn(const std::vector<uint8_t>& payload);
    void ServeControl(std::vector<uint8_t> payload);
    void Execute();
    std::vector<uint8_t> Answer(const JobRequest& request);
    // Waits the delay hook's time; false when the request was canceled meanwhile.
    bool DelayAnswer(int milliseconds, uint32_t sequence);
    // The job table's end of a job that started: its end code by the way it ended.
    void RecordEnd(bool endedByClient, const std::string& jobLog);

    NetworkServer& m_server;
    WireSocket m_socket;
    std::string m_peer;
    std::string m_name;
    std::unique_ptr<JobDatabase> m_database;
    std::thread m_thread;
    HostSqlThread m_executor; // statements run with the stack they are checked for
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<JobRequest> m_queue;
    uint32_t m_received = 0;
    uint32_t m_running = 0;
    uint32_t m_canceled = 0;
    bool m_ending = false;
    std::string m_endReason;
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_signedOn{false};
    std::atomic<bool> m_requested{false};
    std::string m_jobUser;
};
