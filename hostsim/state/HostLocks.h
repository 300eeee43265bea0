#pragma once
// The object locks that the host's jobs hold or wait for. A new host gets the locks of
// its system jobs: the collector on its current management collection, the interactive
// job on its library and on a file member, and a job waiting for that member; the Java
// job's lock space on a job description, and the collector waiting for it.
#include <string>
#include <vector>

class HostStore;
struct sqlite3;

struct HostLock
{
    std::string library;
    std::string name;
    std::string type;
    std::string member; // empty for a lock on the object itself
    std::string state;  // *SHRRD, *SHRUPD, *SHRNUP, *EXCLRD, *EXCL
    int status = 1;     // 1 held, 2 waited for, 3 requested
    std::string scope = "0";
    std::string jobName;
    std::string jobUser;
    std::string jobNumber;
    // The lock space holding a lock of scope "2" (20 characters); empty: the job holds it.
    std::string lockSpace;
};

namespace HostLocks
{
bool Create(sqlite3* db, std::string& error);
bool Seed(sqlite3* db, std::string& error);
// The locks on the object, or on one of its members when member is not empty; status 4
// selects every lock, others only the locks of that status.
std::vector<HostLock> LocksOn(HostStore& store, const std::string& library, const std::string& name,
                              const std::string& type, const std::string& member, int status);
// The locks the job holds or waits for, objects before members.
std::vector<HostLock> LocksOfJob(HostStore& store, const std::string& name, const std::string& user,
                                 const std::string& number);
// Takes the lock for the job unless another job holds a lock on the object that the
// state conflicts with; false then, nothing taken. A lock the job holds already is kept.
bool TryHold(HostStore& store, const HostLock& lock);
// Gives up the job's held lock of that state; false when the job holds none.
bool Release(HostStore& store, const HostLock& lock);
// Whether a job other than the lock's holds a lock on the object, or on the lock's member,
// that keeps a request of the lock's state out.
bool HeldAgainst(HostStore& store, const HostLock& lock);
// The job's own locks end with the job.
void ReleaseJob(HostStore& store, const std::string& name, const std::string& user, const std::string& number);
// The locks on an object that is gone.
void ReleaseObject(HostStore& store, const std::string& library, const std::string& name, const std::string& type);
} // namespace HostLocks
