#include "MonitorCycle.h"

#include "CommandInterpreter.h"
#include "HostClock.h"
#include "HostJob.h"
#include "JobLogInfo.h"
#include "HostLog.h"
#include "HostSql.h"
#include "HostStore.h"

#include <cstdio>

namespace
{
struct CollectorCommands
{
    const char* code;
    // Each command of a collection of the library, from the definition where it takes one.
    std::string (*start)(const std::string& definition, const std::string& collection, const std::string& library);
    std::string (*end)(const std::string& collection, const std::string& library);
    std::string (*remove)(const std::string& collection, const std::string& library);
};
// The job-wait and disk collectors run in a job the monitor submits to the collectors' queue;
// the trace collector's start submits its own collector job and session.
const CollectorCommands kCollectors[] = {
    {"VK",
     [](const std::string& definition, const std::string& collection, const std::string& library)
     {
         return "QSYS/SBMJOB CMD(QSYS/STRVK DFN(" + definition + ") COL(" + collection + ") LIB(" + library +
                ") RPLDTA(*YES)) JOB(QPYVKCOL) JOBQ(QGPL/QZKMVK)";
     },
     [](const std::string& collection, const std::string& library)
     { return "QSYS/ENDVK COL(" + collection + ") LIB(" + library + ")"; },
     [](const std::string& collection, const std::string& library)
     { return "ROVADEZ/DLTVKCOL LIB(" + library + ") WCHNAME(" + collection + ")"; }},
    {"QX",
     [](const std::string& definition, const std::string& collection, const std::string& library)
     {
         return "QSYS/SBMJOB CMD(QSYS/STRQX DFN(" + definition + ") COL(" + collection + ") LIB(" + library +
                ")) JOB(QPYQXCOL) JOBQ(QGPL/QZKMVK)";
     },
     [](const std::string& collection, const std::string& library)
     { return "QSYS/ENDQX COL(" + collection + ") LIB(" + library + ")"; },
     [](const std::string& collection, const std::string& library)
     { return "ROVADEZ/DLTQXCOL LIB(" + library + ") WCHNAME(" + collection + ")"; }},
    {"GV",
     [](const std::string& definition, const std::string& collection, const std::string& library)
     {
         return "QZKMGV/STRGVCOL COLLECTION(" + collection + ") PROBLEM(" + definition + ") DATALIB(" + library +
                ") JOBQ(QZKMVK) JOBQLIB(QGPL)";
     },
     [](const std::string& collection, const std::string& library)
     { return "QZKMGV/ENDGVCOL DATALIB(" + library + ") DATAOPT(*CRTDBFILES) COLNAME(" + collection + ")"; },
     [](const std::string& collection, const std::string& library)
     { return "QZKMGV/DLTGVCOL LIB(" + library + ") COLNAME(" + collection + ")"; }},
};

const CollectorCommands* CommandsOf(const std::string& collector)
{
    for (const CollectorCommands& commands : kCollectors)
        if (collector == commands.code)
            return &commands;
    return nullptr;
}
} // namespace

MonitorCycle::MonitorCycle(HostJob& job, Settings settings, std::function<bool()> definitionExists)
    : m_job(job), m_settings(std::move(settings)), m_definitionExists(std::move(definitionExists))
{
}

std::string MonitorCycle::CollectionName(const std::string& monitor, int index)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", index % 1000);
    return monitor + digits;
}

std::string MonitorCycle::Run(const std::string& command)
{
    CommandInterpreter commands(m_job);
    const CommandOutcome outcome = commands.Run(command);
    return outcome.ok ? std::string() : outcome.messageId;
}

bool MonitorCycle::Start(int index)
{
    const CollectorCommands* commands = CommandsOf(m_settings.collector);
    if (!m_definitionExists())
    {
        m_job.log.push_back("Definition " + m_settings.definition + " of type " + m_settings.collector +
                            " not found.  Monitor " + m_settings.monitor + " ended.");
        return false;
    }
    const std::string name = CollectionName(m_settings.monitor, index);
    const std::string failed = Run(commands->start(m_settings.definition, name, m_settings.library));
    if (!failed.empty())
    {
        m_job.log.push_back("Collection " + name + " of monitor " + m_settings.monitor + " not started: " + failed);
        return false;
    }
    char active[8];
    std::snprintf(active, sizeof active, "%03d", index % 1000);
    HostSql(m_job.db, "UPDATE \"QUSRSYS/QAZKMMON\" SET ACTIVEIDX = ? WHERE MONITOR = ? AND COLTYPE = ?")
        .Bind(1, std::string(active))
        .Bind(2, m_settings.monitor)
        .Bind(3, m_settings.collector)
        .Run();
    m_kept.push_back(name);
    while (static_cast<int>(m_kept.size()) > m_settings.keep)
    {
        m_toDelete.push_back(m_kept.front());
        m_kept.pop_front();
    }
    m_index = index;
    return true;
}

void MonitorCycle::Log(const std::string& line)
{
    // The running monitor's log, as JOBLOG_INFO shows it while the job is active.
    m_job.log.push_back(line);
    if (m_job.store)
        HostJobLog::Publish(*m_job.store, m_job.Qualified(), m_job.log);
}

bool MonitorCycle::HasEnded(const std::string& collection)
{
    HostSql state(m_job.db, "SELECT ENDTOD IS NOT NULL FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = ? AND LIBNAME = ? "
                            "AND COLNAME = ?");
    return state.Bind(1, m_settings.collector).Bind(2, m_settings.library).Bind(3, collection).Step() &&
           state.Int(0) != 0;
}

int64_t MonitorCycle::CollectionBytes(const std::string& collection)
{
    HostSql size(m_job.db, "SELECT COALESCE(SUM(DATA_SIZE), 0) FROM \"QSYS2/SYSPARTITIONSTAT\" WHERE TABLE_SCHEMA = ? "
                           "AND TABLE_PARTITION = ?");
    return size.Bind(1, m_settings.library).Bind(2, collection).Step() ? size.Int(0) : 0;
}

void MonitorCycle::EndWhenTooLarge()
{
    if (m_settings.maxSizeMB <= 0 || m_kept.empty() || m_endedForSize == m_kept.back() || HasEnded(m_kept.back()))
        return;
    const std::string& newest = m_kept.back();
    if (CollectionBytes(newest) < m_settings.maxSizeMB * 1024 * 1024)
        return;
    m_endedForSize = newest;
    Log("Collection " + newest + " of monitor " + m_settings.monitor + " reached its maximum size of " +
        std::to_string(m_settings.maxSizeMB) + " MB.  Collection ended.");
    End(newest);
}

std::optional<bool> MonitorCycle::Resubmit(int64_t now)
{
    if (m_settings.resubmits <= 0 || m_kept.empty() || !HasEnded(m_kept.back()))
        return std::nullopt;
    if (m_resubmitted >= m_settings.resubmits)
    {
        if (!m_noneLeftLogged)
            Log("Collection " + m_kept.back() + " of monitor " + m_settings.monitor +
                " ended early.  No resubmits left.");
        m_noneLeftLogged = true;
        return std::nullopt;
    }
    ++m_resubmitted;
    Log("Collection " + m_kept.back() + " of monitor " + m_settings.monitor + " ended early.  Resubmit " +
        std::to_string(m_resubmitted) + " of " + std::to_string(m_settings.resubmits) + ".");
    // The one before has ended already: no overlap to wait out.
    m_startedAt = now;
    m_previousEndsAt = 0;
    return Start(m_index + 1);
}

void MonitorCycle::End(const std::string& collection)
{
    if (const CollectorCommands* commands = CommandsOf(m_settings.collector))
        Run(commands->end(collection, m_settings.library));
}

bool MonitorCycle::Tick()
{
    const CollectorCommands* commands = CommandsOf(m_settings.collector);
    if (!commands || !m_job.store)
        return true;
    // A held monitor starts nothing until it is released.
    {
        HostSql state(m_job.db, "SELECT STATUS FROM \"QUSRSYS/QAZKMMON\" WHERE MONITOR = ? AND COLTYPE = ?");
        if (state.Bind(1, m_settings.monitor).Bind(2, m_settings.collector).Step() && state.Text(0) == "H")
            return true;
    }
    const int64_t now = HostClock::Now(*m_job.store).toSecsSinceEpoch();
    if (m_index == 0)
    {
        m_startedAt = now;
        return Start(1);
    }
    if (m_previousEndsAt != 0 && now >= m_previousEndsAt && m_kept.size() >= 2)
    {
        End(m_kept[m_kept.size() - 2]);
        m_previousEndsAt = 0;
    }
    // A collection past the number to keep ends at once; its deletion waits until its
    // collector has let it go.
    for (auto it = m_toDelete.begin(); it != m_toDelete.end();)
    {
        End(*it);
        if (Run(commands->remove(*it, m_settings.library)).empty())
            it = m_toDelete.erase(it);
        else
            ++it;
    }
    EndWhenTooLarge();
    if (const std::optional<bool> resubmitted = Resubmit(now))
        return *resubmitted;
    if (now < m_startedAt + int64_t{m_settings.gapMinutes} * 60)
        return true;
    m_startedAt = now;
    m_previousEndsAt = now + m_settings.overlapSeconds;
    return Start(m_index + 1);
}

void MonitorCycle::Stop()
{
    for (const std::string& collection : m_kept)
        End(collection);
    for (const std::string& collection : m_toDelete)
        End(collection);
}
