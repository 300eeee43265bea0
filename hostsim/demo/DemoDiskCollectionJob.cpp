#include "DemoDiskCollectionJob.h"

#include "HostSql.h"

#include <vector>

namespace
{
struct RunningJob
{
    std::string job; // name 10, user 10, number 6
    std::string started; // YYYY-MM-DD-HH.MM.SS.NNNNNN
};

// "2026-11-29-02.56.49.000000" as the job table keeps times: "1261129025649".
std::string JobTime(const std::string& timestamp)
{
    if (timestamp.size() < 19)
        return {};
    return "1" + timestamp.substr(2, 2) + timestamp.substr(5, 2) + timestamp.substr(8, 2) + timestamp.substr(11, 2) +
           timestamp.substr(14, 2) + timestamp.substr(17, 2);
}

std::string Trimmed(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}
} // namespace

namespace DemoDiskCollectionJob
{
bool Generate(sqlite3* state, sqlite3* libraries, std::string& error)
{
    // The running collections of the cache and the table of their run information member.
    std::vector<std::pair<std::string, std::string>> tables;
    {
        HostSql rows(libraries, "SELECT m.sqlite_table, c.STARTTOD FROM \"QUSRSYS/QAZKMCOLS\" c JOIN hostsim_members m "
                                "ON m.library = c.LIBNAME AND m.member = c.COLNAME AND m.file = 'QAPYQXRUNI' "
                                "WHERE c.COLTYPE = 'QX' AND c.ENDTOD IS NULL ORDER BY c.LIBNAME, c.COLNAME");
        while (rows.Step())
            tables.emplace_back(rows.Text(0), rows.Text(1));
    }
    std::vector<RunningJob> jobs;
    for (const auto& [table, started] : tables)
    {
        HostSql run(libraries, ("SELECT RICALLJOB FROM \"" + table + "\"").c_str());
        while (run.Step())
            if (const std::string job = run.Text(0); job.size() == 26)
                jobs.push_back({job, started});
    }
    for (const RunningJob& running : jobs)
        if (!HostSql(state, "INSERT OR IGNORE INTO jobs(name, user, number, type, subsystem, status, current_user, "
                            "entered) VALUES(?, ?, ?, 'B', 'QBATCH    QSYS', '*ACTIVE', ?, ?)")
                 .Bind(1, Trimmed(running.job.substr(0, 10)))
                 .Bind(2, Trimmed(running.job.substr(10, 10)))
                 .Bind(3, running.job.substr(20, 6))
                 .Bind(4, Trimmed(running.job.substr(10, 10)))
                 .Bind(5, JobTime(running.started))
                 .Run())
        {
            error = "cannot add the disk collector job " + running.job;
            return false;
        }
    return true;
}
} // namespace DemoDiskCollectionJob
