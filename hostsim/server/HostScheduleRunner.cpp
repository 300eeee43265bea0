#include "HostScheduleRunner.h"

#include "CommandInterpreter.h"
#include "CommandUnit.h"
#include "HostClock.h"
#include "HostJob.h"
#include "HostLog.h"
#include "HostScheduleCalendar.h"
#include "HostScheduleEntries.h"
#include "HostStore.h"

#include <sqlite3.h>

HostScheduleRunner::HostScheduleRunner(HostStore& store) : m_store(store)
{
}

void HostScheduleRunner::Look()
{
    const QDateTime now = HostClock::Now(m_store);
    const int64_t seconds = now.toSecsSinceEpoch();
    for (const HostScheduleEntry& entry : HostScheduleEntries::List(m_store, "*ALL"))
    {
        if (entry.status != "SCD")
            continue;
        const std::optional<QDateTime> due = HostScheduleCalendar::DueAt(entry, now);
        if (!due || due->toSecsSinceEpoch() > seconds)
            continue;
        // Whatever is due runs once, however long ago its time passed: a look that came late,
        // or could not read the entries, loses none.
        Submit(entry);
        if (entry.frequency == "*ONCE")
        {
            HostScheduleEntries::Remove(m_store, entry.job, entry.number);
            continue;
        }
        // Times missed while the clock jumped run once, not once each.
        const std::optional<QDateTime> next = HostScheduleCalendar::NextRun(entry, now);
        if (next)
            HostScheduleEntries::SetNext(m_store, entry.job, entry.number, HostScheduleCalendar::DateText(next->date()));
        else
            HostScheduleEntries::Remove(m_store, entry.job, entry.number);
    }
}

void HostScheduleRunner::Submit(const HostScheduleEntry& entry)
{
    // The scheduler's own job submits, as the user who added the entry.
    HostJob job;
    job.store = &m_store;
    job.name = "QJOBSCD   ";
    job.user = entry.user;
    job.user.resize(10, ' ');
    job.number = "000001";
    std::string failure;
    job.db = m_store.OpenLibraries(failure);
    if (!job.db)
    {
        HOSTSIM_LOG(Error, "the job scheduler cannot open the libraries: " + failure, "HostScheduleRunner::Submit");
        return;
    }
    std::string submit = "QSYS/SBMJOB CMD(" + entry.command + ") JOB(" + entry.job + ")";
    if (!entry.jobDescription.empty() && entry.jobDescription != "*USRPRF")
        submit += " JOBD(" + entry.jobDescription + ")";
    if (!entry.jobQueue.empty() && entry.jobQueue != "*JOBD")
        submit += " JOBQ(" + entry.jobQueue + ")";
    CommandInterpreter commands(job);
    const CommandOutcome outcome = RunInWriteUnit(job.db, submit, true, [&] { return commands.Run(submit); });
    HOSTSIM_LOG(Info,
                "schedule entry " + entry.job + " " + entry.number + (outcome.ok ? " submitted" : " not submitted: " +
                                                                                                   outcome.messageId),
                "HostScheduleRunner::Submit");
    sqlite3_close(job.db);
}
