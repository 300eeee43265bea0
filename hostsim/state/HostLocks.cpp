#include "HostLocks.h"

#include "HostSql.h"
#include "HostStore.h"

#include <sqlite3.h>

namespace
{
const char* const kLockSchema = R"SQL(
CREATE TABLE IF NOT EXISTS object_locks(library TEXT NOT NULL, name TEXT NOT NULL, type TEXT NOT NULL,
    member TEXT NOT NULL DEFAULT '', state TEXT NOT NULL, status INTEGER NOT NULL, scope TEXT NOT NULL DEFAULT '0',
    job_name TEXT NOT NULL, job_user TEXT NOT NULL, job_number TEXT NOT NULL, lock_space TEXT NOT NULL DEFAULT '');
)SQL";

const char* const kLockSeed = R"SQL(
INSERT INTO object_locks(library, name, type, member, state, status, job_name, job_user, job_number) VALUES
    ('QPFRDATA', 'Q026010000', '*MGTCOL', '', '*SHRUPD', 1, 'QYPSPFRCOL', 'QSYS', '000006'),
    ('QSYS', 'QGPL', '*LIB', '', '*SHRRD', 1, 'QPADEV0001', 'QSECOFR', '000007'),
    ('QUSRSYS', 'QAZKMCOLS', '*FILE', '', '*SHRRD', 1, 'QPADEV0001', 'QSECOFR', '000007'),
    ('QUSRSYS', 'QAZKMCOLS', '*FILE', 'QAZKMCOLS', '*SHRUPD', 1, 'QPADEV0001', 'QSECOFR', '000007'),
    ('QUSRSYS', 'QAZKMCOLS', '*FILE', 'QAZKMCOLS', '*EXCL', 2, 'QPFRADJ', 'QSYS', '000005'),
    ('QGPL', 'ORDENTRY', '*JOBD', '', '*EXCL', 2, 'QYPSPFRCOL', 'QSYS', '000006');
-- The Java job's database connection holds the job description in its lock space.
INSERT INTO object_locks(library, name, type, member, state, status, scope, job_name, job_user, job_number, lock_space)
VALUES ('QGPL', 'ORDENTRY', '*JOBD', '', '*SHRRD', 1, '2', 'QJVACMDSRV', 'QSECOFR', '000008', 'UDB_0100000000000A1F');
)SQL";
std::string LockWord(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Whether a lock of the held state keeps a request of the wanted state out.
bool Conflicts(const std::string& held, const std::string& wanted)
{
    if (held == "*EXCL" || wanted == "*EXCL")
        return true;
    if (held == "*EXCLRD" || wanted == "*EXCLRD")
        return held != "*SHRRD" && wanted != "*SHRRD";
    if (held == "*SHRNUP")
        return wanted == "*SHRUPD";
    if (held == "*SHRUPD")
        return wanted == "*SHRNUP";
    return false;
}
} // namespace

namespace HostLocks
{
bool Create(sqlite3* db, std::string& error)
{
    if (!HostSqlExec(db, kLockSchema, error))
        return false;
    // A state file of a host made before lock spaces held locks.
    HostSql column(db, "SELECT 1 FROM pragma_table_info('object_locks') WHERE name = 'lock_space'");
    return column.Step() ||
           HostSqlExec(db, "ALTER TABLE object_locks ADD COLUMN lock_space TEXT NOT NULL DEFAULT ''", error);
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
                        HostSql rows(db, "SELECT member, state, status, scope, job_name, job_user, job_number, "
                                         "lock_space FROM object_locks WHERE library = ?1 AND name = ?2 AND type = ?3 "
                                         "AND (?4 = '' OR member = ?4) AND (?5 = 4 OR status = ?5) "
                                         "ORDER BY member, status, job_number");
                        rows.Bind(1, library).Bind(2, name).Bind(3, type).Bind(4, member).Bind(5, status);
                        while (rows.Step())
                            locks.push_back({library, name, type, rows.Text(0), rows.Text(1),
                                             static_cast<int>(rows.Int(2)), rows.Text(3), rows.Text(4), rows.Text(5),
                                             rows.Text(6), rows.Text(7)});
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
                        HostSql rows(db, "SELECT library, name, type, member, state, status, scope, lock_space "
                                         "FROM object_locks WHERE job_name = ?1 AND job_user = ?2 AND job_number = ?3 "
                                         "ORDER BY library, name, member, status");
                        rows.Bind(1, name).Bind(2, user).Bind(3, number);
                        while (rows.Step())
                            locks.push_back({rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), rows.Text(4),
                                             static_cast<int>(rows.Int(5)), rows.Text(6), name, user, number,
                                             rows.Text(7)});
                        return true;
                    });
    return locks;
}
bool TryHold(HostStore& store, const HostLock& lock)
{
    bool taken = false;
    store.WithState(true,
                    [&](sqlite3* db)
                    {
                        HostSql held(db, "SELECT state, job_name, job_user, job_number FROM object_locks "
                                         "WHERE library = ?1 AND name = ?2 AND type = ?3 AND member = ?4 AND status = 1");
                        held.Bind(1, lock.library).Bind(2, lock.name).Bind(3, lock.type).Bind(4, lock.member);
                        bool own = false;
                        while (held.Step())
                        {
                            const bool ours = held.Text(1) == lock.jobName && held.Text(2) == lock.jobUser &&
                                              held.Text(3) == lock.jobNumber;
                            if (ours)
                                own = own || held.Text(0) == lock.state;
                            else if (Conflicts(held.Text(0), lock.state))
                                return true;
                        }
                        taken = true;
                        if (own)
                            return true;
                        HostSql insert(db, "INSERT INTO object_locks(library, name, type, member, state, status, "
                                           "scope, job_name, job_user, job_number) VALUES(?1, ?2, ?3, ?4, ?5, 1, ?6, "
                                           "?7, ?8, ?9)");
                        insert.Bind(1, lock.library).Bind(2, lock.name).Bind(3, lock.type).Bind(4, lock.member);
                        insert.Bind(5, lock.state).Bind(6, lock.scope).Bind(7, lock.jobName).Bind(8, lock.jobUser);
                        insert.Bind(9, lock.jobNumber);
                        return insert.Run();
                    });
    return taken;
}

bool Release(HostStore& store, const HostLock& lock)
{
    bool released = false;
    store.WithState(true,
                    [&](sqlite3* db)
                    {
                        HostSql remove(db, "DELETE FROM object_locks WHERE rowid = (SELECT rowid FROM object_locks "
                                           "WHERE library = ?1 AND name = ?2 AND type = ?3 AND member = ?4 AND "
                                           "state = ?5 AND status = 1 AND job_name = ?6 AND job_user = ?7 AND "
                                           "job_number = ?8 LIMIT 1)");
                        remove.Bind(1, lock.library).Bind(2, lock.name).Bind(3, lock.type).Bind(4, lock.member);
                        remove.Bind(5, lock.state).Bind(6, lock.jobName).Bind(7, lock.jobUser).Bind(8, lock.jobNumber);
                        if (!remove.Run())
                            return false;
                        released = sqlite3_changes(db) > 0;
                        return true;
                    });
    return released;
}

bool HeldAgainst(HostStore& store, const HostLock& lock)
{
    bool kept = false;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql held(db, "SELECT state, job_name, job_user, job_number FROM object_locks "
                                         "WHERE library = ?1 AND name = ?2 AND type = ?3 AND (member = '' OR "
                                         "member = ?4) AND status = 1");
                        held.Bind(1, lock.library).Bind(2, lock.name).Bind(3, lock.type).Bind(4, lock.member);
                        while (!kept && held.Step())
                            kept = (LockWord(held.Text(1)) != LockWord(lock.jobName) ||
                                    LockWord(held.Text(2)) != LockWord(lock.jobUser) ||
                                    LockWord(held.Text(3)) != LockWord(lock.jobNumber)) &&
                                   Conflicts(held.Text(0), lock.state);
                        return true;
                    });
    return kept;
}

void ReleaseJob(HostStore& store, const std::string& name, const std::string& user, const std::string& number)
{
    store.WithState(true,
                    [&](sqlite3* db)
                    {
                        HostSql remove(db, "DELETE FROM object_locks WHERE job_name = ?1 AND job_user = ?2 AND "
                                           "job_number = ?3");
                        remove.Bind(1, name).Bind(2, user).Bind(3, number);
                        return remove.Run();
                    });
}

void ReleaseObject(HostStore& store, const std::string& library, const std::string& name, const std::string& type)
{
    store.WithState(true,
                    [&](sqlite3* db)
                    {
                        HostSql remove(db, "DELETE FROM object_locks WHERE library = ?1 AND name = ?2 AND type = ?3");
                        remove.Bind(1, library).Bind(2, name).Bind(3, type);
                        return remove.Run();
                    });
}
} // namespace HostLocks
