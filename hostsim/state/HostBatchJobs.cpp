#include "HostBatchJobs.h"

#include "HostBytes.h"
#include "HostJobTable.h"
#include "HostSql.h"
#include "HostStore.h"

#include <cstdint>
#include <map>
#include <sstream>

namespace
{
constexpr const char* kBatchJobColumns =
    "SELECT b.name, b.user, b.number, b.command, b.job_queue_library, b.job_queue, b.scheduled, b.library_list, "
    "b.current_library, b.log_level, b.log_severity, b.log_text, b.log_cl, b.inquiry_reply, b.run_priority, "
    "b.job_priority, b.output_queue_library, b.output_queue, b.routing_data, b.submitter, j.subsystem, "
    "b.spool_action, b.asp_group "
    "FROM batch_jobs b JOIN jobs j ON j.name = b.name AND j.user = b.user AND j.number = b.number";

std::vector<std::string> BatchWords(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::string Joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

HostBatchJob BatchJobFrom(const HostSql& row)
{
    HostBatchJob job;
    job.name = row.Text(0);
    job.user = row.Text(1);
    job.number = row.Text(2);
    job.command = row.Text(3);
    job.jobQueueLibrary = row.Text(4);
    job.jobQueue = row.Text(5);
    job.scheduled = row.Int(6);
    job.libraryList = BatchWords(row.Text(7));
    job.currentLibrary = row.Text(8);
    job.logLevel = static_cast<int>(row.Int(9));
    job.logSeverity = static_cast<int>(row.Int(10));
    job.logText = row.Text(11);
    job.logClPrograms = row.Text(12);
    job.inquiryReply = row.Text(13);
    job.runPriority = static_cast<int>(row.Int(14)); // 0: never set
    job.jobPriority = row.Text(15);
    job.outputQueueLibrary = row.Text(16);
    job.outputQueue = row.Text(17);
    job.routingData = row.Text(18);
    job.submitter = row.Text(19);
    job.subsystem = row.Text(20);
    job.detachSpooledFiles = row.Text(21) == "*DETACH";
    job.aspGroup = row.Text(22);
    return job;
}

} // namespace

std::string HostBatchJob::Qualified() const
{
    HostJobRecord record;
    record.name = name;
    record.user = user;
    record.number = number;
    return record.Qualified();
}

namespace HostBatchJobs
{
bool Submit(HostStore& store, const HostBatchJob& job)
{
    return store.WithState(
        true,
        [&](sqlite3* db)
        {
            const bool entered =
                HostSql(db, "INSERT INTO jobs(name, user, number, type, subtype, subsystem, status, function_type, "
                            "function_name, current_user, entered, ccsid) VALUES(?, ?, ?, 'B', ' ', ?, '*JOBQ', ' ', "
                            "'', ?, ?, 37)")
                    .Bind(1, job.name)
                    .Bind(2, job.user)
                    .Bind(3, job.number)
                    .Bind(4, job.subsystem)
                    .Bind(5, job.user)
                    .Bind(6, HostJobTable::NowText())
                    .Run();
            return entered &&
                   HostSql(db, "INSERT INTO batch_jobs(name, user, number, command, job_queue_library, job_queue, "
                               "scheduled, library_list, current_library, log_level, log_severity, log_text, "
                               "log_cl, inquiry_reply, run_priority, job_priority, output_queue_library, "
                               "output_queue, routing_data, submitter, spool_action, asp_group) VALUES(?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       .Bind(1, job.name)
                       .Bind(2, job.user)
                       .Bind(3, job.number)
                       .Bind(4, job.command)
                       .Bind(5, job.jobQueueLibrary)
                       .Bind(6, job.jobQueue)
                       .Bind(7, job.scheduled)
                       .Bind(8, Joined(job.libraryList))
                       .Bind(9, job.currentLibrary)
                       .Bind(10, job.logLevel)
                       .Bind(11, job.logSeverity)
                       .Bind(12, job.logText)
                       .Bind(13, job.logClPrograms)
                       .Bind(14, job.inquiryReply)
                       .Bind(15, job.runPriority)
                       .Bind(16, job.jobPriority)
                       .Bind(17, job.outputQueueLibrary)
                       .Bind(18, job.outputQueue)
                       .Bind(19, job.routingData)
                       .Bind(20, job.submitter)
                       .Bind(21, std::string(job.detachSpooledFiles ? "*DETACH" : "*KEEP"))
                       .Bind(22, job.aspGroup)
                       .Run();
        });
}

std::optional<HostBatchJob> Find(HostStore& store, const std::string& qualified)
{
    std::string name, user, number;
    if (!HostJobTable::SplitQualified(qualified, name, user, number))
        return std::nullopt;
    std::optional<HostBatchJob> found;
    store.WithState(
        false,
        [&](sqlite3* db)
        {
            HostSql row(db,
                        (std::string(kBatchJobColumns) + " WHERE b.name = ? AND b.user = ? AND b.number = ?").c_str());
            row.Bind(1, name).Bind(2, user).Bind(3, number);
            if (row.Step())
                found = BatchJobFrom(row);
            return true;
        });
    return found;
}

int QueuedOf(HostStore& store, const std::string& user)
{
    int count = 0;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT count(*) FROM jobs WHERE user = ? AND status = '*JOBQ'");
                        row.Bind(1, user);
                        if (row.Step())
                            count = static_cast<int>(row.Int(0));
                        return true;
                    });
    return count;
}

bool AnyWaiting(HostStore& store)
{
    bool waiting = false;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT 1 FROM jobs WHERE status = '*JOBQ' LIMIT 1");
                        waiting = row.Step();
                        return true;
                    });
    return waiting;
}

std::vector<HostBatchJob> TakeReady(HostStore& store, int64_t now)
{
    std::vector<HostBatchJob> ready;
    store.WithState(
        true,
        [&](sqlite3* db)
        {
            HostSql rows(db, (std::string(kBatchJobColumns) +
                              " JOIN job_queues q ON q.library = b.job_queue_library AND q.name = b.job_queue "
                              "JOIN subsystems s ON s.library = q.subsystem_library AND s.name = q.subsystem "
                              "WHERE j.status = '*JOBQ' AND q.held = 0 AND s.active = 1 AND b.scheduled <= ? "
                              "ORDER BY b.job_priority, j.entered, j.number")
                                 .c_str());
            rows.Bind(1, now);
            // A queue with a maximum (0: none) starts jobs while fewer of its jobs run.
            std::map<std::string, int64_t> room;
            while (rows.Step())
            {
                HostBatchJob job = BatchJobFrom(rows);
                const std::string queue = job.jobQueueLibrary + "/" + job.jobQueue;
                if (!room.count(queue))
                {
                    HostSql limit(db, "SELECT q.max_active, (SELECT count(*) FROM batch_jobs b JOIN jobs j ON "
                                      "j.name = b.name AND j.user = b.user AND j.number = b.number WHERE "
                                      "j.status = '*ACTIVE' AND b.job_queue_library = q.library AND b.job_queue = "
                                      "q.name) FROM job_queues q WHERE q.library = ? AND q.name = ?");
                    limit.Bind(1, job.jobQueueLibrary).Bind(2, job.jobQueue);
                    room[queue] = limit.Step() && limit.Int(0) > 0 ? limit.Int(0) - limit.Int(1) : INT64_MAX;
                }
                if (room[queue]-- > 0)
                    ready.push_back(std::move(job));
            }
            for (const HostBatchJob& job : ready)
                HostSql(db, "UPDATE jobs SET status = '*ACTIVE' WHERE name = ? AND user = ? AND number = ? AND "
                            "status = '*JOBQ'")
                    .Bind(1, job.name)
                    .Bind(2, job.user)
                    .Bind(3, job.number)
                    .Run();
            return true;
        });
    return ready;
}

bool RemoveFromQueue(HostStore& store, const std::string& qualified, const std::string& jobLog)
{
    std::string name, user, number;
    if (!HostJobTable::SplitQualified(qualified, name, user, number))
        return false;
    const bool taken = store.WithState(true,
                                       [&](sqlite3* db)
                                       {
                                           HostSql(db, "UPDATE jobs SET status = '*ACTIVE' WHERE name = ? AND "
                                                       "user = ? AND number = ? AND status = '*JOBQ'")
                                               .Bind(1, name)
                                               .Bind(2, user)
                                               .Bind(3, number)
                                               .Run();
                                           return HostSqlChanged(db);
                                       });
    if (taken)
        HostJobTable::End(store, qualified, 10, jobLog);
    return taken;
}

int ClearQueue(HostStore& store, const std::string& library, const std::string& name)
{
    std::vector<std::string> waiting;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, "SELECT b.name, b.user, b.number FROM batch_jobs b JOIN jobs j ON j.name = "
                                         "b.name AND j.user = b.user AND j.number = b.number WHERE j.status = "
                                         "'*JOBQ' AND b.job_queue_library = ? AND b.job_queue = ?");
                        rows.Bind(1, library).Bind(2, name);
                        while (rows.Step())
                        {
                            HostJobRecord record;
                            record.name = rows.Text(0);
                            record.user = rows.Text(1);
                            record.number = rows.Text(2);
                            waiting.push_back(record.Qualified());
                        }
                        return true;
                    });
    int cleared = 0;
    for (const std::string& qualified : waiting)
        if (RemoveFromQueue(store, qualified, "Job " + qualified + " ended on its job queue by CLRJOBQ.\n"))
            ++cleared;
    return cleared;
}

bool Change(HostStore& store, const std::string& qualified, const HostJobChange& change)
{
    std::string name, user, number;
    if (!HostJobTable::SplitQualified(qualified, name, user, number))
        return false;
    return store.WithState(
        true,
        [&](sqlite3* db)
        {
            // The job's own row holds what it has not changed yet.
            HostSql(db, "INSERT OR IGNORE INTO batch_jobs(name, user, number, command, job_queue_library, job_queue, "
                        "scheduled, library_list) VALUES(?, ?, ?, '', '', '', 0, '')")
                .Bind(1, name)
                .Bind(2, user)
                .Bind(3, number)
                .Run();
            auto set = [&](const char* column, const auto& value)
            {
                if (!value)
                    return;
                HostSql statement(db, (std::string("UPDATE batch_jobs SET ") + column +
                                       " = ? WHERE name = ? AND user = ? AND number = ?")
                                          .c_str());
                statement.Bind(1, *value).Bind(2, name).Bind(3, user).Bind(4, number).Run();
            };
            auto number64 = [](const std::optional<int>& value)
            { return value ? std::optional<int64_t>(*value) : std::optional<int64_t>(); };
            set("log_level", number64(change.logLevel));
            set("log_severity", number64(change.logSeverity));
            set("log_text", change.logText);
            set("log_cl", change.logClPrograms);
            set("inquiry_reply", change.inquiryReply);
            set("run_priority", number64(change.runPriority));
            set("job_priority", change.jobPriority);
            set("output_queue_library", change.outputQueueLibrary);
            set("output_queue", change.outputQueue);
            return true;
        });
}
} // namespace HostBatchJobs
