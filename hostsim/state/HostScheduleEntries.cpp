#include "HostScheduleEntries.h"

#include "HostSql.h"
#include "HostStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace
{
const char* const kScheduleSchema = R"SQL(
CREATE TABLE IF NOT EXISTS job_schedule_entries(job TEXT NOT NULL, number TEXT NOT NULL, date TEXT NOT NULL,
    days TEXT NOT NULL, time TEXT NOT NULL, frequency TEXT NOT NULL, next TEXT NOT NULL, status TEXT NOT NULL,
    text TEXT NOT NULL, user TEXT NOT NULL, command TEXT NOT NULL, jobd TEXT NOT NULL DEFAULT '*USRPRF',
    jobq TEXT NOT NULL DEFAULT '*JOBD', PRIMARY KEY(job, number));
)SQL";

bool ScheduleMatches(const std::string& pattern, const std::string& job)
{
    if (pattern == "*ALL")
        return true;
    if (!pattern.empty() && pattern.back() == '*')
        return job.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == job;
}

// One column of an entry set; the statement is one of the fixed texts of SetCommand and SetStatus.
bool UpdateEntry(HostStore& store, const char* statement, const std::string& job, const std::string& number,
                 const std::string& value)
{
    bool changed = false;
    store.WithState(true,
                    [&](sqlite3* db)
                    {
                        HostSql(db, statement)
                            .Bind(1, value)
                            .Bind(2, job)
                            .Bind(3, static_cast<int64_t>(std::atoll(number.c_str())))
                            .Run();
                        changed = HostSqlChanged(db);
                        return true;
                    });
    return changed;
}
} // namespace

namespace HostScheduleEntries
{
bool Create(sqlite3* state, std::string& error)
{
    return HostSqlExec(state, kScheduleSchema, error);
}

std::string Add(HostStore& store, HostScheduleEntry entry)
{
    std::string number;
    store.WithState(true,
                    [&](sqlite3* db)
                    {
                        HostSql highest(db, "SELECT coalesce(max(CAST(number AS INTEGER)), 0) FROM "
                                            "job_schedule_entries");
                        const int64_t next = highest.Step() ? highest.Int(0) + 1 : 1;
                        char text[32];
                        std::snprintf(text, sizeof text, "%06lld", static_cast<long long>(next));
                        entry.number = text;
                        if (!HostSql(db,
                                     "INSERT INTO job_schedule_entries(job, number, date, days, time, frequency, "
                                     "next, status, text, user, command, jobd, jobq) VALUES(?, ?, ?, ?, ?, ?, ?, ?, "
                                     "?, ?, ?, ?, ?)")
                                 .Bind(1, entry.job)
                                 .Bind(2, entry.number)
                                 .Bind(3, entry.date)
                                 .Bind(4, entry.days)
                                 .Bind(5, entry.time)
                                 .Bind(6, entry.frequency)
                                 .Bind(7, entry.next)
                                 .Bind(8, entry.status)
                                 .Bind(9, entry.text)
                                 .Bind(10, entry.user)
                                 .Bind(11, entry.command)
                                 .Bind(12, entry.jobDescription)
                                 .Bind(13, entry.jobQueue)
                                 .Run())
                            return false;
                        number = entry.number;
                        return true;
                    });
    return number;
}

std::optional<HostScheduleEntry> Find(HostStore& store, const std::string& job, const std::string& number)
{
    const int64_t wanted = std::atoll(number.c_str());
    for (HostScheduleEntry& entry : List(store, job))
        if (entry.job == job && std::atoll(entry.number.c_str()) == wanted)
            return entry;
    return std::nullopt;
}

bool SetCommand(HostStore& store, const std::string& job, const std::string& number, const std::string& command)
{
    return UpdateEntry(store,
                       "UPDATE job_schedule_entries SET command = ? WHERE job = ? AND CAST(number AS INTEGER) = ?", job,
                       number, command);
}

bool SetNext(HostStore& store, const std::string& job, const std::string& number, const std::string& next)
{
    return UpdateEntry(store, "UPDATE job_schedule_entries SET next = ? WHERE job = ? AND CAST(number AS INTEGER) = ?",
                       job, number, next);
}

bool Remove(HostStore& store, const std::string& job, const std::string& number)
{
    bool removed = false;
    store.WithState(true,
                    [&](sqlite3* db)
                    {
                        HostSql(db, "DELETE FROM job_schedule_entries WHERE job = ? AND CAST(number AS INTEGER) = ?")
                            .Bind(1, job)
                            .Bind(2, static_cast<int64_t>(std::atoll(number.c_str())))
                            .Run();
                        removed = HostSqlChanged(db);
                        return true;
                    });
    return removed;
}

bool SetStatus(HostStore& store, const std::string& job, const std::string& number, const std::string& status)
{
    return UpdateEntry(store,
                       "UPDATE job_schedule_entries SET status = ? WHERE job = ? AND CAST(number AS INTEGER) = ?", job,
                       number, status);
}

std::vector<HostScheduleEntry> List(HostStore& store, const std::string& job)
{
    std::vector<HostScheduleEntry> entries;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, "SELECT job, number, date, days, time, frequency, next, status, text, user, "
                                         "command, jobd, jobq FROM job_schedule_entries ORDER BY job, number");
                        while (rows.Step())
                        {
                            HostScheduleEntry entry{rows.Text(0), rows.Text(1), rows.Text(2),  rows.Text(3),
                                                    rows.Text(4), rows.Text(5), rows.Text(6),  rows.Text(7),
                                                    rows.Text(8), rows.Text(9), rows.Text(10), rows.Text(11),
                                                    rows.Text(12)};
                            if (ScheduleMatches(job, entry.job))
                                entries.push_back(std::move(entry));
                        }
                        return true;
                    });
    return entries;
}
} // namespace HostScheduleEntries
