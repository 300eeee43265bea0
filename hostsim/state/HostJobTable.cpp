#include "HostJobTable.h"

#include "HistoryLog.h"
#include "HostBytes.h"
#include "HostClock.h"
#include "HostSql.h"
#include "HostStore.h"

#include <mutex>
#include <QtCore/QDateTime>

#include <sqlite3.h>

namespace
{
std::string JobTablePadded(std::string text, size_t width)
{
    text.resize(width, ' ');
    return text;
}

HostJobRecord JobFrom(const HostSql& row)
{
    HostJobRecord job;
    job.name = row.Text(0);
    job.user = row.Text(1);
    job.number = row.Text(2);
    job.type = row.Text(3);
    job.subtype = row.Text(4);
    job.subsystem = row.Text(5);
    job.status = row.Text(6);
    job.functionType = row.Text(7);
    job.functionName = row.Text(8);
    job.currentUser = row.Text(9);
    job.entered = row.Text(10);
    job.ended = row.Text(11);
    job.endCode = static_cast<int>(row.Int(12));
    job.ccsid = static_cast<int>(row.Int(13));
    return job;
}

constexpr const char* kJobColumns = "SELECT name, user, number, type, subtype, subsystem, status, function_type, "
                                    "function_name, current_user, entered, ended, end_code, ccsid FROM jobs";

std::string JobTableNow()
{
    // The C library's time-zone set-up is not safe for jobs ending on two threads at once.
    static std::mutex localTimeLock;
    std::unique_lock<std::mutex> hold(localTimeLock);
    const QDateTime now = QDateTime::currentDateTime();
    hold.unlock();
    return std::string(now.date().year() >= 2000 ? "1" : "0") +
           now.toString(QStringLiteral("yyMMddHHmmss")).toStdString();
}

// A job on the output queue without spooled files is gone.
void DropEmptyEndedJob(sqlite3* db, const std::string& name, const std::string& user, const std::string& number)
{
    HostSql(db, "DELETE FROM jobs WHERE name = ?1 AND user = ?2 AND number = ?3 AND status = '*OUTQ' AND NOT EXISTS "
                "(SELECT 1 FROM spooled_files WHERE job_name = ?1 AND job_user = ?2 AND job_number = ?3)")
        .Bind(1, name)
        .Bind(2, user)
        .Bind(3, number)
        .Run();
}
} // namespace

namespace HostJobTable
{
std::string NowText()
{
    return JobTableNow();
}
} // namespace HostJobTable

std::string HostJobRecord::Qualified() const
{
    return JobTablePadded(name, 10) + JobTablePadded(user, 10) + JobTablePadded(number, 6);
}

namespace HostJobTable
{
bool SplitQualified(const std::string& qualified, std::string& name, std::string& user, std::string& number)
{
    const std::string padded = JobTablePadded(qualified, 26);
    name = HostBytes::TrimRight(padded.substr(0, 10));
    user = HostBytes::TrimRight(padded.substr(10, 10));
    number = HostBytes::TrimRight(padded.substr(20, 6));
    return !name.empty() && !user.empty() && number.size() == 6;
}

void Start(HostStore& store, const HostJobRecord& job)
{
    const QDateTime at = HostClock::Now(store);
    store.WithState(
        true,
        [&](sqlite3* db)
        {
            const bool started =
                HostSql(db, "INSERT OR REPLACE INTO jobs(name, user, number, type, subtype, subsystem, status, "
                            "function_type, function_name, current_user, entered, ccsid) "
                            "VALUES(?, ?, ?, ?, ?, ?, '*ACTIVE', ?, ?, ?, ?, ?)")
                    .Bind(1, HostBytes::TrimRight(job.name))
                    .Bind(2, HostBytes::TrimRight(job.user))
                    .Bind(3, job.number)
                    .Bind(4, job.type)
                    .Bind(5, job.subtype)
                    .Bind(6, job.subsystem)
                    .Bind(7, job.functionType)
                    .Bind(8, job.functionName)
                    .Bind(9, HostBytes::TrimRight(job.currentUser))
                    .Bind(10, job.entered.empty() ? JobTableNow() : job.entered)
                    .Bind(11, job.ccsid)
                    .Run();
            return started &&
                   HistoryLog::Write(db, HistoryLog::JobStarted(job.name, job.user, job.number, job.subsystem, at));
        });
}

void End(HostStore& store, const std::string& qualified, int endCode, const std::string& jobLog,
         bool detachSpooledFiles)
{
    std::string name, user, number;
    if (!SplitQualified(qualified, name, user, number))
        return;
    const std::string now = JobTableNow();
    const QDateTime at = HostClock::Now(store);
    store.WithState(
        true,
        [&](sqlite3* db)
        {
            HostSql(db, "UPDATE jobs SET status = '*OUTQ', ended = ?4, end_code = ?5 WHERE name = ?1 AND user = ?2 AND "
                        "number = ?3 AND status = '*ACTIVE'")
                .Bind(1, name)
                .Bind(2, user)
                .Bind(3, number)
                .Bind(4, now)
                .Bind(5, endCode)
                .Run();
            // Only a job that was active ends in the history log.
            if (sqlite3_changes(db) > 0 &&
                !HistoryLog::Write(db, HistoryLog::JobEnded(name, user, number, endCode, at)))
                return false;
            // An ended job's connections close with it.
            HostSql(db, "DELETE FROM tcp_connections WHERE job_name = ?1 AND job_user = ?2 AND job_number = ?3")
                .Bind(1, name)
                .Bind(2, user)
                .Bind(3, number)
                .Run();
            if (!jobLog.empty())
                HostSql(db,
                        "INSERT OR IGNORE INTO spooled_files(job_name, job_user, job_number, file, number, "
                        "output_queue, output_queue_library, user_data, created, pages, data) "
                        "VALUES(?, ?, ?, 'QPJOBLOG', 1, 'QEZJOBLOG', 'QUSRSYS', ?, ?, 1, ?)")
                    .Bind(1, name)
                    .Bind(2, user)
                    .Bind(3, number)
                    .Bind(4, name)
                    .Bind(5, now)
                    .Bind(6, jobLog)
                    .Run();
            if (detachSpooledFiles)
                HostSql(db, "DELETE FROM jobs WHERE name = ?1 AND user = ?2 AND number = ?3 AND status = '*OUTQ'")
                    .Bind(1, name)
                    .Bind(2, user)
                    .Bind(3, number)
                    .Run();
            DropEmptyEndedJob(db, name, user, number);
            return true;
        });
}

std::optional<HostJobRecord> Find(HostStore& store, const std::string& name, const std::string& user,
                                  const std::string& number)
{
    std::optional<HostJobRecord> found;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db,
                                    (std::string(kJobColumns) + " WHERE name = ? AND user = ? AND number = ?").c_str());
                        row.Bind(1, name).Bind(2, user).Bind(3, number);
                        if (row.Step())
                            found = JobFrom(row);
                        return true;
                    });
    return found;
}

std::vector<HostJobRecord> List(HostStore& store)
{
    std::vector<HostJobRecord> jobs;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, (std::string(kJobColumns) + " ORDER BY number").c_str());
                        while (rows.Step())
                            jobs.push_back(JobFrom(rows));
                        return true;
                    });
    return jobs;
}

uint32_t HighestNumber(HostStore& store)
{
    uint32_t highest = 0;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT max(CAST(number AS INTEGER)) FROM jobs");
                        if (row.Step())
                            highest = static_cast<uint32_t>(row.Int(0));
                        return true;
                    });
    return highest;
}

bool AddSpooledFile(HostStore& store, HostSpooledFile file)
{
    if (file.created.empty())
        file.created = JobTableNow();
    return store.WithState(
        true,
        [&](sqlite3* db)
        {
            return HostSql(db, "INSERT INTO spooled_files(job_name, job_user, job_number, file, number, output_queue, "
                               "output_queue_library, user_data, form_type, status, created, pages, data, owner) "
                               "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .Bind(1, file.jobName)
                .Bind(2, file.jobUser)
                .Bind(3, file.jobNumber)
                .Bind(4, file.file)
                .Bind(5, file.number)
                .Bind(6, file.outputQueue)
                .Bind(7, file.outputQueueLibrary)
                .Bind(8, file.userData)
                .Bind(9, file.formType)
                .Bind(10, file.status)
                .Bind(11, file.created)
                .Bind(12, file.pages)
                .Bind(13, file.data)
                .Bind(14, file.owner.empty() ? file.jobUser : file.owner)
                .Run();
        });
}

std::vector<HostSpooledFile> SpooledFiles(HostStore& store, const std::string& qualifiedJob, const std::string& user,
                                          const std::string& outputQueue, const std::string& formType,
                                          const std::string& userData)
{
    std::string name, jobUser, number;
    const bool oneJob = !HostBytes::TrimRight(qualifiedJob).empty();
    if (oneJob && !SplitQualified(qualifiedJob, name, jobUser, number))
        return {};
    std::vector<HostSpooledFile> files;
    store.WithState(
        false,
        [&](sqlite3* db)
        {
            HostSql rows(db, "SELECT job_name, job_user, job_number, file, number, output_queue, output_queue_library, "
                             "user_data, form_type, status, created, pages, data, "
                             "CASE WHEN owner = '' THEN job_user ELSE owner END AS owned_by FROM spooled_files "
                             "WHERE (?1 = 0 OR (job_name = ?2 AND job_user = ?3 AND job_number = ?4)) "
                             "AND (?5 = '' OR owned_by = ?5) AND (?6 = '' OR output_queue = ?6) "
                             "AND (?7 = '' OR form_type = ?7) AND (?8 = '' OR user_data = ?8) "
                             "ORDER BY job_number, file, number");
            rows.Bind(1, oneJob ? 1 : 0).Bind(2, name).Bind(3, jobUser).Bind(4, number);
            rows.Bind(5, user).Bind(6, outputQueue).Bind(7, formType).Bind(8, userData);
            while (rows.Step())
            {
                HostSpooledFile file;
                file.jobName = rows.Text(0);
                file.jobUser = rows.Text(1);
                file.jobNumber = rows.Text(2);
                file.file = rows.Text(3);
                file.number = static_cast<int>(rows.Int(4));
                file.outputQueue = rows.Text(5);
                file.outputQueueLibrary = rows.Text(6);
                file.userData = rows.Text(7);
                file.formType = rows.Text(8);
                file.status = static_cast<int>(rows.Int(9));
                file.created = rows.Text(10);
                file.pages = static_cast<int>(rows.Int(11));
                file.data = rows.Text(12);
                file.owner = rows.Text(13);
                files.push_back(std::move(file));
            }
            return true;
        });
    return files;
}

bool DeleteSpooledFile(HostStore& store, const std::string& qualifiedJob, const std::string& file, int number)
{
    std::string name, user, jobNumber;
    if (!SplitQualified(qualifiedJob, name, user, jobNumber))
        return false;
    bool deleted = false;
    store.WithState(true,
                    [&](sqlite3* db)
                    {
                        HostSql remove(
                            db,
                            "DELETE FROM spooled_files WHERE job_name = ?1 AND job_user = ?2 AND job_number = ?3 AND "
                            "file = ?4 AND number = CASE WHEN ?5 < 0 THEN (SELECT max(number) FROM spooled_files WHERE "
                            "job_name = ?1 AND job_user = ?2 AND job_number = ?3 AND file = ?4) ELSE ?5 END");
                        remove.Bind(1, name).Bind(2, user).Bind(3, jobNumber).Bind(4, file).Bind(5, number);
                        remove.Run();
                        deleted = HostSqlChanged(db);
                        DropEmptyEndedJob(db, name, user, jobNumber);
                        return true;
                    });
    return deleted;
}
} // namespace HostJobTable
