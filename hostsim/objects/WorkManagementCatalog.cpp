#include "WorkManagementCatalog.h"

#include "HostClock.h"
#include "HostSql.h"
#include "HostStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
const char* const kSubsystemTable = "QSYS2/SUBSYSTEM_INFO";
const char* const kJobQueueTable = "QSYS2/JOB_QUEUE_INFO";
const char* const kConnectionTable = "QSYS2/NETSTAT_JOB_INFO";

struct ConnectionRow
{
    std::string job;
    std::string localAddress;
    int64_t localPort = 0;
    std::string remoteAddress;
    int64_t remotePort = 0;
};

struct SubsystemRow
{
    std::string library;
    std::string name;
    bool active = false;
    std::string text;
    std::string monitorJob;
    int64_t activeJobs = 0;
};

struct JobQueueRow
{
    std::string library;
    std::string name;
    bool held = false;
    std::string text;
    std::string subsystemLibrary;
    std::string subsystem;
    bool served = false;
    int64_t maxActive = 0;
    int64_t sequence = 0;
    int64_t waiting = 0;
    int64_t scheduled = 0;
    int64_t running = 0;
};

// A job's subsystem is kept as the description's name in 10 characters, then its library.
const char* const kSubsystemRows =
    "SELECT s.library, s.name, s.active, s.text, "
    "(SELECT m.number || '/' || m.user || '/' || m.name FROM jobs m WHERE m.type = 'M' AND m.status = '*ACTIVE' "
    "AND rtrim(substr(m.subsystem, 1, 10)) = s.name AND substr(m.subsystem, 11) = s.library), "
    "(SELECT count(*) FROM jobs j WHERE j.type <> 'M' AND j.status = '*ACTIVE' "
    "AND rtrim(substr(j.subsystem, 1, 10)) = s.name AND substr(j.subsystem, 11) = s.library) "
    "FROM subsystems s ORDER BY s.library, s.name";

const char* const kJobQueueRows =
    "SELECT q.library, q.name, q.held, q.text, q.subsystem_library, q.subsystem, "
    "coalesce((SELECT s.active FROM subsystems s WHERE s.library = q.subsystem_library AND s.name = q.subsystem), 0), "
    "q.max_active, q.sequence, "
    "(SELECT count(*) FROM batch_jobs b JOIN jobs j ON j.name = b.name AND j.user = b.user AND j.number = b.number "
    "WHERE b.job_queue_library = q.library AND b.job_queue = q.name AND j.status = '*JOBQ'), "
    "(SELECT count(*) FROM batch_jobs b JOIN jobs j ON j.name = b.name AND j.user = b.user AND j.number = b.number "
    "WHERE b.job_queue_library = q.library AND b.job_queue = q.name AND j.status = '*JOBQ' AND b.scheduled > ?1), "
    "(SELECT count(*) FROM batch_jobs b JOIN jobs j ON j.name = b.name AND j.user = b.user AND j.number = b.number "
    "WHERE b.job_queue_library = q.library AND b.job_queue = q.name AND j.status = '*ACTIVE') "
    "FROM job_queues q ORDER BY q.library, q.name";

// Which of the views a statement reads: only those are read from the host's state.
struct NamedViews
{
    bool subsystems = false;
    bool queues = false;
    bool connections = false;
};

NamedViews ViewsNamedIn(const std::string& sqliteText)
{
    return {sqliteText.find(kSubsystemTable) != std::string::npos, sqliteText.find(kJobQueueTable) != std::string::npos,
            sqliteText.find(kConnectionTable) != std::string::npos};
}

bool ReadState(HostStore& store, const NamedViews& views, std::vector<SubsystemRow>& subsystems,
               std::vector<JobQueueRow>& queues, std::vector<ConnectionRow>& connections)
{
    const int64_t now = HostClock::Now(store).toSecsSinceEpoch();
    return store.WithState(
        false,
        [&](sqlite3* db)
        {
            if (views.subsystems)
            {
                HostSql rows(db, kSubsystemRows);
                while (rows.Step())
                    subsystems.push_back(
                        {rows.Text(0), rows.Text(1), rows.Int(2) != 0, rows.Text(3), rows.Text(4), rows.Int(5)});
            }
            if (views.queues)
            {
                HostSql queueRows(db, kJobQueueRows);
                queueRows.Bind(1, now);
                while (queueRows.Step())
                    queues.push_back({queueRows.Text(0), queueRows.Text(1), queueRows.Int(2) != 0, queueRows.Text(3),
                                      queueRows.Text(4), queueRows.Text(5), queueRows.Int(6) != 0, queueRows.Int(7),
                                      queueRows.Int(8), queueRows.Int(9), queueRows.Int(10), queueRows.Int(11)});
            }
            if (views.connections)
            {
                HostSql connectionRows(db, "SELECT job_number || '/' || job_user || '/' || job_name, "
                                           "local_address, local_port, remote_address, remote_port "
                                           "FROM tcp_connections ORDER BY 1, 3");
                while (connectionRows.Step())
                    connections.push_back({connectionRows.Text(0), connectionRows.Text(1), connectionRows.Int(2),
                                           connectionRows.Text(3), connectionRows.Int(4)});
            }
            return true;
        });
}

bool FillSubsystems(sqlite3* libraries, const std::vector<SubsystemRow>& subsystems, std::string& error)
{
    for (const SubsystemRow& row : subsystems)
    {
        // An inactive subsystem has no monitor job and runs nothing.
        HostSql insert(libraries,
                       "INSERT INTO \"QSYS2/SUBSYSTEM_INFO\" VALUES(?, ?, ?, NULL, ?, NULLIF(?, ''), ?, ?, NULL, "
                       "'QSYS', 'QDSIGNON', NULL, NULL)");
        if (!insert.Bind(1, row.library)
                 .Bind(2, row.name)
                 .Bind(3, std::string(row.active ? "ACTIVE" : "INACTIVE"))
                 .Bind(4, row.active ? row.activeJobs : 0)
                 .Bind(5, row.active ? row.monitorJob : std::string())
                 .Bind(6, row.text)
                 .Bind(7, std::string(row.name == "QCTL" ? "YES" : "NO"))
                 .Run())
        {
            error = sqlite3_errmsg(libraries);
            return false;
        }
    }
    return true;
}

bool FillJobQueues(sqlite3* libraries, const std::vector<JobQueueRow>& queues, std::string& error)
{
    for (const JobQueueRow& row : queues)
    {
        // Only an active subsystem serves a queue; the kept maximum 0 means none (-1).
        HostSql insert(libraries, "INSERT INTO \"QSYS2/JOB_QUEUE_INFO\" VALUES(?1, ?2, ?3, ?4, NULLIF(?5, ''), "
                                  "NULLIF(?6, ''), CASE WHEN ?7 THEN ?8 END, CASE WHEN ?7 THEN ?9 END, "
                                  "CASE WHEN ?7 THEN ?10 END, 0, ?11, ?12, 'YES', '*DTAAUT', ?13)");
        if (!insert.Bind(1, row.name)
                 .Bind(2, row.library)
                 .Bind(3, std::string(row.held ? "HELD" : "RELEASED"))
                 .Bind(4, row.waiting)
                 .Bind(5, row.served ? row.subsystem : std::string())
                 .Bind(6, row.served ? row.subsystemLibrary : std::string())
                 .Bind(7, static_cast<int64_t>(row.served ? 1 : 0))
                 .Bind(8, row.sequence)
                 .Bind(9, row.maxActive > 0 ? row.maxActive : -1)
                 .Bind(10, row.running)
                 .Bind(11, row.waiting - row.scheduled)
                 .Bind(12, row.scheduled)
                 .Bind(13, row.text)
                 .Run())
        {
            error = sqlite3_errmsg(libraries);
            return false;
        }
    }
    return true;
}
bool FillConnections(sqlite3* libraries, const std::vector<ConnectionRow>& connections, std::string& error)
{
    for (const ConnectionRow& row : connections)
        if (!HostSql(libraries, "INSERT INTO \"QSYS2/NETSTAT_JOB_INFO\" VALUES(?, ?, ?, ?, ?)")
                 .Bind(1, row.job)
                 .Bind(2, row.remoteAddress)
                 .Bind(3, row.remotePort)
                 .Bind(4, row.localAddress)
                 .Bind(5, row.localPort)
                 .Run())
        {
            error = sqlite3_errmsg(libraries);
            return false;
        }
    return true;
}
} // namespace

namespace WorkManagementCatalog
{
bool CreateTables(sqlite3* libraries, std::string& error)
{
    return HostSqlExec(libraries,
                       "CREATE TABLE IF NOT EXISTS \"QSYS2/SUBSYSTEM_INFO\"(SUBSYSTEM_DESCRIPTION_LIBRARY VARCHAR(10), "
                       "SUBSYSTEM_DESCRIPTION VARCHAR(10), STATUS VARCHAR(10), MAXIMUM_ACTIVE_JOBS INTEGER, "
                       "CURRENT_ACTIVE_JOBS INTEGER, SUBSYSTEM_MONITOR_JOB VARCHAR(28), TEXT_DESCRIPTION "
                       "VARCHAR(50), CONTROLLING_SUBSYSTEM VARCHAR(3), WORKLOAD_GROUP VARCHAR(10), "
                       "SIGNON_DEVICE_FILE_LIBRARY VARCHAR(10), SIGNON_DEVICE_FILE VARCHAR(10), "
                       "SECONDARY_LANGUAGE_LIBRARY VARCHAR(10), IASP_NAME VARCHAR(10)); "
                       "CREATE TABLE IF NOT EXISTS \"QSYS2/JOB_QUEUE_INFO\"(JOB_QUEUE_NAME VARCHAR(10), "
                       "JOB_QUEUE_LIBRARY VARCHAR(10), JOB_QUEUE_STATUS VARCHAR(8), NUMBER_OF_JOBS INTEGER, "
                       "SUBSYSTEM_NAME VARCHAR(10), SUBSYSTEM_LIBRARY_NAME VARCHAR(10), SEQUENCE_NUMBER INTEGER, "
                       "MAXIMUM_ACTIVE_JOBS INTEGER, ACTIVE_JOBS INTEGER, HELD_JOBS INTEGER, RELEASED_JOBS INTEGER, "
                       "SCHEDULED_JOBS INTEGER, OPERATOR_CONTROLLED VARCHAR(3), AUTHORITY_TO_CHECK VARCHAR(7), "
                       "TEXT_DESCRIPTION VARCHAR(50)); "
                       "CREATE TABLE IF NOT EXISTS \"QSYS2/NETSTAT_JOB_INFO\"(JOB_NAME VARCHAR(28), REMOTE_ADDRESS "
                       "VARCHAR(45), REMOTE_PORT INTEGER, LOCAL_ADDRESS VARCHAR(45), LOCAL_PORT INTEGER)",
                       error);
}

bool IsNamedIn(const std::string& sqliteText)
{
    const NamedViews views = ViewsNamedIn(sqliteText);
    return views.subsystems || views.queues || views.connections;
}

bool Refresh(sqlite3* libraries, HostStore& store, const std::string& sqliteText, std::string& error)
{
    const NamedViews views = ViewsNamedIn(sqliteText);
    std::vector<SubsystemRow> subsystems;
    std::vector<JobQueueRow> queues;
    std::vector<ConnectionRow> connections;
    if (!ReadState(store, views, subsystems, queues, connections))
    {
        error = "the host's subsystems and job queues cannot be read";
        return false;
    }
    if ((views.subsystems && !HostSql(libraries, "DELETE FROM \"QSYS2/SUBSYSTEM_INFO\"").Run()) ||
        (views.queues && !HostSql(libraries, "DELETE FROM \"QSYS2/JOB_QUEUE_INFO\"").Run()) ||
        (views.connections && !HostSql(libraries, "DELETE FROM \"QSYS2/NETSTAT_JOB_INFO\"").Run()))
    {
        error = sqlite3_errmsg(libraries);
        return false;
    }
    return FillSubsystems(libraries, subsystems, error) && FillJobQueues(libraries, queues, error) &&
           FillConnections(libraries, connections, error);
}
} // namespace WorkManagementCatalog
