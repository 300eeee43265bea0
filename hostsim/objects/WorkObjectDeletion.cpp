#include "WorkObjectDeletion.h"

#include "HostSql.h"
#include "HostStore.h"
#include "HostWriteUnit.h"
#include "QueuedMessages.h"

namespace
{
using WorkObjectDeletion::Outcome;

// In one write unit: the first statement finds the object, its one column counting what holds
// it; when nothing does, the second deletes its row and the owner, times and authorities the
// state file keeps beside it go with it.
Outcome DeleteUnlessHeld(HostStore& store, const char* holders, const char* deleteRow, const std::string& library,
                         const std::string& name, const char* type)
{
    Outcome outcome = Outcome::NotFound;
    store.WithState(true,
                    [&](sqlite3* db)
                    {
                        HostWriteUnit unit(db);
                        int code = 0;
                        if (!unit.Begin(code))
                            return false;
                        HostSql row(db, holders);
                        row.Bind(1, library).Bind(2, name);
                        if (!row.Step())
                            return true;
                        if (row.Int(0) > 0)
                        {
                            outcome = Outcome::InUse;
                            return true;
                        }
                        if (!HostSql(db, deleteRow).Bind(1, library).Bind(2, name).Run())
                            return false;
                        for (const char* kept :
                             {"DELETE FROM object_attributes WHERE library = ? AND name = ? AND type = ?",
                              "DELETE FROM object_authorities WHERE library = ? AND name = ? AND type = ?"})
                            if (!HostSql(db, kept).Bind(1, library).Bind(2, name).Bind(3, type).Run())
                                return false;
                        if (unit.Commit(code))
                            outcome = Outcome::Deleted;
                        return outcome == Outcome::Deleted;
                    });
    return outcome;
}
} // namespace

namespace WorkObjectDeletion
{
Outcome DeleteSubsystemDescription(HostStore& store, const std::string& library, const std::string& name)
{
    return DeleteUnlessHeld(store, "SELECT active FROM subsystems WHERE library = ? AND name = ?",
                            "DELETE FROM subsystems WHERE library = ? AND name = ?", library, name, "*SBSD");
}

Outcome DeleteJobDescription(HostStore& store, const std::string& library, const std::string& name)
{
    return DeleteUnlessHeld(store, "SELECT 0 FROM job_descriptions WHERE library = ? AND name = ?",
                            "DELETE FROM job_descriptions WHERE library = ? AND name = ?", library, name, "*JOBD");
}

Outcome DeleteOutputQueue(HostStore& store, const std::string& library, const std::string& name)
{
    return DeleteUnlessHeld(store,
                            "SELECT (SELECT count(*) FROM spooled_files f WHERE f.output_queue_library = "
                            "q.library AND f.output_queue = q.name) FROM output_queues q WHERE q.library = ? AND "
                            "q.name = ?",
                            "DELETE FROM output_queues WHERE library = ? AND name = ?", library, name, "*OUTQ");
}

Outcome DeleteMessageQueue(HostStore& store, const std::string& library, const std::string& name)
{
    if (library == "QSYS" && name == "QSYSOPR")
        return Outcome::InUse;
    if (library != "QUSRSYS" || !store.ProfileExists(name) || MessageQueueDeleted(store, library, name))
        return Outcome::NotFound;
    // Allocated while a job of the user, or one running under the user's profile, is active.
    const Outcome outcome =
        DeleteUnlessHeld(store,
                         "SELECT count(*) FROM jobs WHERE ?1 = 'QUSRSYS' AND ?2 IN (user, current_user) AND "
                         "status = '*ACTIVE'",
                         "INSERT OR IGNORE INTO deleted_message_queues(library, name) VALUES(?, ?)", library, name,
                         "*MSGQ");
    // The queue's messages go with it.
    if (outcome == Outcome::Deleted)
        QueuedMessages::Clear(store, library, name);
    return outcome;
}

bool MessageQueueDeleted(HostStore& store, const std::string& library, const std::string& name)
{
    bool deleted = false;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT 1 FROM deleted_message_queues WHERE library = ? AND name = ?");
                        row.Bind(1, library).Bind(2, name);
                        deleted = row.Step();
                        return true;
                    });
    return deleted;
}
} // namespace WorkObjectDeletion
