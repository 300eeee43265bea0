#include "HostJobThreads.h"

#include "HostBytes.h"
#include "HostSql.h"
#include "HostStore.h"
#include "OpenListFormats.h"

namespace
{
const char* const kThreadSchema = R"SQL(
CREATE TABLE IF NOT EXISTS job_threads(job_number TEXT NOT NULL, thread_id INTEGER NOT NULL, status TEXT NOT NULL,
    program TEXT NOT NULL, procedure TEXT NOT NULL, statement INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(job_number, thread_id));
)SQL";

// The collector's disk and system threads wait for their next interval.
const char* const kThreadSeed = R"SQL(
INSERT INTO job_threads(job_number, thread_id, status, program, procedure, statement) VALUES
    ('000006', 17, 'DEQW', 'QYPSDSKCOL', 'CollectDiskData', 214),
    ('000006', 18, 'TIMW', 'QYPSSYSCOL', 'CollectSystemData', 87);
)SQL";
} // namespace

namespace HostJobThreads
{
bool Create(sqlite3* db, std::string& error)
{
    return HostSqlExec(db, kThreadSchema, error);
}

bool Seed(sqlite3* db, std::string& error)
{
    return HostSqlExec(db, kThreadSeed, error);
}

std::vector<HostThread> Of(HostStore& store, const std::string& number)
{
    std::vector<HostThread> threads{HostThread{}};
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, "SELECT thread_id, status, program, procedure, statement FROM job_threads "
                                         "WHERE job_number = ? AND thread_id <> 1 ORDER BY thread_id");
                        rows.Bind(1, number);
                        while (rows.Step())
                            threads.push_back({rows.Int(0), rows.Text(1), rows.Text(2), rows.Text(3),
                                               static_cast<int>(rows.Int(4))});
                        return true;
                    });
    return threads;
}

std::map<std::string, int64_t> Counts(HostStore& store)
{
    std::map<std::string, int64_t> counts;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, "SELECT job_number, COUNT(*) FROM job_threads WHERE thread_id <> 1 "
                                         "GROUP BY job_number");
                        while (rows.Step())
                            counts[rows.Text(0)] = 1 + rows.Int(1);
                        return true;
                    });
    return counts;
}

int64_t Requested(const std::string& identification)
{
    using namespace hostfmt;
    if (identification.size() < JIDF0100::kSize || HostBytes::GetInt(identification, JIDF0100::ThreadIndicator) != 0)
        return 1;
    return HostBytes::GetInt(identification, Bin8(JIDF0100::ThreadId.offset));
}
} // namespace HostJobThreads
