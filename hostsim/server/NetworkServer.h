#pragma once
// The daemon's server: a loopback listener, its server jobs, the limits it keeps and the
// fault hooks that tests drive through control requests.
#include "HostJobControl.h"
#include "HostStore.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class ServerJob;
class HostBatchRunner;

// What the host's exit program for remote commands does with each command.
enum class ExitProgramMode
{
    None,
    Reject,
    Fail,
};

struct ServeOptions
{
    uint16_t port = 0;
    uint32_t address = 0x7F000001; // the loopback address listened on, in host order
    std::string controlToken;  // empty: control requests are refused
    int maxJobsPerClient = 64; // signed-on database jobs of one user profile
    uint32_t maxFrameSize = 16u * 1024 * 1024;
    int signOnTimeoutMs = 15000; // a link's first request must arrive within it
    int frameTimeoutMs = 30000;  // a begun frame must arrive whole within it
    int maxUnsignedLinks = 32;   // links that have not signed on; the oldest gives way
};

class NetworkServer final : public HostJobControl
{
public:
    NetworkServer(HostStore& store, ServeOptions options);
    ~NetworkServer() override;
    // Binds the address (127.0.0.1 unless set); the port it got is Port().
    bool Listen(std::string& error);
    uint16_t Port() const { return m_port; }
    // Accepts until Stop; then ends every job.
    void Serve();
    void Stop();

    HostStore& Store() { return m_store; }
    const ServeOptions& Options() const { return m_options; }
    unsigned NextJobNumber() override { return ++m_jobNumber; }

    // The host's jobs beyond one job's reach.
    bool EndServerJob(const std::string& qualified, const std::string& reason) override;
    bool EndBatchJob(const std::string& qualified, bool immediate, int delaySeconds) override;
    void WakeBatchJobs() override;

    // Takes a signed-on database job of `user` into the count of that user's jobs; false
    // when the user has all the jobs the cap allows.
    bool AdmitJob(ServerJob& job, const std::string& user);

    // Fault hooks and counters.
    std::string Control(const std::string& command);
    // The delay the control verb "delay" set, taken by the first request that asks for it:
    // with a text given there, only by a statement that holds that text.
    int TakeDelay(const std::string& statement = std::string());
    // The same for a program call, only for a delay whose text begins "CALL ": the call's text
    // is "CALL", the program and its 8-byte inputs ("CALL QUSRJOBI ... JOBI0300 ...").
    int TakeCallDelay(const std::string& call);
    // While a test holds sign-ons ("holdsignon" until "releasesignon"), a sign-on
    // validation waits; at most a minute, so a hold never outlives its test.
    void WaitWhileSignonsHeld();
    // The sign-on service's requests, one line each ("signon USER ok", "signon USER refused",
    // "verify 4"), for the control verb "signonlog" ("signonlog reset" empties it).
    void RecordSignon(const std::string& line);
    void CountCall() { ++m_calls; }
    // Program calls by program name, for "counter program NAME".
    void CountProgram(const std::string& program);
    // Commands run by the command jobs, by command name ("counter command NAME").
    void CountCommand(const std::string& command);
    // A command job's request from its start to its answer, in milliseconds of the
    // system clock: a span of the job's work, for "worktimes".
    void NoteRequestTime(const std::string& job, int64_t startMs, int64_t endMs);
    void CountExecution(uint32_t rows);
    // The statement texts the database server prepared or ran, for "statements".
    void RecordStatement(const std::string& sql);
    ExitProgramMode ExitProgram() const { return m_exitProgram; }
    // The least time a command job's command takes ("pace"), 0 for none.
    int CommandPaceMs() const { return m_paceMs; }
    // True once for the next command or program of that name after "dropafter NAME".
    bool TakeDropAfter(const std::string& name);
    // True for each of the next N statements holding the text of "dropstatement N TEXT":
    // their job drops its link instead of answering.
    bool TakeStatementDrop(const std::string& statement);

private:
    void Reap(bool all);
    // Makes room for one more link that has not signed on: the oldest such link ends.
    void EvictUnsignedLink();

    HostStore& m_store;
    ServeOptions m_options;
    int m_listenFd = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<uint32_t> m_jobNumber{0};
    std::mutex m_delayLock;
    int m_delayMs = 0;
    std::string m_delayMatch;
    int m_dropStatements = 0;
    std::string m_dropStatementMatch;
    std::mutex m_holdLock;
    std::condition_variable m_holdChanged;
    bool m_bHoldSignons = false;
    std::mutex m_signonLogLock;
    std::vector<std::string> m_signonLog;
    std::atomic<uint64_t> m_calls{0};
    std::mutex m_lock;
    std::vector<std::unique_ptr<ServerJob>> m_jobs;
    std::vector<uint32_t> m_executions;
    std::vector<std::string> m_statements;
    std::map<std::string, uint64_t> m_programCalls;
    std::map<std::string, uint64_t> m_commandRuns;
    struct WorkSpan
    {
        std::string job;
        int64_t startMs;
        int64_t endMs;
    };
    std::vector<WorkSpan> m_workTimes;
    std::atomic<ExitProgramMode> m_exitProgram{ExitProgramMode::None};
    std::atomic<int> m_paceMs{0};
    std::string m_dropAfter;
    std::unique_ptr<HostBatchRunner> m_batch;
};
