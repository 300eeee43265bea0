#include "HostBatchRunner.h"
#include "CommandUnit.h"

#include "CommandInterpreter.h"
#include "CommandUnit.h"
#include "HostBatchJobs.h"
#include "HostBytes.h"
#include "HostClock.h"
#include "HostJobTable.h"
#include "HostLog.h"
#include "HostMessages.h"
#include "HostScheduleRunner.h"
#include "HostStore.h"
#include "JobLogInfo.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace
{
// How often the runner looks at the queues without being woken: scheduled times pass.
constexpr auto kPollInterval = std::chrono::milliseconds(200);

// End codes of the job table.
constexpr int kEndNormal = 0;
constexpr int kEndControlled = 10;
constexpr int kEndSeverity = 20;
constexpr int kEndImmediate = 50;

int64_t SteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string RunnerPadded(std::string text, size_t width)
{
    text.resize(width, ' ');
    return text;
}

// A second-level text with its formatting codes as lines.
std::string HelpLines(std::string help)
{
    for (const char* code : {"&N", "&P", "&B"})
        for (size_t at = help.find(code); at != std::string::npos; at = help.find(code, at))
            help.replace(at, 2, "\n      ");
    return help;
}
} // namespace

std::function<void(const std::string&)> HostBatchRunner::s_onTaken;
std::function<void()> HostBatchRunner::s_onEndWaits;

HostBatchRunner::HostBatchRunner(HostStore& store) : m_store(store)
{
    m_thread = std::thread([this] { Loop(); });
}

HostBatchRunner::~HostBatchRunner()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stopping = true;
        for (auto& [name, running] : m_running)
            running->ending = true;
    }
    m_wake.notify_all();
    m_thread.join();
    Reap(true);
}

void HostBatchRunner::Wake()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_woken = true;
    }
    m_wake.notify_all();
}

bool HostBatchRunner::End(const std::string& qualified, bool immediate, int delaySeconds)
{
    std::unique_lock<std::mutex> guard(m_lock, std::try_to_lock);
    if (!guard.owns_lock())
    {
        if (s_onEndWaits)
            s_onEndWaits();
        guard.lock();
    }
    const auto found = m_running.find(qualified);
    if (found == m_running.end() || found->second->finished)
        return false;
    if (immediate || delaySeconds <= 0)
        found->second->ending = true;
    else
        found->second->endAtMs = SteadyMs() + int64_t{delaySeconds} * 1000;
    return true;
}

void HostBatchRunner::Reap(bool all)
{
    std::vector<std::unique_ptr<Running>> done;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (auto it = m_running.begin(); it != m_running.end();)
            if (all || it->second->finished)
            {
                done.push_back(std::move(it->second));
                it = m_running.erase(it);
            }
            else
                ++it;
    }
    for (auto& running : done)
        if (running->thread.joinable())
            running->thread.join();
}

void HostBatchRunner::Loop()
{
    HostScheduleRunner schedule(m_store);
    for (;;)
    {
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_wake.wait_for(lock, kPollInterval, [this] { return m_stopping || m_woken; });
            m_woken = false;
            if (m_stopping)
                return;
            const int64_t now = SteadyMs();
            for (auto& [name, running] : m_running)
                if (running->endAtMs != 0 && running->endAtMs <= now)
                    running->ending = true;
        }
        Reap(false);
        schedule.Look();
        // Most looks find no job waiting: they cost one read of the state file.
        if (!HostBatchJobs::AnyWaiting(m_store))
            continue;
        const int64_t now = HostClock::Now(m_store).toSecsSinceEpoch();
        // A job shows *ACTIVE from the moment it is taken: it is known here by then, so an
        // ENDJOB that sees it active finds it.
        std::lock_guard<std::mutex> guard(m_lock);
        for (HostBatchJob& job : HostBatchJobs::TakeReady(m_store, now))
        {
            const std::string qualified = job.Qualified();
            if (s_onTaken)
                s_onTaken(qualified);
            auto running = std::make_unique<Running>();
            Running& state = *running;
            m_running[qualified] = std::move(running);
            state.thread = std::thread([this, job, &state] { Run(job, state); });
        }
    }
}

void HostBatchRunner::Run(const HostBatchJob& batch, Running& running)
{
    HostJob job;
    job.store = &m_store;
    job.name = RunnerPadded(batch.name, 10);
    job.user = RunnerPadded(batch.user, 10);
    job.number = batch.number;
    job.ending = &running.ending;
    job.aspGroup = batch.aspGroup;
    if (!batch.libraryList.empty())
    {
        job.libraryList = {"QSYS", "QSYS2", "QUSRSYS"};
        if (!batch.currentLibrary.empty())
            job.libraryList.push_back(batch.currentLibrary);
        for (const std::string& library : batch.libraryList)
            if (std::find(job.libraryList.begin(), job.libraryList.end(), library) == job.libraryList.end())
                job.libraryList.push_back(library);
        job.libraryList.push_back("QTEMP");
    }
    std::string failure;
    job.db = m_store.OpenLibraries(failure);
    CommandOutcome outcome;
    if (!job.db)
    {
        HOSTSIM_LOG(Error, "batch job " + job.Qualified() + " cannot open the libraries: " + failure,
                    "HostBatchRunner::Run");
        outcome = EscapeOutcome("CPF1351", {job.Qualified()});
    }
    else
    {
        HOSTSIM_LOG(Info, "batch job " + job.Qualified() + " runs " + batch.command, "HostBatchRunner::Run");
        CommandInterpreter commands(job);
        outcome = RunInWriteUnit(job.db, batch.command, true, [&] { return commands.Run(batch.command); });
    }
    const bool ended = running.ending;
    const int endCode = ended        ? (running.endAtMs != 0 ? kEndControlled : kEndImmediate)
                        : outcome.ok ? kEndNormal
                                     : kEndSeverity;
    // LOG(*NOLIST) writes no job log for a job that ends normally; one that does not gets
    // its log with the second-level texts.
    HostBatchJob logged = batch;
    const bool noLog = batch.logText == "*NOLIST" && endCode == kEndNormal;
    if (batch.logText == "*NOLIST")
        logged.logText = "*SECLVL";
    HostJobTable::End(m_store, job.Qualified(), endCode,
                      noLog ? std::string() : FormatJobLog(logged, job.log, outcome, ended, endCode),
                      batch.detachSpooledFiles);
    if (job.db)
        sqlite3_close(job.db);
    running.finished = true;
    Wake();
}

std::string HostBatchRunner::FormatJobLog(const HostBatchJob& job, const std::vector<std::string>& lines,
                                          const CommandOutcome& outcome, bool ended, int endCode)
{
    const std::string qualified =
        HostBytes::TrimRight(job.number) + "/" + HostBytes::TrimRight(job.user) + "/" + HostBytes::TrimRight(job.name);
    std::string log = "Job name . . . . . . . . . . :   " + job.name + "     User  . . . . . . :   " + job.user +
                      "     Number . . . . . . . . . . . :   " + job.number + "\n";
    log +=
        "Job description  . . . . . . :   " + job.jobQueue + "     Library . . . . . :   " + job.jobQueueLibrary + "\n";
    log += "CPF1124    Information   00   Job " + qualified + " started.\n";
    // The job's request: the command it was submitted to run.
    log += HostJobLog::RequestLine(job.command) + "\n";
    for (const std::string& line : lines)
        log += "           " + line + "\n";
    if (job.logLevel > 0)
        for (const wire::HostMessageRecord& message : outcome.messages)
        {
            const HostMessageDefinition* definition = HostMessages::Find(message.id);
            const int severity = definition ? definition->severity : 0;
            if (severity < job.logSeverity)
                continue;
            log += HostJobLog::MessageLine(message.id, HostJobLog::TypeName(message.type), severity, message.text) +
                   "\n";
            if (job.logText == "*SECLVL" && definition)
                log += "      " + HelpLines(HostMessages::Help(*definition, message.data)) + "\n";
        }
    if (ended)
        log += "CPC1126    Completion    00   Job " + qualified + " was ended by ENDJOB.\n";
    log += "CPF1164    Completion    00   Job " + qualified + " ended; end code " + std::to_string(endCode) + ".\n";
    return log;
}
