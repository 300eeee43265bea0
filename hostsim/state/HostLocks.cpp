#include "HostLocks.h"

#include "HostSql.h"
#include "HostStore.h"

namespace
{
const char* const kLockSchema = R"SQL(
CREATE TABLE IF NOT EXISTS object_locks(library TEXT NOT NULL, name TEXT NOT NULL, type TEXT NOT NULL,
    member TEXT NOT NULL DEFAULT '', state TEXT NOT NULL, status INTEGER NOT NULL, scope TEXT NOT NULL DEFAULT '0',
    job_name TEXT NOT NULL, job_user TEXT NOT NULL, job_number TEXT NOT NULL);
)SQL";

const char* const kLockSeed = R"SQL(
INSERT INTO object_locks(library, name, type, member, state, status, job_name, job_user, job_number) VALUES
    ('QPFRDATA', 'Q026010000', '*MGTCOL', '', '*SHRUPD', 1, 'QYPSPFRCOL', 'QSYS', '000006'),
    ('QSYS', 'QGPL', '*LIB', '', '*SHRRD', 1, 'QPADEV0001', 'QSECOFR', '000007'),
    ('QUSRSYS', 'QAZKMCOLS', '*FILE', '', '*SHRRD', 1, 'QPADEV0001', 'QSECOFR', '000007'),
    ('QUSRSYS', 'QAZKMCOLS', '*FILE', 'QAZKMCOLS', '*SHRUPD', 1, 'QPADEV0001', 'QSECOFR', '000007'),
    ('QUSRSYS', 'QAZKMCOLS', '*FILE', 'QAZKMCOLS', '*EXCL', 2, 'QPFRADJ', 'QSYS', '000005');
)SQL";
} // namespace

namespace HostLocks
{
bool Create(sqlite3* db, std::string& error)
{
    return HostSqlExec(db, kLockSchema, error);
}

bool Seed(sqlite3* db, std::string& error)
{
    return HostSqlExec(db, kLockSeed, error);
}

std::vector<HostLock> LocksOn(HostStore& store, const std::string& library, const std::string& name,
                              const std::string& type, const std::string& member, int status)
{
    std::vector<HostLock> locks;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, "SELECT member, state, status, scope, job_name, job_user, job_number "
                                         "FROM object_locks WHERE library = ?1 AND name = ?2 AND type = ?3 "
                                         "AND (?4 = '' OR member = ?4) AND (?5 = 4 OR status = ?5) "
                                         "ORDER BY member, status, job_number");
                        rows.Bind(1, library).Bind(2, name).Bind(3, type).Bind(4, member).Bind(5, status);
                        while (rows.Step())
                            locks.push_back({library, name, type, rows.Text(0), rows.Text(1),
                                             static_cast<int>(rows.Int(2)), rows.Text(3), rows.Text(4), rows.Text(5),
                                             rows.Text(6)});
                        return true;
                    });
    return locks;
}

std::vector<HostLock> LocksOfJob(HostStore& store, const std::string& name, const std::string& user,
                                 const std::string& number)
{
    std::vector<HostLock> locks;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, "SELECT library, name, type, member, state, status, scope FROM object_locks "
                                         "WHERE job_name = ?1 AND job_user = ?2 AND job_number = ?3 "
                                         "ORDER BY library, name, member, status");
                        rows.Bind(1, name).Bind(2, user).Bind(3, number);
                        while (rows.Step())
                            locks.push_back({rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), rows.Text(4),
                                             static_cast<int>(rows.Int(5)), rows.Text(6), name, user, number});
                        return true;
                    });
    return locks;
}
} // namespace HostLocks
